// Floor 3: the stairs down to floor 2, landing beside its stairs up.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event301 {

constexpr Stairs kStairs = {3, {2, 12, 18, 0, 0}};

}  // namespace event301

CEvent301::CEvent301(CEventList* list) { LoadStairs(*this, list); }

int CEvent301::Run() { return RunStairs(*this, event301::kStairs); }
