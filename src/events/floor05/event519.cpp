// Floor 5: a chest high in its niche.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event519 {

constexpr Chest kChest = {519, 5, 48, 0, "獲得！", kChestHigh};

}  // namespace event519

CEvent519::CEvent519(CEventList* list) { LoadChest(*this, list); }

int CEvent519::Run() { return RunChest(*this, event519::kChest); }
