// Floor 4: one of Bolinzer's dolls.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

CEvent410::CEvent410(CEventList* list) { LoadDollBattle(*this, list); }

int CEvent410::Run() { return RunDollBattle(*this, {410, 4, 9}); }
