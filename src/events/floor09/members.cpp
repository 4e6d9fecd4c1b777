// Floor 9's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "events/floor09/events.h"
#include "events/fragment_find.h"
#include "events/templates.h"

using namespace script;

CEvent901::CEvent901(CEventList* list) { LoadStairs(*this, list); }
int CEvent901::Run() { return RunStairs(*this, {9, {8, 42, 31, 0, 0}}); }

CEvent902::CEvent902(CEventList* list) { LoadRelay(*this, list); }
int CEvent902::Run() { return RunRelayPoint(*this, {902, 9}); }

CEvent903::CEvent903(CEventList* list) { LoadRelay(*this, list); }
int CEvent903::Run() { return RunRelayTwin(*this, 9); }

CEvent904::CEvent904(CEventList* list) { LoadRelay(*this, list); }
int CEvent904::Run() { return RunRelayPoint(*this, {904, 9}); }

CEvent905::CEvent905(CEventList* list) { LoadRelay(*this, list); }
int CEvent905::Run() { return RunRelayTwin(*this, 9); }

CEvent909::CEvent909(CEventList* list) { LoadChest(*this, list); }
int CEvent909::Run() { return RunChest(*this, {909, 9, 64, 0, "獲得！", kChestHigh}); }

CEvent910::CEvent910(CEventList* list) { LoadChest(*this, list); }
int CEvent910::Run() { return RunChest(*this, {910, 9, 51, 0, "獲得！", kChestHigh}); }

CEvent911::CEvent911(CEventList* list) { LoadChest(*this, list); }
int CEvent911::Run() { return RunChest(*this, {911, 9, 67, 0, "獲得！", kChestHigh}); }

CEvent912::CEvent912(CEventList* list) { LoadChest(*this, list); }
int CEvent912::Run() { return RunChest(*this, {912, 9, 45, 0, "獲得！", kChestHigh}); }

CEvent913::CEvent913(CEventList* list) { LoadChest(*this, list); }
int CEvent913::Run() { return RunChest(*this, {913, 9, kSkillPointsItem, 3600, "SkillPts3600獲得！", kChestHigh}); }

CEvent914::CEvent914(CEventList* list) { LoadChest(*this, list); }
int CEvent914::Run() { return RunChest(*this, {914, 9, kSkillPointsItem, 4000, "SkillPts4000獲得！", kChestHigh}); }

CEvent915::CEvent915(CEventList* list) { LoadStairs(*this, list); }
int CEvent915::Run() { return RunStairs(*this, {9, {10, 23, 26, 1, 0}}); }

CEvent916::CEvent916(CEventList* list) { LoadButterfly(*this, list); }
int CEvent916::Run() { return RunButterfly(*this, {916, 9}); }

CEvent917::CEvent917(CEventList* list) { LoadFragmentFind(*this, list); }
int CEvent917::Run() { return RunFragmentFind(*this, 917, 9); }
