// Floor 3: the third of Kolvenna's scrapbooks.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

CEvent315::CEvent315(CEventList* list) { LoadScrapbookNote(*this, list); }

int CEvent315::Run() { return RunScrapbookNote(*this, {315, 3}); }
