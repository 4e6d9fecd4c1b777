// Floor 5: a chest high in its niche.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event520 {

constexpr Chest kChest = {520, 5, 43, 0, "獲得！", kChestHigh};

}  // namespace event520

CEvent520::CEvent520(CEventList* list) { LoadChest(*this, list); }

int CEvent520::Run() { return RunChest(*this, event520::kChest); }
