// The members of the shared templates on floors 18-20, checked against one
// another and against the event tables: stairs land beside the stairs that
// lead back, tiles and circles and gates come in pairs onto each other's
// cells, each circle names the seal its guardian names, chests give items
// that exist. A few runs show the figures the rows lead to.
#include <algorithm>
#include <filesystem>
#include <array>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>

#include "../upper_floors/upper_floors_fixture.h"
#include "events/floor21/events.h"
#include "events/floor_members.h"
#include "events/post_game_battles.h"

namespace {

using namespace script;
using Cell = std::pair<int, int>;

constexpr int kFloors[] = {18, 19, 20};

// Sets the rows of the floors' members against the placement tables. Most tests only read both;
// the runs further down play a script through the base fixture and look at the state it leaves.
class Floors18To20Rows : public UpperFloorTest {
 protected:
  // A location packs floor, x and y as floor * 10000 + x * 100 + y, so 202427 is floor 20, cell
  // (24, 27). Unplaced events hold -1, which would unpack to floor 0, cell (0, -1); callers that
  // scan a range of numbers must skip them first.
  Cell CellOf(int eventNo) const {
    const int code = events.eventLocation[eventNo] % 10000;
    return {code / 100, code % 100};
  }
  int FloorOf(int eventNo) const { return events.eventLocation[eventNo] / 10000; }
  // The placed events of a floor on a cell.
  std::vector<int> On(int floor, Cell c) const {
    // Looks only through the floor's own hundred numbers, 2000 to 2099 for floor 20, in rising
    // order. The front of the result is therefore the lowest number on the cell, which the arrival
    // check relies on.
    std::vector<int> found;
    for (int n = floor * 100; n < floor * 100 + 100; ++n) {
      if (events.eventLocation[n] != -1 && FloorOf(n) == floor && CellOf(n) == c) found.push_back(n);
    }
    return found;
  }
  // Collects the rows holding a T from all three floors, paired with their event numbers. The
  // pointers lead into the rows themselves, not into copies.
  template <class T>
  std::vector<std::pair<int, const T*>> RowsOf() const {
    std::vector<std::pair<int, const T*>> rows;
    for (int floor : kFloors) {
      for (const MemberRow& row : FloorMembers(floor)) {
        if (const T* v = std::get_if<T>(&row.member)) rows.emplace_back(row.eventNo, v);
      }
    }
    return rows;
  }
  const MemberRow* Row(int eventNo) const { return FindMember(FloorMembers(FloorOfEvent(eventNo)), eventNo); }
};

// True only for the four orthogonal neighbours: the same cell gives 0 and a diagonal one gives 2.
bool Beside(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1; }

TEST_F(Floors18To20Rows, EveryStairsLandsBesideTheStairsThatLeadBackAndUpStairsOnTheArrival) {
  const auto stairs = RowsOf<Stairs>();
  ASSERT_EQ(stairs.size(), 6u);
  for (const auto& [n, s] : stairs) {
    SCOPED_TRACE(n);
    const FloorChange& to = s->to;
    // Up leads to the floor above and shows the up symbol; down the other way.
    EXPECT_EQ(to.floor, FloorOfEvent(n) + (to.up ? 1 : -1));
    EXPECT_EQ(events.eventSymbol[n], to.up ? SymbolStairsUp : SymbolStairsDown);
    bool back = false;
    for (int m = to.floor * 100; m < to.floor * 100 + 100; ++m) {
      // An unplaced event would unpack to (0, -1), which counts as beside a landing at (0, 0).
      if (events.eventLocation[m] == -1) continue;
      const int want = to.up ? SymbolStairsDown : SymbolStairsUp;
      // The way back is known by its symbol alone, since floor 21 can be the destination and
      // RowsOf does not cover it.
      back = back || (events.eventSymbol[m] == want && Beside(CellOf(m), {to.x, to.y}));
    }
    EXPECT_TRUE(back) << "no stairs back beside the landing";
    // Only a climb is held to this; a descent lands beside the up stairs with no scene required
    // there.
    if (to.up) {
      // The arrival scene of the floor above stands on the landing.
      const auto there = On(to.floor, {to.x, to.y});
      ASSERT_FALSE(there.empty());
      EXPECT_EQ(there.front(), to.floor * 100);
    }
  }
}

TEST_F(Floors18To20Rows, ArmingTilesAndTheirReturnTilesLeadOntoEachOthersCells) {
  int arming = 0;
  for (const auto& [n, tile] : RowsOf<TeleportTile>()) {
    SCOPED_TRACE(n);
    EXPECT_EQ(events.eventSymbol[n], SymbolWarp);
    // A negative arms marks a return tile, which arms nothing. It is checked from its outbound
    // partner's side, so it is passed over here.
    if (tile->arms < 0) continue;
    ++arming;
    const auto* back = std::get_if<TeleportTile>(&Row(tile->arms)->member);
    ASSERT_NE(back, nullptr);
    // The outbound tile must drop the party on the very cell of the tile it arms, and that tile
    // must lead back to the outbound one; otherwise the party would arrive with no way to return.
    EXPECT_EQ(CellOf(tile->arms), Cell(tile->x, tile->y));
    EXPECT_EQ(Cell(back->x, back->y), CellOf(n));
    EXPECT_LT(back->arms, 0);
  }
  // Floor 19's five outbound tiles and floor 20's 2038.
  EXPECT_EQ(arming, 6);
}

// Eight circles make four pairs, one pair for each guardian.
TEST_F(Floors18To20Rows, EachCircleLeadsOntoItsPairAndNamesTheSealItsGuardianNames) {
  const auto circles = RowsOf<SealedCircle>();
  ASSERT_EQ(circles.size(), 8u);
  for (const auto& [n, circle] : circles) {
    SCOPED_TRACE(n);
    ASSERT_EQ(circle->guards.size(), 1u);
    const int guard = circle->guards[0];
    // A circle does not store its partner's number, so the partner is found as the first floor 20
    // event on the cell the circle leads to.
    const auto* other = On(20, {circle->x, circle->y}).empty() ? nullptr : Row(On(20, {circle->x, circle->y}).front());
    ASSERT_NE(other, nullptr);
    const auto* pair = std::get_if<SealedCircle>(&other->member);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->guards[0], guard);
    EXPECT_EQ(Cell(pair->x, pair->y), CellOf(n));
    EXPECT_TRUE(Beside(CellOf(n), {circle->x, circle->y}));
    // The guardian names the seal in Hembrel's second line, the circle in its own.
    const auto* guardian = std::get_if<GuardianBattle>(&Row(guard)->member);
    ASSERT_NE(guardian, nullptr);
    const std::string named = guardian->pages[1].line[1];
    // Keeps the name up to and including its closing bracket. The bracket takes several bytes in
    // UTF-8, so its full size is added to the position found.
    const std::string seal = named.substr(0, named.find("」") + std::string("」").size());
    ASSERT_EQ(circle->refusal.size(), 2u);
    EXPECT_EQ(std::string(circle->refusal[1].line[0]), "ここは" + seal + "で");
    // A result of 0 from rfind with start 0 means the line begins with the seal's name.
    EXPECT_EQ(std::string(guardian->pages[4].line[0]).rfind(seal, 0), 0u);
  }
}

TEST_F(Floors18To20Rows, TheSealsStandFromTheArrivalInTheOrderCallaPalmOakAcacia) {
  std::vector<int> guards;
  // Walks column 24 from the cell before the arrival down to y 27, the way the party meets the
  // seals.
  for (int y = CellOf(2000).second - 1; y >= 27; --y) {
    for (int n : On(20, {24, y})) {
      const auto* circle = std::get_if<SealedCircle>(&Row(n)->member);
      // The two circles of a pair share a guardian and stand side by side, so a repeat directly
      // after itself counts once. A guardian turning up again later would still be listed and fail
      // the comparison.
      if (circle != nullptr && (guards.empty() || guards.back() != circle->guards[0])) guards.push_back(circle->guards[0]);
    }
  }
  // The order on the floor is not the numeric one: 1905 comes before 1904.
  EXPECT_EQ(guards, (std::vector<int>{1903, 1905, 1904, 1906}));
}

TEST_F(Floors18To20Rows, ChestsGiveItemsThatExistOrPointsTheirNoticeNames) {
  int items = 0, points = 0;
  for (const auto& [n, chest] : RowsOf<Chest>()) {
    SCOPED_TRACE(n);
    EXPECT_EQ(events.eventSymbol[n], SymbolEvent);
    EXPECT_EQ(chest->chestY, kChestHigh);
    if (chest->item == kSkillPointsItem) {
      ++points;
      const std::string text = chest->text;
      // The dot before the figure keeps a notice of 15 points from passing for 5.
      EXPECT_NE(text.find("." + std::to_string(chest->skillPts) + "獲得！"), std::string::npos);
    } else {
      ++items;
      // The range is asserted rather than expected, so a bad item number ends the test before it
      // indexes the name table.
      ASSERT_GE(chest->item, 0);
      ASSERT_LT(chest->item, 100);
      EXPECT_STRNE(equip.name[chest->item], "");
    }
  }
  EXPECT_EQ(items + points, 30);
  EXPECT_EQ(points, 7);
}

TEST_F(Floors18To20Rows, TheTenRematchesHereAreTenOfTheEighteenWithTheirOwnBattles) {
  std::vector<int> ids;
  for (const auto& [n, battle] : RowsOf<ForcedBattle>()) {
    SCOPED_TRACE(n);
    EXPECT_NE(std::find(std::begin(kPostGameBattles), std::end(kPostGameBattles), n), std::end(kPostGameBattles));
    EXPECT_EQ(events.eventSymbol[n], SymbolBattle);
    ids.push_back(battle->battle.battleId);
  }
  // Rows come in table order, so the ids are sorted first; the comparison then shows that no
  // battle is used twice and none from 47 to 56 is left out.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{47, 48, 49, 50, 51, 52, 53, 54, 55, 56}));
}

TEST_F(Floors18To20Rows, StarGatesComeInPairsWithOneThresholdNamedInTheirFirstLine) {
  // The empty first entry lets a threshold index its numeral directly, 3 giving the fourth entry.
  // A threshold above 5 would need a longer table.
  const char* const kNumerals[] = {"", "一", "二", "三", "四", "五"};
  const auto gates = RowsOf<StarGate>();
  ASSERT_EQ(gates.size(), 12u);
  for (const auto& [n, gate] : gates) {
    SCOPED_TRACE(n);
    EXPECT_EQ(gate->bounded, n == 2020 ? 1 : 0);
    EXPECT_EQ(std::string(gate->firstLine), std::string(kNumerals[gate->threshold]) + "つの星を持たぬもの、");
    const auto there = On(20, {gate->x, gate->y});
    // Exactly one event may stand on the destination, so the pair found there is unambiguous.
    ASSERT_EQ(there.size(), 1u);
    const auto* pair = std::get_if<StarGate>(&Row(there[0])->member);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->threshold, gate->threshold);
    EXPECT_EQ(Cell(pair->x, pair->y), CellOf(n));
  }
}

// ---- Runs ----------------------------------------------------------------------

TEST_F(Floors18To20Rows, Floor20sStairsUpLandOnFloor21sStartWithTheCellToBeLookedUpAtOnce) {
  ASSERT_NE(StartAt(2050), nullptr);
  Frame({ButtonDecide});
  for (int n = 0; n < 200 && !ended; ++n) Frame();
  EXPECT_TRUE(ended);
  EXPECT_EQ(dungeon.floor, 21);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(2100));
  // With the cell marked as not yet checked, the dungeon looks at the landing without the party
  // having to take a step.
  EXPECT_EQ(dungeon.cellChecked, 0);
  EXPECT_EQ(events.eventState[2050], EventArmed);
  EXPECT_TRUE(std::filesystem::exists("save/data/DT20.kzd"));
  // The dungeon's next idle frame starts floor 21's start on the landing.
  events.eventState[2100] = EventArmed;
  // Sets by hand the idle state, with no transition running, from which Run can start the event on
  // the cell.
  dungeon.active = 1;
  dungeon.mode = ModeIdle;
  system.transitionMode = TransitionNone;
  for (int n = 0; n < 3 && events.running == 0; ++n) dungeon.Run();
  EXPECT_EQ(events.running, 1);
  ASSERT_NE(events.currentEvent, nullptr);
  // Dereferencing the pointer makes typeid report the object's real class instead of the base
  // class.
  EXPECT_EQ(typeid(*events.currentEvent), typeid(CEvent2100));
}

TEST_F(Floors18To20Rows, TheLastGuardianBeatenArmsFloor20sArrivalInEveryOrder) {
  // Must start sorted: next_permutation stops after the last order, so only from here does the
  // loop cover all 24.
  std::array<int, 4> order = {1903, 1904, 1905, 1906};
  do {
    // The order before left all four guardians done and the arrival armed, so both are put back
    // each time.
    for (int n : order) events.eventState[n] = EventArmed;
    events.eventState[2000] = EventOff;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(order[i]);
      ASSERT_NE(StartAt(order[i]), nullptr);
      EXPECT_EQ(PlaySteps(2000, true), "0 10 20 30 40 50 60 70 80 ");
      // Battles follow the event numbers, not the order of play: 1903 fights 42 and 1906 fights
      // 45.
      EXPECT_EQ(lastBattle, order[i] - 1903 + 42);
      EXPECT_EQ(modeAtEnd, ModeTpCheck);
      EXPECT_EQ(events.eventState[order[i]], EventDone);
      EXPECT_EQ(events.eventState[2000], i == 3 ? EventArmed : EventOff);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Floors18To20Rows, AGuardiansBattleStartsFiftySixFramesAfterTheDecideOfItsThirdPage) {
  ASSERT_NE(StartAt(1905), nullptr);
  while (Script().step != 20) Frame(Script().frameCounter == 4 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
  while (Script().frameCounter < 4) Frame();
  // The decide falls at counter 4, so the count below has a fixed starting point. The decide's own
  // frame is not among the 56.
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 30);
  EXPECT_EQ(system.transitionMode, TransitionBattle);
  EXPECT_EQ(battle.battleId, 44);
  int frames = 0;
  while (!battle.active && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 56);
}

TEST_F(Floors18To20Rows, ACircleWhoseGuardianStandsRefusesAndOneWhoseGuardianIsDoneCarriesThePartyOver) {
  events.eventState[1905] = EventArmed;
  ASSERT_NE(StartAt(2004), nullptr);
  // The refusal branch runs through 100 and 110 and leaves the party on the circle it stepped on.
  EXPECT_EQ(PlaySteps(1000), "0 100 110 ");
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(2004));
  events.eventState[1905] = EventDone;
  ASSERT_NE(StartAt(2004), nullptr);
  PlaySteps(1000);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(2005));
  // The circle stays armed, so it can be used again.
  EXPECT_EQ(events.eventState[2004], EventArmed);
}

TEST_F(Floors18To20Rows, ABarrierTalkTakesItsBarrierDownThenPutsItBack) {
  for (int n = 2042; n <= 2045; ++n) {
    SCOPED_TRACE(n);
    // Talks 2042 to 2045 switch flags 2046 to 2049, the ones the final event reads. The two differ
    // on odd values: a talk treats anything but 0 as down, while the final event accepts only 1.
    const int flag = n + 4;
    events.eventState[flag] = 0;
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(Script().lastImage, 4);
    EXPECT_EQ(PlaySteps(1000), "0 10 20 30 40 50 60 70 ");
    EXPECT_EQ(events.eventState[flag], 1);
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(PlaySteps(1000), "0 10 200 210 220 ");
    EXPECT_EQ(events.eventState[flag], 0);
    EXPECT_EQ(events.eventState[n], EventArmed);
    // Any other value counts as down and comes back as 0.
    events.eventState[flag] = 7;
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(PlaySteps(1000), "0 10 200 210 220 ");
    EXPECT_EQ(events.eventState[flag], 0);
  }
}

TEST_F(Floors18To20Rows, TheHiddenSealFightsBattle65AndIsDoneOnlyAfterIt) {
  ASSERT_NE(StartAt(2041), nullptr);
  EXPECT_EQ(Script().lastImage, 4);
  // The gaps in the step numbers, from 3 to 10 and from 17 to 19, belong to the script.
  EXPECT_EQ(PlaySteps(3000, true), "0 1 2 3 10 11 12 13 14 15 16 17 19 20 21 ");
  EXPECT_EQ(lastBattle, 65);
  EXPECT_EQ(events.eventState[2041], EventDone);
}

TEST_F(Floors18To20Rows, TheEighteenthRematchWonHereEarnsStarThreeAndTheSeventeenthDoesNot) {
  // With sixteen rematches done and two armed, 2034 is the seventeenth win and must leave star 3
  // at 0; 1817 is then the eighteenth and sets it.
  for (int n : kPostGameBattles) events.eventState[n] = EventDone;
  events.eventState[2034] = EventArmed;
  events.eventState[1817] = EventArmed;
  ASSERT_NE(StartAt(2034), nullptr);
  PlaySteps(1000, true);
  EXPECT_EQ(lastBattle, 50);
  EXPECT_EQ(party.star[3], 0);
  ASSERT_NE(StartAt(1817), nullptr);
  PlaySteps(1000, true);
  EXPECT_EQ(lastBattle, 47);
  EXPECT_EQ(party.star[3], 1);
}

}  // namespace
