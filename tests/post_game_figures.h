// The figures of the post-game floors' events as their scripts give them
// when they run: each event started on its own cell and played (decide on
// every second frame, battles won at once), then what the party, the dungeon
// and the battle hold compared with a row typed in the test. Every check
// names the row's event, so a wrong figure in the game fails its own line.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "upper_floors/upper_floors_fixture.h"

namespace post_game_figures {

// A chest on its cell: skill points (`item` -1) or one item; the notice of
// an item chest is the item's name between 「 and 」獲得！.
struct ChestRow {
  int event = 0;
  int x = 0, y = 0;
  int item = -1;
  int points = 0;
  const char* notice = nullptr;
};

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
  Stars,            // `of[0]` stars held, each entry 1-9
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

// A join: the character, the values its record is given and the notice.
struct JoinRow {
  int event = 0;
  int chara = 0;
  int recovery = 0;
  int resist[6] = {};
  int poison = 0, paralysis = 0, silence = 0, death = 0, debuff = 0;
  int tp = 0;
  const char* notice = "";
};

// A scripted battle: its id and the piece loaded for it under music set 0
// and under the other set.
struct FightRow {
  int event = 0;
  int battleId = 0;
  const char* firstSet = "";
  const char* secondSet = "";
};

class PostGameFiguresTest : public UpperFloorTest {
 protected:
  using Cell = std::pair<int, int>;

  static int CodeOf(int event, int x, int y) { return event / 100 * 10000 + x * 100 + y; }
  Cell Here() const { return {dungeon.x, dungeon.y}; }
  static Cell Step(Cell c, int facing, int by) {
    const int dx[] = {-1, 0, 1, 0};
    const int dy[] = {0, 1, 0, -1};
    return {c.first + by * dx[facing], c.second + by * dy[facing]};
  }
  static bool Drew(const std::string& texts, const std::string& text) {
    return texts.find("\"" + text + "\"") != std::string::npos;
  }

  void CheckChests(std::span<const ChestRow> rows) {
    for (const ChestRow& row : rows) {
      SCOPED_TRACE("chest " + std::to_string(row.event));
      EXPECT_EQ(events.eventLocation[row.event], CodeOf(row.event, row.x, row.y));
      const int pointsBefore = party.skillPts;
      int ownedBefore = 0;
      for (int n : party.itemOwned) ownedBefore += n;
      const int itemBefore = row.item >= 0 ? party.itemOwned[row.item] : 0;
      if (row.item >= 0) party.itemSeen[row.item] = 0;
      ASSERT_NE(StartAt(row.event), nullptr);
      std::string texts;
      PlaySteps(600, false, &texts);
      EXPECT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[row.event], EventDone);
      int ownedAfter = 0;
      for (int n : party.itemOwned) ownedAfter += n;
      EXPECT_EQ(party.skillPts - pointsBefore, row.item >= 0 ? 0 : row.points);
      EXPECT_EQ(ownedAfter - ownedBefore, row.item >= 0 ? 1 : 0);
      std::string notice = row.notice != nullptr ? row.notice : "";
      if (row.item >= 0) {
        EXPECT_EQ(party.itemOwned[row.item], itemBefore + 1);
        EXPECT_EQ(party.itemSeen[row.item], 1);
        notice = std::string("「") + equip.name[row.item] + "」獲得！";
      }
      EXPECT_TRUE(Drew(texts, notice)) << notice;
    }
  }

  void CheckStairs(std::span<const StairsRow> rows) {
    for (const StairsRow& row : rows) {
      SCOPED_TRACE("stairs " + std::to_string(row.event));
      EXPECT_EQ(events.eventLocation[row.event], CodeOf(row.event, row.x, row.y));
      char file[32];
      std::snprintf(file, sizeof file, "save/data/DT%02d.kzd", row.event / 100);
      std::filesystem::remove(file);
      ASSERT_NE(StartAt(row.event), nullptr);
      dungeon.facing = FacingLeft;
      std::string texts;
      PlaySteps(300, false, &texts);
      EXPECT_EQ(ended, 1);
      EXPECT_TRUE(Drew(texts, row.up ? "上の階層に移動しますか？" : "下の階層に移動しますか？"));
      EXPECT_EQ(dungeon.floor, row.floor);
      EXPECT_EQ(Here(), Cell(row.toX, row.toY));
      EXPECT_EQ(dungeon.facing, FacingDown);
      EXPECT_EQ(dungeon.cellChecked, row.up ? 0 : 1);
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
        for (int i = 0; i < 6; ++i) party.star[i] = i < row.of[0] - (holds ? 0 : 1) ? 1 : 0;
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
  Cell Run(const MoveRow& row, int facing, std::string& texts) {
    if (StartAt(row.event) == nullptr) return {-1, -1};
    dungeon.facing = facing;
    system.work[0] = 0;
    // A first frame without decide: a gate decided on its first frame
    // never draws its inscription.
    for (const auto& a : ArgsOf(Frame(), "DrawTextFormat")) texts += a + "\n";
    PlaySteps(600, false, &texts);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dungeon.facing, facing);
    EXPECT_EQ(events.eventState[row.event], EventArmed);
    return Here();
  }

  void CheckMoves(std::span<const MoveRow> rows, int facing = FacingUp) {
    for (const MoveRow& row : rows) {
      SCOPED_TRACE("move " + std::to_string(row.event));
      const Cell at = {row.x, row.y};
      EXPECT_EQ(events.eventLocation[row.event], CodeOf(row.event, row.x, row.y));
      const Cell to = row.toX == kForward ? Step(at, facing, 1) : Cell(row.toX, row.toY);
      std::string texts;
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
      ASSERT_NE(StartAt(row.event), nullptr);
      std::string texts;
      PlaySteps(300, false, &texts);
      EXPECT_EQ(ended, 1);
      EXPECT_TRUE(Drew(texts, "中継ポイントを設置しました！"));
      EXPECT_EQ(events.eventState[row.event], EventDone);
      EXPECT_EQ(events.eventState[row.twin], EventArmed);
      // The twin ends on its first frame and stays armed.
      ASSERT_NE(StartAt(row.twin), nullptr);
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

  void CheckJoins(std::span<const JoinRow> rows) {
    for (const JoinRow& row : rows) {
      SCOPED_TRACE("join " + std::to_string(row.event));
      party.joined[row.chara] = 0;
      ASSERT_NE(StartAt(row.event), nullptr);
      std::string texts;
      PlaySteps(8000, true, &texts);
      EXPECT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[row.event], EventDone);
      EXPECT_EQ(party.joined[row.chara], 1);
      EXPECT_TRUE(Drew(texts, row.notice)) << row.notice;
      const CChara& c = party.Chara(row.chara);
      EXPECT_EQ(c.recoveryRate, row.recovery);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(c.resist[i], row.resist[i]) << "resist " << i;
      EXPECT_EQ(c.poisonResist, row.poison);
      EXPECT_EQ(c.paralysisResist, row.paralysis);
      EXPECT_EQ(c.silenceResist, row.silence);
      EXPECT_EQ(c.deathResist, row.death);
      EXPECT_EQ(c.debuffResist, row.debuff);
      EXPECT_EQ(c.maxTp, row.tp);
      EXPECT_EQ(c.tp, row.tp);
    }
  }

  // Plays up to the battle's start: the battle written and every music
  // piece loaded on the way.
  std::string ToBattle(int event, int musicSet) {
    party.musicSet = musicSet;
    battle.active = 0;
    system.transitionMode = TransitionNone;
    std::string loaded;
    if (StartAt(event) == nullptr) return loaded;
    for (int n = 1; n <= 6000 && !battle.active && !ended; ++n) {
      const auto calls = Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      for (const auto& a : ArgsOf(calls, "LoadSoundFile")) loaded += a + "\n";
    }
    EXPECT_EQ(battle.active, 1);
    return loaded;
  }

  void CheckFights(std::span<const FightRow> rows) {
    for (const FightRow& row : rows) {
      SCOPED_TRACE("fight " + std::to_string(row.event));
      for (int set : {0, 1}) {
        battle.battleId = -1;
        const std::string loaded = ToBattle(row.event, set);
        EXPECT_EQ(battle.battleId, row.battleId) << "music set " << set;
        const std::string piece = set == 0 ? row.firstSet : row.secondSet;
        EXPECT_NE(loaded.find(piece), std::string::npos) << "music set " << set << ": " << loaded;
        if (set != 0) {
          EXPECT_EQ(loaded.find("bgm3/"), std::string::npos) << loaded;
        }
      }
      battle.active = 0;
      system.transitionMode = TransitionNone;
    }
  }
};

}  // namespace post_game_figures
