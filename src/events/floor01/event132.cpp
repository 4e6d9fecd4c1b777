// Floor 1: Kolvenna's scrapbook lying on the ground.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

CEvent132::CEvent132(CEventList* list) { LoadScrapbookNote(*this, list); }

int CEvent132::Run() { return RunScrapbookNote(*this, {132, 1}); }
