// Floor 4: a chest of skill points.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event421 {

constexpr Chest kChest = {421, 4, kSkillPointsItem, 1200, "SkillPts1200獲得！", kChestHigh};

}  // namespace event421

CEvent421::CEvent421(CEventList* list) { LoadChest(*this, list); }

int CEvent421::Run() { return RunChest(*this, event421::kChest); }
