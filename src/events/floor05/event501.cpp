// Floor 5: the stairs down to floor 4, landing beside its stairs up.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event501 {

constexpr Stairs kStairs = {5, {4, 27, 9, 0, 0}};

}  // namespace event501

CEvent501::CEvent501(CEventList* list) { LoadStairs(*this, list); }

int CEvent501::Run() { return RunStairs(*this, event501::kStairs); }
