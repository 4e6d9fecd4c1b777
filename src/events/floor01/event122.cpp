// Floor 1: the stairs up to floor 2, arriving on floor 2's start scene.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

namespace event122 {

constexpr Stairs kStairs = {1, {2, 39, 17, 1, 0}};

}  // namespace event122

CEvent122::CEvent122(CEventList* list) { LoadStairs(*this, list); }

int CEvent122::Run() { return RunStairs(*this, event122::kStairs); }
