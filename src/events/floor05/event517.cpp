// Floor 5: Glimova freezes a frog.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

CEvent517::CEvent517(CEventList* list) { LoadWanderingRecruit(*this, list); }

int CEvent517::Run() { return RunWanderingRecruit(*this, {517, 5}); }
