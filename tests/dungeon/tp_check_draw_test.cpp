// The TP check's notice as the dungeon and the camp menu draw it: the same
// slide and balloon, with the dungeon's own name box and farewells for all.
#include <string>
#include <vector>

#include "dungeon_fixture.h"

namespace {

// The dungeon and the camp menu draw from the same party and system, so their traces can be
// compared directly. Each picture has its own handle, and slot 5 holds character 7, whose stand is
// 607: a slot mistaken for a character number would show.
class TpCheckDrawTest : public DungeonTest {
 protected:
  TpCheckDrawTest() {
    menu.SetParty(&party)->SetSystem(&system);
    system.balloon = 501;
    system.llChoices = 502;
    system.lllChoices = 503;
    party.chara[0]->stand = 600;
    party.chara[7]->stand = 607;
    party.formation[5] = 7;
  }
  // Both layers of the camp menu's check, with nothing between them.
  void DrawMenuTpCheck() {
    menu.DrawTpCheckStand();
    menu.DrawTpCheckNotice();
  }
  // Only the calls made inside `draw` are kept, so each trace starts empty.
  template <typename F>
  static std::vector<TraceCall> Record(F draw) {
    kit::test::StartRecording();
    draw();
    return ParseTrace(kit::test::StopRecording());
  }
};

// At frame 8 the stand has reached x = 10 * 8 - 80 = 0. Each blend is set back to 0,0 before the
// next.
TEST_F(TpCheckDrawTest, TheDungeonsNoticeHasItsOwnNameBoxAndEveryonesFarewell) {
  dungeon.tpCheckSlot = 5;
  dungeon.tpCheckStage = 1;
  dungeon.tpCheckFrame = 8;
  const auto calls = Record([&] { dungeon.DrawTpCheck(); });
  EXPECT_EQ(ArgsOf(calls, "DrawImage"),
            (std::vector<std::string>{"0,30,607,1", "168,200,501,1", "220,150,502,1", "244,172,503,1"}));
  EXPECT_EQ(ArgsOf(calls, "SetBlend"), (std::vector<std::string>{"1,280", "0,0", "1,200", "0,0"}));
  EXPECT_EQ(CountOp(calls, "DrawTextFormat"), 4);  // two notices, her two lines
}

// The second box uses 502 again where the dungeon has 503, and only the two notices are written,
// without farewell lines.
TEST_F(TpCheckDrawTest, TheCampMenusNoticeRepeatsItsBoxAndLeavesTheLaterOnesSilent) {
  menu.tpCheckSlot = 5;
  menu.tpCheckStage = 1;
  menu.tpCheckFrame = 8;
  const auto calls = Record([&] { DrawMenuTpCheck(); });
  EXPECT_EQ(ArgsOf(calls, "DrawImage"),
            (std::vector<std::string>{"0,30,607,1", "168,200,501,1", "220,150,502,1", "244,172,502,1"}));
  EXPECT_EQ(ArgsOf(calls, "SetBlend"), (std::vector<std::string>{"1,280", "0,0", "1,200", "0,0"}));
  EXPECT_EQ(CountOp(calls, "DrawTextFormat"), 2);
}

// The full list of images is compared, so a balloon or box would fail it. Frame 3 puts the stand
// at x = -50, frame 8 at 0.
TEST_F(TpCheckDrawTest, BothSlideTheNoticeOutWithoutTheBalloon) {
  for (int f : {3, 8}) {
    dungeon.tpCheckSlot = menu.tpCheckSlot = 5;
    dungeon.tpCheckStage = menu.tpCheckStage = 2;
    dungeon.tpCheckFrame = menu.tpCheckFrame = f;
    const std::vector<std::string> slide = {std::to_string(10 * f - 80) + ",30,607,1"};
    EXPECT_EQ(ArgsOf(Record([&] { dungeon.DrawTpCheck(); }), "DrawImage"), slide);
    EXPECT_EQ(ArgsOf(Record([&] { DrawMenuTpCheck(); }), "DrawImage"), slide);
  }
}

// Stage 3 shows character 0's stand, 600, whoever is in the formation; the balloon comes without
// choice boxes, and both texts are the character's lines.
TEST_F(TpCheckDrawTest, AnEmptyFrontShowsCharacterZerosTwoLinesInBoth) {
  dungeon.tpCheckStage = menu.tpCheckStage = 3;
  dungeon.tpCheckFrame = menu.tpCheckFrame = 8;
  for (const auto& calls : {Record([&] { dungeon.DrawTpCheck(); }), Record([&] { DrawMenuTpCheck(); })}) {
    EXPECT_EQ(ArgsOf(calls, "DrawImage"), (std::vector<std::string>{"0,30,600,1", "168,200,501,1"}));
    EXPECT_EQ(CountOp(calls, "DrawTextFormat"), 2);
  }
}

}  // namespace
