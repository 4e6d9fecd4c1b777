// Floor 2: a chest high in its niche.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event216 {

constexpr Chest kChest = {216, 2, 38, 0, "獲得！", kChestHigh};

}  // namespace event216

CEvent216::CEvent216(CEventList* list) { LoadChest(*this, list); }

int CEvent216::Run() { return RunChest(*this, event216::kChest); }
