// Floor 4: a chest high in its niche.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event419 {

constexpr Chest kChest = {419, 4, 17, 0, "獲得！", kChestHigh};

}  // namespace event419

CEvent419::CEvent419(CEventList* list) { LoadChest(*this, list); }

int CEvent419::Run() { return RunChest(*this, event419::kChest); }
