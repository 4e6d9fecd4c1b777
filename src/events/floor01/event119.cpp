// Floor 1: a chest with a healing bell, which speeds recovery.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

namespace event119 {

constexpr Chest kChest = {119, 1, 52, 0, "獲得！", kChestLow};

}  // namespace event119

CEvent119::CEvent119(CEventList* list) { LoadChest(*this, list); }

int CEvent119::Run() { return RunChest(*this, event119::kChest); }
