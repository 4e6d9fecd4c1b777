// Floor 1: a chest with an earring, which strengthens magic.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

namespace event121 {

constexpr Chest kChest = {121, 1, 20, 0, "獲得！", kChestLow};

}  // namespace event121

CEvent121::CEvent121(CEventList* list) { LoadChest(*this, list); }

int CEvent121::Run() { return RunChest(*this, event121::kChest); }
