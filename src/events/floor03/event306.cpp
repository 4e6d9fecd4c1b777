// Floor 3: stairs up to floor 4; taking them counts floor 4 as reached.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event306 {

constexpr Stairs kStairs = {3, {4, 22, 49, 1, 1}};

}  // namespace event306

CEvent306::CEvent306(CEventList* list) { LoadStairs(*this, list); }

int CEvent306::Run() { return RunStairs(*this, event306::kStairs); }
