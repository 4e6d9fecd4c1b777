// The figures of a block's events as the scripts give them when they run:
// each event started on its own cell, played with decide on every second
// frame (stairs taken, chests opened, questions answered yes) and its
// battles won at once; what the party, the dungeon and the battle hold
// afterwards, and the lines it drew where, is compared with a row typed in
// the test, the event's number in every failure. A block's test file holds
// the rows, one an event (one a fight, one a screen of lines), and hands
// them to the checks below; the post-game floors add their own moves on top
// (post_game_figures.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cell_script_fixture.h"
#include "dungeon/event_list.h"
#include "party/party.h"

namespace figure_table {

// What an event needs in place before it runs the branch a row holds (a
// scene done elsewhere, a battle count reached); null: nothing.
using Prepare = void (*)(CEventList&, CParty&);

// A Prepare that writes event states: index, value, index, value...
template <int Index, int Value, int... More>
void SetStates(CEventList& events, CParty& party) {
  events.eventState[Index] = Value;
  if constexpr (sizeof...(More) > 0) SetStates<More...>(events, party);
}

// Where the party stands after a stair, a tile or a gate: `facing` -1 when
// the script leaves the facing as the party came; `looked` whether the
// dungeon has looked the landing up (0: its event starts at once), -1 for
// the tiles and gates, which leave it as the trigger set it.
struct LandingRow {
  int event = 0;
  int floor = 0, x = 0, y = 0;
  int facing = FacingDown;
  int looked = -1;
  Prepare prepare = nullptr;
};

// A chest: `item` (-1: skill points) or `points`, and its notice; a notice
// left null is the item's name in 「」 followed by 獲得！. `x`, `y`: the cell
// it is placed on on its own floor, -1 where the row does not hold it.
struct ChestRow {
  int event = 0;
  int x = -1, y = -1;
  int item = -1;
  int points = 0;
  const char* notice = nullptr;
};

// A join: the character, its preset values (`recovery` -1: the scene
// presets nothing but the TP when `tp` is above 0, the character's own file
// stands for the rest) and the notice.
struct JoinRow {
  int event = 0;
  int chara = 0;
  int recovery = -1;
  int resist[6] = {};
  int poison = 0, paralysis = 0, silence = 0, death = 0, debuff = 0;
  int tp = 0;
  const char* notice = "";
  Prepare prepare = nullptr;
};

// One fight of an event, counted from 1 in the order the script arms them:
// its battle and the piece loaded for it under music set 0 and under any
// other set, which loads nothing of the first set's folder (kFirstSetFolder)
// on the way.
struct FightRow {
  int event = 0;
  int fight = 1;
  int battleId = 0;
  const char* firstSet = "";
  const char* secondSet = "";
  Prepare prepare = nullptr;
  // Frames from the won battle to the one on which the script leaves the
  // step it resumed at: the return from the battle's pause.
  int wait = 40;
};

// How a run presses: decide on every second frame, none on the first
// `quiet` frames (for a line the first press would skip), and cancel in
// place of decide while the script is on step `cancelAt` (a choice left).
struct Presses {
  int quiet = 0;
  int cancelAt = -1;
};

// Lines a script draws as they stand: an inscription, a question, a
// choice's label, a seal's or a refusal's lines, from (x, y) down, `pitch`
// pixels apart, "\n" between them, in the run that `prepare` sets up (one
// run an event, prepare and presses); anywhere on the screen when `x` is -1.
// The run holds its first press back a frame, so that a box shown until
// decide is drawn.
struct QuoteRow {
  int event = 0;
  int x = -1, y = -1;
  const char* text = "";
  Prepare prepare = nullptr;
  int pitch = 17;
  Presses presses = {.quiet = 1};
};

// What pressing a switch does to each event its row names.
enum class Press {
  Arms,     // off (0) to armed (1): a tile, a crystal's other form, a colour set ON
  Lifts,    // armed (1) to done (2): a trap warp disarmed, a block taken away
  Toggles,  // off (0) to on (1), and back to 0 on the next press
};

// A switch pressed on its cell, its offer taken: the events it writes (a 0
// ends them), how, and the state it leaves itself in: done for a switch used
// once, armed for one pressed again and again, off for a crystal's form that
// hands over to its partner. Nothing else may change.
struct SwitchRow {
  int event = 0;
  int targets[3] = {};
  Press press = Press::Arms;
  int self = EventDone;
};

inline constexpr const char* kFirstSetFolder = "bgm3/";

// One battle a run handed over to.
struct Fight {
  int battleId = 0;
  std::string piece;                // the piece loaded last before it
  std::vector<std::string> loaded;  // every piece loaded in the run before it
  int wait = 0;                     // frames from its win to the script's next step
};

// What one run of an event did.
struct EventRun {
  bool ended = false;
  std::vector<Fight> fights;
  std::vector<std::string> texts;  // every text drawn, as "x,y,text"
};

// The cell code of an event placed on (x, y) of its own floor.
inline int CodeOf(int event, int x, int y) { return event / 100 * 10000 + x * 100 + y; }

// Whether `text` was drawn anywhere among `texts` ("x,y,text" each).
inline bool Drew(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts) {
    const size_t second = t.find(',', t.find(',') + 1);
    if (second != std::string::npos && t.compare(second + 1, std::string::npos, text) == 0) return true;
  }
  return false;
}

// The texts drawn at (x, y), each once, in the order first drawn.
inline std::vector<std::string> TextsAt(const EventRun& run, int x, int y) {
  const std::string at = std::to_string(x) + "," + std::to_string(y) + ",";
  std::vector<std::string> texts;
  for (const std::string& t : run.texts) {
    if (t.rfind(at, 0) != 0) continue;
    const std::string text = t.substr(at.size());
    if (texts.empty() || texts.back() != text) texts.push_back(text);
  }
  return texts;
}

class FigureTest : public CellScriptTest {
 protected:
  // Starts `eventNo` on its cell under music set `musicSet` and plays it to
  // its end, at most `limit` frames, pressing as `presses` says.
  EventRun PlayEvent(int eventNo, int musicSet, Prepare prepare, int limit = 40000, Presses presses = {}) {
    EventRun run;
    party.musicSet = musicSet;
    if (prepare != nullptr) prepare(events, party);
    if (StartOnCell(eventNo) == nullptr) {
      ADD_FAILURE() << "event " << eventNo << " did not start on its cell";
      return run;
    }
    dungeon.facing = FacingLeft;  // a facing no stair leaves, so that a kept one shows
    std::vector<std::string> loaded;
    int resumedAt = -1;  // the step the script resumed at after the last won battle, until it leaves it
    for (int n = 1; n <= limit && !ended; ++n) {
      const bool press = n > presses.quiet && (n - presses.quiet) % 2 == 1;
      const int button = Script().step == presses.cancelAt ? ButtonCancel : ButtonDecide;
      const auto calls = Frame(press ? std::initializer_list<int>{button} : std::initializer_list<int>{});
      for (const TraceCall& c : calls) {
        if (c.op == "LoadSoundFile") loaded.push_back(Unquoted(c.args.substr(0, c.args.find(','))));
        if (c.op == "DrawTextFormat") run.texts.push_back(TextOfCall(c.args));
      }
      if (resumedAt >= 0) {
        // This frame ran on that step, the one that moves on included.
        ++run.fights.back().wait;
        if (ended || !events.running || Script().step != resumedAt || battle.active) resumedAt = -1;
      }
      if (battle.active) {
        run.fights.push_back({battle.battleId, loaded.empty() ? std::string() : loaded.back(), loaded});
        WinBattle();
        resumedAt = Script().step;
      }
    }
    run.ended = ended == 1;
    // A script that is still running is given up, as the next event starts afresh.
    events.currentEvent.reset();
    events.running = 0;
    battle.active = 0;
    system.transitionMode = TransitionNone;
    return run;
  }

  void CheckLandings(std::span<const LandingRow> rows) {
    for (const LandingRow& r : rows) {
      SCOPED_TRACE(::testing::Message() << "event " << r.event);
      CheckLanding(r);
    }
  }

  // Plays the row's event and holds where it leaves the party; the run.
  EventRun CheckLanding(const LandingRow& r, int limit = 40000) {
    EventRun run = PlayEvent(r.event, 0, r.prepare, limit);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(dungeon.floor, r.floor);
    EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(r.x, r.y));
    EXPECT_EQ(dungeon.facing, r.facing < 0 ? FacingLeft : r.facing);
    EXPECT_EQ(dungeon.cellChecked, r.looked < 0 ? 1 : r.looked);
    return run;
  }

  void CheckChests(std::span<const ChestRow> rows) {
    for (const ChestRow& r : rows) {
      SCOPED_TRACE(::testing::Message() << "event " << r.event);
      const int pointsBefore = party.skillPts;
      const std::vector<int> owned(std::begin(party.itemOwned), std::end(party.itemOwned));
      for (int& seen : party.itemSeen) seen = 0;
      const EventRun run = PlayEvent(r.event, 0, nullptr);
      EXPECT_TRUE(run.ended);
      EXPECT_EQ(events.eventState[r.event], EventDone);
      EXPECT_EQ(party.skillPts - pointsBefore, r.item < 0 ? r.points : 0);
      // The items gained and the items marked found, each by number.
      std::vector<int> gained, seen;
      for (int k = 0; k < kItemCount; ++k) {
        for (int i = 0; i < party.itemOwned[k] - owned[k]; ++i) gained.push_back(k);
        if (party.itemSeen[k] != 0) seen.push_back(k);
      }
      const std::vector<int> expected = r.item < 0 ? std::vector<int>{} : std::vector<int>{r.item};
      EXPECT_EQ(gained, expected);
      EXPECT_EQ(seen, expected);
      const std::string notice =
          r.notice != nullptr ? r.notice : std::string("「") + equip.name[r.item] + "」獲得！";
      EXPECT_EQ(TextsAt(run, 182, 162), std::vector<std::string>{notice});
      if (r.x >= 0) {
        EXPECT_EQ(events.eventLocation[r.event], CodeOf(r.event, r.x, r.y));
      }
    }
  }

  void CheckJoins(std::span<const JoinRow> rows) {
    for (const JoinRow& r : rows) {
      SCOPED_TRACE(::testing::Message() << "event " << r.event);
      party.joined[r.chara] = 0;
      CChara& c = *party.chara[r.chara];
      // Values no preset writes, so that a missing one shows.
      c.recoveryRate = 99;
      c.maxTp = c.tp = 99;
      const int joinExp = party.JoinExp();
      const EventRun run = PlayEvent(r.event, 0, r.prepare);
      EXPECT_TRUE(run.ended);
      EXPECT_EQ(events.eventState[r.event], EventDone);
      EXPECT_EQ(party.joined[r.chara], 1);
      EXPECT_EQ(c.exp, joinExp);
      const std::vector<std::string> notices = TextsAt(run, 188, 182);
      EXPECT_NE(std::find(notices.begin(), notices.end(), r.notice), notices.end()) << ::testing::PrintToString(notices);
      if (r.tp > 0 || r.recovery >= 0) {
        EXPECT_EQ(c.maxTp, r.tp);
        EXPECT_EQ(c.tp, r.tp);
      }
      if (r.recovery < 0) continue;
      EXPECT_EQ(c.recoveryRate, r.recovery);
      EXPECT_EQ(std::vector<int>(std::begin(c.resist), std::end(c.resist)),
                std::vector<int>(std::begin(r.resist), std::end(r.resist)));
      EXPECT_EQ(c.poisonResist, r.poison);
      EXPECT_EQ(c.paralysisResist, r.paralysis);
      EXPECT_EQ(c.silenceResist, r.silence);
      EXPECT_EQ(c.deathResist, r.death);
      EXPECT_EQ(c.debuffResist, r.debuff);
    }
  }

  // Plays the row's event and holds each of its lines at its own place;
  // rows in a row of the same event, prepare and presses share one run.
  void CheckQuotes(std::span<const QuoteRow> rows) {
    const QuoteRow* last = nullptr;
    EventRun run;
    for (const QuoteRow& r : rows) {
      SCOPED_TRACE(::testing::Message() << "event " << r.event);
      if (last == nullptr || r.event != last->event || r.prepare != last->prepare ||
          r.presses.quiet != last->presses.quiet || r.presses.cancelAt != last->presses.cancelAt) {
        run = PlayEvent(r.event, 0, r.prepare, 40000, r.presses);
        EXPECT_TRUE(run.ended);
      }
      last = &r;
      const std::string text = r.text;
      int y = r.y;
      for (size_t from = 0; from <= text.size(); y += r.pitch) {
        const size_t end = std::min(text.find('\n', from), text.size());
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        if (r.x < 0) {
          EXPECT_TRUE(Drew(run.texts, line)) << "\"" << line << "\" drawn nowhere";
          continue;
        }
        const std::vector<std::string> drawn = TextsAt(run, r.x, y);
        std::string there;
        for (const std::string& d : drawn) there += " \"" + d + "\"";
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end())
            << "\"" << line << "\" at (" << r.x << ", " << y << "); drawn there:" << there;
      }
    }
  }

  // Plays each row's switch from its cell and holds every event state that
  // changed against the row: its targets from their state before to the
  // one after (a toggle pressed twice, on and off again) and its own. Every
  // row's targets are set to their state before first, so that a switch
  // writing another row's target shows.
  void CheckSwitches(std::span<const SwitchRow> rows) {
    const auto before = [](const SwitchRow& r) { return r.press == Press::Lifts ? EventArmed : EventOff; };
    for (const SwitchRow& r : rows) {
      SCOPED_TRACE(::testing::Message() << "switch " << r.event);
      for (const SwitchRow& other : rows) {
        for (int t : other.targets) {
          if (t != 0) events.eventState[t] = before(other);
        }
      }
      const int after = r.press == Press::Lifts ? EventDone : EventArmed;
      for (int press = 1; press <= (r.press == Press::Toggles ? 2 : 1); ++press) {
        SCOPED_TRACE(::testing::Message() << "press " << press);
        events.eventState[r.event] = EventArmed;
        const std::vector<int> was(std::begin(events.eventState), std::end(events.eventState));
        EXPECT_TRUE(PlayEvent(r.event, 0, nullptr, 2000).ended);
        // (event, state) of each change, in rising order.
        std::vector<std::pair<int, int>> changed, expected;
        for (int n = 0; n < kEventCount; ++n) {
          if (events.eventState[n] != was[n]) changed.emplace_back(n, events.eventState[n]);
        }
        for (int t : r.targets) {
          if (t != 0) expected.emplace_back(t, press == 1 ? after : before(r));
        }
        if (r.self != EventArmed) expected.emplace_back(r.event, r.self);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changed, expected);
      }
    }
  }

  // Each event of the rows is run once under each music set; each row is
  // held against the fight of its number.
  void CheckFights(std::span<const FightRow> rows) {
    int lastEvent = -1;
    Prepare lastPrepare = nullptr;
    EventRun runs[2];
    for (const FightRow& r : rows) {
      if (r.event != lastEvent || r.prepare != lastPrepare) {
        lastEvent = r.event;
        lastPrepare = r.prepare;
        for (int set : {0, 1}) {
          SCOPED_TRACE(::testing::Message() << "event " << r.event << " under music set " << set);
          runs[set] = PlayEvent(r.event, set, r.prepare);
          EXPECT_TRUE(runs[set].ended);
          EXPECT_EQ(runs[set].fights.size(), static_cast<size_t>(FightsOf(rows, r)));
        }
      }
      SCOPED_TRACE(::testing::Message() << "event " << r.event << " fight " << r.fight);
      for (int set : {0, 1}) {
        const auto& fights = runs[set].fights;
        ASSERT_LE(static_cast<size_t>(r.fight), fights.size()) << "music set " << set;
        const Fight& fight = fights[r.fight - 1];
        EXPECT_EQ(fight.battleId, r.battleId) << "music set " << set;
        EXPECT_EQ(fight.piece, set == 0 ? r.firstSet : r.secondSet) << "music set " << set;
        EXPECT_EQ(fight.wait, r.wait) << "music set " << set;
        if (set != 0) {
          for (const std::string& piece : fight.loaded) {
            EXPECT_NE(piece.rfind(kFirstSetFolder, 0), 0u) << piece;
          }
        }
      }
    }
  }

 private:
  // The rows of the same run as `row`.
  static int FightsOf(std::span<const FightRow> rows, const FightRow& row) {
    int n = 0;
    for (const FightRow& r : rows) n += r.event == row.event && r.prepare == row.prepare;
    return n;
  }
  static std::string Unquoted(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
  }

 protected:
  // "x,y,colour,\"text\"" as "x,y,text".
  static std::string TextOfCall(const std::string& args) {
    const size_t quote = args.find('"');
    if (quote == std::string::npos) return args;
    const size_t second = args.find(',', args.find(',') + 1);
    return args.substr(0, second + 1) + Unquoted(args.substr(quote));
  }
};

}  // namespace figure_table
