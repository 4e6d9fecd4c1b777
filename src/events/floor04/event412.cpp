// Floor 4: the warp's way back, whose landing is not marked explored.
#include "events/floor04/events.h"
#include "events/floor04/story.h"

using namespace script;

namespace event412 {

constexpr SealedCircle kWarp = {4, floor4::kDolls, 4, 27, 5, floor4::kDollRefusal, 3, 0};

}  // namespace event412

CEvent412::CEvent412(CEventList* list) { LoadSealedCircle(*this, list, 2); }

int CEvent412::Run() { return RunSealedCircle(*this, event412::kWarp); }
