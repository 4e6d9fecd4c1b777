// Floor 3: a chest high in its niche.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event321 {

constexpr Chest kChest = {321, 3, 5, 0, "獲得！", kChestHigh};

}  // namespace event321

CEvent321::CEvent321(CEventList* list) { LoadChest(*this, list); }

int CEvent321::Run() { return RunChest(*this, event321::kChest); }
