// Floor 3: a chest high in its niche.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event319 {

constexpr Chest kChest = {319, 3, 4, 0, "獲得！", kChestHigh};

}  // namespace event319

CEvent319::CEvent319(CEventList* list) { LoadChest(*this, list); }

int CEvent319::Run() { return RunChest(*this, event319::kChest); }
