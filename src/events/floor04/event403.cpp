// Floor 4: stairs down to floor 3, landing beside the stairs up that lead here.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event403 {

constexpr Stairs kStairs = {4, {3, 26, 39, 0, 0}};

}  // namespace event403

CEvent403::CEvent403(CEventList* list) { LoadStairs(*this, list); }

int CEvent403::Run() { return RunStairs(*this, event403::kStairs); }
