// Floor 8's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "events/floor08/events.h"
#include "events/post_game_battles.h"
#include "events/templates.h"

using namespace script;

CEvent801::CEvent801(CEventList* list) { LoadStairs(*this, list); }
int CEvent801::Run() { return RunStairs(*this, {8, {7, 24, 1, 0, 0}}); }

CEvent802::CEvent802(CEventList* list) { LoadStairs(*this, list); }
int CEvent802::Run() { return RunStairs(*this, {8, {9, 26, 12, 1, 0}}); }

CEvent812::CEvent812(CEventList* list) { LoadChest(*this, list); }
int CEvent812::Run() { return RunChest(*this, {812, 8, 51, 0, "獲得！", kChestHigh}); }

CEvent813::CEvent813(CEventList* list) { LoadChest(*this, list); }
int CEvent813::Run() { return RunChest(*this, {813, 8, 41, 0, "獲得！", kChestHigh}); }

CEvent814::CEvent814(CEventList* list) { LoadChest(*this, list); }
int CEvent814::Run() { return RunChest(*this, {814, 8, 44, 0, "獲得！", kChestHigh}); }

CEvent815::CEvent815(CEventList* list) { LoadButterfly(*this, list); }
int CEvent815::Run() { return RunButterfly(*this, {815, 8}); }

CEvent816::CEvent816(CEventList* list) { LoadPictures(*this, list, {}); }  // it shows no picture
int CEvent816::Run() {
  return RunForcedBattle(*this, PostGameBattle(816, 8, 60));
}
