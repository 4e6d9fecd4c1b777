// Floor 2: the stairs up to floor 3, arriving on floor 3's start scene.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event222 {

constexpr Stairs kStairs = {2, {3, 24, 2, 1, 0}};

}  // namespace event222

CEvent222::CEvent222(CEventList* list) { LoadStairs(*this, list); }

int CEvent222::Run() { return RunStairs(*this, event222::kStairs); }
