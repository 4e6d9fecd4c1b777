// Floor 5: the relay point's twin, which keeps its mark on the map.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

CEvent503::CEvent503(CEventList* list) { LoadRelay(*this, list); }

int CEvent503::Run() { return RunRelayTwin(*this, 5); }
