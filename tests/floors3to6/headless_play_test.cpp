// The running program through floors 3 to 6: from floor 2's stairs onto
// floor 3's arrival, each floor's main story and recruits in order (the doll
// hunt and the dolls, the crest and its guardian, the dark and Nestiva, the
// warp to Bolinzer and her join, the spring, the circle to the stairs,
// Belvorith and the red sun's guardian), up each floor's stairs, and up to
// floor 7 at the end; the saved states and party hold the story. Scripted
// battles are won by the test (their enemies are not its subject). The
// scenes are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <queue>
#include <string>
#include <vector>

#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace headless_play_test {

// The shortest walk from (x, y) to (tx, ty) as letters U, D, L, R, stepping
// on no cell of `avoid`; "" when there is none.
std::string PathOn(const unsigned char* masks, int x, int y, int tx, int ty, const std::vector<int>& avoid) {
  static constexpr struct {
    int bit, dx, dy;
    char letter;
  } kSides[] = {{WallOpenUp, 0, -1, 'U'}, {WallOpenRight, 1, 0, 'R'}, {WallOpenDown, 0, 1, 'D'},
                {WallOpenLeft, -1, 0, 'L'}};
  std::vector<int> from(MapCells, -1);
  std::vector<char> how(MapCells, 0);
  std::queue<int> open;
  const int target = ty * MapSize + tx;
  from[y * MapSize + x] = y * MapSize + x;
  open.push(y * MapSize + x);
  while (!open.empty() && from[target] < 0) {
    const int c = open.front();
    open.pop();
    for (const auto& s : kSides) {
      const int nx = c % MapSize + s.dx, ny = c / MapSize + s.dy;
      if (!(masks[c] & s.bit) || nx < 0 || ny < 0 || nx >= MapSize || ny >= MapSize) continue;
      const int n = ny * MapSize + nx;
      if (from[n] >= 0) continue;
      bool blocked = false;
      for (int a : avoid) blocked = blocked || (a == n && n != target);
      if (blocked) continue;
      from[n] = c;
      how[n] = s.letter;
      open.push(n);
    }
  }
  if (from[target] < 0) return "";
  std::string path;
  for (int c = target; c != y * MapSize + x; c = from[c]) path.insert(path.begin(), how[c]);
  return path;
}

bool IsStairs(int n) {
  for (int s : {301, 305, 306, 307, 401, 402, 403, 414, 501, 513, 514, 526, 601, 602, 606, 616}) {
    if (s == n) return true;
  }
  return false;
}

TEST(FloorsPlay, FromFloorThreesArrivalThroughTheStoryToFloorSeven) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    CBattle& battle = *s.battle;
    const FrameRunner frames{s};
    party.Load(DataSlot);
    events.LoadStates(DataSlot);
    // Floors 1 and 2 done: the standard set of floors 3-6 armed, with what
    // floor 2's dark scene and floor 1's seal scene arm.
    for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
    const int standard[][2] = {{300, 302}, {304, 307}, {309, 311}, {315, 321}, {323, 324}, {400, 404},
                               {406, 406}, {414, 414}, {417, 425}, {427, 427}, {500, 502}, {504, 510},
                               {512, 521}, {526, 526}, {600, 613}, {615, 616}, {618, 618}};
    for (const auto& r : standard) {
      for (int n = r[0]; n <= r[1]; ++n) events.eventState[n] = EventArmed;
    }
    events.eventState[313] = EventArmed;
    events.eventState[617] = EventArmed;
    events.eventState[0] = events.eventState[6] = EventDone;
    party.deepestFloor = 2;
    EnterFloorOne(s);
    dungeon.ReleaseFloor();
    dungeon.SetPosition(3, 24, 2);
    dungeon.LoadFloor(3);
    dungeon.Reveal(24, 2);
    dungeon.cellChecked = 0;

    unsigned char masks[MapCells];
    auto compile = [&] {
      std::string error;
      ASSERT_TRUE(CompileFloorMap(FloorMapDrawing(dungeon.floor), masks, &error)) << error;
    };
    compile();
    auto talk = [&] {
      for (int i = 0; i < 40000 && (events.running || battle.IsActive()); ++i) {
        if (battle.IsActive()) {
          battle.SetActive(0);
          events.running = 1;
          s.system->transitionMode = TransitionNone;
          continue;
        }
        frames(1, i % 2 ? kPadButton1 : 0);
      }
      ASSERT_EQ(events.running, 0);
    };
    auto step = [&](char direction) {
      dungeon.encounterGauge = 0.0f;
      frames(1, PadBit(direction));
      frames(11, 0);
    };
    // To (x, y) around every armed event's cell but the stairs, which are
    // declined on the way; where that leaves no way, through the chests,
    // notes and side scenes, played on the way, but never the moves.
    auto walkTo = [&](int x, int y) {
      std::vector<int> avoidAll, avoidMoves;
      const int floor = dungeon.floor;
      for (int n = floor * 100; n < floor * 100 + 100; ++n) {
        const int at = events.eventLocation[n];
        if (IsStairs(n) || events.eventState[n] != EventArmed || at < 0) continue;
        const int cell = at % 100 * MapSize + at / 100 % 100;
        avoidAll.push_back(cell);
        const bool moves = (n >= 310 && n <= 311) || (n >= 411 && n <= 413) || (n >= 504 && n <= 507) ||
                           (n >= 523 && n <= 525) || n == 603 || n == 617;
        if (moves) avoidMoves.push_back(cell);
      }
      std::string path = PathOn(masks, dungeon.GetX(), dungeon.GetY(), x, y, avoidAll);
      if (path.empty()) path = PathOn(masks, dungeon.GetX(), dungeon.GetY(), x, y, avoidMoves);
      ASSERT_FALSE(path.empty()) << floor << ": no way from " << dungeon.GetX() << "," << dungeon.GetY()
                                 << " to " << x << "," << y;
      for (size_t i = 0; i < path.size(); ++i) {
        step(path[i]);
        if (i + 1 < path.size() && events.running) {
          const int at = dungeon.GetX() * 100 + dungeon.GetY() + floor * 10000;
          bool stairs = false;
          for (int n = floor * 100; n < floor * 100 + 100; ++n) {
            stairs = stairs || (IsStairs(n) && events.eventLocation[n] == at);
          }
          if (stairs) {
            frames(1, kPadButton2);  // stairs on the way: not now
          } else {
            talk();
          }
          ASSERT_EQ(events.running, 0) << "a scene on the way at " << dungeon.GetX() << "," << dungeon.GetY();
        }
      }
      ASSERT_EQ(dungeon.GetX(), x);
      ASSERT_EQ(dungeon.GetY(), y);
    };
    auto play = [&](int x, int y, const std::string& picture) {
      walkTo(x, y);
      ASSERT_EQ(events.running, 1) << dungeon.floor << ": " << x << "," << y;
      frames(6, 0);
      DumpScreen(picture.c_str());
      talk();
    };
    // The arrival on the cell the party stands on, card and talk.
    auto arrive = [&](int floor) {
      for (int i = 0; i < 120 && !events.running; ++i) frames(1, 0);
      ASSERT_EQ(events.running, 1) << floor;
      frames(90, 0);
      DumpScreen(("floor" + std::to_string(floor) + "_arrival_card.png").c_str());
      frames(100, 0);
      DumpScreen(("floor" + std::to_string(floor) + "_arrival_talk.png").c_str());
      talk();
      EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
      EXPECT_EQ(party.deepestFloor, floor);
    };
    // Up the stairs at (x, y) onto the next floor.
    auto climb = [&](int x, int y, const std::string& picture) {
      const int from = dungeon.floor;
      walkTo(x, y);
      ASSERT_EQ(events.running, 1);
      DumpScreen(picture.c_str());
      frames(1, kPadButton1);
      for (int i = 0; i < 200 && events.running; ++i) frames(1, 0);
      ASSERT_EQ(dungeon.floor, from + 1);
      compile();
    };

    arrive(3);
    play(24, 4, "floor3_event302_relay.png");
    EXPECT_EQ(events.eventState[303], EventArmed);
    play(24, 7, "floor3_event304_doll_hunt.png");
    for (int n : {308, 408, 409, 410, 411, 412, 413}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
    play(5, 12, "floor3_event313_darkness.png");
    play(12, 23, "floor3_event314_nestiva.png");
    EXPECT_EQ(party.joined[11], 1);
    play(16, 27, "floor3_event308_doll.png");
    play(44, 30, "floor3_event309_crest.png");
    EXPECT_EQ(events.eventState[415], EventArmed);
    climb(24, 9, "floor3_event305_stairs.png");
    EXPECT_EQ(dungeon.GetX(), 27);
    EXPECT_EQ(dungeon.GetY(), 3);

    arrive(4);
    play(21, 20, "floor4_event408_doll.png");
    play(5, 16, "floor4_event409_doll.png");
    play(27, 19, "floor4_event410_doll.png");
    play(10, 20, "floor4_event415_guardian.png");
    play(27, 5, "floor4_event411_warp.png");
    EXPECT_EQ(dungeon.GetY(), 7);
    step('D');
    step('D');
    ASSERT_EQ(events.running, 1);
    frames(6, 0);
    DumpScreen("floor4_event413_bolinzer.png");
    talk();
    EXPECT_EQ(party.joined[10], 1);
    climb(27, 10, "floor4_event414_stairs.png");

    arrive(5);
    play(24, 31, "floor5_event502_relay.png");
    play(45, 47, "floor5_event508_guardian.png");
    play(39, 47, "floor5_event509_spring.png");
    play(16, 31, "floor5_event506_circle.png");
    EXPECT_EQ(dungeon.GetX(), 17);
    EXPECT_EQ(dungeon.GetY(), 32);
    climb(18, 33, "floor5_event513_stairs.png");

    arrive(6);
    play(26, 17, "floor6_event604_belvorith.png");
    EXPECT_EQ(party.joined[15], 1);
    play(15, 10, "floor6_event605_guardian.png");
    climb(48, 9, "floor6_event606_stairs.png");
    EXPECT_EQ(dungeon.GetX(), 28);
    EXPECT_EQ(dungeon.GetY(), 14);

    events.SaveStates(1);
    ASSERT_EQ(party.Save(1), 1);
    party.joined[10] = party.joined[11] = party.joined[15] = 0;
    party.Load(1);
    for (int c : {10, 11, 15}) EXPECT_EQ(party.joined[c], 1) << c;
    EXPECT_EQ(party.deepestFloor, 6);
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();

  std::ifstream in("save/save1/E00.kzd", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(static_cast<int>(bytes.size()), EventFileBytes);
  for (int n : {300, 302, 304, 308, 309, 313, 314, 400, 408, 409, 410, 413, 415, 500, 502, 508, 600, 604, 605}) {
    EXPECT_EQ(bytes[EventStateOffset(n)], EventDone) << n;
  }
  for (int n : {303, 310, 311, 411, 412, 501, 509, 506, 507, 918, 1018}) {
    EXPECT_EQ(bytes[EventStateOffset(n)], EventArmed) << n;
  }
}

}  // namespace headless_play_test
