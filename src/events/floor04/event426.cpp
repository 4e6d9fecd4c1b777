// Floor 4: one of the ten glowing butterflies.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent426::CEvent426(CEventList* list) { LoadButterfly(*this, list); }

int CEvent426::Run() { return RunButterfly(*this, {426, 4}); }
