// The whole game in one play-through: a new game from the title, the
// prologue and the town, then the floors in the story's order, each block's
// span played by its own walk and ended home with a save at the record house;
// the next span loads that save from the title, so that what a span leaves
// is what the next one finds. Between spans the party is raised at the
// town (levels bought at the shrine, TP trained at the library, the EXP and
// skill points earned), the one thing not played. Each span is replayed by the program from the same save
// folder with the recorded buttons and seed: its dumped frames must be the
// test run's to the byte and its saved slot the test's, file for file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "../floor2/floor2_route.h"
#include "../end_area/end_area_play.h"
#include "../floor_replay.h"
#include "../golden_file.h"
#include "../readme_figures.h"
#include "../golden_party.h"
#include "../floors11_13/floors11_13_story.h"
#include "../floors14_17/floors14_17_story.h"
#include "../floors18_20/story.h"
#include "../floors3to6/story_states.h"
#include "../upper_floors/upper_story.h"
#include "../walk.h"
#include "boss_rushes.h"
#include "chain.h"
#include "finds_and_barriers.h"
#include "dungeon/event_states.h"
#include "events/floor_members.h"
#include "events/soul_thread.h"
#include "events/templates.h"
#include "party/cast.h"
#include "party/party.h"
#include "post_game_spans.h"
#include "town/town.h"

namespace whole_game_test {

namespace fs = std::filesystem;
using walk::Hop;
using walk::HopRow;

constexpr std::uint32_t kSeed = 7;
constexpr int kFloorTwoRestart = 2;
constexpr int kFloorThreeRestart = 3;
constexpr int kFloorFiveRestart = 6;
constexpr int kFloorNineEastRestart = 8;
using cast::kHembrel;
using cast::kNestiva;
using cast::kPirrow;
using cast::kVestrane;
// The six whose battles Sevrilla counts, and the count she waits for.
constexpr int kVeterans[] = {cast::kCalvessa, cast::kDrubelle, cast::kQuenlith,
                             cast::kTolvanne, cast::kHembrel,  cast::kDasthea};
constexpr int kVeteransBattles = 3000;
constexpr int kFloorSeventeenRestart = 15;
// The library's rows that train HP, TP, attack and defence.
constexpr int kHpSkill = 0;
constexpr int kTpSkill = 2;
constexpr int kAttackSkill = 3;
constexpr int kDefenseSkill = 4;

// One span: played in the test from the program's first frame on a copy of
// `start` (the save folder), recorded, and replayed by the program.
struct Span {
  std::string name;
  walk::HopOf hops;
  std::function<void(const Scenes&, walk::Walk&)> play;
};

// The save folder as the last span left it, the party raised at the town:
// every joined character's levels bought at the shrine up to `level` (each
// level's EXP earned), its TP trained at the library up to `tp` and its
// attack and defence `trained` percent further, HP four times that (each
// point's skill points earned), so that it lasts a span's random battles.
void RaiseTheSavedParty(int level, int tp, int trained = 0) {
  WithScenes(1, [&](const Scenes& s) {
    CParty& party = *s.party;
    ASSERT_EQ(party.Load(1, s.eventList), LoadResult::Loaded);
    raise_party::RaiseParty(*s.town, level);
    const int points = party.skillPts;
    // Each level of the library's HP, attack and defence rows adds 4 %.
    const struct {
      int skill, level;
    } kRows[] = {{kHpSkill, 1 + trained}, {kAttackSkill, 1 + trained / 4}, {kDefenseSkill, 1 + trained / 4}};
    for (int k = 0; k < kCharaCount; ++k) {
      if (party.joined[k] != 1) continue;
      CChara& c = party.Chara(k);
      while (c.maxTp < tp) {
        party.skillPts = party.SkillCost(k, kTpSkill);
        party.TrainSkill(k, kTpSkill);
      }
      for (const auto& row : kRows) {
        while (c.skillLevel[row.skill] > 0 && c.skillLevel[row.skill] < row.level) {
          party.skillPts = party.SkillCost(k, row.skill);
          party.TrainSkill(k, row.skill);
        }
      }
    }
    party.skillPts = points;
    ASSERT_EQ(party.Save(1), 1);
    s.eventList->SaveStates(1);
  });
}

// What a span took: its frames, and its seconds in the test and the program.
struct Figures {
  int frames = 0;
  double seconds = 0;
};

Figures PlaySpan(const Span& span, const fs::path& start) {
  Figures figures;
  const auto began = std::chrono::steady_clock::now();
  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, span.hops);
    w.prefix = "whole_" + span.name + "_";
    span.play(s, w);
    if (::testing::Test::HasFatalFailure()) return;
    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (::testing::Test::HasFatalFailure()) return figures;
  const fs::path program = "program_" + span.name;
  floor_replay::ExpectProgramReplays(record, "whole_" + span.name, kSeed, start, program);
  EXPECT_EQ(floor_replay::SlotFiles(program / "save" / "save1"), floor_replay::SlotFiles("save/save1")) << span.name;
  figures.frames = record.frames;
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return figures;
}

// Onto the cell of floor event `n` as the event list places it, played out.
void PlayEvent(const Scenes& s, walk::Walk& w, int n, const std::string& picture, int pageFrames) {
  const int at = s.eventList->eventLocation[n];
  ASSERT_EQ(at / 10000, s.dungeon->floor) << n;
  ASSERT_EQ(s.eventList->eventState[n], EventArmed) << n;
  w.Play(at / 100 % 100, at % 100, picture, pageFrames);
  EXPECT_NE(s.eventList->eventState[n], EventArmed) << n;
}

// Where event `n` has just carried the party: (x, y) of its floor. The span
// stops there, as the walk after it would stray.
void ExpectLanding(const Scenes& s, int n, int x, int y) {
  const CDungeon& dungeon = *s.dungeon;
  ASSERT_TRUE(dungeon.GetX() == x && dungeon.GetY() == y)
      << "floor " << dungeon.floor << ": event " << n << " landed the party on " << dungeon.GetX() << ","
      << dungeon.GetY() << ", not on " << x << "," << y;
}

// From the title, slot 1 loaded, up to the town's main menu.
void LoadToTheTown(const Scenes& s, walk::Walk& w) {
  w.Frames(190);
  w.Tap(kPadDown);  // load
  w.Tap(kPadButton1);
  w.Tap(kPadButton1);  // slot 1
  w.Frames(61);
  ASSERT_EQ(s.system->gameMode, GameModePlay);
  w.Settle();
  ASSERT_EQ(s.town->IsActive(), 1);
  ASSERT_EQ(s.town->facility, FacilityMain);
}

// At the mansion, slot `slot` of the formation given box `box` of the
// character grid (a box of nobody empties the slot).
void ChooseForSlot(const Scenes& s, walk::Walk& w, int slot, int box) {
  CTown& town = *s.town;
  // Slots 0-3 are the front row at the bottom; Up goes four slots back.
  for (int i = 0; i < 12 && town.partySlot != slot; ++i) {
    if (town.partySlot / 4 != slot / 4) {
      w.Tap(town.partySlot < slot ? kPadUp : kPadDown);
    } else {
      w.Tap(town.partySlot < slot ? kPadRight : kPadLeft);
    }
  }
  ASSERT_EQ(town.partySlot, slot);
  w.Tap(kPadButton1);
  // The grid: two columns of four boxes a page; Right and Left cross pages.
  const int page = box / kGridBoxes, at = box % kGridBoxes;
  for (int i = 0; i < 60 && !(town.partyPage == page && town.partyCursor == at); ++i) {
    if (town.partyPage != page) {
      w.Tap(town.partyPage < page ? kPadRight : kPadLeft);
    } else if (town.partyCursor / 2 != at / 2) {
      w.Tap(town.partyCursor < at ? kPadDown : kPadUp);
    } else {
      w.Tap(town.partyCursor < at ? kPadRight : kPadLeft);
    }
  }
  w.Tap(kPadButton1);
  ASSERT_EQ(s.party->formation[slot], s.party->joined[box] == 1 ? box : kEmptySlot);
}

// At the mansion, character `chara` put in slot `slot` (a front slot, or
// one behind); whoever stood there takes the character's old place in the
// formation, if any. Back to the main menu.
void PutInFront(const Scenes& s, walk::Walk& w, int slot, int chara) {
  CTown& town = *s.town;
  CParty& party = *s.party;
  for (int i = 0; i < 5 && town.mainCursor != FacilityParty - 1; ++i) w.Tap(kPadDown);
  w.Tap(kPadButton1);
  w.Settle();
  ASSERT_EQ(town.facility, FacilityParty);
  int from = -1;
  for (int k = 0; k < kPartySlots; ++k) {
    if (k != slot && party.formation[k] == chara) from = k;
  }
  const int displaced = party.formation[slot];
  int nobody = 0;
  while (nobody < kCharaCount && party.joined[nobody] == 1) ++nobody;
  // A move goes through an empty box of the grid, one not yet joined.
  ASSERT_TRUE(from < 0 || nobody < kCharaCount) << "no empty box to move character " << chara << " through";
  if (from >= 0) ChooseForSlot(s, w, from, nobody);
  ChooseForSlot(s, w, slot, chara);
  if (from >= 0 && displaced != kEmptySlot) ChooseForSlot(s, w, from, displaced);
  if (::testing::Test::HasFatalFailure()) return;
  w.Tap(kPadButton2);
  w.Settle();
  ASSERT_EQ(town.facility, FacilityMain);
}

// From the title, slot 1 loaded and the gate's restart point `restart` (1:
// floor 1's entrance) entered.
void LoadAndEnter(const Scenes& s, walk::Walk& w, int restart) {
  LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
}

// ---- The new game --------------------------------------------------------------

void PlayTheNewGame(const Scenes& s, walk::Walk& w) {
  w.Frames(190);  // the title's intro
  w.Tap(kPadButton1);  // new game
  w.Frames(61);
  ASSERT_EQ(s.system->gameMode, GameModePlay);
  w.Frames(40);
  w.Dump("prologue.png");
  w.Settle();
  ASSERT_EQ(s.town->IsActive(), 1);
  ASSERT_EQ(s.town->facility, FacilityMain);
  EXPECT_EQ(s.eventList->eventState[0], EventDone);
  floor_replay::SaveAtTheRecordHouse(s, w, 1);
}

// ---- Floors 1 and 2 ------------------------------------------------------------

void PlayFloorsOneAndTwo(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  LoadAndEnter(s, w, 1);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();  // floor 1's start scene
  w.Dump("floor1_entrance.png");
  EXPECT_EQ(events.eventState[129], EventDone);
  // Pirrow met, found again and fought: she joins.
  PlayEvent(s, w, 111, "floor1_event111_pirrow.png");
  PlayEvent(s, w, 112, "floor1_event112_pirrow_again.png");
  PlayEvent(s, w, 113, "floor1_event113_pirrow_joins.png");
  EXPECT_EQ(s.party->joined[kPirrow], 1);
  // The darkness: it arms floor 2's, which floor 3's darkness follows from.
  w.Play(13, 13, "floor1_event131_darkness.png", 40);
  EXPECT_EQ(events.eventState[221], EventArmed);
  w.Climb(40, 17, "floor1_event122_stairs.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 2);
  w.Frames(90);
  w.Dump("floor2_event200_card.png");
  w.Settle();
  EXPECT_EQ(events.eventState[200], EventDone);
  for (const floor2_route::Stop& stop : floor2_route::kRoute) {
    // Of the side scenes, the darkness and Zobrelle's arm what floors 3 and
    // 4 play: floor 3's darkness and the insects.
    if (stop.aside && stop.event != 221 && stop.event != 223) continue;
    w.Play(stop.x, stop.y, stop.picture, stop.pageFrames);
    if (::testing::Test::HasFatalFailure()) return;
    floor2_route::ExpectLeftBy(stop, dungeon, events, *s.party);
  }
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- Floors 3 to 6 -------------------------------------------------------------

Hop FloorsThreeToSixHop(const CEventList&, int n) {
  if (floors3to6_story::IsStairs(n) || n == 201 || n == 222) return {Hop::Stairs};
  if (floors3to6_story::IsMove(n)) return {Hop::Block};
  return {Hop::Aside};
}

void PlayFloorsThreeToSix(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  // Hembrel and Pirrow fight in front from here: floor 11 asks what they
  // have seen of battle.
  PutInFront(s, w, 2, kHembrel);
  PutInFront(s, w, 3, kPirrow);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, kFloorTwoRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(dungeon.floor, 2);
  w.Play(10, 20, "floor2_event213_bridge_again.png");
  auto arrive = [&](int floor) {
    for (int i = 0; i < 300 && !(events.running && !s.battle->IsActive()); ++i) w.Frame(0);
    ASSERT_EQ(dungeon.floor, floor);
    ASSERT_EQ(events.running, 1) << floor;
    w.Frames(90);
    w.Dump("floor" + std::to_string(floor) + "_arrival_card.png");
    w.Settle();
    EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
    EXPECT_EQ(party.deepestFloor, floor);
  };
  auto climb = [&](int x, int y, const std::string& picture) {
    const int from = dungeon.floor;
    w.WalkTo(x, y);
    ASSERT_EQ(events.running, 1);
    w.Dump(picture);
    w.Frame(kPadButton1);
    for (int i = 0; i < 300 && dungeon.floor == from; ++i) w.Frame(0);
    ASSERT_EQ(dungeon.floor, from + 1);
  };
  climb(12, 19, "floor2_event222_stairs.png");
  arrive(3);
  for (const floors3to6_story::Stop& stop : floors3to6_story::kRoute) {
    if (::testing::Test::HasFatalFailure()) return;
    // The shards of floors 3 and 6, before their stairs: floor 14's Torvish
    // asks for all six.
    if (stop.event == 305) PlayEvent(s, w, 324, "floor3_event324_shard.png");
    if (stop.event == 606) PlayEvent(s, w, 618, "floor6_event618_shard.png");
    if (stop.event == 606) break;  // floor 7's arrival is the next span's
    if (floors3to6_story::IsStairs(stop.event)) {
      climb(stop.x, stop.y, stop.picture);
    } else {
      w.Play(stop.x, stop.y, stop.picture);
    }
    if (::testing::Test::HasFatalFailure()) return;
    floors3to6_story::ExpectLeftBy(stop.event, events, party);
    if (stop.landX >= 0) ExpectLanding(s, stop.event, stop.landX, stop.landY);
    if (::testing::Test::HasFatalFailure()) return;
    if (floors3to6_story::IsStairs(stop.event)) arrive(stop.event / 100 + 1);
  }
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- Floors 7 to 10 -----------------------------------------------------------

void PlayFloorsSevenToTen(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  LoadAndEnter(s, w, kFloorFiveRestart);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 5);
  w.Climb(18, 33, "floor5_event513_stairs.png");
  ASSERT_EQ(dungeon.floor, 6);
  w.Climb(48, 9, "floor6_event606_stairs.png");
  ASSERT_EQ(dungeon.floor, 7);
  upper_story::PlayFloorsSevenToTen(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- Floors 11 to 13 -----------------------------------------------------------

// What floors 7-10 leave armed across the ways of floors 1-10, played where
// no other way is left: the butterflies floor 10's keeper lets loose, the
// keeper's challenge that waits for them, and Vestrane's trace that waits
// for her count.
constexpr int kLeftArmed[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1019, 1020, 1021};

walk::HopOf FloorsElevenToThirteenHops() {
  const walk::HopOf story = floors11_13_story::HopOf();
  return [story](const CEventList& events, int n) {
    for (int b : kLeftArmed) {
      if (b == n) return Hop{Hop::Aside};
    }
    return story(events, n);
  };
}

// Random battles fought on the spot (off the cell and back) until `enough`
// holds; whenever a front member's TP runs low the party goes home and
// `back` brings it to where the battles go on, as a player rests.
void FightUntil(const Scenes& s, walk::Walk& w, const std::function<bool()>& enough,
                const std::function<void()>& back) {
  CParty& party = *s.party;
  for (int i = 0; i < 40000 && !enough(); ++i) {
    int tp = 255;
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      if (party.formation[slot] != kEmptySlot) tp = std::min(tp, party.Chara(party.formation[slot]).tp);
    }
    if (tp < 20) {
      walk::HomeThroughTheCampMenu(s, w);
      if (::testing::Test::HasFatalFailure()) return;
      back();
      if (::testing::Test::HasFatalFailure()) return;
    }
    w.Out();
    if (w.Busy()) w.Settle();
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_TRUE(enough());
}

// As above, back in through restart point `restart`.
void FightUntil(const Scenes& s, walk::Walk& w, const std::function<bool()>& enough, int restart) {
  FightUntil(s, w, enough, [&] {
    walk::EnterAtRestart(s, w, restart);
    if (::testing::Test::HasFatalFailure()) return;
    w.Settle();
  });
}

// Each of `charas` has fought more than `battles`.
std::function<bool()> EachFought(CParty& party, std::initializer_list<int> charas, int battles) {
  return [&party, list = std::vector<int>(charas), battles] {
    for (int k : list) {
      if (party.Chara(k).battleCount <= battles) return false;
    }
    return true;
  };
}

// Between them `charas` have fought `battles` or more.
std::function<bool()> TogetherFought(CParty& party, std::span<const int> charas, int battles) {
  return [&party, charas, battles] {
    int sum = 0;
    for (int c : charas) sum += party.Chara(c).battleCount;
    return sum >= battles;
  };
}

void PlayFloorsElevenToThirteen(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  // Nestiva and Vestrane fight in front beside Hembrel and Pirrow: the
  // souls of floors 9, 10 and 11 show themselves to each of the four after
  // two hundred battles, and floor 14's sequel waits for all four.
  LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  PutInFront(s, w, 0, kNestiva);
  PutInFront(s, w, 1, kVestrane);
  if (::testing::Test::HasFatalFailure()) return;
  // Floor 9's relay point was not on the last span's way: the party climbs
  // from floor 5's and takes it, as the restart point of the next times.
  walk::EnterAtRestart(s, w, kFloorFiveRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  w.Climb(18, 33, "floor5_event513_stairs_again.png");
  w.Climb(48, 9, "floor6_event606_stairs_again.png");
  PlayEvent(s, w, 774, "floor7_event774_shard.png");
  w.Climb(24, 0, "floor7_event708_stairs_again.png");
  w.Climb(41, 31, "floor8_event802_stairs_again.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 9);
  w.Play(27, 12, "floor9_event902_relay.png");
  EXPECT_EQ(events.eventState[902], EventDone);
  PlayEvent(s, w, 917, "floor9_event917_shard.png");
  FightUntil(s, w, EachFought(*s.party, {kNestiva, kVestrane, kHembrel, kPirrow}, script::kSightingBattles),
             kFloorNineEastRestart);
  if (::testing::Test::HasFatalFailure()) return;
  std::printf("the souls' fights: Nestiva %d, Vestrane %d, Hembrel %d, Pirrow %d, frame %d\n",
              s.party->Chara(kNestiva).battleCount, s.party->Chara(kVestrane).battleCount,
              s.party->Chara(kHembrel).battleCount, s.party->Chara(kPirrow).battleCount, w.FrameCount());
  w.Play(36, 18, "floor9_event918_souls.png");
  EXPECT_EQ(events.eventState[918], EventDone);
  // Rested before the floors above.
  walk::HomeThroughTheCampMenu(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, kFloorNineEastRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  w.Climb(24, 11, "floor9_event915_stairs.png");
  ASSERT_EQ(dungeon.floor, 10);
  w.Play(31, 12, "floor10_event1021_souls.png");
  EXPECT_EQ(events.eventState[1021], EventDone);
  w.Climb(35, 22, "floor10_event1009_stairs.png");
  ASSERT_EQ(dungeon.floor, 11);
  floors11_13_story::PlayFloorsElevenToThirteen(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- Floors 14 to 17 ----------------------------------------------------------

void PlayFloorsFourteenToSeventeen(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CParty& party = *s.party;
  // Floor 12's shard, the last of the six Torvish asks for on floor 14,
  // was found on floors 11-13's way. The old hands fight in front again: Sevrilla on floor 15 waits for
  // three thousand battles between them.
  LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  PutInFront(s, w, 0, cast::kCalvessa);
  PutInFront(s, w, 1, cast::kDrubelle);
  PutInFront(s, w, 2, cast::kQuenlith);
  PutInFront(s, w, 3, cast::kTolvanne);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, floors14_17_story::kFloor13Restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(dungeon.floor, 13);
  FightUntil(
      s, w,
      TogetherFought(party, kVeterans, kVeteransBattles), floors14_17_story::kFloor13Restart);
  if (::testing::Test::HasFatalFailure()) return;
  walk::HomeThroughTheCampMenu(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, floors14_17_story::kFloor13Restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  // The teleporter at code 77 to the stairs' pocket, and up.
  w.Climb(25, 3, "floor13_event1332_stairs.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 14);
  floors14_17_story::PlayFloorsFourteenToSeventeen(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- Floors 18 to 20 and the ending ------------------------------------------

void PlayFloorsEighteenToTwenty(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  LoadAndEnter(s, w, kFloorSeventeenRestart);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 17);
  w.Climb(25, 5, "floor17_event1773_stairs.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 18);
  // To the ending, its save at the record house, and back to floor 20.
  floors18_20_story::PlayFloors18To20(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- The crest seals -------------------------------------------------------------

// Three of the four crest seals that floor 1's crest spread, each broken in
// its battle: floor 1's, floor 6's past the trap warp that floor 4's switch
// shuts off, and floor 9's, which the ending uncovered. Floor 20's, the
// fourth, waits behind star gates of two stars, and the crest's star 4
// (128) behind all four.
constexpr HopRow kFloorOneHops[] = {{.what = HopRow::Stairs, .first = 122}};

// Floor 1 by its own rows, floors 3-4 as their span took them, floors 5-9
// as the climb of floors 11-13 did.
walk::HopOf SealsHops() {
  const walk::HopOf one = walk::HopsOf(kFloorOneHops, {Hop::Aside});
  const walk::HopOf middle = FloorsElevenToThirteenHops();
  return [=](const CEventList& events, int n) {
    if (n < 300) return one(events, n);
    return n < 500 ? FloorsThreeToSixHop(events, n) : middle(events, n);
  };
}

void PlayTheCrestSeals(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  LoadAndEnter(s, w, 1);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 1);
  PlayEvent(s, w, 127, "floor1_event127_seal.png");
  // Home, in again at `restart` and up the stairs at (x, y) to `floor`.
  auto climbFrom = [&](int restart, int x, int y, const std::string& picture, int floor) {
    w.TownLeg(restart);
    if (::testing::Test::HasFatalFailure()) return;
    w.Settle();
    w.Climb(x, y, picture);
    ASSERT_EQ(dungeon.floor, floor);
  };
  // Floor 6's seal lies past the trap warp that floor 4's switch shuts off.
  climbFrom(kFloorThreeRestart, 24, 9, "floor3_event305_stairs_seals.png", 4);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvent(s, w, 418, "floor4_event418_switch.png");
  climbFrom(kFloorFiveRestart, 18, 33, "floor5_event513_stairs_seals.png", 6);
  if (::testing::Test::HasFatalFailure()) return;
  PlayEvent(s, w, 617, "floor6_event617_seal.png");
  w.TownLeg(kFloorNineEastRestart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  PlayEvent(s, w, 923, "floor9_event923_seal.png");
  // Floor 20's seal lies past the star gates of two stars; the crest after it.
  floor_replay::HomeAndSave(s, w, 1);
}

std::optional<Hop> GateOrTileHop(const CEventList& events, int floor, int n) {
  const script::MemberRow* row = script::FindMember(script::FloorMembers(floor), n);
  if (row == nullptr) return std::nullopt;
  if (const auto* g = std::get_if<script::StarGate>(&row->member)) {
    return script::CountStars(*events.party, g->bounded) >= g->threshold ? Hop{Hop::Warp, g->x, g->y}
                                                                         : Hop{Hop::Block};
  }
  if (const auto* t = std::get_if<script::TeleportTile>(&row->member)) return Hop{Hop::Warp, t->x, t->y};
  return std::nullopt;
}

#include "recruits_and_stars.h"  // the spans after the seals, on the helpers above

// ---- The chain -----------------------------------------------------------------

// What each span's save holds, as the story leaves it: its scenes done, what
// waits for later armed.
void ExpectSavedStates(const std::string& name, const fs::path& slot) {
  using floor_replay::ExpectSlotStates;
  if (name == "new_game") ExpectSlotStates(slot, {0, 6}, {129});
  if (name == "floors1_2") {
    ExpectSlotStates(slot, {111, 112, 113, 129, 131, 200, 202, 203, 205, 207, 208, 209, 210, 211, 214, 216, 221, 223},
                     {122, 201, 213, 222, 313, 130, 312, 416});
  }
  if (name == "floors3_6") {
    ExpectSlotStates(slot, {300, 302, 304, 308, 309, 313, 314, 324, 400, 408, 409, 410, 413, 415, 500, 502, 508, 600, 604,
                            605, 618},
                     {303, 310, 311, 411, 412, 501, 509, 506, 507, 606, 918, 1018});
  }
  if (name == "floors7_10") {
    // The town's scene (7) played as the party came home.
    ExpectSlotStates(slot, {7, 700, 704, 705, 760, 761, 763, 773, 800, 803, 804, 805, 806, 900, 908, 1000, 1017, 1018},
                     {701, 706, 707, 708, 762, 801, 802, 810, 915, 918, 1009, 1013, 1016, 1019, 1020, 1021});
  }
  if (name == "floors11_13") {
    ExpectSlotStates(slot, {774, 902, 917, 918, 1021, 1121, 1122, 1123, 1124, 1125, 1221, 1222, 1223, 1224, 1227, 1230,
                            1232, 1300, 1302, 1333},
                     {1225, 1228, 1303, 1406, 1413});
  }
  if (name == "floors14_17") floors14_17_story::ExpectSavedSlot(slot);
  if (name == "floors18_20") {
    ExpectSlotStates(slot, {1800, 1816, 1900, 1903, 1904, 1905, 1906, 2000, 2010},
                     {2019, 2038, 2042, 2043, 2044, 2045, 2050, 2100, 2101, 2102, 2103, 2104});
  }
  if (name == "seals") ExpectSlotStates(slot, {117, 127, 418, 603, 617, 923}, {128, 2019, 2041, 2042, 2100});
  if (name == "recruits1_6") {
    ExpectSlotStates(slot, {116, 125, 130, 132, 133, 212, 220, 224, 225, 226, 227, 312, 322, 416, 417, 426, 512, 515,
                            516, 517, 522, 607, 614},
                     {762, 772, 807, 808, 809, 810, 916, 1019, 1020, 1225, 2019});
  }
  if (name == "recruits7_12") {
    ExpectSlotStates(slot, {702, 762, 764, 772, 807, 808, 809, 810, 811, 906, 916, 1019, 1020, 1225},
                     {1231, 2019});
  }
  if (name == "second_ending") {
    // Every rematch armed by now, and the first boss rush.
    ExpectSlotStates(slot, {1231},
                     {128, 428, 527, 528, 529, 816, 1036, 1241, 1242, 1817, 1932, 1933, 1934, 1935, 2019, 2032, 2033,
                      2034, 2035, 2036, 2037, 2041});
  }
  if (name == "rematches") {
    ExpectSlotStates(slot, {428, 527, 528, 529, 816, 1036, 1241, 1242, 1817, 1932, 1933, 1934, 1935, 2032, 2033, 2034,
                            2035, 2036},
                     {128, 2037, 2041, 2042, 2043, 2044, 2045});
  }
  if (name == "crest") ExpectSlotStates(slot, {128, 2041}, {2019, 2037, 2038, 2039, 2042, 2043, 2044, 2045, 2100});
  if (name == "boss_rushes") ExpectSlotStates(slot, {2037, 2040}, {2019, 2042, 2043, 2044, 2045});
  // The chests of the finds opened; those of items found before left armed.
  if (name == "lower_finds") {
    ExpectSlotStates(slot, {118, 219, 318, 321, 425, 521, 608, 609, 611, 765, 766, 768, 813, 814, 909, 912, 1023, 1026, 1027},
                     {1033, 1130, 2019});
  }
  if (name == "upper_finds") {
    ExpectSlotStates(slot, {1133, 1137, 1140, 1239, 1240, 1339, 1342, 1343, 1344, 1346, 1347, 1418, 1507, 1513, 1614, 1616,
                            1617, 1618, 1622, 1624, 1812, 1919, 1921, 1922, 1930, 1931, 2012, 2017},
                     {1338, 1907, 1911, 2016, 2019});
  }
  // The ending played again leaves the finished rushes done.
  if (name == "last_finds") ExpectSlotStates(slot, {2010, 2037, 2040}, {2019, 2042, 2043, 2044, 2045, 2050});
  // The four barriers down (their flags 1), the talks still armed.
  if (name == "barriers") ExpectSlotStates(slot, {2010}, {2019, 2042, 2043, 2044, 2045, 2046, 2047, 2048, 2049, 2050});
  post_game_spans::ExpectSavedStates(name, slot);
}

// What a span's save holds: the figures printed after it (its first
// member's level, the joined and the stars) and its golden lines.
struct Saved {
  std::string printed, golden;
};

Saved SavedFigures(const std::string& name, int frames) {
  Saved out;
  WithScenes(1, [&](const Scenes& s) {
    CParty& party = *s.party;
    ASSERT_EQ(party.Load(1, s.eventList), LoadResult::Loaded);
    int joined = 0;
    for (int k = 0; k < kCharaCount; ++k) joined += party.joined[k] == 1;
    const int stars = script::CountStars(party, 0);
    // Star 1 asks for characters 0-31 in the roster, star 2 for items 0-99
    // found, at the end of the story.
    int story = 0, seen = 0;
    for (int k = 0; k < 32; ++k) story += party.joined[k] == 1;
    for (int i = 0; i < 100; ++i) seen += party.itemSeen[i] != 0;
    out.printed = "level " + std::to_string(party.Chara(0).level) + ", " + std::to_string(joined) + " joined (" +
                  std::to_string(story) + " of 0-31), items 0-99 found " + std::to_string(seen) + ", " +
                  std::to_string(stars) + " stars, deepest floor " + std::to_string(party.deepestFloor);
    out.golden = golden_party::Line(name, frames, party, s.eventList->eventState) +
                 golden_party::JoinedLine(name, party);
  });
  return out;
}

constexpr const char* kGoldenSpans = "tests/whole_game/golden/spans.txt";

// The spans' golden lines against tests/whole_game/golden/spans.txt, three
// lines per span in the chain's order. Only a run that played every span to
// its end compares the whole file, and only such a run writes it under
// VORRENDAL_UPDATE_GOLDEN=1. Any other run (the sanitizers' run of the first
// two spans, one started at VORRENDAL_WHOLE_GAME_FROM or stopped at
// VORRENDAL_WHOLE_GAME_TO, one cut short by a failure) compares the lines of
// the spans it played with the committed lines of those spans, the others
// taken as committed, and never writes, switch or not: written, its file
// would lose the lines of the spans it did not play, or pair its own lines
// with ones of another content; and the sanitizers' run, going beside the
// normal one, would race it for the file.
void ExpectGoldenSpans(const std::vector<std::string>& order, const std::map<std::string, std::string>& played,
                       bool everySpan) {
  if (everySpan) {
    std::string text = golden::Heading(
        "SPAN frames|event states|joined: the party and the story at the end of each span of the whole game",
        "tests/whole_game/whole_game_test.cpp", golden_party::kPlayedRunChecked);
    for (const std::string& name : order) text += played.at(name);
    EXPECT_TRUE(golden::Matches(kGoldenSpans, text));
    return;
  }
  if (played.empty()) return;
  if (golden::Updating()) {
    std::printf("%s is written only by a run of every span; compared instead\n", kGoldenSpans);
  }
  const std::optional<std::string> committed = golden::Committed(kGoldenSpans);
  std::string text;
  std::map<std::string, std::string> left = played;
  // A span's lines (its summary, its event states, its joined characters)
  // all begin with its name: the played ones take the place of the first,
  // the rest are dropped. The heading is no span's and stays.
  std::set<std::string> replaced;
  for (const std::string& line : golden::SplitLines(committed.value_or(""))) {
    const std::string name = line.substr(0, line.find(' '));
    if (replaced.contains(name)) continue;
    const auto it = left.find(name);
    if (it == left.end()) {
      text += line + "\n";
    } else {
      text += it->second;
      replaced.insert(name);
      left.erase(it);
    }
  }
  // Spans the file has no line of: after the others, where the report shows them.
  for (const std::string& name : order) {
    if (left.count(name) != 0) text += left.at(name);
  }
  EXPECT_TRUE(golden::Compare(kGoldenSpans, text));
}

TEST(WholeGame, FromANewGameThroughTheEndingReplayedByTheProgram) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  struct Step {
    Span span;
    // The party raised to before the span (0: as it stands), each the
    // lowest of those tried at which decide alone wins the span's battles:
    // floors 1-2 at 30; floor 4's Bolinzer holds out below 99 (85 and 70
    // tried); floors 7-10 at 200 and 11-13 at 250; floor 14's sequel
    // battle beats a party of 400, the final battle of floor 20 one of 500;
    // played again after floor 20's long hunt for its enemies' drops, it
    // beat the party of 750 and falls to one of 999 formed as the ending's
    // party (with Hembrel in Calvessa's front place, as the crest left it,
    // it lost). The boss rushes before it, 47 fights without a rest, fall
    // to the same party of 999 as the rematches left it. Its strengthened form,
    // fought by a player's orders, beats a party of 999, falls to one of
    // 1200 after a long fight and to one of 1500 in half its frames.
    // The post-game floors at level 2000 with attack and defence trained
    // +5000 % and HP +20000 % at the library. Trained +1000 %, as the end
    // area's own play was, about one run of floors 26-30 in two was lost,
    // most to the death spells of floor 30's random battles (eight of
    // fifteen tries over seven seeds); so trained, over ten seeds no random
    // battle was lost and battle 78's pair beat the plan twice.
    // TP at most 255 (one byte in the slot), as much as a span's battles
    // take between rests.
    int level, tp;
    int trained = 0;  // attack and defence trained that much further in percent, HP four times that
  };
  const Step kSteps[] = {
      {{"new_game", walk::HopsOf({}), PlayTheNewGame}, 0, 0},
      {{"floors1_2", walk::HopsOf(kFloorsOneTwo, {Hop::Aside}), PlayFloorsOneAndTwo}, 30, 200},
      {{"floors3_6", FloorsThreeToSixHop, PlayFloorsThreeToSix}, 99, 200},
      {{"floors7_10", upper_story::HopOf, PlayFloorsSevenToTen}, 200, 250},
      {{"floors11_13", FloorsElevenToThirteenHops(), PlayFloorsElevenToThirteen}, 250, 250},
      {{"floors14_17", floors14_17_story::HopOf(), PlayFloorsFourteenToSeventeen}, 500, 250},
      {{"floors18_20", walk::HopsOf(floors18_20_story::kHops), PlayFloorsEighteenToTwenty}, 750, 250},
      {{"seals", SealsHops(), PlayTheCrestSeals}, 0, 0},
      {{"recruits1_6", RecruitsHops(), PlayRecruitsOfFloorsOneToSix}, 0, 0},
      {{"recruits7_12", RecruitsHops(), PlayRecruitsOfFloorsSevenToTwelve}, 0, 0},
      {{"second_ending", RecruitsHops(), PlayDremmickAndTheEnding}, 750, 250},
      {{"rematches", RecruitsHops(), PlayTheRematches}, 999, 255},
      {{"crest", RecruitsHops(), PlayTheLastSealAndTheCrest}, 0, 0},
      {{"boss_rushes", EveryFloorHops(), PlayTheBossRushes}, 0, 0},
      {{"lower_finds", EveryFloorHops(), PlayTheLowerFinds}, 0, 0},
      {{"upper_finds", EveryFloorHops(), PlayTheUpperFinds}, 0, 0},
      {{"last_finds", EveryFloorHops(), PlayTheLastFinds}, 999, 255},
      {{"barriers", EveryFloorHops(), PlayTheBarriers}, 1500, 255},
      {{"floors21_25", post_game_spans::FloorsTwentyOneToTwentyFiveHops(), post_game_spans::PlayFloorsTwentyOneToTwentyFive},
       2000, 255, 5000},
      {{"floors26_30", post_game_spans::FloorsTwentySixToThirtyHops(), post_game_spans::PlayFloorsTwentySixToThirty},
       2000, 255, 5000},
  };
  // The sanitizers' run takes the new game and floors 1-2: the spans after
  // them are the same machinery at six to ten times the frames.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr int kSpans = 2;
#else
  constexpr int kSpans = static_cast<int>(std::size(kSteps));
#endif
  // For work on a later span: VORRENDAL_WHOLE_GAME_FROM names the span to
  // start at, with the save folder VORRENDAL_WHOLE_GAME_SAVE as the spans
  // before it left it; VORRENDAL_WHOLE_GAME_KEEP names a folder that keeps
  // each span's saved folder as after_<span>; VORRENDAL_WHOLE_GAME_TO names
  // the last span to play.
  const char* from = std::getenv("VORRENDAL_WHOLE_GAME_FROM");
  const char* fromSave = std::getenv("VORRENDAL_WHOLE_GAME_SAVE");
  const char* keep = std::getenv("VORRENDAL_WHOLE_GAME_KEEP");
  const char* to = std::getenv("VORRENDAL_WHOLE_GAME_TO");
  int first = 0, stop = kSpans;
  if (to != nullptr) {
    stop = 0;
    while (stop < kSpans && kSteps[stop].span.name != to) ++stop;
    ASSERT_LT(stop, kSpans) << "no span " << to;
    ++stop;
  }
  if (from != nullptr && fromSave != nullptr) {
    while (first < kSpans && kSteps[first].span.name != from) ++first;
    ASSERT_LT(first, kSpans) << "no span " << from;
    // The laid-out game folder's own save folder gives way to the kept one.
    fs::remove_all("save");
    fs::copy(fromSave, "save", fs::copy_options::recursive);
  } else {
    fs::create_directory("save");
  }
  int total = 0;
  double seconds = 0;
  // The golden lines of the spans played to their end, by span.
  std::map<std::string, std::string> golden;
  for (int i = first; i < stop; ++i) {
    const Step& step = kSteps[i];
    SCOPED_TRACE(step.span.name);
    if (step.level > 0) RaiseTheSavedParty(step.level, step.tp, step.trained);
    if (HasFatalFailure()) break;
    const fs::path start = "start_" + step.span.name;
    fs::copy("save", start, fs::copy_options::recursive);
    const Figures f = PlaySpan(step.span, start);
    if (HasFatalFailure()) break;
    ExpectSavedStates(step.span.name, "program_" + step.span.name + "/save/save1");
    if (keep != nullptr) {
      const fs::path kept = fs::path(keep) / ("after_" + step.span.name);
      fs::remove_all(kept);
      fs::create_directories(kept);
      fs::copy("save", kept, fs::copy_options::recursive);
    }
    total += f.frames;
    seconds += f.seconds;
    const Saved saved = SavedFigures(step.span.name, f.frames);
    if (HasFatalFailure()) break;
    golden[step.span.name] = saved.golden;
    std::printf("%s: %d frames, %.1f s; saved: %s\n", step.span.name.c_str(), f.frames, f.seconds,
                saved.printed.c_str());
  }
  std::vector<std::string> order;
  for (const Step& step : kSteps) order.push_back(step.span.name);
  ExpectGoldenSpans(order, golden, golden.size() == std::size(kSteps));
  if (HasFatalFailure()) return;
  std::printf("the whole game: %d frames in %.1f s\n", total, seconds);
  // The README's count of the whole game's frames, where every span played.
  if (golden.size() == std::size(kSteps)) {
    EXPECT_TRUE(readme_figures::Says("frame for frame (" + readme_figures::Grouped(total) + " frames;"));
  }
}

}  // namespace whole_game_test
