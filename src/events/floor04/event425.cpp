// Floor 4: a chest high in its niche.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event425 {

constexpr Chest kChest = {425, 4, 49, 0, "獲得！", kChestHigh};

}  // namespace event425

CEvent425::CEvent425(CEventList* list) { LoadChest(*this, list); }

int CEvent425::Run() { return RunChest(*this, event425::kChest); }
