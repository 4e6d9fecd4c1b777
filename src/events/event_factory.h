// The script classes, found by event number. Each floor's file of scripts
// (events/floorNN.cpp) provides one creation function whose switch has a line
// per class of that floor; the factory picks the function by the floor.
#pragma once

class CEvent;
class CEventList;

inline constexpr int kScriptFloorCount = 31;  // the town, then floors 1-30

// The script of event eventNo, built on the heap with the manager, or null
// when the floor has no class of that number.
using ScriptCreator = CEvent* (*)(int eventNo, CEventList* eventList);

// The creation function of floor f's scripts (0 the town); null while the
// floor has none.
ScriptCreator FloorScripts(int floor);

// The floors' creation functions, each in its floor's file (events/floorNN.cpp).
CEvent* CreateFloor00Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor01Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor02Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor03Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor04Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor05Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor06Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor07Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor08Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor09Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor10Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor11Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor12Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor13Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor14Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor15Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor16Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor17Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor18Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor19Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor20Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor21Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor22Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor23Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor24Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor25Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor26Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor27Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor28Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor29Script(int eventNo, CEventList* eventList);
CEvent* CreateFloor30Script(int eventNo, CEventList* eventList);
