// Floor 2: a chest in the south-east rooms.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event217 {

constexpr Chest kChest = {217, 2, 37, 0, "獲得！", kChestLow};

}  // namespace event217

CEvent217::CEvent217(CEventList* list) { LoadChest(*this, list); }

int CEvent217::Run() { return RunChest(*this, event217::kChest); }
