// Floor 5: the last of Kolvenna's scrapbooks.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

CEvent515::CEvent515(CEventList* list) { LoadScrapbookNote(*this, list); }

int CEvent515::Run() { return RunScrapbookNote(*this, {515, 5}); }
