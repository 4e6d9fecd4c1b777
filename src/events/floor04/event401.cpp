// Floor 4: stairs down to floor 3, landing beside the stairs up that lead here.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event401 {

constexpr Stairs kStairs = {4, {3, 24, 10, 0, 0}};

}  // namespace event401

CEvent401::CEvent401(CEventList* list) { LoadStairs(*this, list); }

int CEvent401::Run() { return RunStairs(*this, event401::kStairs); }
