// Floor 5: stairs up to floor 6.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event513 {

constexpr Stairs kStairs = {5, {6, 4, 33, 1, 0}};

}  // namespace event513

CEvent513::CEvent513(CEventList* list) { LoadStairs(*this, list); }

int CEvent513::Run() { return RunStairs(*this, event513::kStairs); }
