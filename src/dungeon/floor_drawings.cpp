// The shipped floor drawings, compiled into the program of the data tool and
// the tests; the game itself reads the DD files.
#include "dungeon/floor_map.h"

namespace {

// The null entry for 0 makes the index equal the floor number. Each included file must supply
// exactly one string expression, because the commas stand between the includes; an empty one would
// break the initializer. The files must also stay in floor order, as nothing here checks which
// drawing lands at which index.
constexpr const char* kDrawings[kLastFloor + 1] = {
    nullptr,
#include "../../data/floors/DD01.map"
    ,
#include "../../data/floors/DD02.map"
    ,
#include "../../data/floors/DD03.map"
    ,
#include "../../data/floors/DD04.map"
    ,
#include "../../data/floors/DD05.map"
    ,
#include "../../data/floors/DD06.map"
    ,
#include "../../data/floors/DD07.map"
    ,
#include "../../data/floors/DD08.map"
    ,
#include "../../data/floors/DD09.map"
    ,
#include "../../data/floors/DD10.map"
    ,
#include "../../data/floors/DD11.map"
    ,
#include "../../data/floors/DD12.map"
    ,
#include "../../data/floors/DD13.map"
    ,
#include "../../data/floors/DD14.map"
    ,
#include "../../data/floors/DD15.map"
    ,
#include "../../data/floors/DD16.map"
    ,
#include "../../data/floors/DD17.map"
    ,
#include "../../data/floors/DD18.map"
    ,
#include "../../data/floors/DD19.map"
    ,
#include "../../data/floors/DD20.map"
    ,
#include "../../data/floors/DD21.map"
    ,
#include "../../data/floors/DD22.map"
    ,
#include "../../data/floors/DD23.map"
    ,
#include "../../data/floors/DD24.map"
    ,
#include "../../data/floors/DD25.map"
    ,
#include "../../data/floors/DD26.map"
    ,
#include "../../data/floors/DD27.map"
    ,
#include "../../data/floors/DD28.map"
    ,
#include "../../data/floors/DD29.map"
    ,
#include "../../data/floors/DD30.map"
    ,
};

}  // namespace

// Both bounds are tested before the array is indexed. Callers must test for nullptr before making
// a string_view of the result; looping from 1 to kLastFloor avoids the case.
const char* FloorMapDrawing(int floor) {
  return floor >= 1 && floor <= kLastFloor ? kDrawings[floor] : nullptr;
}
