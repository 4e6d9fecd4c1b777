#include "boss_rushes.h"

#include <gtest/gtest.h>

#include "../floor_replay.h"
#include "dungeon/event_states.h"
#include "finds_and_barriers.h"
#include "party/party.h"

namespace whole_game_test {

namespace {

constexpr int kFirstRush = 2037;
constexpr int kSecondRush = 2040;
constexpr int kMask = 99;
// Both rushes start on the same cell: the first while it is armed, the
// second once the first has armed it.
constexpr int kRushX = 24, kRushY = 17;

}  // namespace

// The final battle closes the first rush, and no rest comes between its
// fights: the party goes in as it fights the ending, Calvessa leading.
void PlayTheBossRushes(const Scenes& s, walk::Walk& w) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  EnterFloorTwentyAsTheFinalParty(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(w.ArmedAt(kRushX, kRushY), kFirstRush) << "event " << kFirstRush << " not armed on " << kRushX << "," << kRushY;
  const int owned = party.itemOwned[kMask];
  w.Play(kRushX, kRushY, "floor20_event2037_rush.png");
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(events.eventState[kFirstRush], EventDone);
  ASSERT_EQ(w.ArmedAt(kRushX, kRushY), kSecondRush) << "event " << kSecondRush << " not armed on " << kRushX << "," << kRushY;
  EXPECT_EQ(party.itemSeen[kMask], 1);
  EXPECT_EQ(party.itemOwned[kMask], owned + 1);
  // Off the cell and back: the second rush takes it.
  w.Play(kRushX, kRushY, "floor20_event2040_rush.png");
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(events.eventState[kSecondRush], EventDone);
  EXPECT_EQ(party.itemOwned[kMask], owned + 2);
  floor_replay::HomeAndSave(s, w, 1);
}

}  // namespace whole_game_test
