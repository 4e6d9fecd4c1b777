// The record house's screens in the running program: the greeting, the save
// list, the music choice and the sale list, dumped into the build's dumps/
// folder, each with every text of the frame readable.
#include <gtest/gtest.h>

#include "../shell/headless_run.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace record_house_dumps_test {

TEST(RecordHouseDumps, GreetingSaveListMusicAndSale) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::WatchTexts(true);

  WithScenes(1, [&](const Scenes& s) {
    CTown& town = *s.town;
    s.system->gameMode = GameModePlay;
    // A few items seen and owned, so that the sale list has names and counts.
    for (int item = 0; item < 12; ++item) {
      s.party->itemSeen[item] = 1;
      s.party->itemOwned[item] = item % 3 + 1;
    }
    const FrameRunner frames{s};
    auto push = [&](int bits) {
      frames(1, bits);
      frames(1, 0);
    };
    auto settle = [&] {
      for (int i = 0; i < 90 && s.system->transitionMode != TransitionNone; ++i) frames(1, 0);
    };
    settle();
    town.mainCursor = 4;
    push(kPadButton1);
    settle();
    frames(2, 0);
    ASSERT_EQ(town.facility, FacilityRecord);
    DumpScreen("record_main.png");

    push(kPadButton1);  // the save list
    frames(2, 0);
    DumpScreen("record_save_list.png", "ＤＡＴＡ1");
    push(kPadButton2);

    push(kPadDown);
    push(kPadDown);
    push(kPadButton1);  // the music choice
    frames(2, 0);
    DumpScreen("record_music.png", "ＢＧＭ選択");
    push(kPadButton2);

    push(kPadDown);
    push(kPadButton1);  // the sale list
    frames(2, 0);
    DumpScreen("record_sale.png", "活力の指輪");
    push(kPadButton2);
  });
  kit::test::ClearInput();
}

}  // namespace record_house_dumps_test
