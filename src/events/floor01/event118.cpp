// Floor 1: a chest with a sturdy undershirt, which raises maximum TP.
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

namespace event118 {

constexpr Chest kChest = {118, 1, 8, 0, "入手！", kChestLow};

}  // namespace event118

CEvent118::CEvent118(CEventList* list) { LoadChest(*this, list); }

int CEvent118::Run() { return RunChest(*this, event118::kChest); }
