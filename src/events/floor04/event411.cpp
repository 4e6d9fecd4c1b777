// Floor 4: the warp towards floor 5's stairs that Bolinzer sealed; it moves
// once her four dolls are beaten.
#include "events/floor04/events.h"
#include "events/floor04/story.h"
#include "events/scene.h"

using namespace script;

namespace event411 {

constexpr SealedCircle kWarp = {4, floor4::kDolls, 4, 27, 7, floor4::kDollRefusal, 3};
[[maybe_unused]] const bool kChecked = RegisterPages(411, floor4::kDollRefusal, 3);

}  // namespace event411

CEvent411::CEvent411(CEventList* list) { LoadSealedCircle(*this, list, 2); }

int CEvent411::Run() { return RunSealedCircle(*this, event411::kWarp); }
