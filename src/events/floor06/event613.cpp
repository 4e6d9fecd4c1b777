// Floor 6: a chest high in its niche.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event613 {

constexpr Chest kChest = {613, 6, 26, 0, "獲得！", kChestHigh};

}  // namespace event613

CEvent613::CEvent613(CEventList* list) { LoadChest(*this, list); }

int CEvent613::Run() { return RunChest(*this, event613::kChest); }
