// The first hour of a new game as a player plays it, with nothing but the
// buttons: the prologue, the library's first skill points spent on HP, a save,
// then trips to floor 1's entrance for a few careful battles each, met by M
// (spells on the weakest enemy, the healing circle when someone is hurt, a
// rest when the spells run low, away when a battle goes wrong), home when TP
// runs low, the levels bought at the shrine, the skill points spent at the
// library and a save again; once every member is level 3, the walk to floor
// 1's stairs, fighting what comes, and up to floor 2's arrival. The program
// replays the whole run from the same save folder with the recorded buttons
// and seed, frame for frame, and saves the same slot.
//
// Frames are counted from the title's first frame. Under seed 7 the party
// reaches floor 2 after some 13 minutes of play, all four at level 3, after
// 32 battles won (30 of them met by M near the entrance, on five trips) and
// three rests; under seeds 1-12 every run arrives, some with a member fallen
// on the walk. Without the escapes one of those twelve was wiped out on the
// walk.
//
// A second run plays the same plan under seed 8 and then walks to floor 2 by
// the way README.md writes for players, step by step as its lines give them,
// so that those words are what is played; it reaches floor 2 after three
// battles won on the way, Drubelle no longer in the formation. Under seeds
// 1-12 every such run reaches floor 2, seed 8 the last.
//
// Both print their frame counts; their frames at floor 2's arrival are in
// their golden files (tests/first_hour/golden/), and the figures README.md
// gives of them are checked against what they play (readme_figures.h).
//
// The second run's plan and way are played again under the other seeds of
// 1-12, and under all twelve with decide pressed every half second, as a
// player who reads each page: README.md's table of how long the first hour
// takes gives the ranges of those runs (readme_table_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "../floor_replay.h"
#include "../golden_file.h"
#include "../golden_party.h"
#include "../readme_figures.h"
#include "../shell/headless_run.h"
#include "../walk.h"
#include "readme_way_sweep.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town.h"

namespace first_hour_test {

namespace fs = std::filesystem;
using walk::Hop;
using walk::HopRow;

constexpr std::uint32_t kSeed = 7;

// The first members: Calvessa heals, the others strike.
constexpr int kHealer = 0;
constexpr int kHealingCircle = 3;  // her spell slot
constexpr int kFirstSpell = 0;
// The library's HP row.
constexpr int kHpSkill = 0;
// A trip ends when a front member's TP falls below this: a hard battle
// costs up to five and a member at 0 TP leaves the party.
constexpr int kTpToGoHome = 6;
// The level the party is raised to on the entrance's battles before it
// walks to the stairs.
constexpr int kLevelForTheStairs = 3;

// Floor 1's stairs up and floor 2's stairs down, declined on the way; every
// other armed event is walked around.
constexpr HopRow kHops[] = {
    {.what = HopRow::Stairs, .first = 122},
    {.what = HopRow::Stairs, .first = 201},
};

// The front members' characters.
template <class F>
void ForFront(CParty& party, F&& f) {
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (party.formation[slot] != kEmptySlot) f(party.Chara(party.formation[slot]));
  }
}

// What a careful player orders, from what the screen shows: away from a
// random battle once a front member has fallen, or is below a third of HP
// with no healing to pay for; the healing circle when a front member is
// below half HP and Calvessa can pay for it; otherwise each member's first
// spell while its SP lasts, and the basic attack after, on the enemy with
// the least HP left. (At level 1 the basic attacks of three of the four do
// next to nothing to a frost slime; the first spells fell one enemy each.)
walk::Walk::Order Careful(const Scenes& s, const CBattle& b) {
  CParty& party = *s.party;
  walk::Walk::Order order;
  int weakest = -1;
  for (int e = 0; e < kEnemySlots; ++e) {
    if (b.enemy[e] != nullptr && (weakest < 0 || b.enemy[e]->hp < b.enemy[weakest]->hp)) weakest = e;
  }
  order.target = weakest;
  const int k = party.formation[b.actorSlot];
  const CChara& c = party.Chara(k);
  bool hurt = false, nearDeath = false, fallen = false;
  ForFront(party, [&](const CChara& m) {
    hurt = hurt || m.hp * 2 < m.maxHp;
    nearDeath = nearDeath || m.hp * 3 < m.maxHp;
  });
  for (int slot = 0; slot < kFrontSlots; ++slot) fallen = fallen || party.formation[slot] == kEmptySlot;
  const bool canHeal = party.formation[0] == kHealer &&
                       party.Chara(kHealer).sp >= party.Chara(kHealer).spellSp[kHealingCircle];
  if (b.battleId == 0 && (fallen || (nearDeath && !canHeal))) {
    // A random battle going wrong: away before anyone else falls.
    order.command = CommandEscape;
  } else if (k == kHealer && hurt && c.sp >= c.spellSp[kHealingCircle]) {
    order.command = CommandSpell;
    order.spell = kHealingCircle;
  } else if (c.sp >= c.spellSp[kFirstSpell]) {
    order.command = CommandSpell;
    order.spell = kFirstSpell;
  }
  return order;
}

int LowestFrontTp(CParty& party) {
  int tp = 255;
  ForFront(party, [&](const CChara& m) { tp = std::min(tp, m.tp); });
  return tp;
}

// The front members who can still cast their first spell.
int Casters(CParty& party) {
  int n = 0;
  ForFront(party, [&](const CChara& m) { n += m.sp >= m.spellSp[kFirstSpell]; });
  return n;
}

class FirstHour {
 public:
  FirstHour(const Scenes& s, walk::Walk& w) : s_(s), w_(w) {
    w_.orders = [&s](const CBattle& b) { return Careful(s, b); };
  }

  // From the title: a new game, its prologue, and the town.
  void NewGame() {
    w_.Frames(190);
    w_.Tap(kPadButton1);
    w_.Frames(61);
    ASSERT_EQ(s_.system->gameMode, GameModePlay);
    w_.Settle();
    ASSERT_EQ(s_.town->IsActive(), 1);
    ASSERT_EQ(s_.town->facility, FacilityMain);
  }

  // From the main menu into facility `f` (its first visit plays its scene).
  void Enter(Facility f) {
    CTown& town = *s_.town;
    ASSERT_EQ(town.facility, FacilityMain);
    for (int i = 0; i < 5 && town.mainCursor != f - 1; ++i) w_.Tap(town.mainCursor < f - 1 ? kPadDown : kPadUp);
    w_.Tap(kPadButton1);
    w_.Settle();
    ASSERT_EQ(town.facility, f);
  }
  void Leave() {
    w_.Tap(kPadButton2);
    w_.Settle();
    ASSERT_EQ(s_.town->facility, FacilityMain);
  }

  // The grid of characters: the cursor on box `k` of `cursor` and `page`.
  void ToBox(int k, const int& cursor, const int& page) {
    for (int i = 0; i < 20 && cursor != k % kGridBoxes; ++i) {
      if (cursor / 2 != k % kGridBoxes / 2) {
        w_.Tap(cursor < k % kGridBoxes ? kPadDown : kPadUp);
      } else {
        w_.Tap(cursor < k % kGridBoxes ? kPadRight : kPadLeft);
      }
    }
    ASSERT_EQ(page * kGridBoxes + cursor, k);
  }

  // At the library: the skill points on the HP of the four in front, the
  // cheapest first, as long as they pay.
  void TrainHp() {
    CTown& town = *s_.town;
    CParty& party = *s_.party;
    Enter(FacilityTraining);
    if (::testing::Test::HasFatalFailure()) return;
    for (;;) {
      int best = -1;
      for (int slot = 0; slot < kFrontSlots; ++slot) {
        const int k = party.formation[slot];
        if (k == kEmptySlot) continue;
        if (best < 0 || party.SkillCost(k, kHpSkill) < party.SkillCost(best, kHpSkill)) best = k;
      }
      if (best < 0 || party.SkillCost(best, kHpSkill) > party.skillPts) break;
      ToBox(best, town.trainCursor, town.trainPage);
      w_.Tap(kPadButton1);
      ASSERT_EQ(town.trainState, CTown::TrainSkill);
      while (town.skillCursor != kHpSkill) w_.Tap(kPadUp);
      const int level = party.Chara(best).skillLevel[kHpSkill];
      w_.Tap(kPadButton1);
      ASSERT_EQ(party.Chara(best).skillLevel[kHpSkill], level + 1);
      w_.Tap(kPadButton2);
      ASSERT_EQ(town.trainState, CTown::TrainChoose);
    }
    Leave();
  }

  // At the shrine: every member whose EXP pays a level buys as many as it
  // pays, their points on HP.
  void BuyLevels() {
    CTown& town = *s_.town;
    CParty& party = *s_.party;
    Enter(FacilityLevelUp);
    if (::testing::Test::HasFatalFailure()) return;
    for (int k = 0; k < kCharaCount; ++k) {
      if (party.joined[k] != 1 || party.Chara(k).exp < party.NextLevelExp(k)) continue;
      ToBox(k, town.levelUpCursor, town.levelUpPage);
      w_.Tap(kPadButton1);
      ASSERT_EQ(town.levelUpState, 1);
      w_.Tap(kPadRight);  // one level past what the EXP pays
      w_.Tap(kPadDown);
      const int level = party.Chara(k).level, levels = town.levelCount;
      w_.Tap(kPadButton1);
      ASSERT_EQ(town.levelUpState, 2);
      w_.Tap(kPadButton1);  // the celebration cut short
      ASSERT_EQ(town.levelUpState, 3);
      for (int p = 0; p < levels; ++p) w_.Tap(kPadButton1);  // HP, the first row
      w_.Tap(kPadButton1);                                   // the end row
      ASSERT_EQ(town.levelUpState, 4);
      w_.Tap(kPadButton1);
      ASSERT_EQ(town.levelUpState, 0);
      EXPECT_EQ(party.Chara(k).level, level + levels);
    }
    Leave();
  }

  // Through the gate onto floor 1's entrance, the start scene played the
  // first time.
  void Out() {
    walk::EnterAtRestart(s_, w_, 1);
    if (::testing::Test::HasFatalFailure()) return;
    w_.Settle();
  }

  // Battles on the spot, met by M, while every front member has the TP for
  // one more; once fewer than three can cast their first spell, a rest, and
  // the second time home.
  void FightAtTheEntrance() {
    CParty& party = *s_.party;
    CDungeon& dungeon = *s_.dungeon;
    bool rested = false;
    while (LowestFrontTp(party) >= kTpToGoHome) {
      if (Casters(party) < 3) {
        if (rested) break;
        Rest();
        rested = true;
        continue;
      }
      w_.Frame(walk::kKeyM);
      w_.Frame(0);
      const int v = dungeon.trueMap[dungeon.GetY()][dungeon.GetX()];
      w_.Step(dungeon.GetX() == 19 && (v & WallOpenRight) ? 'R' : 'L');
      ASSERT_TRUE(w_.Busy());
      w_.Settle();
      ++battles;
    }
  }

  // The camp menu's rest, and back to the floor.
  void Rest() {
    walk::OpenCampMenuOn(s_, w_, MenuRest);
    if (::testing::Test::HasFatalFailure()) return;
    CMenu& menu = *s_.menu;
    w_.Tap(kPadDown);
    w_.Tap(kPadButton1);  // 休憩する
    for (int i = 0; i < 50 * w_.pace && menu.screen == MenuRest; ++i) w_.Frame(w_.DecideOn(i) ? kPadButton1 : 0);
    ASSERT_EQ(menu.screen, MenuMain);
    w_.Tap(kPadButton2);
    for (int i = 0; i < 200 && (s_.dungeon->IsActive() == 0 || s_.system->transitionMode != TransitionNone); ++i) {
      w_.Frame(0);
    }
    ASSERT_EQ(s_.dungeon->IsActive(), 1);
    ++rests;
  }

  // A trip: out to the entrance, its battles and home.
  void Trip() {
    Out();
    if (::testing::Test::HasFatalFailure()) return;
    FightAtTheEntrance();
    if (::testing::Test::HasFatalFailure()) return;
    Report("the trip's end");
    walk::HomeThroughTheCampMenu(s_, w_);
  }

  // In the town: the levels the EXP pays bought, the skill points spent and
  // a save.
  void AtTown() {
    BuyLevels();
    if (::testing::Test::HasFatalFailure()) return;
    TrainHp();
    if (::testing::Test::HasFatalFailure()) return;
    floor_replay::SaveAtTheRecordHouse(s_, w_, 1);
  }

  // The lowest level of the four who fight, characters 0-3, in front or
  // fallen on the way.
  int LowestLevel() const {
    int level = s_.party->Chara(0).level;
    for (int k = 1; k < kFrontSlots; ++k) level = std::min(level, s_.party->Chara(k).level);
    return level;
  }

  void Report(const char* when) const {
    CParty& party = *s_.party;
    std::printf("%s: frame %d, battles won %d (%d met by M), rests %d, skill points %d;", when, w_.FrameCount(),
                party.battleCount, battles, rests, party.skillPts);
    ForFront(party, [&](const CChara& m) {
      std::printf(" %s L%d EXP %d HP %d SP %d/%d TP %d/%d;", m.name, m.level, m.exp, m.maxHp, m.sp, m.maxSp, m.tp,
                  m.maxTp);
    });
    std::printf("\n");
  }

  int battles = 0;
  int rests = 0;

 private:
  const Scenes& s_;
  walk::Walk& w_;
};

// To the stairs: the tutorial's cell first (it arms the floor's events, the
// stairs among them), the chest of skill points on the way.
constexpr walk::Leg kToTheStairs[] = {
    {.what = walk::Leg::Play, .x = 19, .y = 15, .picture = "floor1_tutorial.png"},
    {.what = walk::Leg::Play, .x = 26, .y = 13, .picture = "floor1_chest.png"},
    {.what = walk::Leg::Climb, .x = 40, .y = 17, .picture = "floor1_stairs.png"},
};

// From the title to the four at level 3 standing on floor 1's entrance,
// by trips to the entrance's battles.
void RaiseForTheStairs(const Scenes& s, walk::Walk& w, FirstHour& p) {
  p.NewGame();
  if (::testing::Test::HasFatalFailure()) return;
  p.Report("the new game");
  p.AtTown();
  for (int trip = 0; trip < 40 && p.LowestLevel() < kLevelForTheStairs; ++trip) {
    if (::testing::Test::HasFatalFailure()) return;
    p.Trip();
    if (::testing::Test::HasFatalFailure()) return;
    p.AtTown();
    p.Report("home from a trip");
  }
  if (::testing::Test::HasFatalFailure()) return;
  p.Out();
}

// `reached`: the frame of the first on floor 2.
void PlayTheFirstHour(const Scenes& s, walk::Walk& w, int& reached) {
  FirstHour p(s, w);
  RaiseForTheStairs(s, w, p);
  if (::testing::Test::HasFatalFailure()) return;
  w.Follow(kToTheStairs);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(s.dungeon->floor, 2);
  reached = w.FrameCount();
  std::printf("floor 2 reached: frame %d\n", reached);
  w.Arrive(2, "floor2");
  p.Report("floor 2's arrival");
  EXPECT_EQ(p.LowestLevel(), kLevelForTheStairs);
  EXPECT_GT(p.rests, 0);
}

TEST(FirstHour, FromANewGameToFloorTwoByThePlayersMeansReplayedByTheProgram) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  fs::copy("save", "start_first_hour", fs::copy_options::recursive);
  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  std::string arrival;
  int reached = 0;
  int arrived = 0;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, walk::HopsOf(kHops, {Hop::Aside}));
    w.prefix = "first_hour_";
    w.throwOnDefeat = true;
    try {
      PlayTheFirstHour(s, w, reached);
    } catch (const walk::Defeated&) {
      FAIL() << "the party was wiped out at frame " << w.FrameCount();
    }
    record = floor_replay::RunRecord::Of(w);
    arrived = w.FrameCount();
    arrival = golden_party::Line("first_hour", arrived, *s.party, s.eventList->eventState);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  // What the content gave the party by floor 2, which a replay of the same
  // build cannot see changed.
  EXPECT_TRUE(golden::Matches(
      "tests/first_hour/golden/first_hour.txt",
      golden::Heading("first_hour frames|event states: the party and the story at floor 2's arrival of the first "
                      "hour, played by a player's means",
                      "tests/first_hour/first_hour_test.cpp", golden_party::kPlayedRunChecked) +
          arrival));
  using readme_figures::Grouped;
  EXPECT_TRUE(readme_figures::Says("under its seed " + std::to_string(kSeed) + ", " + Grouped(reached) +
                                   " frames from the title's first frame to the first on floor 2, " +
                                   Grouped(arrived) + " with floor 2's arrival"));
  floor_replay::ExpectProgramReplays(record, "first_hour", kSeed, "start_first_hour");
  EXPECT_EQ(floor_replay::SlotFiles("program/save/save1"), floor_replay::SlotFiles("save/save1"));
}

// ---- The way as the README gives it --------------------------------------------

// The way from floor 1's entrance as README.md's "The way to floor 2" writes
// it for a player: each numbered line's code spans of arrows and counts
// (`↑2 →7`) become that line's steps, U, R, D, L, so that what is played is
// the README's own words. A span of anything else is not a way.
std::vector<std::string> TheReadmesWay() {
  static constexpr std::pair<std::string_view, char> kArrows[] = {
      {"↑", 'U'}, {"→", 'R'}, {"↓", 'D'}, {"←", 'L'}};
  const auto stepsOf = [](std::string_view span) {
    std::string steps;
    while (!span.empty()) {
      if (span.front() == ' ') {
        span.remove_prefix(1);
        continue;
      }
      char letter = 0;
      for (const auto& [arrow, l] : kArrows) {
        if (span.starts_with(arrow)) {
          letter = l;
          span.remove_prefix(arrow.size());
        }
      }
      int count = 0;
      while (!span.empty() && span.front() >= '0' && span.front() <= '9') {
        count = count * 10 + (span.front() - '0');
        span.remove_prefix(1);
      }
      if (letter == 0 || count == 0) return std::string();
      steps.append(count, letter);
    }
    return steps;
  };
  std::ifstream in(fs::path(VORRENDAL_SOURCE_DIR) / "README.md");
  std::vector<std::string> lines;
  bool inTheWay = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#")) {
      inTheWay = line == "#### The way to floor 2";
      continue;
    }
    if (!inTheWay) continue;
    const size_t dot = line.find(". ");
    if (dot != std::string::npos && dot > 0 && line.find_first_not_of("0123456789") == dot) lines.emplace_back();
    if (lines.empty()) continue;
    for (size_t a = line.find('`'); a != std::string::npos;) {
      const size_t b = line.find('`', a + 1);
      if (b == std::string::npos) break;
      lines.back() += stepsOf(std::string_view(line).substr(a + 1, b - a - 1));
      a = line.find('`', b + 1);
    }
  }
  return lines;
}

constexpr int kTutorial = 110;
constexpr int kSkillChest = 120;
constexpr int kStairsUp = 122;
constexpr int kChestPoints = 300;
// Of seeds 1-12 the one that reaches floor 2 last: its frame is the top of
// README.md's range.
constexpr std::uint32_t kReadmeWaySeed = 8;

// Where each line of the README's way leaves the party, and the event it
// says is met there (-1: none).
constexpr struct {
  int x, y, event;
} kWayEnds[] = {
    {.x = 19, .y = 15, .event = kTutorial},    // a scene four steps north
    {.x = 26, .y = 13, .event = kSkillChest},  // the chest of 300 points
    {.x = 19, .y = 19, .event = -1},           // back at the entrance
    {.x = 35, .y = 15, .event = -1},           // where a corridor runs north and south
    {.x = 35, .y = 23, .event = -1},           // the long corridor's south end
    {.x = 40, .y = 17, .event = kStairsUp},    // the stairs up
};

Facing FacingOf(char letter) {
  switch (letter) {
    case 'U': return FacingUp;
    case 'R': return FacingRight;
    case 'D': return FacingDown;
    default: return FacingLeft;
  }
}

// The README's way walked step by step, whatever meets the party on the way
// fought or played out (a battle on the step onto an event's cell before the
// event), the stairs taken.
// `figures`: the frames it starts on and of the first on floor 2.
void WalkTheReadmesWay(const Scenes& s, walk::Walk& w, readme_way_sweep::Figures& figures) {
  CDungeon& dungeon = *s.dungeon;
  const CEventList& events = *s.eventList;
  const std::vector<std::string> way = TheReadmesWay();
  ASSERT_EQ(way.size(), std::size(kWayEnds)) << "README.md's \"The way to floor 2\" lines";
  // The figures README.md gives, counted from the title's first frame.
  figures.entrance = w.FrameCount();
  std::printf("the way from the entrance: from frame %d\n", figures.entrance);
  for (size_t i = 0; i < way.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "line " << i + 1 << " of the way: " << way[i]);
    const auto& end = kWayEnds[i];
    const int points = s.party->skillPts;
    for (char letter : way[i]) {
      if (w.Busy()) w.Settle();
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(dungeon.CanMove(FacingOf(letter)), 1)
          << "a wall at " << dungeon.GetX() << "," << dungeon.GetY() << " toward " << letter;
      w.Step(letter);
    }
    const int stopAt = end.event == kStairsUp ? kStairsUp : -1;
    w.Settle(stopAt);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dungeon.GetX(), end.x);
    ASSERT_EQ(dungeon.GetY(), end.y);
    if (end.event == kSkillChest) {
      EXPECT_GE(s.party->skillPts - points, kChestPoints);
    }
    if (end.event >= 0 && end.event != kStairsUp) {
      EXPECT_EQ(events.eventState[end.event], EventDone);
    }
  }
  // The stairs' question, up on the cell the way ends on: yes.
  ASSERT_TRUE(events.running && w.Started() == kStairsUp);
  w.Climb(dungeon.GetX(), dungeon.GetY(), "floor1_stairs.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 2);
  figures.reached = w.FrameCount();
  std::printf("floor 2 reached: frame %d\n", figures.reached);
  w.Arrive(2, "floor2");
}

// A new game under `seed` raised by the plan and walked the README's way to
// floor 2's arrival, decide pressed every `pace` frames while pages and
// battles wait for it; its frames dumped after `prefix`. `arrival`: the
// golden line of the party at floor 2's arrival, named `name`.
void PlayTheReadmesWay(std::uint32_t seed, int pace, const std::string& prefix, const std::string& name,
                       readme_way_sweep::Figures& figures, std::string& arrival) {
  GameFolderRun run;
  floor_replay::StartAsTheProgram(seed);
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, walk::HopsOf(kHops, {Hop::Aside}));
    w.prefix = prefix;
    w.pace = pace;
    w.throwOnDefeat = true;
    try {
      FirstHour p(s, w);
      RaiseForTheStairs(s, w, p);
      if (::testing::Test::HasFatalFailure()) return;
      WalkTheReadmesWay(s, w, figures);
      if (::testing::Test::HasFatalFailure()) return;
      p.Report("floor 2's arrival");
      arrival = golden_party::Line(name, w.FrameCount(), *s.party, s.eventList->eventState);
    } catch (const walk::Defeated&) {
      FAIL() << "the party was wiped out at frame " << w.FrameCount();
    }
  });
  kit::test::ClearInput();
}

// A run's figures against its line of the table's golden file.
::testing::AssertionResult MatchesItsLine(std::uint32_t seed, int pace, const readme_way_sweep::Figures& figures) {
  return golden::MatchesLine(readme_way_sweep::kGoldenFile, readme_way_sweep::KeyOf(seed, pace),
                             readme_way_sweep::LineOf(seed, pace, figures));
}

TEST(FirstHour, TheReadmesWayFromANewGameToFloorTwo) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  readme_way_sweep::Figures figures;
  std::string arrival;
  PlayTheReadmesWay(kReadmeWaySeed, walk::Walk::kFastestPace, "readme_way_", "readme_way", figures, arrival);
  if (HasFatalFailure()) return;
  const int reached = figures.reached;
  EXPECT_TRUE(golden::Matches(
      "tests/first_hour/golden/readme_way.txt",
      golden::Heading("readme_way frames|event states: the party and the story at floor 2's arrival along the "
                      "README's way",
                      "tests/first_hour/first_hour_test.cpp", golden_party::kPlayedRunChecked) +
          arrival));
  // This run is the table's seed 8 at the fastest pace as well.
  EXPECT_TRUE(MatchesItsLine(kReadmeWaySeed, walk::Walk::kFastestPace, figures));
  // The README's own figure of this run, and the top of its table's range
  // of seeds 1-12 played as fast as the screens take it, this seed's.
  using readme_figures::Grouped;
  EXPECT_TRUE(readme_figures::Says("(seed " + std::to_string(kReadmeWaySeed) + ": " + Grouped(reached) +
                                   " frames to floor 2, the longest of the figures"));
  EXPECT_TRUE(readme_figures::Says(" to " + Grouped(reached) + " frames ("));
}

// ---- The README's table ------------------------------------------------------

// The same plan and way under every other seed of README.md's table at every
// pace of its rows, each run a test of its own so that the runs spread over
// the cores; each holds its figures to its line of the golden file, and
// ReadmeTable holds the table to that file's ranges. The test above is the
// run of seed 8 at the fastest pace.
//
// The sanitizers' run leaves them out: their figures are the same in every
// build, so the normal run holds the table alone, and what the sanitizers
// would check in them (the first hour's screens, battles and floor 1 under
// other dice) the first hour's other runs and the whole game's first spans
// put through them already; the 23 runs were some 140 s of its time.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
struct SweepRun {
  std::uint32_t seed;
  int pace;
};

std::vector<SweepRun> SweepRuns() {
  std::vector<SweepRun> runs;
  for (const readme_way_sweep::Pace& pace : readme_way_sweep::kPaces) {
    for (std::uint32_t seed = readme_way_sweep::kFirstSeed; seed <= readme_way_sweep::kLastSeed; ++seed) {
      if (seed != kReadmeWaySeed || pace.frames != walk::Walk::kFastestPace) runs.push_back({seed, pace.frames});
    }
  }
  return runs;
}

void PrintTo(const SweepRun& r, std::ostream* os) { *os << "seed " << r.seed << " at pace " << r.pace; }

class ReadmeWaySeeds : public ::testing::TestWithParam<SweepRun> {};

TEST_P(ReadmeWaySeeds, ReachFloorTwoInTheFramesOfTheirLines) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  const SweepRun r = GetParam();
  const std::string name = "seed" + std::to_string(r.seed) + "_pace" + std::to_string(r.pace);
  readme_way_sweep::Figures figures;
  std::string arrival;
  PlayTheReadmesWay(r.seed, r.pace, "readme_way_" + name + "_", name, figures, arrival);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(MatchesItsLine(r.seed, r.pace, figures));
}

INSTANTIATE_TEST_SUITE_P(Runs, ReadmeWaySeeds, ::testing::ValuesIn(SweepRuns()),
                         [](const ::testing::TestParamInfo<SweepRun>& info) {
                           return "Seed" + std::to_string(info.param.seed) + "Pace" + std::to_string(info.param.pace);
                         });
#endif

}  // namespace first_hour_test
