// Floor 4: stairs down to floor 3, landing beside the stairs up that lead here.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event402 {

constexpr Stairs kStairs = {4, {3, 22, 39, 0, 0}};

}  // namespace event402

CEvent402::CEvent402(CEventList* list) { LoadStairs(*this, list); }

int CEvent402::Run() { return RunStairs(*this, event402::kStairs); }
