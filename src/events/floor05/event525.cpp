// Floor 5: a teleport tile that switch 615 opened; one way.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event525 {

constexpr TeleportTile kTile = {5, 30, 19};

}  // namespace event525

CEvent525::CEvent525(CEventList* list) { LoadMoveScript(*this, list); }

int CEvent525::Run() { return RunTeleportTile(*this, event525::kTile); }
