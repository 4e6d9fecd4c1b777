// Floor 2: the reworked magic circle becomes a restart point.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

CEvent203::CEvent203(CEventList* list) { LoadRelay(*this, list); }

int CEvent203::Run() { return RunRelayPoint(*this, {203, 2}); }
