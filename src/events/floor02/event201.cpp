// Floor 2: the stairs down to floor 1, landing beside its stairs up.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event201 {

constexpr Stairs kStairs = {2, {1, 40, 18, 0, 0}};

}  // namespace event201

CEvent201::CEvent201(CEventList* list) { LoadStairs(*this, list); }

int CEvent201::Run() { return RunStairs(*this, event201::kStairs); }
