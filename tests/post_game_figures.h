// The figures of the post-game floors' events as their scripts give them
// when they run: the chests, joins and scripted battles as every block's
// (events/figure_table.h), and the moves these floors have of their own:
// stairs that save the floor they leave, gates under rules, relay points.
// Every check names the row's event, so a wrong figure in the game fails its
// own line.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "events/figure_table.h"

namespace post_game_figures {

using figure_table::ChestRow;
using figure_table::CodeOf;
using figure_table::Drew;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::Press;
using figure_table::QuoteRow;
using figure_table::SetStates;
using figure_table::SwitchRow;

// Stairs on their cell and the cell of the floor they lead to.
struct StairsRow {
  int event = 0;
  int x = 0, y = 0;
  int floor = 0, toX = 0, toY = 0;
  bool up = false;
};

// What opens a gate, circle, door or tile.
enum class Rule {
  Always,           // teleports and forced steps
  Done,             // every event of `of` done (2)
  RodsAndVardessa,  // Vardessa joined and her four rods placed
  Stars,            // `of[0]` stars held, each entry 1-9 (one short: the rest 10)
  Armed,            // the event `of[0]` armed (a crystal's form)
  CrystalSum,       // floor 24's lit crystals add up to `of[0]`
  FullRoster,       // all forty characters joined
};
// What a move does while its rule does not hold.
enum class Refusal { None, Stay, Back };

inline constexpr int kForward = -1;  // lands one cell on along the facing

// A move on its cell: where it lands when its rule holds (`toX` kForward:
// one cell on in the party's direction), what it does when the rule does
// not, and the event it arms as it runs (-1 none).
struct MoveRow {
  int event = 0;
  int x = 0, y = 0;
  int toX = 0, toY = 0;
  Rule rule = Rule::Always;
  int of[4] = {};  // the rule's events (a 0 ends them) or its number
  Refusal refusal = Refusal::None;
  int arms = -1;
  const char* says = nullptr;  // a line it draws (an inscription, a seal's crest)
};

// A relay point on its cell, the twin it arms there, and where the town's
// gate sets the party down once the point is set.
struct RelayRow {
  int event = 0;
  int twin = 0;
  int floor = 0, x = 0, y = 0;
};

class PostGameFiguresTest : public figure_table::FigureTest {
 protected:
  Cell Here() const { return {dungeon.x, dungeon.y}; }
  static Cell Step(Cell c, int facing, int by) {
    const int dx[] = {-1, 0, 1, 0};
    const int dy[] = {0, 1, 0, -1};
    return {c.first + by * dx[facing], c.second + by * dy[facing]};
  }

  void CheckStairs(std::span<const StairsRow> rows) {
    for (const StairsRow& row : rows) {
      SCOPED_TRACE("stairs " + std::to_string(row.event));
      EXPECT_EQ(events.eventLocation[row.event], CodeOf(row.event, row.x, row.y));
      char file[32];
      std::snprintf(file, sizeof file, "save/data/DT%02d.kzd", row.event / 100);
      std::filesystem::remove(file);
      // Going up, the dungeon has not looked the landing up: its event starts at once.
      const figure_table::EventRun run = CheckLanding(
          {.event = row.event, .floor = row.floor, .x = row.toX, .y = row.toY, .looked = row.up ? 0 : 1}, 300);
      EXPECT_TRUE(Drew(run.texts, row.up ? "上の階層に移動しますか？" : "下の階層に移動しますか？"));
      EXPECT_TRUE(std::filesystem::exists(file));
      EXPECT_EQ(events.eventState[row.event], EventArmed);
    }
  }

  // Sets the states, stars or roster that make `row`'s rule hold or fail.
  void Meet(const MoveRow& row, bool holds) {
    std::vector<int> of;
    for (int n : row.of) {
      if (n != 0) of.push_back(n);
    }
    switch (row.rule) {
      case Rule::Always:
        break;
      case Rule::Done:
        for (size_t i = 0; i < of.size(); ++i) {
          events.eventState[of[i]] = holds || i + 1 < of.size() ? EventDone : EventArmed;
        }
        break;
      case Rule::RodsAndVardessa:
        party.joined[35] = 1;
        for (int rod : {2109, 2205, 2305, 2405}) events.eventState[rod] = EventDone;
        if (!holds) events.eventState[2405] = EventArmed;
        break;
      case Rule::Stars:
        // One short: the entries past the stars held hold 10, which a gate
        // that counts entries 1-9 leaves out.
        for (int i = 0; i < 6; ++i) party.star[i] = i < row.of[0] - (holds ? 0 : 1) ? 1 : holds ? 0 : 10;
        break;
      case Rule::Armed:
        events.eventState[row.of[0]] = holds ? EventArmed : EventOff;
        break;
      case Rule::CrystalSum: {
        const int sum = holds ? row.of[0] : row.of[0] ^ 1;
        for (int k = 0; k < 3; ++k) {
          events.eventState[2409 + k] = (sum >> k & 1) ? EventArmed : EventOff;
          events.eventState[2412 + k] = (sum >> k & 1) ? EventOff : EventArmed;
        }
        break;
      }
      case Rule::FullRoster:
        for (int k = 0; k < kCharaCount; ++k) party.joined[k] = holds || k > 0 ? 1 : 0;
        break;
    }
  }

  // One run of the move standing on its cell facing `facing`: where it
  // ends; the texts it drew are added to `texts`.
  Cell Run(const MoveRow& row, int facing, std::vector<std::string>& texts) {
    if (StartOnCell(row.event) == nullptr) return {-1, -1};
    dungeon.facing = facing;
    system.work[0] = 0;
    // A first frame without decide: a gate decided on its first frame
    // never draws its inscription.
    for (int n = 0; n <= 600 && !ended; ++n) {
      const auto calls = Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      for (const auto& a : ArgsOf(calls, "DrawTextFormat")) texts.push_back(TextOfCall(a));
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dungeon.facing, facing);
    EXPECT_EQ(events.eventState[row.event], EventArmed);
    return Here();
  }

  // A gate whose destination is the cell behind the party would land there
  // passing or refused alike: such a row is entered from the other side, so
  // that the push-back lands on a cell of its own.
  void CheckMoves(std::span<const MoveRow> rows, int entered = FacingUp) {
    for (const MoveRow& row : rows) {
      SCOPED_TRACE("move " + std::to_string(row.event));
      const Cell at = {row.x, row.y};
      EXPECT_EQ(events.eventLocation[row.event], CodeOf(row.event, row.x, row.y));
      const bool backIsDestination = row.refusal == Refusal::Back && row.toX != kForward &&
                                     Step(at, entered, -1) == Cell(row.toX, row.toY);
      const int facing = backIsDestination ? (entered + 2) % 4 : entered;
      const Cell to = row.toX == kForward ? Step(at, facing, 1) : Cell(row.toX, row.toY);
      std::vector<std::string> texts;
      if (row.refusal != Refusal::None) {
        Meet(row, false);
        EXPECT_EQ(Run(row, facing, texts), row.refusal == Refusal::Stay ? at : Step(at, facing, -1)) << "refused";
      }
      Meet(row, true);
      if (row.arms >= 0) events.eventState[row.arms] = EventOff;
      EXPECT_EQ(Run(row, facing, texts), to);
      if (row.arms >= 0) {
        EXPECT_EQ(events.eventState[row.arms], EventArmed);
      }
      if (row.says != nullptr) {
        EXPECT_TRUE(Drew(texts, row.says)) << row.says;
      }
    }
  }

  void CheckRelays(std::span<const RelayRow> rows) {
    town.SetEventList(&events);
    for (const RelayRow& row : rows) {
      SCOPED_TRACE("relay " + std::to_string(row.event));
      EXPECT_EQ(events.eventLocation[row.event], CodeOf(row.event, row.x, row.y));
      EXPECT_EQ(events.eventLocation[row.twin], CodeOf(row.event, row.x, row.y));
      events.eventState[row.twin] = EventOff;
      const figure_table::EventRun run = PlayEvent(row.event, 0, nullptr, 300);
      EXPECT_TRUE(run.ended);
      EXPECT_TRUE(Drew(run.texts, "中継ポイントを設置しました！"));
      EXPECT_EQ(events.eventState[row.event], EventDone);
      EXPECT_EQ(events.eventState[row.twin], EventArmed);
      // The twin ends on its first frame and stays armed.
      ASSERT_NE(StartOnCell(row.twin), nullptr);
      Frame();
      EXPECT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[row.twin], EventArmed);
      // The gate lists the point now and sets the party down on its cell.
      town.SetActive(1);
      dungeon.SetActive(0);
      town.facility = FacilityGate;
      town.Run();
      int entry = -1;
      for (int e = 2; e <= town.gateLastEntry; ++e) {
        const RestartPoint* r = FindRestartPoint(town.gateList[e]);
        if (r != nullptr && r->relayEvent == row.event) entry = e;
      }
      ASSERT_NE(entry, -1) << "not on the gate's list";
      town.gateCursor = entry;
      town.ChangeScene();
      EXPECT_EQ(dungeon.floor, row.floor);
      EXPECT_EQ(Here(), Cell(row.x, row.y));
      dungeon.ReleaseFloor();
    }
  }
};

}  // namespace post_game_figures
