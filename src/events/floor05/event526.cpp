// Floor 5: stairs up to floor 6.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event526 {

constexpr Stairs kStairs = {5, {6, 32, 6, 1, 0}};

}  // namespace event526

CEvent526::CEvent526(CEventList* list) { LoadStairs(*this, list); }

int CEvent526::Run() { return RunStairs(*this, event526::kStairs); }
