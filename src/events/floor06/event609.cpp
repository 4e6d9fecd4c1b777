// Floor 6: a chest high in its niche.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event609 {

constexpr Chest kChest = {609, 6, 59, 0, "獲得！", kChestHigh};

}  // namespace event609

CEvent609::CEvent609(CEventList* list) { LoadChest(*this, list); }

int CEvent609::Run() { return RunChest(*this, event609::kChest); }
