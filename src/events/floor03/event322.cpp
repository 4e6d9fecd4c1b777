// Floor 3: one of the ten glowing butterflies.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

CEvent322::CEvent322(CEventList* list) { LoadButterfly(*this, list); }

int CEvent322::Run() { return RunButterfly(*this, {322, 3}); }
