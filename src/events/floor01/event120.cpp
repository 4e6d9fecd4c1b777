// Floor 1: a chest of 300 skill points.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

namespace event120 {

constexpr Chest kChest = {120, 1, kSkillPointsItem, 300, "SkillPts300獲得！", kChestLow};

}  // namespace event120

CEvent120::CEvent120(CEventList* list) { LoadChest(*this, list); }

int CEvent120::Run() { return RunChest(*this, event120::kChest); }
