// Floor 4: a magic circle of the doll hunt becomes a restart point.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent404::CEvent404(CEventList* list) { LoadRelay(*this, list); }

int CEvent404::Run() { return RunRelayPoint(*this, {404, 4}); }
