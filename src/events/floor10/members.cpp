// Floor 10's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "events/floor10/events.h"
#include "events/post_game_battles.h"
#include "events/templates.h"

using namespace script;

CEvent1001::CEvent1001(CEventList* list) { LoadStairs(*this, list); }
int CEvent1001::Run() { return RunStairs(*this, {10, {9, 23, 11, 0, 0}}); }

CEvent1002::CEvent1002(CEventList* list) { LoadStairs(*this, list); }
int CEvent1002::Run() { return RunStairs(*this, {10, {11, 26, 25, 1, 11}}); }

CEvent1003::CEvent1003(CEventList* list) { LoadStairs(*this, list); }
int CEvent1003::Run() { return RunStairs(*this, {10, {11, 17, 41, 1, 11}}); }

CEvent1004::CEvent1004(CEventList* list) { LoadStairs(*this, list); }
int CEvent1004::Run() { return RunStairs(*this, {10, {11, 1, 49, 1, 11}}); }

CEvent1005::CEvent1005(CEventList* list) { LoadStairs(*this, list); }
int CEvent1005::Run() { return RunStairs(*this, {10, {11, 32, 36, 1, 11}}); }

CEvent1006::CEvent1006(CEventList* list) { LoadStairs(*this, list); }
int CEvent1006::Run() { return RunStairs(*this, {10, {11, 29, 19, 1, 11}}); }

CEvent1009::CEvent1009(CEventList* list) { LoadStairs(*this, list); }
int CEvent1009::Run() { return RunStairs(*this, {10, {11, 34, 24, 1, 0}}); }

CEvent1020::CEvent1020(CEventList* list) { LoadButterfly(*this, list); }
int CEvent1020::Run() { return RunButterfly(*this, {1020, 10}); }

CEvent1022::CEvent1022(CEventList* list) { LoadChest(*this, list); }
int CEvent1022::Run() { return RunChest(*this, {1022, 10, 74, 0, "獲得！", kChestHigh}); }

CEvent1023::CEvent1023(CEventList* list) { LoadChest(*this, list); }
int CEvent1023::Run() { return RunChest(*this, {1023, 10, 2, 0, "獲得！", kChestHigh}); }

CEvent1024::CEvent1024(CEventList* list) { LoadChest(*this, list); }
int CEvent1024::Run() { return RunChest(*this, {1024, 10, kSkillPointsItem, 12000, "SkillPts.12000獲得！", kChestHigh}); }

CEvent1025::CEvent1025(CEventList* list) { LoadChest(*this, list); }
int CEvent1025::Run() { return RunChest(*this, {1025, 10, 22, 0, "獲得！", kChestHigh}); }

CEvent1026::CEvent1026(CEventList* list) { LoadChest(*this, list); }
int CEvent1026::Run() { return RunChest(*this, {1026, 10, 14, 0, "獲得！", kChestHigh}); }

CEvent1027::CEvent1027(CEventList* list) { LoadChest(*this, list); }
int CEvent1027::Run() { return RunChest(*this, {1027, 10, 73, 0, "獲得！", kChestHigh}); }

CEvent1028::CEvent1028(CEventList* list) { LoadChest(*this, list); }
int CEvent1028::Run() { return RunChest(*this, {1028, 10, 18, 0, "獲得！", kChestHigh}); }

CEvent1029::CEvent1029(CEventList* list) { LoadChest(*this, list); }
int CEvent1029::Run() { return RunChest(*this, {1029, 10, 46, 0, "獲得！", kChestHigh}); }

CEvent1030::CEvent1030(CEventList* list) { LoadChest(*this, list); }
int CEvent1030::Run() { return RunChest(*this, {1030, 10, 47, 0, "獲得！", kChestHigh}); }

CEvent1031::CEvent1031(CEventList* list) { LoadChest(*this, list); }
int CEvent1031::Run() { return RunChest(*this, {1031, 10, kSkillPointsItem, 6000, "SkillPts.6000獲得！", kChestHigh}); }

CEvent1032::CEvent1032(CEventList* list) { LoadChest(*this, list); }
int CEvent1032::Run() { return RunChest(*this, {1032, 10, kSkillPointsItem, 7200, "SkillPts.7200獲得！", kChestHigh}); }

CEvent1033::CEvent1033(CEventList* list) { LoadChest(*this, list); }
int CEvent1033::Run() { return RunChest(*this, {1033, 10, 14, 0, "獲得！", kChestHigh}); }

CEvent1034::CEvent1034(CEventList* list) { LoadChest(*this, list); }
int CEvent1034::Run() { return RunChest(*this, {1034, 10, 26, 0, "獲得！", kChestHigh}); }

CEvent1035::CEvent1035(CEventList* list) { LoadChest(*this, list); }
int CEvent1035::Run() { return RunChest(*this, {1035, 10, 53, 0, "獲得！", kChestHigh}); }

CEvent1036::CEvent1036(CEventList* list) { LoadPictures(*this, list, {}); }  // it shows no picture
int CEvent1036::Run() {
  return RunForcedBattle(*this, PostGameBattle(1036, 10, 61));
}
