// Floor 5: stairs up to floor 6.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event514 {

constexpr Stairs kStairs = {5, {6, 9, 44, 1, 0}};

}  // namespace event514

CEvent514::CEvent514(CEventList* list) { LoadStairs(*this, list); }

int CEvent514::Run() { return RunStairs(*this, event514::kStairs); }
