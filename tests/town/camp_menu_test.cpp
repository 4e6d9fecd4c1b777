// The camp menu: recovery at a rest, the TP check, equipment with its
// preview, the status page's spell cursor, refusals, and the way home.
#include <string>

#include "kit/kit.h"
#include "savedata/savedata.h"
#include "town_fixture.h"

namespace {

// Drives the camp menu one frame at a time and checks its state fields, the party it changes and
// the drawing and sound calls it makes. A test puts characters into an emptied formation with
// Place, sets the screen and cursor to start from, sends buttons through Step and reads the drawn
// lines with Texts. What the menu does to the party is read back from the characters and the stock
// themselves. Frame counts matter: stages change after a fixed number of Steps, so one Step more
// or less can land in another stage. The recovery sum is also tested alone, without the fixture.
class CampMenuTest : public TownTest {
 protected:
  // Clears the formation after the base set-up, so a test's party is just whom it places. The menu
  // starts as if opened in the dungeon, with the town inactive; a test of the town's menu sets
  // fromDungeon back to 0.
  void SetUp() override {
    TownTest::SetUp();
    for (int& k : party().formation) k = kEmptySlot;
    menu.SetActive(1);
    menu.fromDungeon = 1;
    town.SetActive(0);
  }
  CChara& Chara(int k) { return party().Chara(k); }
  // Puts character k into a formation slot with these TP.
  CChara& Place(int slot, int k, int tp) {
    party().joined[k] = 1;
    party().formation[slot] = k;
    CChara& c = Chara(k);
    // The maximum is only ever raised, so tp never exceeds maxTp and a character placed with few
    // TP keeps her own maximum.
    c.maxTp = tp > c.maxTp ? tp : c.maxTp;
    c.tp = tp;
    return c;
  }
  // One call is one frame: the buttons go in, Run is called once, and the calls it made come back.
  // An empty list is a frame with nothing pushed, used to let counters run.
  std::vector<TraceCall> Step(std::initializer_list<int> buttons) {
    Press(buttons);
    return Record([&] { menu.Run(); });
  }
  // Calls Draw without Run, so reading the texts does not use up a frame of the menu's logic.
  std::vector<std::string> Texts() { return ArgsOf(Record([&] { menu.Draw(); }), "DrawTextFormat"); }
};

// The gain is max / 100 x rate with the fraction dropped, added to the present value and held at
// max: 55 at 10 gives 5.5 and so 5, while 95 + 15 of 100 stops at 100.
TEST(Recovery, IsFiguredInSinglePrecision) {
  struct Case {
    int max, rate, now, after;
  };
  // 116 / 100 x 25 is 28.999... in doubles and 29 in floats; 2.1 x 30 stays below 63.
  const Case cases[] = {{116, 25, 0, 29}, {210, 30, 0, 62}, {100, 15, 95, 100},
                        {55, 10, 0, 5},   {100, 0, 40, 40}, {1000, 100, 999, 1000}};
  for (const Case& c : cases) {
    EXPECT_EQ(camp::Recovered(c.max, c.rate, c.now), c.after) << c.max << " at " << c.rate;
  }
}

// A member needs more than 2 TP to recover: 5 and 3 go down to 3 and 1, while the one with 2 pays
// nothing and gains nothing. One rate serves both SP and HP, so 25 percent gives 29 of 116 SP and
// lifts 95 HP to the limit of 100.
TEST_F(CampMenuTest, ARestCostsTwoTpAndSparesTheTired) {
  CChara& a = Place(0, 0, 5);
  CChara& b = Place(1, 1, 3);
  CChara& c = Place(2, 2, 2);
  a.maxSp = 116, a.sp = 0, a.recoveryRate = 25;
  b.maxSp = 210, b.sp = 0, b.recoveryRate = 30;
  b.maxHp = 100, b.hp = 95;
  b.recoveryRate = 30;
  c.maxSp = 100, c.sp = 0, c.recoveryRate = 50;
  a.maxHp = 100, a.hp = 95;
  a.recoveryRate = 25;
  menu.screen = MenuRest;
  Step({ButtonDown});
  EXPECT_EQ(menu.restCursor, 1);
  const auto calls = Step({ButtonDecide});
  EXPECT_TRUE(Has(Sounds(calls), Once(system().restSound)));
  EXPECT_EQ(a.sp, 29);
  EXPECT_EQ(a.hp, 100);
  EXPECT_EQ(b.sp, 62);
  EXPECT_EQ(b.hp, 100);
  EXPECT_EQ(c.sp, 0);  // 2 TP: too tired to rest
  EXPECT_EQ(a.tp, 3);
  EXPECT_EQ(b.tp, 1);
  EXPECT_EQ(c.tp, 2);
  EXPECT_EQ(menu.restStage, 1);
  // Twelve frames leave the rest in stage 1 with restFrame at 12; the thirteenth moves on to the
  // TP check. Later tests count 13 frames for the same stretch.
  for (int i = 0; i < 12; ++i) Step({});
  EXPECT_EQ(menu.restFrame, 12);
  EXPECT_TRUE(Has(ArgsOf(Record([&] { menu.Draw(); }), "SetBlend"), "1,288"));
  Step({});
  EXPECT_EQ(menu.restStage, 2);
  for (int i = 0; i < 12; ++i) Step({});  // one slot a frame; everybody has TP left
  EXPECT_EQ(menu.screen, MenuMain);
  EXPECT_EQ(menu.restStage, 0);
  // Character 1 is down to 1 TP and still keeps her slot, since only 0 sends a member out.
  EXPECT_EQ(party().formation[1], 1);
}

TEST_F(CampMenuTest, TheTpCheckSendsAMemberAtZeroHome) {
  Place(0, 0, 5);
  Place(3, 3, 0);  // back from a story battle with nothing left
  Chara(3).sp = 0;
  menu.screen = MenuRest;
  menu.restCursor = 1;
  Step({ButtonDecide});
  EXPECT_EQ(Chara(3).sp, 0);  // no recovery at 0 TP
  EXPECT_EQ(Chara(0).tp, 3);
  for (int i = 0; i < 13; ++i) Step({});
  ASSERT_EQ(menu.restStage, 2);
  // Slots 0 to 3 take a frame each, empty ones included, so the fourth frame finds the member at 0
  // TP.
  for (int i = 0; i < 4; ++i) Step({});
  EXPECT_EQ(menu.tpCheckSlot, 3);
  EXPECT_EQ(menu.tpCheckStage, 1);
  for (int i = 0; i < 6; ++i) Step({ButtonDecide});  // decide counts only once the message is in
  // The frame that found her already counted as 1, so six more make 7. Decide was pushed on all of
  // them and the stage has not moved.
  EXPECT_EQ(menu.tpCheckFrame, 7);
  EXPECT_EQ(menu.tpCheckStage, 1);
  Step({});
  EXPECT_EQ(menu.tpCheckFrame, 8);
  EXPECT_EQ(menu.tpCheckStage, 1);
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "240,152,16777215,\"TP切れです！\""));
  EXPECT_TRUE(Has(texts, "208,264,16777215,\"皆様のお茶の準備をしておきますわ。\""));
  Step({ButtonDecide});
  EXPECT_EQ(menu.tpCheckStage, 2);
  // She stays in her slot through seven frames of stage 2 and leaves it on the eighth.
  for (int i = 0; i < 7; ++i) Step({});
  EXPECT_EQ(party().formation[3], 3);
  Step({});
  EXPECT_EQ(party().formation[3], kEmptySlot);
  // Leaving empties only the formation slot; she still belongs to the party's joined characters.
  EXPECT_EQ(party().joined[3], 1);
  // The check resumes behind her slot: 4 to 11 are eight slots, one a frame, and then the main
  // screen returns.
  for (int i = 0; i < 8; ++i) Step({});
  EXPECT_EQ(menu.screen, MenuMain);
}

TEST_F(CampMenuTest, AnEmptyFrontAfterARestGoesHomeWithTheSavedFormation) {
  Place(0, 0, 0);
  Place(5, 1, 4);  // in reserve, not in front
  // The saved formation differs from the present one, with character 1 in slot 1 instead of 5, so
  // the checks at the end can tell a restored formation from one left alone.
  for (int slot = 0; slot < kPartySlots; ++slot) town.savedFormation[slot] = kEmptySlot;
  town.savedFormation[0] = 0;
  town.savedFormation[1] = 1;
  dungeon.floor = 3;
  for (auto& row : dungeon.observMap)
    for (int& v : row) v = kUnexplored;
  dungeon.observMap[7][9] = kExplored;
  menu.screen = MenuRest;
  menu.restCursor = 1;
  Step({ButtonDecide});
  // Thirteen frames finish the rest and one more finds slot 0 at 0 TP.
  for (int i = 0; i < 13 + 1; ++i) Step({});
  for (int i = 0; i < 8; ++i) Step({});
  Step({ButtonDecide});
  for (int i = 0; i < 8; ++i) Step({});
  // Slots 1 to 11 are still checked after she has left, and only then does the empty front lead to
  // stage 3. The reserve member in slot 5 does not prevent it.
  for (int i = 0; i < 11; ++i) Step({});
  ASSERT_EQ(menu.tpCheckStage, 3);
  for (int i = 0; i < 8; ++i) Step({});
  EXPECT_TRUE(Has(Texts(), "208,247,16777215,\"今日のところは、いったん戻りましょう。\""));
  Step({ButtonDecide});
  ASSERT_EQ(system().transitionMode, TransitionCover);
  // The limit of 40 frames makes a transition that never ends fail the next check instead of
  // hanging the test.
  for (int i = 0; i < 40 && menu.IsActive(); ++i) Step({});
  EXPECT_EQ(menu.IsActive(), 0);
  EXPECT_EQ(town.IsActive(), 1);
  EXPECT_EQ(dungeon.floor, 0);
  EXPECT_EQ(menu.screen, MenuMain);
  EXPECT_EQ(menu.mainCursor, 0);
  EXPECT_EQ(menu.tpCheckStage, 0);
  EXPECT_EQ(party().formation[0], 0);
  EXPECT_EQ(party().formation[1], 1);
  EXPECT_EQ(Chara(0).tp, Chara(0).maxTp);
  std::vector<std::uint8_t> map;
  // Going home writes the map of the floor being left, here 3, under its two-digit number. It
  // holds one byte a cell, row by row: 50 x 50 = 2500, with row 7, column 9 at 7 x 50 + 9 = 359.
  ASSERT_TRUE(savedata::ReadFile("save/data/DT03.kzd", &map));
  ASSERT_EQ(map.size(), 2500u);
  EXPECT_EQ(map[7 * 50 + 9], kExplored);
  EXPECT_EQ(map[0], kUnexplored);
}

TEST_F(CampMenuTest, TheHeaderShowsTheFloorAndThePlayTime) {
  dungeon.floor = 19;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the parts are padded with blanks, not zeros.
  party().playSeconds = 3725;
  party().skillPts = 1234;
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "512,14,16777215,\"19F\""));
  EXPECT_TRUE(Has(texts, "320,31,16777215,\"楽園を夢見た殉教者が力尽きた大迷宮\""));
  EXPECT_TRUE(Has(texts, "420,68,16777215,\"プレイ時間　   1: 2: 5\""));
  EXPECT_TRUE(Has(texts, "450,52,16777215,\"SkillPts　1234\""));
}

TEST_F(CampMenuTest, FromTheTownRestAndReturnAreRefused) {
  menu.fromDungeon = 0;
  // Entries 3 and 4 are the rest and the return. Both must sound the error and leave the main
  // screen up.
  for (int entry : {3, 4}) {
    menu.mainCursor = entry;
    const auto calls = Step({ButtonDecide});
    EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
    EXPECT_EQ(menu.screen, MenuMain);
  }
  EXPECT_TRUE(Has(Texts(), "512,14,16777215,\"Oboroya\""));
  // Set beforehand so that the check below shows the way back clearing it; otherwise the town
  // would still hold a request to open the menu.
  town.openMenu = 1;
  Step({ButtonCancel});
  for (int i = 0; i < 40 && menu.IsActive(); ++i) Step({});
  EXPECT_EQ(town.IsActive(), 1);
  EXPECT_EQ(town.openMenu, 0);
  EXPECT_EQ(menu.mainCursor, 0);
}

TEST_F(CampMenuTest, TheFormationScreenKeepsSomebodyInFront) {
  // Her only member stands in reserve, so the front is empty and cancel must be refused until the
  // swap below fills slot 0.
  Place(5, 2, 3);
  menu.screen = MenuFormation;
  auto calls = Step({ButtonCancel});
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  EXPECT_EQ(menu.screen, MenuFormation);
  Step({ButtonDecide});  // slot 0, empty
  Step({ButtonUp});      // to slot 4
  Step({ButtonRight});   // to slot 5
  Step({ButtonDecide});
  // The first pick may be an empty slot: the two slots trade contents, so 2 moves to the front and
  // slot 5 becomes empty.
  EXPECT_EQ(party().formation[0], 2);
  EXPECT_EQ(party().formation[5], kEmptySlot);
  EXPECT_EQ(menu.formationStage, 0);
  party().formation[7] = 77;  // not a character: counts as empty
  Step({ButtonCancel});
  EXPECT_EQ(menu.screen, MenuMain);
}

TEST_F(CampMenuTest, TheSpellCursorStaysOnTheSpellsACharacterHas) {
  CChara& c = Place(0, 0, 5);
  const char* const names[3] = {"一の術", "二の術", "三の術"};
  for (int i = 0; i < kSpellSlots; ++i) {
    // Slots 0 to 2 get spells 10 to 12 and the rest -1, which marks a slot without a spell. Five
    // pushes down must therefore stop at index 2.
    c.spellNo[i] = i < 3 ? 10 + i : -1;
    if (i < 3) c.spellName[i] = names[i];
  }
  menu.screen = MenuStatus;
  Step({ButtonDecide});
  ASSERT_EQ(menu.statusStage, 1);
  for (int i = 0; i < 5; ++i) Step({ButtonDown});
  EXPECT_EQ(menu.spellCursor, 2);
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "40,280,16777215,\"三の術\""));
  EXPECT_TRUE(Has(texts, "200,364,16777215,\"三の術\""));
  // No text may start at the row below the third spell, 22 pixels further down; rfind from
  // position 0 returns 0 only when the text begins with the given prefix.
  for (const std::string& t : texts) EXPECT_NE(t.rfind("40,302,", 0), 0u) << t;
  Place(6, 1, 3);
  Step({ButtonRight});
  // The cursor skips the empty slots to the only other filled one, and the spell cursor goes back
  // to 0 because the new character may have fewer spells.
  EXPECT_EQ(menu.statusCursor, 6);
  EXPECT_EQ(menu.spellCursor, 0);
}

TEST_F(CampMenuTest, EquipmentGoesOnAndOffWithItsPreview) {
  CChara& c = Place(0, 0, 5);
  for (int& e : c.equipment) e = kNoItem;
  c.Recalculate(0);
  const int item = 3;  // page 0, row 3
  party().itemSeen[item] = 1;
  party().itemOwned[item] = 2;
  // The row after the tested item is left unseen, so the list must draw question marks there
  // instead of its name.
  party().itemSeen[4] = 0;
  menu.screen = MenuEquip;
  Step({ButtonDecide});
  ASSERT_EQ(menu.equipStage, 1);
  menu.itemRow = 2;
  Step({ButtonDecide});
  ASSERT_EQ(menu.equipStage, 2);
  Step({ButtonDown});
  // Moving the cursor tries the item on the scratch character only. The sums compare with the
  // member while she is still bare, and she must stay so until decide.
  EXPECT_EQ(Chara(kScratchChara).equipment[0], item);
  EXPECT_EQ(Chara(kScratchChara).bonusAttack, c.bonusAttack + equip.attack[item]);
  EXPECT_EQ(Chara(kScratchChara).maxTp, c.maxTp + equip.tp[item]);
  EXPECT_EQ(c.equipment[0], kNoItem);
  EXPECT_TRUE(Has(Texts(), "324,194,16777215,\"？？？？？？\""));
  Step({ButtonDecide});
  EXPECT_EQ(c.equipment[0], item);
  EXPECT_EQ(party().itemOwned[item], 1);
  EXPECT_EQ(menu.equipStage, 1);

  // Off again: the unit goes back.
  Step({ButtonDecide});
  // Row 10 is the one that takes the worn item off.
  menu.itemRow = 10;
  Step({ButtonDecide});
  EXPECT_EQ(c.equipment[0], kNoItem);
  EXPECT_EQ(party().itemOwned[item], 2);

  // With the stock full the worn unit has nowhere to go.
  Step({ButtonDecide});
  menu.itemRow = 3;
  Step({ButtonDecide});
  ASSERT_EQ(c.equipment[0], item);
  // 255 is the most the stock holds, so taking the item off would push the count past its limit.
  // The menu refuses, and both the worn item and the count stay as they were.
  party().itemOwned[item] = 255;
  Step({ButtonDecide});
  menu.itemRow = 10;
  const auto calls = Step({ButtonDecide});
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  EXPECT_EQ(c.equipment[0], item);
  EXPECT_EQ(party().itemOwned[item], 255);
  EXPECT_EQ(menu.equipStage, 2);
  Step({ButtonCancel});
  EXPECT_EQ(Chara(kScratchChara).equipment[0], item);  // the preview is the member again
}

TEST_F(CampMenuTest, EquippingOverAWornItemReturnsItAndMarksItFound) {
  CChara& c = Place(0, 0, 5);
  party().itemSeen[7] = 0;
  // Item 7 starts unseen with no stock, so the 1 in both fields later can only come from its
  // return when item 8 replaces it.
  party().itemOwned[7] = 0;
  party().itemSeen[8] = 1;
  party().itemOwned[8] = 1;
  for (int& e : c.equipment) e = kNoItem;
  party().EquipItem(0, 1, 7);
  menu.screen = MenuEquip;
  menu.equipStage = 1;
  menu.equipSlot = 1;
  menu.itemRow = 8;
  // The test enters stage 1 directly instead of through the member list, so it fills the scratch
  // character itself.
  party().CopyToScratch(0);
  Step({ButtonDecide});
  Step({ButtonDecide});
  EXPECT_EQ(c.equipment[1], 8);
  EXPECT_EQ(party().itemOwned[7], 1);
  EXPECT_EQ(party().itemSeen[7], 1);
  EXPECT_EQ(party().itemOwned[8], 0);
  // A seen item with none in stock is previewed but refused.
  Step({ButtonDecide});
  const auto calls = Step({ButtonDecide});
  EXPECT_TRUE(Has(Sounds(calls), Once(system().errorSound)));
  EXPECT_EQ(menu.equipStage, 2);
}

TEST_F(CampMenuTest, TheLeavingNoticeIsDrawnOverTheReserveRowsAndHerPictureUnder) {
  Place(0, 0, 5);
  for (int slot = 4; slot < kPartySlots; ++slot) Place(slot, slot, 5);
  // Character 3 takes the place of character 9 in slot 9, which leaves the reserve full and the
  // one at 0 TP among its rows.
  Place(9, 3, 0);
  menu.screen = MenuRest;
  menu.restStage = 2;
  menu.tpCheckSlot = 9;
  menu.tpCheckStage = 1;
  menu.tpCheckFrame = 8;
  const std::vector<std::string> images = ArgsOf(Record([&] { menu.Draw(); }), "DrawImage");
  // Gives the index of the first image whose arguments begin with the given text, or -1. Images
  // are recorded in drawing order, so a lower index lies underneath.
  const auto at = [&](const std::string& args) {
    for (std::size_t i = 0; i < images.size(); ++i) {
      if (images[i].rfind(args, 0) == 0) return static_cast<int>(i);
    }
    return -1;
  };
  // The comma after the picture's number keeps it from matching a longer number that begins with
  // the same digits.
  const int stand = at("0,30," + std::to_string(Chara(3).stand) + ",");
  const int lastReserveSlot = at("526,108,");  // slot 11's frame, the panel's last
  const int balloon = at("168,200,");
  // A missing image gives -1, which would pass the order checks below as the lower index, so
  // presence is required first.
  ASSERT_GE(stand, 0);
  ASSERT_GE(lastReserveSlot, 0);
  ASSERT_GE(balloon, 0);
  EXPECT_LT(stand, lastReserveSlot);
  EXPECT_LT(lastReserveSlot, balloon);
  EXPECT_EQ(images.back().rfind("244,172,", 0), 0u);  // the name box, then only texts
}

}  // namespace
