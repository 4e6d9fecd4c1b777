// The running game through floors 18 to 20, by the buttons alone: from
// floor 18's landing as floor 17's stairs leave the party, its arrival, the
// relay point and Wembric's battle and join; floor 19's arrival and the four
// seal guardians; floor 20's arrival, the sealed circles in order, the relay
// point, and the final event through battle 46 and the ending into the
// town. The slot is saved at the record house and holds the story's end;
// the gate then leads back to floor 20. Random battles are fought where
// they come and the scripted ones are won by the party with decide.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "events/post_game_battles.h"
#include "story.h"
#include "town/town.h"

namespace floors18_20_play_test {

using namespace floors18_20_story;

constexpr std::uint32_t kSeed = 7;
constexpr int kFloor20Restart = 17;  // the gate's id of floor 20's restart point

// The arrival on the cell the party stands on: title card and talk dumped.
void Arrive(const Scenes& s, walk::Walk& w, int floor) {
  CEventList& events = *s.eventList;
  for (int i = 0; i < 120 && !events.running; ++i) w.Frame(0);
  ASSERT_EQ(events.running, 1) << floor;
  w.Frames(90);
  w.Dump("floor" + std::to_string(floor) + "_arrival_card.png");
  w.Frames(100);
  w.Dump("floor" + std::to_string(floor) + "_arrival_talk.png");
  w.Settle();
  EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
  EXPECT_EQ(s.party->deepestFloor, floor);
}

// The final event from its cell to the town: the battle, the guide's flash,
// each ending picture at full strength and the town dumped on the way.
void PlayTheEnding(const Scenes& s, walk::Walk& w) {
  CEventList& events = *s.eventList;
  const int* work = s.system->work;
  ASSERT_EQ(w.Started(), 2019);
  bool battle = false, flash = false;
  int pictures = 0;
  for (int i = 0; i < 400000 && (events.running || s.battle->IsActive() || s.town->IsActive() == 0); ++i) {
    w.Frame(i % 2 ? kPadButton1 : 0);
    if (!battle && s.battle->IsActive()) {
      battle = true;
      EXPECT_EQ(s.battle->battleId, 46);
      w.Frames(40);
      w.Dump("floor20_event2019_battle.png");
    }
    if (!events.running || s.battle->IsActive()) continue;
    const int step = events.currentEvent->step;
    if (!flash && step == 820) {
      flash = true;
      w.Dump("floor20_event2019_flash.png");
    }
    // Full strength on the frame decide is taken there, or the one before.
    if ((step == 1390 + 20 * pictures || step == 1400 + 20 * pictures) && work[9997] == 60) {
      w.Dump("floor20_event2019_picture" + std::to_string(19 + pictures) + ".png");
      ++pictures;
    }
  }
  EXPECT_TRUE(battle);
  EXPECT_TRUE(flash);
  EXPECT_EQ(pictures, 3);
  ASSERT_EQ(s.town->IsActive(), 1);
  w.Settle();
  w.Dump("floor20_town_after_the_ending.png");
}

TEST(Floors18To20Play, FromFloor18sLandingThroughTheEndingToTheTownAndBack) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(kSeed);
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  WithScenes(1, [&](const Scenes& s) {
    CEventList& events = *s.eventList;
    CDungeon& dungeon = *s.dungeon;
    CParty& party = *s.party;
    Floor18AsTheStoryLeavesIt(s);
    OnFloor18sLanding(s);
    walk::Walk w(s, walk::HopsOf(kHops));

    // Floor 18: the arrival, the relay point, Wembric.
    Arrive(s, w, 18);
    if (HasFatalFailure()) return;
    w.Play(24, 43, "floor18_event1802_relay.png", 30);
    EXPECT_EQ(events.eventState[1802], EventDone);
    EXPECT_EQ(events.eventState[1803], EventArmed);
    w.Play(24, 47, "floor18_event1816_wembric.png");
    EXPECT_EQ(events.eventState[1816], EventDone);
    EXPECT_EQ(party.joined[31], 1);
    w.Climb(24, 48, "floor18_event1804_stairs.png");
    ASSERT_EQ(dungeon.floor, 19);

    // Floor 19: the arrival and the four guardians; the last arms floor 20's arrival.
    Arrive(s, w, 19);
    if (HasFatalFailure()) return;
    const struct {
      int eventNo, x, y;
    } kGuardians[] = {{1903, 1, 12}, {1904, 23, 10}, {1905, 26, 10}, {1906, 29, 8}};
    for (const auto& g : kGuardians) {
      EXPECT_EQ(events.eventState[2000], EventOff);
      w.Play(g.x, g.y, "floor19_event" + std::to_string(g.eventNo) + "_guardian.png");
      EXPECT_EQ(events.eventState[g.eventNo], EventDone);
    }
    EXPECT_EQ(events.eventState[2000], EventArmed);
    w.Climb(24, 39, "floor19_event1902_stairs.png");
    ASSERT_EQ(dungeon.floor, 20);

    // Floor 20: the arrival, the circles in order, the relay point, the end.
    Arrive(s, w, 20);
    if (HasFatalFailure()) return;
    EXPECT_EQ(events.eventState[2019], EventArmed);
    const struct {
      int eventNo, y, lands;
    } kCircles[] = {{2002, 34, 33}, {2004, 32, 31}, {2006, 30, 29}, {2008, 28, 27}};
    for (const auto& c : kCircles) {
      w.Play(24, c.y, "floor20_event" + std::to_string(c.eventNo) + "_circle.png", 20);
      EXPECT_EQ(dungeon.GetX(), 24);
      EXPECT_EQ(dungeon.GetY(), c.lands);
    }
    w.Play(24, 10, "floor20_event2010_relay.png", 30);
    EXPECT_EQ(events.eventState[2010], EventDone);
    w.WalkTo(24, 5);
    PlayTheEnding(s, w);
    if (HasFatalFailure()) return;
    EXPECT_EQ(dungeon.floor, 0);

    // Saved at the record house: the slot holds the story's end.
    floor_replay::SaveAtTheRecordHouse(s, w, 1);
    if (HasFatalFailure()) return;
    std::vector<int> armed = {2019, 2038, 2042, 2043, 2044, 2045, 2050, 2100, 2101, 2102, 2103, 2104};
    for (int n = 2020; n <= 2031; ++n) armed.push_back(n);
    std::vector<int> off;
    for (const script::Rematch& r : script::kRematches) (party.joined[r.chara] == 1 ? armed : off).push_back(r.eventNo);
    for (int k = 0; k < kCharaCount; ++k) party.joined[k] = 0;
    party.star[0] = 0;
    party.deepestFloor = 0;
    ASSERT_EQ(party.Load(1), 1);
    EXPECT_EQ(party.star[0], 1);
    EXPECT_EQ(party.star[5], 0);
    EXPECT_EQ(party.deepestFloor, 20);
    for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
    events.LoadStates(1);
    for (int n : {1800, 1816, 1900, 1903, 1904, 1905, 1906, 2000, 2010}) EXPECT_EQ(events.eventState[n], EventDone) << n;
    for (int n : armed) EXPECT_EQ(events.eventState[n], EventArmed) << n;
    for (int n : off) EXPECT_EQ(events.eventState[n], EventOff) << n;

    // Back to floor 20 by the gate.
    walk::EnterAtRestart(s, w, kFloor20Restart);
    if (HasFatalFailure()) return;
    EXPECT_EQ(dungeon.floor, 20);
    w.Frames(30);
    w.Dump("floor20_restart.png");
    frames = w.FrameCount();
  });
  kit::test::ClearInput();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d frames in %.1f s\n", frames, seconds);
}

}  // namespace floors18_20_play_test
