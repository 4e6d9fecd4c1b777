// Floor 3: the magic circle past the arrival becomes a restart point.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

CEvent302::CEvent302(CEventList* list) { LoadRelay(*this, list); }

int CEvent302::Run() { return RunRelayPoint(*this, {302, 3}); }
