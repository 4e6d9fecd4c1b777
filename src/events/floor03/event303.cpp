// Floor 3: the relay point's twin, which keeps its mark on the map.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

CEvent303::CEvent303(CEventList* list) { LoadRelay(*this, list); }

int CEvent303::Run() { return RunRelayTwin(*this, 3); }
