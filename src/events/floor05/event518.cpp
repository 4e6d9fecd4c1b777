// Floor 5: a chest of skill points.
#include "events/floor05/events.h"
#include "events/templates.h"

using namespace script;

namespace event518 {

constexpr Chest kChest = {518, 5, kSkillPointsItem, 2000, "SkillPts2000獲得！", kChestHigh};

}  // namespace event518

CEvent518::CEvent518(CEventList* list) { LoadChest(*this, list); }

int CEvent518::Run() { return RunChest(*this, event518::kChest); }
