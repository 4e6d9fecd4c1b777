// Floor 3: a chest of skill points.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event320 {

constexpr Chest kChest = {320, 3, kSkillPointsItem, 800, "SkillPts800獲得！", kChestHigh};

}  // namespace event320

CEvent320::CEvent320(CEventList* list) { LoadChest(*this, list); }

int CEvent320::Run() { return RunChest(*this, event320::kChest); }
