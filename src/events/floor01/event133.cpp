// Floor 1: the first of the ten glowing butterflies.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

CEvent133::CEvent133(CEventList* list) { LoadButterfly(*this, list); }

int CEvent133::Run() { return RunButterfly(*this, {133, 1}); }
