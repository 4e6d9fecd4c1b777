// Floor 6: the stairs up to floor 7, onto its arrival.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event606 {

constexpr Stairs kStairs = {6, {7, 28, 14, 1, 0}};

}  // namespace event606

CEvent606::CEvent606(CEventList* list) { LoadStairs(*this, list); }

int CEvent606::Run() { return RunStairs(*this, event606::kStairs); }
