// Floor 4: one of Bolinzer's dolls.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent409::CEvent409(CEventList* list) { LoadDollBattle(*this, list); }

int CEvent409::Run() { return RunDollBattle(*this, {409, 4, 8}); }
