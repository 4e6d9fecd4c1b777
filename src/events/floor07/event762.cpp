// Floor 7: Glimova freezes a frog.
#include "events/floor07/events.h"
#include "events/templates.h"

using namespace script;

CEvent762::CEvent762(CEventList* list) { LoadWanderingRecruit(*this, list); }

int CEvent762::Run() { return RunWanderingRecruit(*this, {762, 7}); }
