// Floor 4: the fourth of Kolvenna's scrapbooks.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent417::CEvent417(CEventList* list) { LoadScrapbookNote(*this, list); }

int CEvent417::Run() { return RunScrapbookNote(*this, {417, 4}); }
