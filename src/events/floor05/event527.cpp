// Floor 5: the rematch with Sevrilla's second version, armed after the ending if she has joined.
#include "events/floor05/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event527 {

constexpr ForcedBattle kBattle = PostGameBattle(527, 5, 57);

}  // namespace event527

// No one is shown, so no picture is loaded.
CEvent527::CEvent527(CEventList* list) { LoadPictures(*this, list, {}); }

int CEvent527::Run() { return RunForcedBattle(*this, event527::kBattle); }
