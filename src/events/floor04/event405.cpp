// Floor 4: the relay point's twin, which keeps its mark on the map.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent405::CEvent405(CEventList* list) { LoadRelay(*this, list); }

int CEvent405::Run() { return RunRelayTwin(*this, 4); }
