// Floors 26-30's scripts with steps of their own: the arrivals, Nuvaresk's
// battle and join, the guardian, the superbosses with their win counter and
// rematches; and the members that give and lead elsewhere: chests, stairs.
#include <fstream>
#include <string>

#include "end_area_fixture.h"
#include "party/party.h"
#include "savedata/layout.h"

namespace {

using script::Chest;
using script::Stairs;

// The helpers play a script in two ways: PlayCounted runs it to its end and records its steps,
// FramesToBattle stops as soon as the battle begins. A test that needs both starts the event again
// in between.
class ScriptsTest : public EndAreaTest {
 protected:
  // Decide on every second frame, battles won at once; each step entered as
  // "step:counter" with the counter it starts from.
  std::string PlayCounted(int limit = 5000) {
    // The step the script already stands on is written first, since the loop only records changes.
    std::string steps = std::to_string(Script().step) + ":" + std::to_string(Script().frameCounter) + " ";
    for (int n = 1; n <= limit && !ended; ++n) {
      const int before = Script().step;
      // Decide is pressed on odd frames and released on even ones, so that every press is a new
      // one. Both arms name the list type because a bare braced list cannot be an operand of the
      // conditional operator.
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      // Called after every frame, so a battle begun in that frame is won before the step is
      // compared.
      WinBattle();
      // `ended` is tested first so that the script is not asked for its step once the event is
      // over. A step entered and left within a single frame does not show in the result.
      if (!ended && Script().step != before) {
        steps += std::to_string(Script().step) + ":" + std::to_string(Script().frameCounter) + " ";
      }
    }
    return steps;
  }
  // Plays up to step `hand` with its portraits in place, presses decide
  // there and counts the frames until the battle takes over; the music
  // loaded on the press is kept.
  int FramesToBattle(int hand) {
    for (int n = 1; n < 3000 && Script().step != hand; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    }
    while (Script().frameCounter < 4) Frame();
    // The press comes only when the step's counter has reached 4, and the music is taken from this
    // frame alone.
    const auto press = Frame({ButtonDecide});
    music = ArgsOf(press, "LoadSoundFile");
    // n counts the frames after the press, so a result of 56 means that the battle is active at
    // the end of the 56th of them.
    for (int n = 1; n < 200; ++n) {
      Frame();
      if (battle.active) return n;
    }
    // -1 says that no battle began within 199 frames of the press. No real count can equal it, so
    // the caller's comparison fails.
    return -1;
  }
  // Arguments of the sound files loaded on the press frame; each FramesToBattle call replaces
  // them.
  std::vector<std::string> music;
};

// A substring search, because the recorded arguments may hold more than the path. An empty list
// gives false.
bool Mentions(const std::vector<std::string>& args, const std::string& part) {
  for (const auto& a : args) {
    if (a.find(part) != std::string::npos) return true;
  }
  return false;
}

// Steps "a:b" in `steps` whose counter is not 0, as "a b ".
std::string HeldSteps(const std::string& steps) {
  // For "0:0 20:4 30:0 " the result is "20 ": the counters of 0 and 30 read "0" and are dropped,
  // the 4 keeps its step.
  std::string held;
  size_t at = 0;
  while (at < steps.size()) {
    const size_t colon = steps.find(':', at);
    const size_t space = steps.find(' ', colon);
    if (steps.substr(colon + 1, space - colon - 1) != "0") held += steps.substr(at, colon - at) + " ";
    // Moves past the space to the next step. The search relies on each entry ending in a space, as
    // PlayCounted writes them; after the last one `at` equals the size and the loop ends.
    at = space + 1;
  }
  return held;
}

// ---- Arrivals -------------------------------------------------------------------

TEST_F(ScriptsTest, EachArrivalPlaysItsCardAndPagesAndRaisesTheDeepestFloorToItsOwn) {
  // `pages` also fixes the last step, ten times its value: 2600 has 9 pages and ends on step 90.
  const struct {
    int eventNo;
    int pages;
    const char* held;  // steps entered with the portraits in place
  } kArrivals[] = {{2600, 9, ""}, {2700, 14, "20 110 "}, {2800, 8, ""}, {2900, 13, ""}, {3000, 12, "60 "}};
  for (const auto& a : kArrivals) {
    SCOPED_TRACE(a.eventNo);
    const int floor = a.eventNo / 100;
    // Set one floor short, so that the arrival has something to raise.
    party.deepestFloor = floor - 1;
    ASSERT_NE(StartAt(a.eventNo), nullptr);
    EXPECT_EQ(Script().lastImage, a.eventNo == 2600 ? 7 : 6);
    // Decide does nothing under the card.
    for (int f = 1; f <= 180; ++f) Frame({ButtonDecide});
    // Decide was pressed on all 180 frames, yet the script has come no further than its first
    // page, step 10.
    EXPECT_EQ(Script().step, 10);
    const std::string steps = PlayCounted();
    EXPECT_EQ(HeldSteps(steps), a.held);
    // The last page is the scene's own last step.
    EXPECT_NE(steps.find(" " + std::to_string(a.pages * 10) + ":"), std::string::npos);
    // For 2600 this looks for " 100:", a step past the last page. The leading space makes the
    // whole number match, so that a longer number with the same ending is not taken for it.
    EXPECT_EQ(steps.find(" " + std::to_string(a.pages * 10 + 10) + ":"), std::string::npos);
    EXPECT_EQ(events.eventState[a.eventNo], EventDone);
    EXPECT_EQ(party.deepestFloor, floor);
  }
  // The other direction: an arrival on floor 28 must not lower a record of 30.
  party.deepestFloor = 30;
  ASSERT_NE(StartAt(2800), nullptr);
  PlaySteps(5000);
  EXPECT_EQ(party.deepestFloor, 30);
}

// ---- Floor 26: Nuvaresk ---------------------------------------------------------

TEST_F(ScriptsTest, NuvareskFightsBattle74AndJoinsWithHerPresetsWhateverHerFileHeld) {
  CChara& c = party.Chara(39);
  // The values differ from the presets checked at the end, maximum TP 77 against 10 and
  // resistances of 1 against 105 to 171, so a join that left them as they were would fail.
  c.level = 12;
  c.maxTp = 77;
  c.tp = 50;
  c.recoveryRate = 3;
  for (int& r : c.resist) r = 1;
  c.poisonResist = c.paralysisResist = c.silenceResist = c.deathResist = c.debuffResist = 99;
  {
    // Her working file, which the join reads.
    const auto bytes = savedata::EncodeChara(c);
    std::ofstream("save/data/C39.kzd", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // The character in memory is now at level 1 while the file holds 12. Finding level 12 after the
  // join proves that the file was read.
  c.level = 1;
  party.joined[39] = 0;
  // With 0 the battle music is loaded on the press; the next test sets 1 and expects no load from
  // bgm3.
  party.musicSet = 0;
  ASSERT_NE(StartAt(2625), nullptr);
  EXPECT_EQ(Script().lastImage, 4);
  EXPECT_EQ(FramesToBattle(200), 56);
  EXPECT_TRUE(Mentions(music, "bgm3/戦闘04.OGG"));
  EXPECT_EQ(battle.battleId, 74);
  WinBattle();
  const std::string steps = PlayCounted();
  // The 12 characters compared are exactly the first two entries, the steps that follow the won
  // battle.
  EXPECT_EQ(steps.substr(0, 12), "220:0 230:0 ");
  EXPECT_EQ(HeldSteps(steps), "350 ");
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(events.eventState[2625], EventDone);
  EXPECT_EQ(party.joined[39], 1);
  EXPECT_EQ(c.level, 12);
  // The experience comes from the party's own reckoning at the join and not from her file.
  EXPECT_EQ(c.exp, party.JoinExp());
  EXPECT_EQ(c.maxTp, 10);
  EXPECT_EQ(c.tp, 10);
  EXPECT_EQ(c.recoveryRate, 10);
  EXPECT_EQ(c.resist[0], 108);
  EXPECT_EQ(c.resist[1], 171);
  EXPECT_EQ(c.resist[2], 105);
  EXPECT_EQ(c.resist[3], 112);
  EXPECT_EQ(c.resist[4], 125);
  EXPECT_EQ(c.resist[5], 169);
  EXPECT_EQ(c.poisonResist, 8);
  EXPECT_EQ(c.paralysisResist, 12);
  EXPECT_EQ(c.silenceResist, 32);
  EXPECT_EQ(c.deathResist, 50);
  EXPECT_EQ(c.debuffResist, 12);
  // She joins with full hit points, whatever maximum her level gives.
  EXPECT_EQ(c.hp, c.maxHp);
}

TEST_F(ScriptsTest, NuvareskAlreadyInTheRosterIsLeftAsSheIsAndTheEventStillEnds) {
  party.joined[39] = 1;
  // Neither value is the preset of 10, so finding 33 and 21 again at the end proves that the join
  // did not touch her.
  party.Chara(39).maxTp = 33;
  party.Chara(39).tp = 21;
  party.musicSet = 1;
  ASSERT_NE(StartAt(2625), nullptr);
  FramesToBattle(200);
  EXPECT_FALSE(Mentions(music, "bgm3/"));
  // Started from the beginning again, because FramesToBattle left the first run in the middle of
  // its battle.
  ASSERT_NE(StartAt(2625), nullptr);
  // The wait goes on from the 4 that 200 keeps from 190.
  EXPECT_EQ(HeldSteps(PlayCounted()), "40 140 150 200 210 350 ");
  EXPECT_EQ(events.eventState[2625], EventDone);
  EXPECT_EQ(party.Chara(39).maxTp, 33);
  EXPECT_EQ(party.Chara(39).tp, 21);
}

// ---- Floor 27: the guardian -----------------------------------------------------

TEST_F(ScriptsTest, TheGuardianJumpsFromItsTalkToTheWaitAndFromItsFirstClosingPageToTheLast) {
  party.musicSet = 0;
  ASSERT_NE(StartAt(2729), nullptr);
  EXPECT_EQ(Script().lastImage, 3);
  EXPECT_EQ(FramesToBattle(20), 56);
  EXPECT_TRUE(Mentions(music, "bgm3/戦闘10.OGG"));
  EXPECT_EQ(battle.battleId, 76);
  ASSERT_NE(StartAt(2729), nullptr);
  // The jumps show as gaps: 20 is followed directly by 70, and 90 by 140, so the steps between
  // them are never entered.
  EXPECT_EQ(PlaySteps(5000, true), "0 10 20 70 80 90 140 ");
  EXPECT_EQ(lastBattle, 76);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(events.eventState[2729], EventDone);
}

// ---- Floor 30: superbosses and rematches ----------------------------------------

TEST_F(ScriptsTest, EachSuperbossAndItsRematchPlayTheSameStepsAndFightTheSameBattle) {
  // A rematch carries its superboss's number plus 4, 3010 and 3014 for instance, and each pair
  // shares battle and steps. Only the first pair has a step 30.
  const struct {
    int eventNo;
    int battleId;
    const char* steps;
  } kFights[] = {
      {3010, 77, "0 10 20 30 60 70 80 90 100 110 120 130 140 "},
      {3014, 77, "0 10 20 30 60 70 80 90 100 110 120 130 140 "},
      {3011, 78, "0 10 20 60 70 80 90 100 110 120 130 140 "},
      {3015, 78, "0 10 20 60 70 80 90 100 110 120 130 140 "},
      {3012, 79, "0 10 20 60 70 80 90 100 110 120 130 140 150 160 "},
      {3016, 79, "0 10 20 60 70 80 90 100 110 120 130 140 150 160 "},
  };
  for (const auto& f : kFights) {
    SCOPED_TRACE(f.eventNo);
    // Reset for every fight, since the battle music is expected to load each time.
    party.musicSet = 0;
    ASSERT_NE(StartAt(f.eventNo), nullptr);
    EXPECT_EQ(Script().lastImage, 4);
    EXPECT_EQ(FramesToBattle(60), 56);
    EXPECT_TRUE(Mentions(music, "bgm3/戦闘09.OGG"));
    EXPECT_EQ(battle.battleId, f.battleId);
    // The first run only measures the way into the battle; this second one plays the event through
    // to its end.
    ASSERT_NE(StartAt(f.eventNo), nullptr);
    std::string texts;
    EXPECT_EQ(PlaySteps(5000, true, &texts), f.steps);
    EXPECT_EQ(lastBattle, f.battleId);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
    EXPECT_EQ(events.eventState[f.eventNo], EventDone);
    // Only the rematch of the first says it is again.
    EXPECT_EQ(texts.find("これでまた、") != std::string::npos, f.eventNo == 3014);
  }
}

TEST_F(ScriptsTest, PagesMarkedToStayKeepTheirPortraitsInPlace) {
  const struct {
    int eventNo;
    const char* held;
  } kCases[] = {{3010, "70 100 "}, {3011, "20 70 "}, {3012, "70 110 "}};
  for (const auto& c : kCases) {
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    // A step counts as held when it is entered with a counter other than 0, which is how a page
    // that keeps its portraits shows itself.
    EXPECT_EQ(HeldSteps(PlayCounted()), c.held) << c.eventNo;
  }
}

TEST_F(ScriptsTest, WinsOverBattle79CountUpTo255AndTheEventIsDoneAtTheCeilingToo) {
  // Entry 3013 holds a number of wins and not an event state. From 254 the first win gives 255,
  // and the rematch's win must leave it there instead of running over.
  events.eventState[3013] = 254;
  ASSERT_NE(StartAt(3012), nullptr);
  PlaySteps(5000, true);
  EXPECT_EQ(events.eventState[3013], 255);
  EXPECT_EQ(events.eventState[3012], EventDone);
  ASSERT_NE(StartAt(3016), nullptr);
  PlaySteps(5000, true);
  EXPECT_EQ(events.eventState[3013], 255);
  // The event has to end as done even though its count could no longer rise.
  EXPECT_EQ(events.eventState[3016], EventDone);
  // The other superbosses leave the counter alone.
  events.eventState[3013] = 7;
  // Both other superbosses and their rematches are played, and 7 is a value that a stray addition
  // or reset would change.
  for (int n : {3010, 3011, 3014, 3015}) {
    ASSERT_NE(StartAt(n), nullptr);
    PlaySteps(5000, true);
  }
  EXPECT_EQ(events.eventState[3013], 7);
}

TEST_F(ScriptsTest, TheRecordHouseArmsTheRematchesOnlyOnceAllThreeAreWonAndAgainAfterEachRematch) {
  // Reads the three states as digits: 0 is off, 1 armed, 2 done.
  auto rematches = [&] {
    return std::to_string(events.eventState[3014]) + std::to_string(events.eventState[3015]) +
           std::to_string(events.eventState[3016]);
  };
  // ArmRematches works through the town's event list, so the town is given the same list that the
  // scripts change.
  town.SetEventList(&events);
  // The three superbosses are armed and everything after them is cleared, the win counter 3013
  // included, so the count of 2 below starts from nothing.
  for (int n = 3010; n <= 3016; ++n) events.eventState[n] = n <= 3012 ? EventArmed : EventOff;
  for (int n : {3010, 3011}) {
    ASSERT_NE(StartAt(n), nullptr);
    PlaySteps(5000, true);
  }
  // With 3012 still unbeaten the call must change nothing.
  town.ArmRematches();
  EXPECT_EQ(rematches(), "000");
  ASSERT_NE(StartAt(3012), nullptr);
  PlaySteps(5000, true);
  town.ArmRematches();
  EXPECT_EQ(rematches(), "111");
  for (int n : {3014, 3015, 3016}) {
    ASSERT_NE(StartAt(n), nullptr);
    PlaySteps(5000, true);
  }
  EXPECT_EQ(rematches(), "222");
  // One win in 3012 and one in its rematch 3016; the other four fights add nothing.
  EXPECT_EQ(events.eventState[3013], 2);
  // Rematches that are done are armed again, so they can be repeated without end.
  town.ArmRematches();
  EXPECT_EQ(rematches(), "111");
}

// ---- Chests ---------------------------------------------------------------------

TEST_F(ScriptsTest, EveryChestGivesAnItemOfTheTableOrTheSkillPointsItsNoticeNames) {
  int chests = 0;
  // Indexed by floor minus 1, so floor 26 adds to points[25] and floor 29 to points[28].
  int points[30] = {};
  for (int floor = 26; floor <= 29; ++floor) {
    for (const script::MemberRow& row : script::FloorMembers(floor)) {
      // get_if gives null for a row of any other type, which is then passed over.
      const Chest* chest = std::get_if<Chest>(&row.member);
      if (chest == nullptr) continue;
      ++chests;
      EXPECT_EQ(events.eventSymbol[row.eventNo], SymbolEvent) << row.eventNo;
      EXPECT_EQ(chest->chestY, script::kChestHigh) << row.eventNo;
      if (chest->item == script::kSkillPointsItem) {
        // The notice is rebuilt from the number the chest really gives, so text and amount cannot
        // drift apart.
        EXPECT_EQ(std::string(chest->text), "SkillPts." + std::to_string(chest->skillPts) + "獲得！") << row.eventNo;
        points[floor - 1] += chest->skillPts;
      } else {
        // Asserted before the item is used as an index into the name table.
        ASSERT_GE(chest->item, 0);
        ASSERT_LT(chest->item, kItemCount);
        EXPECT_STRNE(equip.name[chest->item], "") << row.eventNo;
        EXPECT_EQ(EventsOn(floor, CellOf(row.eventNo)), std::to_string(row.eventNo) + " ");
      }
    }
  }
  EXPECT_EQ(chests, 59);
  EXPECT_EQ(points[25], 880000);
  EXPECT_EQ(points[28], 1676000);
}

TEST_F(ScriptsTest, ChestsAddWithoutACeilingUpToTheIntRange) {
  // Adding 188,000 gives 2,000,138,000: the sum passes two billion without being held there.
  party.skillPts = 1999950000;
  ASSERT_NE(StartAt(2631), nullptr);
  std::string texts;
  PlaySteps(500, false, &texts);
  EXPECT_EQ(party.skillPts, 2000138000);
  EXPECT_NE(texts.find("\"SkillPts.188000獲得！\""), std::string::npos);
  EXPECT_EQ(events.eventState[2631], EventDone);
  // Only 647 below the largest int, so the chest's points would overflow. The total must stop at
  // 2,147,483,647 and not turn negative.
  party.skillPts = 2147483000;
  ASSERT_NE(StartAt(2941), nullptr);
  PlaySteps(500);
  EXPECT_EQ(party.skillPts, 2147483647);
  // At 254 there is room for one more. Two chests are opened after this, and the count must stand
  // at 255 without wrapping to 0.
  party.itemOwned[124] = 254;
  ASSERT_NE(StartAt(2860), nullptr);
  PlaySteps(500);
  ASSERT_NE(StartAt(2636), nullptr);
  PlaySteps(500);
  EXPECT_EQ(party.itemOwned[124], 255);
  EXPECT_EQ(party.itemSeen[124], 1);
}

// ---- Stairs ---------------------------------------------------------------------

TEST_F(ScriptsTest, StairsUpLandOnTheNextArrivalAndStairsDownBesideTheStairsUpBelow) {
  int stairs = 0;
  for (int floor = 26; floor <= 30; ++floor) {
    for (const script::MemberRow& row : script::FloorMembers(floor)) {
      const Stairs* s = std::get_if<Stairs>(&row.member);
      if (s == nullptr) continue;
      ++stairs;
      SCOPED_TRACE(row.eventNo);
      const Cell landing = {s->to.x, s->to.y};
      if (s->to.up) {
        EXPECT_EQ(events.eventSymbol[row.eventNo], SymbolStairsUp);
        EXPECT_EQ(s->to.floor, floor + 1);
        // Stairs up lead onto the cell of the next floor's arrival, whose number is the floor
        // times 100: from floor 26 the landing holds 2700 and nothing else.
        EXPECT_EQ(EventsOn(floor + 1, landing), std::to_string((floor + 1) * 100) + " ");
      } else {
        EXPECT_EQ(events.eventSymbol[row.eventNo], SymbolStairsDown);
        EXPECT_EQ(s->to.floor, floor - 1);
        EXPECT_EQ(EventsOn(floor - 1, landing), "");
        int up = -1;
        // The stairs up of the floor below are looked for among its hundred numbers, 2500 to 2599
        // for floor 26. A location of -1 marks a number with no place on the map.
        for (int n = (floor - 1) * 100; n < floor * 100; ++n) {
          if (events.eventLocation[n] != -1 && events.eventSymbol[n] == SymbolStairsUp) up = n;
        }
        // Stops the test when no stairs up were found, before -1 could be used as an event number
        // below.
        ASSERT_NE(up, -1);
        // The landing is one cell further down than those stairs, so the party arrives beside them
        // and not on them.
        EXPECT_EQ(landing, Cell(CellOf(up).first, CellOf(up).second + 1));
      }
    }
  }
  EXPECT_EQ(stairs, 9);
}

}  // namespace
