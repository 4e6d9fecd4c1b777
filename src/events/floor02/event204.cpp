// Floor 2: the relay point's twin, which keeps its mark on the map.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

CEvent204::CEvent204(CEventList* list) { LoadRelay(*this, list); }

int CEvent204::Run() { return RunRelayTwin(*this, 2); }
