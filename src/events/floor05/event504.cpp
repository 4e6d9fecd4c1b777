// Floor 5: a circle sealed by the crest of the red sun, whose guardian waits on floor 6.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event504 {

constexpr SealedCircle kCircle = {5, floor5::kRedSunGuard, 1, 24, 36, floor5::kRedSunRefusal, 2};
[[maybe_unused]] const bool kChecked = RegisterPages(504, floor5::kRedSunRefusal, 2);

}  // namespace event504

CEvent504::CEvent504(CEventList* list) { LoadSealedCircle(*this, list, 4); }

int CEvent504::Run() { return RunSealedCircle(*this, event504::kCircle); }
