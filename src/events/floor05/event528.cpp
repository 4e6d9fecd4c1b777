// Floor 5: the rematch with Glimova's second version, armed after the ending if she has joined.
#include "events/floor05/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event528 {

constexpr ForcedBattle kBattle = PostGameBattle(528, 5, 58);

}  // namespace event528

// No one is shown, so no picture is loaded.
CEvent528::CEvent528(CEventList* list) { LoadPictures(*this, list, {}); }

int CEvent528::Run() { return RunForcedBattle(*this, event528::kBattle); }
