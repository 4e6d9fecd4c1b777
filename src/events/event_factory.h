// The script classes, found by event number. Each floor's file of scripts
// (events/floorNN.cpp) provides one creation function whose switch has a line
// per class of that floor; the factory picks the function by the floor.
//
//     std::unique_ptr<CEvent> CreateFloor01Script(int eventNo, CEventList* eventList) {
//       if (auto member = script::CreateMemberScript(floor01_members::kMembers, eventNo, eventList))
//         return member;
//       switch (eventNo) {
//         case 110: return std::make_unique<CEvent110>(eventList);
//         ...
//         default: return nullptr;
//       }
//     }
#pragma once

#include <memory>
#include <span>

class CEvent;
class CEventList;

namespace script {
struct MemberRow;
}

inline constexpr int kScriptFloorCount = 31;  // the town, then floors 1-30

// The script of event eventNo, built with the manager, or null when the floor
// has no row or class of that number.
using ScriptCreator = std::unique_ptr<CEvent> (*)(int eventNo, CEventList* eventList);

// The creation function of floor f's scripts (0 the town); null while the
// floor has none.
ScriptCreator FloorScripts(int floor);

// The floors' creation functions, each in its floor's file (events/floorNN.cpp).
std::unique_ptr<CEvent> CreateFloor00Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor01Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor02Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor03Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor04Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor05Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor06Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor07Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor08Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor09Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor10Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor11Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor12Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor13Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor14Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor15Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor16Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor17Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor18Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor19Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor20Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor21Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor22Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor23Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor24Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor25Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor26Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor27Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor28Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor29Script(int eventNo, CEventList* eventList);
std::unique_ptr<CEvent> CreateFloor30Script(int eventNo, CEventList* eventList);

namespace script {

// The script of eventNo's row in a floor's table (events/members.h), or null
// when the table has none.
std::unique_ptr<CEvent> CreateMemberScript(std::span<const MemberRow> rows, int eventNo, CEventList* list);

}  // namespace script
