// Floor 2: the second of Kolvenna's scrapbooks.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

CEvent220::CEvent220(CEventList* list) { LoadScrapbookNote(*this, list); }

int CEvent220::Run() { return RunScrapbookNote(*this, {220, 2}); }
