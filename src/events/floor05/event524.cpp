// Floor 5: a teleport tile that switch 427 opened; one way.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event524 {

constexpr TeleportTile kTile = {5, 31, 17};

}  // namespace event524

CEvent524::CEvent524(CEventList* list) { LoadMoveScript(*this, list); }

int CEvent524::Run() { return RunTeleportTile(*this, event524::kTile); }
