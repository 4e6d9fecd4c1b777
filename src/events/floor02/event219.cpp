// Floor 2: a chest in the northern corridors.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event219 {

constexpr Chest kChest = {219, 2, 55, 0, "獲得！", kChestLow};

}  // namespace event219

CEvent219::CEvent219(CEventList* list) { LoadChest(*this, list); }

int CEvent219::Run() { return RunChest(*this, event219::kChest); }
