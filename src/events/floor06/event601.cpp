// Floor 6: stairs down to floor 5, landing beside the stairs up that lead here.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event601 {

constexpr Stairs kStairs = {6, {5, 17, 33, 0, 0}};

}  // namespace event601

CEvent601::CEvent601(CEventList* list) { LoadStairs(*this, list); }

int CEvent601::Run() { return RunStairs(*this, event601::kStairs); }
