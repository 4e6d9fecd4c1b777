// Floor 4: one of Bolinzer's dolls.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent408::CEvent408(CEventList* list) { LoadDollBattle(*this, list); }

int CEvent408::Run() { return RunDollBattle(*this, {408, 4, 7}); }
