// Floor 3: stairs up to floor 4; taking them counts floor 4 as reached.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event305 {

constexpr Stairs kStairs = {3, {4, 27, 3, 1, 1}};

}  // namespace event305

CEvent305::CEvent305(CEventList* list) { LoadStairs(*this, list); }

int CEvent305::Run() { return RunStairs(*this, event305::kStairs); }
