// Floor 4: the stairs up to floor 5, onto its arrival.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event414 {

constexpr Stairs kStairs = {4, {5, 24, 26, 1, 0}};

}  // namespace event414

CEvent414::CEvent414(CEventList* list) { LoadStairs(*this, list); }

int CEvent414::Run() { return RunStairs(*this, event414::kStairs); }
