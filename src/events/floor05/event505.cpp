// Floor 5: a circle sealed by the crest of the red sun, whose guardian waits on floor 6.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event505 {

constexpr SealedCircle kCircle = {5, floor5::kRedSunGuard, 1, 24, 34, floor5::kRedSunRefusal, 2};

}  // namespace event505

CEvent505::CEvent505(CEventList* list) { LoadSealedCircle(*this, list, 4); }

int CEvent505::Run() { return RunSealedCircle(*this, event505::kCircle); }
