// Floor 6: a chest high in its niche.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event611 {

constexpr Chest kChest = {611, 6, 62, 0, "獲得！", kChestHigh};

}  // namespace event611

CEvent611::CEvent611(CEventList* list) { LoadChest(*this, list); }

int CEvent611::Run() { return RunChest(*this, event611::kChest); }
