// Floor 6: a chest of skill points.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event612 {

constexpr Chest kChest = {612, 6, kSkillPointsItem, 3000, "SkillPts3000獲得！", kChestHigh};

}  // namespace event612

CEvent612::CEvent612(CEventList* list) { LoadChest(*this, list); }

int CEvent612::Run() { return RunChest(*this, event612::kChest); }
