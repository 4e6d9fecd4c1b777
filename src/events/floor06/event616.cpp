// Floor 6: stairs down to floor 5, landing beside the stairs up that lead here.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event616 {

constexpr Stairs kStairs = {6, {5, 31, 19, 0, 0}};

}  // namespace event616

CEvent616::CEvent616(CEventList* list) { LoadStairs(*this, list); }

int CEvent616::Run() { return RunStairs(*this, event616::kStairs); }
