// Floor 6: a chest of skill points.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event610 {

constexpr Chest kChest = {610, 6, kSkillPointsItem, 2400, "SkillPts2400獲得！", kChestHigh};

}  // namespace event610

CEvent610::CEvent610(CEventList* list) { LoadChest(*this, list); }

int CEvent610::Run() { return RunChest(*this, event610::kChest); }
