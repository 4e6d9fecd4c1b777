// Floor 4: a chest of skill points.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event424 {

constexpr Chest kChest = {424, 4, kSkillPointsItem, 1000, "SkillPts1000獲得！", kChestHigh};

}  // namespace event424

CEvent424::CEvent424(CEventList* list) { LoadChest(*this, list); }

int CEvent424::Run() { return RunChest(*this, event424::kChest); }
