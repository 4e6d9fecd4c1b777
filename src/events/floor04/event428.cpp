// Floor 4: the rematch with Vestrane's second version and her spirit, armed
// after the ending if she has joined.
#include "events/floor04/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event428 {

constexpr ForcedBattle kBattle = PostGameBattle(428, 4, 64);

}  // namespace event428

// No one is shown, so no picture is loaded.
CEvent428::CEvent428(CEventList* list) { LoadPictures(*this, list, {}); }

int CEvent428::Run() { return RunForcedBattle(*this, event428::kBattle); }
