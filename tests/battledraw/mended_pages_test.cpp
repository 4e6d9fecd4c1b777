// Pages of the story scenes as the running program draws them, each dumped
// as a picture of the build: the pages that gained a line or were reworded,
// the keeper's refusal, Bolinzer's and Glimova's lines, each inside its
// balloon and clear of everything drawn over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "party/cast.h"
#include "party/party.h"
#include "kit/kit_test.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace mended_pages_test {

struct Shot {
  int eventNo;
  const char* line;     // the first line of the page to stop at
  const char* picture;  // its name among the dumps
  std::vector<int> doneFirst = {};  // events the scene asks to be done before it
  bool withDasthea = false;         // she has joined, so floor 2's block has a carrier
  int fromStep = 0;                 // a long scene is entered at this step
  const char* alsoLine = nullptr;   // a later line of the page, where the first is a common one
};

bool OnScreen(const std::string& line) {
  for (const kit::test::CoveredText& t : kit::test::CoveredTexts(0.1f, true)) {
    if (t.text.find(line) != std::string::npos) return true;
  }
  return false;
}

// Closes page after page by decide, each given 30 frames to settle, until
// `line` (and `alsoLine`, if given) stand on the screen; false where the
// scene ends or `pages` pass first.
bool PageUntil(const FrameRunner& frames, const CEventList& events, const char* line, const char* alsoLine,
               int pages) {
  for (int page = 0; page < pages && events.running == 1; ++page) {
    frames(30, 0);
    if (OnScreen(line) && (alsoLine == nullptr || OnScreen(alsoLine))) return true;
    frames(1, kPadButton1);
  }
  return false;
}

TEST(MendedPages, ThePagesAreDrawnInTheirBalloons) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  kit::test::WatchTexts(true);
  const Shot shots[] = {
      {400, "あたいたちを止めようなんて、", "mended_floor4_event400_glimova.png"},
      {413, "なんですって？", "mended_floor4_event413_bristles.png"},
      {512, "……はあ。", "mended_floor5_event512_regrets.png"},
      {900, "……ねえ、今のには", "mended_floor9_event900_bolinzer.png"},
      {1019, "…って。何よ、まだ蝶を", "mended_floor10_event1019_refusal.png"},
      {1403, "この空間の奥に行けば、", "mended_floor14_event1403_kwellith.png"},
      {1412, "酔っ払いさん。", "mended_floor14_event1412_torvish.png", {324, 618, 774, 917, 1122, 1230}},
      {1500, "守護者は、この階層に", "mended_floor15_event1500_guardians.png"},
      {2109, "一本ごとに、あの子の力が弱まるんだ。", "mended_floor21_event2109_rod.png"},
      {115, "ええ、確かに。すすり泣く声ですわ。", "mended_floor1_event115_sobbing.png"},
      {117, "なにっ、知っているのか！", "mended_floor1_event117_gasp.png"},
      {211, "でも、日なたなんて、", "mended_floor2_event211_no_carrier.png", {205, 206}, false, 0,
       "この近くにあったかしら？"},
      {211, "それは、", "mended_floor2_event211_where.png", {205, 206}, true, 0, "日の当たる場所までよ。"},
      {211, "でも、あんな大きな氷、", "mended_floor2_event211_all_the_way.png", {205, 206}, true},
      {212, "それは", "mended_floor2_event212_where.png", {205, 206, 211}, true, 0, "着けば分かるわ。"},
      {212, "だから、いい場所に", "mended_floor2_event212_until.png", {205, 206, 211}, true},
      {125, "ここね……日当たりは十分だわ。", "mended_floor1_event125_clearing.png", {123, 124}, true},
      {764, "この前？", "mended_floor7_event764_lately.png"},
      {510, "あら、", "mended_floor5_event510_spring.png", {}, false, 0, "見て、泉があるわ。"},
      {509, "酒の泉なら、", "mended_floor5_event509_sake_hope.png"},
      {763, "あいつら、もうそんな奥まで？", "mended_floor7_event763_how_deep.png"},
      {763, "あいつらがわざわざ外に", "mended_floor7_event763_still_odd.png"},
      {2019, "君があの二人のことを伏せて、", "mended_floor20_event2019_kept_secret.png", {}, false, 1050},
  };

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    const FrameRunner frames{s};
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    EnterFloorOne(s);
    frames(40, 0);
    for (int i = 0; i < 60 && events.running == 1; ++i) frames(1, kPadButton1), frames(8, 0);
    ASSERT_EQ(events.running, 0);

    s.party->battleCount = 400;  // Gorvinel waits for a party of so many battles
    for (const Shot& shot : shots) {
      const int at = events.eventLocation[shot.eventNo];
      dungeon.SetPosition(at / 10000, at / 100 % 100, at % 100);
      dungeon.LoadFloor(at / 10000);
      for (const int done : shot.doneFirst) events.eventState[done] = EventDone;
      s.party->joined[cast::kDasthea] = shot.withDasthea ? 1 : 0;
      events.eventState[shot.eventNo] = EventArmed;
      dungeon.Reveal(dungeon.GetX(), dungeon.GetY());
      dungeon.cellChecked = 0;
      frames(10, 0);
      ASSERT_EQ(events.running, 1) << shot.eventNo;
      if (shot.fromStep != 0) events.currentEvent->step = shot.fromStep;
      ASSERT_TRUE(PageUntil(frames, events, shot.line, shot.alsoLine, 150)) << shot.eventNo << ": " << shot.line;
      DumpScreen(shot.picture, shot.line);
      // The rest of the scene is not played: the dungeon takes over again,
      // and a fade the scene had begun counts from nothing for the next.
      events.currentEvent.reset();
      std::fill(std::begin(s.system->work), std::end(s.system->work), 0);
      events.running = 0;
      dungeon.mode = ModeIdle;
      dungeon.SetActive(1);
    }
  });
}

// The prologue's page is met the way a new game meets it: the title, then
// every page of the opening closed by decide until it stands.
TEST(MendedPages, TheProloguesPageIsDrawnInItsBalloon) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});
  kit::test::WatchTexts(true);
  constexpr const char* kLine = "みんな面白がって、";
  WithScenes(1, [&](const Scenes& s) {
    const FrameRunner frames{s};
    frames(190, 0);
    frames(1, kPadButton1);
    frames(61, 0);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    ASSERT_EQ(s.eventList->running, 1);
    ASSERT_TRUE(PageUntil(frames, *s.eventList, kLine, "もうあの穴の中に", 300));
    DumpScreen("mended_prologue_step122_hole.png", kLine);
  });
}

}  // namespace mended_pages_test
