// Floor 5: a magic circle becomes a restart point.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

CEvent502::CEvent502(CEventList* list) { LoadRelay(*this, list); }

int CEvent502::Run() { return RunRelayPoint(*this, {502, 5}); }
