// Floor 21's own templates: the crest gates, the crest guardians and the
// circle Vardessa set.
#include <gtest/gtest.h>

#include <utility>

#include "../upper_floors/upper_floors_fixture.h"
#include "events/templates_post_game.h"
#include "party/cast.h"

namespace {

using Cell = std::pair<int, int>;

class Floor21Test : public UpperFloorTest {
 protected:
  Cell Here() const { return {dungeon.x, dungeon.y}; }
};

// Both guardian states play the same steps, so only the landing cell tells a pass from a refusal:
// facing up from (x, y), the party ends on (x, y - 1) once the guardian is done, and is set back
// on (x, y + 1) while it is only armed.
TEST_F(Floor21Test, ACrestGateCarriesOnOnlyOnceItsGuardianIsDone) {
  const struct {
    int gate, guardian;
  } cases[] = {{2130, 2111}, {2131, 2406}, {2132, 2505}, {2133, 2209}};
  for (const auto& c : cases) {
    for (int state : {EventArmed, EventDone}) {
      SCOPED_TRACE(c.gate);
      events.eventState[c.guardian] = state;
      StartAt(c.gate);
      dungeon.facing = FacingUp;
      const Cell from = Here();
      // A marker the gate must leave as it found it; it is compared again after the steps have
      // played.
      system.work[0] = 8;
      EXPECT_EQ(PlaySteps(300), "0 10 20 30 ");
      EXPECT_EQ(Here(), state == EventDone ? Cell(from.first, from.second - 1) : Cell(from.first, from.second + 1));
      EXPECT_EQ(system.work[0], 8);
      EXPECT_EQ(events.eventState[c.gate], EventArmed);
    }
  }
}

TEST_F(Floor21Test, EachCrestGuardianFightsItsBattleAndEndsWithTheTpCheck) {
  for (int n : script::kCrestGuardians) {
    SCOPED_TRACE(n);
    StartAt(n);
    EXPECT_EQ(Script().lastImage, 2);
    EXPECT_EQ(PlaySteps(2000, true), "0 10 20 30 70 80 90 100 ");
    // Battle numbers run parallel to event numbers: 2126 fights battle 80 and 2127 would fight 81,
    // so renumbering one side means renumbering the other.
    EXPECT_EQ(lastBattle, 80 + (n - 2126));
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
  }
}

TEST_F(Floor21Test, ACrestGuardianHandsOverOnThe56thFrameAfterTheConfirm) {
  StartAt(2126);
  while (Script().step != 30) Frame({ButtonDecide});
  Frame();
  Frame();
  Frame();
  // Three idle frames and this decide make the 4 on the counter, which runs on into step 70
  // instead of starting over. The 56 frames counted below bring it to 60 in all.
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 70);
  EXPECT_EQ(Script().frameCounter, 4);
  int n = 0;
  // The cap of 100 makes a battle that never starts fail the count below instead of hanging the
  // test.
  while (!battle.active && n < 100) {
    Frame();
    ++n;
  }
  EXPECT_EQ(n, 56);
  EXPECT_EQ(battle.battleId, 80);
}

TEST_F(Floor21Test, VardessasCircleWaitsForHerAndHerFourRods) {
  const struct {
    int joined, rods;
    const char* steps;
    Cell at;
  } cases[] = {
      {0, 4, "0 300 310 ", {24, 14}},
      {1, 3, "0 100 110 ", {24, 14}},
      {1, 4, "0 10 20 30 ", {24, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    party.joined[cast::kVardessa] = c.joined;
    // The first c.rods rods are done and the rest armed, so 3 leaves just the last one open. The
    // first case has all four done and is still refused, by steps of its own, because Vardessa has
    // not joined.
    for (int i = 0; i < 4; ++i) events.eventState[script::kRodEvents[i]] = i < c.rods ? EventDone : EventArmed;
    StartAt(2106);
    EXPECT_EQ(Script().lastImage, 5);
    EXPECT_EQ(PlaySteps(300), c.steps);
    EXPECT_EQ(Here(), c.at);
    EXPECT_EQ(events.eventState[2106], EventArmed);
  }
}

TEST_F(Floor21Test, TheStoryCircleOpensItsOwnEventsAndTheMeeting) {
  // Switched off first, so that finding them armed at the end shows that playing the circle did
  // it.
  for (int n : {2106, 2107, 2108}) events.eventState[n] = EventOff;
  StartAt(2105);
  EXPECT_EQ(PlaySteps(300), "0 100 110 120 130 140 150 160 170 180 190 200 210 ");
  EXPECT_EQ(events.eventState[2105], EventDone);
  for (int n : {2106, 2107, 2108}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
}

TEST_F(Floor21Test, VardessaJoinsAfter120FramesOfHerNoticeAndArmsTheRods) {
  party.joined[cast::kVardessa] = 0;
  for (int rod : script::kRodEvents) events.eventState[rod] = EventOff;
  StartAt(2108);
  // Up to step 310, decide goes in only on frames where the counter stands at 4. After that it is
  // pressed on every frame: 119 presses must not end the event, and the 120th must.
  while (Script().step != 310) Frame(Script().frameCounter == 4 ? std::initializer_list<int>{ButtonDecide}
                                                                  : std::initializer_list<int>{});
  for (int i = 1; i < 120; ++i) Frame({ButtonDecide});
  EXPECT_EQ(ended, 0);
  Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(party.joined[cast::kVardessa], 1);
  EXPECT_EQ(party.Chara(cast::kVardessa).resist[2], 238);
  EXPECT_EQ(party.Chara(cast::kVardessa).maxTp, 9);
  EXPECT_EQ(events.eventState[2108], EventDone);
  for (int rod : script::kRodEvents) EXPECT_EQ(events.eventState[rod], EventArmed) << rod;
}

TEST_F(Floor21Test, GastovaFightsBattle75AndJoinsWithHerPresets) {
  party.joined[cast::kGastova] = 0;
  StartAt(2125);
  std::string steps = PlaySteps(4000, true);
  // The notice waits 120 frames for its decide.
  EXPECT_EQ(steps.substr(steps.size() - 8), "290 300 ");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(lastBattle, 75);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(party.joined[cast::kGastova], 1);
  EXPECT_EQ(party.Chara(cast::kGastova).resist[0], 282);
  EXPECT_EQ(party.Chara(cast::kGastova).debuffResist, 30);
  EXPECT_EQ(party.Chara(cast::kGastova).tp, 6);
  EXPECT_EQ(events.eventState[2125], EventDone);
}

}  // namespace
