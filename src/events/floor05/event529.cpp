// Floor 5: the rematch with Nestiva's second version, armed after the ending if she has joined.
#include "events/floor05/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event529 {

constexpr ForcedBattle kBattle = PostGameBattle(529, 5, 59);

}  // namespace event529

// No one is shown, so no picture is loaded.
CEvent529::CEvent529(CEventList* list) { LoadPictures(*this, list, {}); }

int CEvent529::Run() { return RunForcedBattle(*this, event529::kBattle); }
