// Floor 6: Glimova freezes a frog.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

CEvent607::CEvent607(CEventList* list) { LoadWanderingRecruit(*this, list); }

int CEvent607::Run() { return RunWanderingRecruit(*this, {607, 6}); }
