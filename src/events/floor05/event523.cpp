// Floor 5: a teleport tile that switch 323 opened; one way.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event523 {

constexpr TeleportTile kTile = {5, 33, 18};

}  // namespace event523

CEvent523::CEvent523(CEventList* list) { LoadMoveScript(*this, list); }

int CEvent523::Run() { return RunTeleportTile(*this, event523::kTile); }
