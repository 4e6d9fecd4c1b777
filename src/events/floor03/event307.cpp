// Floor 3: stairs up to floor 4; taking them counts floor 4 as reached.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event307 {

constexpr Stairs kStairs = {3, {4, 27, 49, 1, 1}};

}  // namespace event307

CEvent307::CEvent307(CEventList* list) { LoadStairs(*this, list); }

int CEvent307::Run() { return RunStairs(*this, event307::kStairs); }
