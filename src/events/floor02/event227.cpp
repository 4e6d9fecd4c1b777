// Floor 2: one of the ten glowing butterflies.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

CEvent227::CEvent227(CEventList* list) { LoadButterfly(*this, list); }

int CEvent227::Run() { return RunButterfly(*this, {227, 2}); }
