// Floor 3: the circle above the crest of the blue moon, to its twin below.
#include "events/floor03/events.h"
#include "events/floor03/story.h"

using namespace script;

namespace event311 {

constexpr SealedCircle kCircle = {3, floor3::kCrestGuard, 1, 44, 30, floor3::kCrestRefusal, 2};

}  // namespace event311

CEvent311::CEvent311(CEventList* list) { LoadSealedCircle(*this, list, 4); }

int CEvent311::Run() { return RunSealedCircle(*this, event311::kCircle); }
