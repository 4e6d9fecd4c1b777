// Floor 5: a chest high in its niche.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event521 {

constexpr Chest kChest = {521, 5, 58, 0, "獲得！", kChestHigh};

}  // namespace event521

CEvent521::CEvent521(CEventList* list) { LoadChest(*this, list); }

int CEvent521::Run() { return RunChest(*this, event521::kChest); }
