// Floor 6: one of the ten glowing butterflies.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

CEvent614::CEvent614(CEventList* list) { LoadButterfly(*this, list); }

int CEvent614::Run() { return RunButterfly(*this, {614, 6}); }
