// Floor 5: one of the ten glowing butterflies.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

CEvent522::CEvent522(CEventList* list) { LoadButterfly(*this, list); }

int CEvent522::Run() { return RunButterfly(*this, {522, 5}); }
