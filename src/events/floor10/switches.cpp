// Floor 10's red and blue switches and the coloured barriers they open and
// close. Hembrel reads each switch's state; a closed barrier sends the party
// back the way it came under the white fade.
#include "dungeon/event_list.h"
#include "events/floor10/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace floor10_switches {

// Runs floor 10's switches and barriers as event classes that hold no logic of their own: a
// constructor loads what the template needs, and Run passes the template a small row of settings
// and returns its result. The events are linked through variables rather than through each other.
// Switch 1013 toggles blue, which barriers 1007, 1008 and 1015 read; switch 1016 toggles red,
// which barrier 1010 reads. Barriers 1011, 1012 and 1014 read green, which neither of these two
// switches changes.
constexpr int kCalvessaSlot = 1;
constexpr int kHembrelSlot = 2;
constexpr int kHembrelChara = 4;
constexpr int kRed = 1200;
constexpr int kGreen = 1201;
constexpr int kBlue = 1202;

// The pages of one switch: its colour is named in the second.
constexpr std::array<Page, kSwitchPageCount> SwitchPagesOf(const char* colourLine) {
  return {{
      {kCalvessaSlot, 0, L, {"あら？", "何かあるわね。"}},
      {kCalvessaSlot, kHembrelSlot, R, {colourLine}},
      {kCalvessaSlot, kHembrelSlot, R, {"現在、このスイッチは", "OFF状態のようね。", "どうする？　スイッチを押す？"}},
      {kCalvessaSlot, kHembrelSlot, L, {"そうねぇ…"}},
      {kCalvessaSlot, kHembrelSlot, L, {"せっかくだし、押してみるわ。", "えいっ。"}},
      {kCalvessaSlot, kHembrelSlot, R, {"これで道が開けると", "いいんだけどね。"}},
      {kCalvessaSlot, kHembrelSlot, L, {"うーん、いいや。", "やめとこ。"}},
  }};
}
constexpr auto kBluePages = SwitchPagesOf("青いスイッチ…みたいね。");
constexpr auto kRedPages = SwitchPagesOf("赤いスイッチ…みたいね。");
// The && stops at the first false, so the pages of 1016 are registered after those of 1013 have
// been accepted.
[[maybe_unused]] const bool kChecked =
    RegisterPages(1013, kBluePages.data(), kSwitchPageCount) && RegisterPages(1016, kRedPages.data(), kSwitchPageCount);
constexpr int kBlueVar[] = {kBlue};
constexpr int kRedVar[] = {kRed};

// Fills in floor 10, so a barrier class names just its variable and the pass value.
int Barrier(CEvent& e, int variable, int pass) { return RunBarrierTile(e, {10, variable, pass}); }

}  // namespace floor10_switches

CEvent1007::CEvent1007(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent1007::Run() { return floor10_switches::Barrier(*this, floor10_switches::kBlue, 1); }

CEvent1008::CEvent1008(CEventList* list) { LoadMoveScript(*this, list); }
// Reads the same variable as 1007 with the opposite pass value, so a change to blue concerns both
// tiles.
int CEvent1008::Run() { return floor10_switches::Barrier(*this, floor10_switches::kBlue, 0); }

CEvent1010::CEvent1010(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent1010::Run() { return floor10_switches::Barrier(*this, floor10_switches::kRed, 0); }

CEvent1011::CEvent1011(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent1011::Run() { return floor10_switches::Barrier(*this, floor10_switches::kGreen, 0); }

CEvent1012::CEvent1012(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent1012::Run() { return floor10_switches::Barrier(*this, floor10_switches::kGreen, 0); }

// Hembrel's character number goes to the loader, while the pages refer to her by picture slot 2;
// the two numbers are not interchangeable.
CEvent1013::CEvent1013(CEventList* list) { LoadSwitchEvent(*this, list, floor10_switches::kHembrelChara); }
// The variable whose state is shown is also the one in the toggle list, so the switch reports on
// what it changes.
int CEvent1013::Run() { return RunSwitchEvent(*this, {10, floor10_switches::kBluePages.data(), floor10_switches::kBlue, floor10_switches::kBlueVar, 1}); }

CEvent1014::CEvent1014(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent1014::Run() { return floor10_switches::Barrier(*this, floor10_switches::kGreen, 1); }

CEvent1015::CEvent1015(CEventList* list) { LoadMoveScript(*this, list); }
int CEvent1015::Run() { return floor10_switches::Barrier(*this, floor10_switches::kBlue, 0); }

CEvent1016::CEvent1016(CEventList* list) { LoadSwitchEvent(*this, list, floor10_switches::kHembrelChara); }
int CEvent1016::Run() { return RunSwitchEvent(*this, {10, floor10_switches::kRedPages.data(), floor10_switches::kRed, floor10_switches::kRedVar, 1}); }
