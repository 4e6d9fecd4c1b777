// Floor 4: a chest high in its niche.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event420 {

constexpr Chest kChest = {420, 4, 32, 0, "獲得！", kChestHigh};

}  // namespace event420

CEvent420::CEvent420(CEventList* list) { LoadChest(*this, list); }

int CEvent420::Run() { return RunChest(*this, event420::kChest); }
