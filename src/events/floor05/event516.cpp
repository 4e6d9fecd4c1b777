// Floor 5: Glimova freezes a frog.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

CEvent516::CEvent516(CEventList* list) { LoadWanderingRecruit(*this, list); }

int CEvent516::Run() { return RunWanderingRecruit(*this, {516, 5}); }
