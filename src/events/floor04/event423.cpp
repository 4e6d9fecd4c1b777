// Floor 4: a chest of skill points.
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event423 {

constexpr Chest kChest = {423, 4, kSkillPointsItem, 1200, "SkillPts1200獲得！", kChestHigh};

}  // namespace event423

CEvent423::CEvent423(CEventList* list) { LoadChest(*this, list); }

int CEvent423::Run() { return RunChest(*this, event423::kChest); }
