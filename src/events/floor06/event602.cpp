// Floor 6: stairs down to floor 5, landing beside the stairs up that lead here.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event602 {

constexpr Stairs kStairs = {6, {5, 24, 44, 0, 0}};

}  // namespace event602

CEvent602::CEvent602(CEventList* list) { LoadStairs(*this, list); }

int CEvent602::Run() { return RunStairs(*this, event602::kStairs); }
