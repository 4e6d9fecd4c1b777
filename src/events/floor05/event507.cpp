// Floor 5: a circle sealed by the crest of the green wind, whose guardian waits on this floor.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event507 {

constexpr SealedCircle kCircle = {5, floor5::kGreenWindGuard, 1, 16, 31, floor5::kGreenWindRefusal, 2};

}  // namespace event507

CEvent507::CEvent507(CEventList* list) { LoadSealedCircle(*this, list, 4); }

int CEvent507::Run() { return RunSealedCircle(*this, event507::kCircle); }
