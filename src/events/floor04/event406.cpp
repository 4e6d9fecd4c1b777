// Floor 4: a magic circle of the doll hunt becomes a restart point.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent406::CEvent406(CEventList* list) { LoadRelay(*this, list); }

int CEvent406::Run() { return RunRelayPoint(*this, {406, 4}); }
