// Floor 3: a chest of skill points.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event316 {

constexpr Chest kChest = {316, 3, kSkillPointsItem, 1000, "SkillPts1000獲得！", kChestHigh};

}  // namespace event316

CEvent316::CEvent316(CEventList* list) { LoadChest(*this, list); }

int CEvent316::Run() { return RunChest(*this, event316::kChest); }
