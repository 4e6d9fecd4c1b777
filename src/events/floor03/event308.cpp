// Floor 3: the first of Bolinzer's four dolls.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

CEvent308::CEvent308(CEventList* list) { LoadDollBattle(*this, list); }

int CEvent308::Run() { return RunDollBattle(*this, {308, 3, 6}); }
