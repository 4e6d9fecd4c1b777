// A facility's screen draws, from its first frame on, only pictures decoded
// while the cover closed over the main menu: on one core the cover's spare
// time decodes them (and reads its music), and the facility's first frame
// loads nothing.
#include <gtest/gtest.h>

#include "../shell/headless_run.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/work_ahead.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

class FacilityAheadTest : public ::testing::TestWithParam<int> {
 protected:
  // As on one core: what is decoded ahead waits for spare time. Nothing an
  // earlier test decoded is at hand: the cover's spare time must decode
  // every picture the first frame draws.
  FacilityAheadTest() {
    kit::test::StartCold();
    kit::detail::KeepForSpareTime(true);
  }
  ~FacilityAheadTest() override { kit::detail::KeepForSpareTime(false); }
};

TEST_P(FacilityAheadTest, TheFirstFrameDrawsOnlyPicturesDecodedUnderTheCover) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  const int facility = GetParam();
  GameFolderRun run;
  WithScenes(1, [&](const Scenes& s) {
    CTown& town = *s.town;
    CParty& party = *s.party;
    s.system->gameMode = GameModePlay;
    for (int k : {1, 2, 3, 5, 9}) {
      party.joined[k] = 1;
      party.chara[k]->Recalculate(0);
    }
    const int formation[kPartySlots] = {0, 1, 5, 9, 3, 2, kEmptySlot, kEmptySlot,
                                        kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    std::copy(formation, formation + kPartySlots, party.formation);
    auto frame = [&](int bits) {
      kit::test::SetInput(bits);
      ASSERT_EQ(RunFrame(s), 1);
    };
    for (int i = 0; i < 90 && s.system->transitionMode != TransitionNone; ++i) frame(0);
    frame(0);  // the main menu, decoded as it is drawn
    town.mainCursor = facility - 1;
    frame(kPadButton1);
    kit::test::UseSpareTime(10000.0);  // the cover's frames' spare time, at once
    const long long read = kit::test::AssetFilesRead();
    for (int i = 0; i < 90 && town.facility != facility; ++i) frame(0);
    ASSERT_EQ(town.facility, facility);
    EXPECT_EQ(kit::test::AssetFilesRead(), read);  // its music was read ahead too
    const double before = kit::test::LoadWorkMs();
    town.Draw();
    EXPECT_EQ(kit::test::LoadWorkMs(), before);
    kit::test::SetInput(0);
  });
}

INSTANTIATE_TEST_SUITE_P(EachFacility, FacilityAheadTest,
                         ::testing::Values(FacilityLevelUp, FacilityTraining, FacilityParty, FacilityGate,
                                           FacilityRecord));

}  // namespace
