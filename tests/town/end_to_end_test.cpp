// A whole visit in the running program: a new game, a level-up, the gate onto
// floor 1, the way home, a save to slot 2 and quitting; then a second run
// loads slot 2 from the title, finds the same party, and saves it again into
// slot 3, whose files match slot 2's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "events/floor01/standard_set.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/cast.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEscape = 1;
constexpr int kScanS = 31;
constexpr int kScanM = 50;
// Bytes 76-79 of A00 count the play seconds, which go on in the second run.
constexpr int kPlaySecondsAt = 76;

// Every file of a save folder by name.
std::map<std::string, std::vector<char>> SlotFiles(const fs::path& folder) {
  std::map<std::string, std::vector<char>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Drives the program's frames with scripted input.
class Player {
 public:
  explicit Player(const Scenes& s) : s_(s) {}

  void Frames(int n, int bits = 0, std::initializer_list<int> keys = {}) { FrameRunner{s_}(n, bits, keys); }
  // One push and one frame let go, so the next push triggers again.
  void Tap(int bits, std::initializer_list<int> keys = {}) {
    Frames(1, bits, keys);
    Frames(1, 0);
  }
  // Runs out a transition, and any script that starts, decide tapped through
  // its pages: the town's and floor 1's scenes as far as they exist.
  void Settle() {
    for (int i = 0; i < 20000; ++i) {
      if (s_.eventList->running == 1) {
        Tap(kPadButton1);
      } else if (s_.system->transitionMode != TransitionNone) {
        Frames(1);
      } else {
        Frames(2);
        if (s_.eventList->running == 0 && s_.system->transitionMode == TransitionNone) return;
      }
    }
    FAIL() << "the screen never settled";
  }
  bool Quit() {
    kit::test::SetInput(0, {kEscape});
    return RunFrame(s_) == 0;
  }

 private:
  const Scenes& s_;
};

// Event 116 on floor 1: her cell, her number and battle 2's boss.
constexpr int kDastheaX = 29;
constexpr int kDastheaY = 27;
constexpr int kDastheaHp = 4000;
constexpr int kWornDownHp = 30;

// True when an armed event of the party's floor lies on (x, y).
bool ArmedEventAt(const CEventList& events, int floor, int x, int y) {
  const int location = floor * 10000 + x * 100 + y;
  for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
    if (events.eventLocation[n] == location && events.eventState[n] == EventArmed) return true;
  }
  return false;
}

// Walks the party to (tx, ty) along the shortest way that the floor's walls
// allow and that steps on no other armed event, one push and ten frames a
// cell, and stops on the frame the target's cell is entered. The gauge is
// emptied before each step: the only battle on the way is the event's.
void WalkTo(Player& p, CDungeon& dungeon, const CEventList& events, int tx, int ty) {
  struct Way {
    int facing, button, dx, dy;
  };
  static constexpr Way kWays[] = {{FacingUp, kPadUp, 0, -1},
                                  {FacingDown, kPadDown, 0, 1},
                                  {FacingRight, kPadRight, 1, 0},
                                  {FacingLeft, kPadLeft, -1, 0}};
  static constexpr int kOpen[] = {WallOpenLeft, WallOpenDown, WallOpenRight, WallOpenUp};
  // Breadth first from the target back, so each cell knows its next step.
  std::vector<int> next(kMapCells, -1);
  std::vector<int> queue{ty * kMapSize + tx};
  next[queue[0]] = 4;
  for (size_t head = 0; head < queue.size(); ++head) {
    const int cx = queue[head] % kMapSize, cy = queue[head] / kMapSize;
    for (int w = 0; w < 4; ++w) {
      const int fx = cx - kWays[w].dx, fy = cy - kWays[w].dy;  // a cell that steps here by way w
      if (fx < 0 || fx >= kMapSize || fy < 0 || fy >= kMapSize || next[fy * kMapSize + fx] != -1) continue;
      if (!(dungeon.trueMap[fy][fx] & kOpen[kWays[w].facing])) continue;
      if (ArmedEventAt(events, dungeon.floor, fx, fy) && !(fx == dungeon.x && fy == dungeon.y)) continue;
      next[fy * kMapSize + fx] = w;
      queue.push_back(fy * kMapSize + fx);
    }
  }
  ASSERT_NE(next[dungeon.y * kMapSize + dungeon.x], -1) << "no way to " << tx << "," << ty;
  while (dungeon.x != tx || dungeon.y != ty) {
    const Way& w = kWays[next[dungeon.y * kMapSize + dungeon.x]];
    const int x = dungeon.x, y = dungeon.y;
    dungeon.encounterGauge = 0.0f;
    p.Frames(1, w.button);
    p.Frames(10);
    ASSERT_EQ(dungeon.x, x + w.dx);
    ASSERT_EQ(dungeon.y, y + w.dy);
  }
  p.Frames(1);  // the cell's events are looked up
}

// The record house's save list: slot `slot`, confirmed.
void SaveTo(Player& p, const Scenes& s, int slot) {
  CTown& town = *s.town;
  ASSERT_EQ(town.facility, FacilityMain);
  p.Tap(kPadUp);  // the record house, the last entry
  p.Tap(kPadButton1);
  p.Settle();
  ASSERT_EQ(town.facility, FacilityRecord);
  p.Tap(kPadButton1);  // save
  ASSERT_EQ(town.recordState, CTown::RecordSaveList);
  for (int i = 1; i < slot; ++i) p.Tap(kPadDown);
  p.Tap(kPadButton1);
  p.Tap(kPadDown);  // yes
  p.Tap(kPadButton1);
  ASSERT_EQ(town.recordState, CTown::RecordSaved);
  ASSERT_EQ(town.saveDone, CTown::SaveWritten);
  p.Tap(kPadButton1);
  p.Tap(kPadButton2);
  p.Tap(kPadButton2);
  p.Settle();
  ASSERT_EQ(town.facility, FacilityMain);
}

struct PartyView {
  int formation[kPartySlots];
  int level, exp, bonusHp, maxHp;
  int skillPts;
};

PartyView ViewOf(const CParty& party) {
  PartyView v{};
  std::copy(party.formation, party.formation + kPartySlots, v.formation);
  const CChara& c = *party.chara[0];
  v.level = c.level;
  v.exp = c.exp;
  v.bonusHp = c.bonusHp;
  v.maxHp = c.maxHp;
  v.skillPts = party.skillPts;
  return v;
}

TEST(EndToEnd, NewGameLevelUpFloorOneHomeSaveAndLoadAgain) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});  // small steps of the gauge: no random battle

  PartyView first{};
  WithScenes(1, [&](const Scenes& s) {
    Player p(s);
    CTown& town = *s.town;
    CParty& party = *s.party;
    CDungeon& dungeon = *s.dungeon;

    p.Frames(190);
    p.Tap(kPadButton1);  // new game
    p.Frames(61);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    p.Settle();
    ASSERT_EQ(town.IsActive(), 1);
    DumpScreen("e2e_town.png");

    // What the first battles would have brought: character 0 buys three
    // levels for 64 + 129 + 216 = 409 of them.
    party.chara[0]->exp = 500;
    const int bonusHp = party.chara[0]->bonusHp;
    p.Tap(kPadButton1);
    p.Settle();
    ASSERT_EQ(town.facility, FacilityLevelUp);
    p.Tap(kPadButton1);  // character 0
    p.Tap(kPadRight);    // four levels, one more than the EXP pays
    p.Tap(kPadDown);     // three
    p.Tap(kPadButton1);
    ASSERT_EQ(town.levelUpState, 2);
    p.Tap(kPadButton1);  // the celebration cut short
    ASSERT_EQ(town.levelUpState, 3);
    p.Tap(kPadButton1, {kScanS});  // all three points to HP
    p.Tap(kPadButton1);            // the end row
    ASSERT_EQ(town.levelUpState, 4);
    p.Tap(kPadButton1);
    EXPECT_EQ(party.chara[0]->level, 4);
    EXPECT_EQ(party.chara[0]->exp, 500 - 409);
    EXPECT_EQ(party.chara[0]->bonusHp, bonusHp + 3 * 3 + 3 * 2);
    p.Tap(kPadButton2);
    p.Settle();
    ASSERT_EQ(town.facility, FacilityMain);

    // The gate onto floor 1.
    const std::vector<int> formation(party.formation, party.formation + kPartySlots);
    for (int i = 0; i < 3; ++i) p.Tap(kPadDown);
    p.Tap(kPadButton1);
    p.Settle();
    ASSERT_EQ(town.facility, FacilityGate);
    p.Tap(kPadDown);
    p.Tap(kPadButton1);
    p.Settle();
    ASSERT_EQ(dungeon.IsActive(), 1);
    ASSERT_EQ(town.IsActive(), 0);
    EXPECT_EQ(dungeon.floor, 1);
    EXPECT_EQ(dungeon.x, 19);
    EXPECT_EQ(dungeon.y, 19);
    DumpScreen("e2e_floor1.png");

    // Home the way a drained party goes: every front member at 0 TP leaves
    // in the TP check, and the empty front sends the party back.
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      if (party.formation[slot] < kCharaCount) party.chara[party.formation[slot]]->tp = 0;
    }
    dungeon.SetMode(ModeTpCheck);
    for (int i = 0; i < 400 && town.IsActive() == 0; ++i) p.Tap(kPadButton1);
    ASSERT_EQ(town.IsActive(), 1);
    p.Settle();
    EXPECT_EQ(dungeon.floor, 0);
    EXPECT_EQ(std::vector<int>(party.formation, party.formation + kPartySlots), formation);
    EXPECT_EQ(party.chara[0]->tp, party.chara[0]->maxTp);
    EXPECT_EQ(town.mainCursor, 0);

    SaveTo(p, s, 2);
    first = ViewOf(party);
    EXPECT_TRUE(p.Quit());
  });

  const auto slot2 = SlotFiles("save/save2");
  ASSERT_TRUE(slot2.count("A00.kzd"));
  ASSERT_TRUE(slot2.count("E00.kzd"));

  WithScenes(1, [&](const Scenes& s) {
    Player p(s);
    p.Frames(190);
    p.Tap(kPadDown);  // load
    p.Tap(kPadButton1);
    p.Tap(kPadDown);  // slot 2
    p.Tap(kPadButton1);
    p.Frames(61);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    p.Settle();
    const PartyView second = ViewOf(*s.party);
    EXPECT_EQ(std::vector<int>(second.formation, second.formation + kPartySlots),
              std::vector<int>(first.formation, first.formation + kPartySlots));
    EXPECT_EQ(second.level, 4);
    EXPECT_EQ(second.level, first.level);
    EXPECT_EQ(second.exp, first.exp);
    EXPECT_EQ(second.bonusHp, first.bonusHp);
    EXPECT_EQ(second.maxHp, first.maxHp);
    EXPECT_EQ(second.skillPts, first.skillPts);
    DumpScreen("e2e_loaded_town.png");
    SaveTo(p, s, 3);
    EXPECT_TRUE(p.Quit());
  });

  auto slot3 = SlotFiles("save/save3");
  auto a00 = slot2.at("A00.kzd");
  ASSERT_EQ(slot3.count("A00.kzd"), 1u);
  ASSERT_GT(a00.size(), static_cast<size_t>(kPlaySecondsAt + 4));
  for (int i = 0; i < 4; ++i) slot3["A00.kzd"][kPlaySecondsAt + i] = a00[kPlaySecondsAt + i];
  EXPECT_EQ(slot3.size(), slot2.size());
  for (const auto& [name, bytes] : slot2) {
    ASSERT_EQ(slot3.count(name), 1u) << name;
    EXPECT_TRUE(slot3.at(name) == bytes) << name;
  }
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// The game as a player first meets it: the title, the whole prologue, the
// town, the gate, floor 1's start scene, the walk to event 110, on through
// the corridors to event 116 and its battle, the camp menu's way home and a
// save whose event states show the floor opened and the battle won.
TEST(EndToEnd, TitleToFloorOneBattleEventAndHomeAgain) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});  // small steps of the gauge: no random battle

  WithScenes(1, [&](const Scenes& s) {
    Player p(s);
    CTown& town = *s.town;
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;

    p.Frames(190);
    DumpScreen("play_title.png");
    p.Tap(kPadButton1);  // new game
    p.Frames(61);
    ASSERT_EQ(events.running, 1);  // the prologue
    p.Frames(120);
    DumpScreen("play_prologue.png");
    p.Settle();
    p.Frames(3);  // the next town frame starts event 6's scene
    p.Settle();
    ASSERT_EQ(town.IsActive(), 1);
    EXPECT_EQ(events.eventState[0], EventDone);
    EXPECT_EQ(events.eventState[6], EventDone);
    DumpScreen("play_town.png");

    for (int i = 0; i < 3; ++i) p.Tap(kPadDown);
    p.Tap(kPadButton1);
    p.Settle();
    ASSERT_EQ(town.facility, FacilityGate);
    p.Tap(kPadDown);
    p.Tap(kPadButton1);
    p.Frames(120);  // the start scene's banner
    ASSERT_EQ(dungeon.floor, 1);
    ASSERT_EQ(town.IsActive(), 0);
    ASSERT_EQ(events.running, 1);
    DumpScreen("play_floor1_banner.png");
    p.Settle();
    EXPECT_EQ(events.eventState[129], EventDone);
    ASSERT_EQ(events.eventState[110], EventArmed);

    // Four cells up to the "!" of event 110.
    for (int i = 0; i < 4; ++i) {
      p.Frames(1, kPadUp);
      p.Frames(10);
    }
    ASSERT_EQ(dungeon.y, 15);
    p.Frames(1);
    ASSERT_EQ(events.running, 1);
    p.Frames(6);
    DumpScreen("play_event110.png");
    p.Settle();
    EXPECT_EQ(events.eventState[110], EventDone);

    // Along the corridors to Dasthea's cell, where event 116's scene hands
    // the screen to battle 2 after its ninth page.
    WalkTo(p, dungeon, events, kDastheaX, kDastheaY);
    ASSERT_EQ(events.running, 1);
    p.Frames(30);
    DumpScreen("play_event116.png");
    CBattle& battle = *s.battle;
    for (int i = 0; i < 4000 && battle.IsActive() == 0; ++i) p.Frames(1, i % 2 ? kPadButton1 : 0);
    ASSERT_EQ(battle.IsActive(), 1);
    EXPECT_EQ(events.running, 0);  // the battle runs, the script waits
    for (int i = 0; i < 200 && battle.enemy[0] == nullptr; ++i) p.Frames(1);
    ASSERT_NE(battle.enemy[0], nullptr);
    EXPECT_EQ(battle.enemy[0]->maxHp, kDastheaHp);
    // A party fresh from the town scratches her 4,000 HP a few points a
    // blow; the test wears her down to what a handful of blows finish, so
    // that the run shows the battle's end and the scene's return.
    battle.enemy[0]->hp = kWornDownHp;
    p.Frames(60);
    DumpScreen("play_event116_battle.png");
    kit::test::ScriptRandom(std::vector<int>(100000, 50));
    bool victory = false;
    bool healed = false;
    for (int i = 0; i < 20000 && battle.IsActive() == 1; ++i) {
      // Under a third of her HP she heals herself once; the test wears her
      // down again after it.
      if (!healed && battle.enemy[0] != nullptr && battle.enemy[0]->hp > kWornDownHp) {
        healed = true;
        battle.enemy[0]->hp = kWornDownHp;
      }
      if (battle.phase == PhaseVictory && battle.resultFrame == 80 && !victory) {
        DumpScreen("play_victory.png");
        victory = true;
      }
      p.Frames(1, i % 2 ? kPadButton1 : 0);
    }
    EXPECT_TRUE(victory);
    ASSERT_EQ(battle.IsActive(), 0);
    kit::test::ScriptRandom({0});
    // Back in the scene: its pages after the battle and the join notice.
    ASSERT_EQ(events.running, 1);
    p.Frames(60);
    DumpScreen("play_event116_after.png");
    p.Settle();
    ASSERT_EQ(dungeon.IsActive(), 1);
    EXPECT_EQ(events.eventState[116], EventDone);
    EXPECT_EQ(s.party->joined[cast::kDasthea], 1);

    // Home through the camp menu's return.
    p.Frames(40);
    p.Tap(kPadButton2);
    for (int i = 0; i < 200 && (s.menu->IsActive() == 0 || s.system->transitionMode != TransitionNone); ++i)
      p.Frames(1);
    ASSERT_EQ(s.menu->IsActive(), 1);
    for (int i = 0; i < 4; ++i) p.Tap(kPadDown);
    p.Tap(kPadButton1);
    ASSERT_EQ(s.menu->screen, MenuReturn);
    p.Tap(kPadDown);
    p.Tap(kPadButton1);
    ASSERT_EQ(s.menu->returnStage, 1);
    p.Tap(kPadDown);
    p.Tap(kPadButton1);
    for (int i = 0; i < 200 && town.IsActive() == 0; ++i) p.Frames(1);
    ASSERT_EQ(town.IsActive(), 1);
    p.Settle();
    DumpScreen("play_home.png");

    SaveTo(p, s, 2);
    EXPECT_TRUE(p.Quit());
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();

  std::ifstream in("save/save2/E00.kzd", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(static_cast<int>(bytes.size()), kEventFileBytes);
  EXPECT_EQ(bytes[EventStateOffset(129)], EventDone);
  EXPECT_EQ(bytes[EventStateOffset(110)], EventDone);
  // Dasthea found before her sobbing was heard: 134 tells it in 114's place.
  EXPECT_EQ(bytes[EventStateOffset(116)], EventDone);
  EXPECT_EQ(bytes[EventStateOffset(114)], EventDone);
  EXPECT_EQ(bytes[EventStateOffset(134)], EventArmed);
  for (const EventRange& r : kStandardSet) {
    for (int n = r.first; n <= r.last; ++n) {
      if (n != 114 && n != 116) {
        EXPECT_EQ(bytes[EventStateOffset(n)], EventArmed) << n;
      }
    }
  }
}

}  // namespace
