// Floor 9's pair of warp tiles, opened after the story's end: the first use
// of 921 opens its partner on the landing cell.
#include "events/floor09/events.h"
#include "events/templates.h"

using namespace script;

CEvent921::CEvent921(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent921::Run() { return RunTeleportTile(*this, {9, 24, 15, 922}); }

CEvent922::CEvent922(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent922::Run() { return RunTeleportTile(*this, {9, 24, 16}); }
