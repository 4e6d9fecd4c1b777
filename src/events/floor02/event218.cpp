// Floor 2: a chest of skill points.
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event218 {

constexpr Chest kChest = {218, 2, kSkillPointsItem, 600, "SkillPts.600獲得！", kChestLow};

}  // namespace event218

CEvent218::CEvent218(CEventList* list) { LoadChest(*this, list); }

int CEvent218::Run() { return RunChest(*this, event218::kChest); }
