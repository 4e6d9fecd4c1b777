// Floor 4: a chest high in its niche.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event422 {

constexpr Chest kChest = {422, 4, 56, 0, "獲得！", kChestHigh};

}  // namespace event422

CEvent422::CEvent422(CEventList* list) { LoadChest(*this, list); }

int CEvent422::Run() { return RunChest(*this, event422::kChest); }
