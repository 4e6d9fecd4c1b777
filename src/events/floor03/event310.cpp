// Floor 3: the circle below the crest of the blue moon, to its twin above.
#include "events/floor03/events.h"
#include "events/floor03/story.h"
#include "events/scene.h"

using namespace script;

namespace event310 {

constexpr SealedCircle kCircle = {3, floor3::kCrestGuard, 1, 44, 28, floor3::kCrestRefusal, 2};
[[maybe_unused]] const bool kChecked = RegisterPages(310, floor3::kCrestRefusal, 2);

}  // namespace event310

CEvent310::CEvent310(CEventList* list) { LoadSealedCircle(*this, list, 4); }

int CEvent310::Run() { return RunSealedCircle(*this, event310::kCircle); }
