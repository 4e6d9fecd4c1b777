// Floor 3: a chest high in its niche.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event318 {

constexpr Chest kChest = {318, 3, 63, 0, "獲得！", kChestHigh};

}  // namespace event318

CEvent318::CEvent318(CEventList* list) { LoadChest(*this, list); }

int CEvent318::Run() { return RunChest(*this, event318::kChest); }
