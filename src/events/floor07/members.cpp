// Floor 7's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "dungeon/event_list.h"
#include "events/floor07/chests.h"
#include "events/floor07/events.h"
#include "events/fragment_find.h"
#include "events/templates.h"

using namespace script;

CEvent701::CEvent701(CEventList* list) { LoadStairs(*this, list); }
int CEvent701::Run() { return RunStairs(*this, {7, {6, 48, 10, 0, 0}}); }

CEvent702::CEvent702(CEventList* list) { LoadRelay(*this, list); }
int CEvent702::Run() { return RunRelayPoint(*this, {702, 7}); }

CEvent703::CEvent703(CEventList* list) { LoadRelay(*this, list); }
int CEvent703::Run() { return RunRelayTwin(*this, 7); }

CEvent708::CEvent708(CEventList* list) { LoadStairs(*this, list); }
int CEvent708::Run() { return RunStairs(*this, {7, {8, 24, 1, 1, 0}}); }

CEvent765::CEvent765(CEventList* list) { LoadChest(*this, list); }
int CEvent765::Run() { return RunChest(*this, {765, 7, 66, 0, "獲得！", kChestHigh}); }

CEvent766::CEvent766(CEventList* list) { LoadChest(*this, list); }
int CEvent766::Run() { return RunChest(*this, {766, 7, 70, 0, "獲得！", kChestHigh}); }

CEvent767::CEvent767(CEventList* list) { LoadChest(*this, list); }
int CEvent767::Run() { return RunChest(*this, {767, 7, 60, 0, "獲得！", kChestHigh}); }

CEvent768::CEvent768(CEventList* list) { LoadChest(*this, list); }
int CEvent768::Run() { return RunChest(*this, {768, 7, 42, 0, "獲得！", kChestHigh}); }

CEvent769::CEvent769(CEventList* list) { LoadChest(*this, list); }
int CEvent769::Run() { return RunChest(*this, {769, 7, 13, 0, "獲得！", kChestHigh}); }

CEvent770::CEvent770(CEventList* list) { LoadChest(*this, list); }
int CEvent770::Run() { return RunChest(*this, {770, 7, kSkillPointsItem, 3600, "SkillPts3600獲得！", kChestHigh}); }

CEvent771::CEvent771(CEventList* list) { LoadChest(*this, list); }
int CEvent771::Run() { return RunChest(*this, {771, 7, kSkillPointsItem, 3600, "SkillPts3600獲得！", kChestHigh}); }

CEvent772::CEvent772(CEventList* list) { LoadButterfly(*this, list); }
int CEvent772::Run() { return RunButterfly(*this, {772, 7}); }

namespace floor7 {

void ArmUnarmedChests(CEventList& list) {
  for (int n = kFirstChest; n <= kLastChest; ++n) {
    if (StateOf(list, n) == EventOff) SetState(list, n, EventArmed);
  }
}

}  // namespace floor7

CEvent774::CEvent774(CEventList* list) { LoadFragmentFind(*this, list); }
int CEvent774::Run() { return RunFragmentFind(*this, 774, 7); }
