// Floor 9's pair of star gates, opened after the story's end: with two stars
// the party crosses to the other gate, without them it is sent back.
#include "events/floor09/events.h"
#include "events/templates.h"

using namespace script;

namespace star_gates {

int Gate(CEvent& e, int x, int y) { return RunStarGate(e, {9, 2, "二つの星を持たぬもの、", x, y, 0}); }

}  // namespace star_gates

CEvent919::CEvent919(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent919::Run() { return star_gates::Gate(*this, 31, 18); }

CEvent920::CEvent920(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent920::Run() { return star_gates::Gate(*this, 9, 0); }
