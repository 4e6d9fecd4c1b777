// Floor 5: a circle sealed by the crest of the green wind, whose guardian waits on this floor.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event506 {

constexpr SealedCircle kCircle = {5, floor5::kGreenWindGuard, 1, 17, 32, floor5::kGreenWindRefusal, 2};
[[maybe_unused]] const bool kChecked = RegisterPages(506, floor5::kGreenWindRefusal, 2);

}  // namespace event506

CEvent506::CEvent506(CEventList* list) { LoadSealedCircle(*this, list, 4); }

int CEvent506::Run() { return RunSealedCircle(*this, event506::kCircle); }
