// Floors 18 to 20 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the story as
// floor 17 leaves it, enters at floor 17's restart point, climbs its stairs
// and plays floors 18 to 20 to the ending, the save at the record house and
// the gate back to floor 20, keeping the buttons of each frame; the program
// is then started with that input, the same seed and a copy of the same
// slot, and the frames it dumps must be the test run's to the byte.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "story.h"
#include "town/town.h"

namespace floors18_20_replay_test {

using namespace floors18_20_story;

constexpr std::uint32_t kSeed = 7;
constexpr int kFloor17Restart = 15;  // the gate's id of floor 17's restart point

TEST(Floors18To20Replay, TheProgramReplaysFloors18To20FrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  floor_replay::WriteStartSlot(Floor18AsTheStoryLeavesIt);
  floor_replay::StartAsTheProgram(kSeed);
  struct Record {
    std::string script;
    int frames = 0;
    std::vector<std::pair<int, std::string>> dumps;
    std::string InputScript() const { return script; }
    int FrameCount() const { return frames; }
    const std::vector<std::pair<int, std::string>>& Dumps() const { return dumps; }
  } record;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, walk::HopsOf(kHops));
    w.prefix = "replay_";
    CTown& town = *s.town;
    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    w.Frames(10);
    for (int i = 0; i < 20 && town.gateList[town.gateCursor] != kFloor17Restart; ++i) {
      w.Tap(kPadDown);
    }
    ASSERT_EQ(town.gateList[town.gateCursor], kFloor17Restart);
    w.Tap(kPadButton1);
    w.Settle();
    ASSERT_EQ(s.dungeon->floor, 17);
    w.Climb(25, 5, "floor17_event1773_stairs.png");
    ASSERT_EQ(s.dungeon->floor, 18);
    ASSERT_EQ(s.dungeon->GetX(), 25);
    ASSERT_EQ(s.dungeon->GetY(), 6);
    PlayFloors18To20(s, w);
    record = {w.InputScript(), w.FrameCount(), w.Dumps()};
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  floor_replay::ExpectProgramReplays(record, "replay_floors18_20", kSeed, "save_start");
  floor_replay::ExpectSlotStates("program/save/save1", {1800, 1816, 1900, 1903, 1904, 1905, 1906, 2000, 2010},
                                 {2019, 2038, 2042, 2043, 2044, 2045, 2050, 2100, 2101, 2102, 2103, 2104});
}

}  // namespace floors18_20_replay_test
