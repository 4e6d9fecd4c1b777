// Floor 3: a chest high in its niche.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event317 {

constexpr Chest kChest = {317, 3, 53, 0, "獲得！", kChestHigh};

}  // namespace event317

CEvent317::CEvent317(CEventList* list) { LoadChest(*this, list); }

int CEvent317::Run() { return RunChest(*this, event317::kChest); }
