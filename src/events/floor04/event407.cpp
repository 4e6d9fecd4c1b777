// Floor 4: the relay point's twin, which keeps its mark on the map.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent407::CEvent407(CEventList* list) { LoadRelay(*this, list); }

int CEvent407::Run() { return RunRelayTwin(*this, 4); }
