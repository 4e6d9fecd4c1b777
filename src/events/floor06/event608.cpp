// Floor 6: a chest high in its niche; its notice writes the T of the shirt full-width.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

namespace event608 {

constexpr Chest kChest = {608, 6, 9, 0, "獲得！", kChestHigh, "Ｔシャツ"};

}  // namespace event608

CEvent608::CEvent608(CEventList* list) { LoadChest(*this, list); }

int CEvent608::Run() { return RunChest(*this, event608::kChest); }
