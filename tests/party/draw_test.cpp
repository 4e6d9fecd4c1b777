// Frame dumps: every kit call of the party panel and of the status pages.
#include <cstdio>
#include <string>
#include <vector>

#include "party/status_page.h"
#include "party_fixture.h"
#include "shell/system.h"

namespace {

class DrawTest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    system_ = std::make_unique<CSystem>();
    // Stand-in handles that read well in the dump: digit d is 500 + d.
    for (int d = 0; d < 10; ++d) system_->mFigure[d] = 500 + d;
    system_->mSlash = 510;
    for (int d = 0; d < 10; ++d) system_->sFigure[d] = 520 + d;
    system_->sSlash = 530;
    party().SetSystem(system_.get());
    party().charaInfoFrame = 601;
    party().charaInfoBase1 = 602;
    party().charaInfoBase2 = 603;
    party().emptyFace = 604;
    party().sCharaInfoBase = 605;
    party().statusInfoBase2 = 606;
    for (int k = 0; k < kCharaCount; ++k) chara(k).lFace = 700 + k;
  }

  // The calls without their results: whether a stand-in handle happens to
  // be a picture an earlier test in this process loaded is no part of what
  // the panel draws.
  static std::vector<std::string> Dump() {
    std::vector<std::string> calls = kit::test::StopRecording();
    for (std::string& call : calls) call.erase(call.rfind('\t'));
    return calls;
  }

  std::unique_ptr<CSystem> system_;
};

std::string Image(int x, int y, int handle) {
  return "DrawImage\t" + std::to_string(x) + "," + std::to_string(y) + "," +
         std::to_string(handle) + ",1";
}

TEST_F(DrawTest, PanelBase) {
  kit::test::StartRecording();
  party().DrawPanelBase(0, 350);
  EXPECT_EQ(Dump(), (std::vector<std::string>{"SetBlend\t4,0", Image(0, 350, 602),
                                               "SetBlend\t0,0", Image(0, 346, 603)}));
}

TEST_F(DrawTest, PanelSlotOfAMember) {
  // Slot 1 at (298, 356): TP 57, HP 5 of 1000, SP 0 of 102.
  party().formation[1] = 3;
  CChara& c = chara(3);
  c.tp = 57;
  c.hp = 5;
  c.maxHp = 1000;
  c.sp = 0;
  c.maxSp = 102;
  kit::test::StartRecording();
  party().DrawPanelSlot(1, 298, 356);
  const int x = 298, y = 356;
  EXPECT_EQ(Dump(), (std::vector<std::string>{
                        Image(x + 2, y + 1, 703), Image(x, y, 601),
                        // TP: ones, then tens, 6 pixels apart
                        Image(x + 94, y + 72, 507), Image(x + 88, y + 72, 505),
                        // HP: 1000, slash, 5, from the right
                        Image(x + 94, y + 88, 500), Image(x + 86, y + 88, 500),
                        Image(x + 78, y + 88, 500), Image(x + 70, y + 88, 501),
                        Image(x + 62, y + 88, 510), Image(x + 54, y + 88, 505),
                        // SP: 102, slash, and no digit for 0
                        Image(x + 94, y + 102, 502), Image(x + 86, y + 102, 500),
                        Image(x + 78, y + 102, 501), Image(x + 70, y + 102, 510)}));
}

TEST_F(DrawTest, PanelSlotShowsThreeTpDigitsAndADigitForZero) {
  party().formation[0] = 0;
  CChara& c = chara(0);
  c.hp = c.maxHp = c.sp = c.maxSp = 0;
  // One or two digits stand 6 pixels apart from x + 94; three would run into
  // each other so, and are pressed into x + 80 to x + 104 instead: laid out
  // 8 pixels apart (26 pixels) and narrowed by 24/26, each 9 or 10 wide.
  const struct {
    int tp;
    std::vector<int> digits;  // handles at x + 94, + 88, + 82
  } cases[] = {{0, {500}}, {9, {509}}, {42, {502, 504}}, {100, {500, 500, 501}}, {1234, {504, 503, 502}}};
  const int pressedLeft[3] = {279, 271, 264}, pressedRight[3] = {288, 281, 273};
  for (const auto& t : cases) {
    c.tp = t.tp;
    kit::test::StartRecording();
    party().DrawPanelSlot(0, 184, 356);
    std::vector<std::string> want = {Image(186, 357, 700), Image(184, 356, 601)};
    for (std::size_t i = 0; i < t.digits.size(); ++i) {
      if (t.digits.size() < 3) {
        want.push_back(Image(184 + 94 - 6 * static_cast<int>(i), 428, t.digits[i]));
      } else {
        want.push_back("DrawImageStretched\t" + std::to_string(pressedLeft[i]) + ",428," +
                       std::to_string(pressedRight[i]) + ",443," + std::to_string(t.digits[i]) + ",1");
      }
    }
    want.push_back(Image(184 + 94, 444, 510));
    want.push_back(Image(184 + 94, 458, 510));
    EXPECT_EQ(Dump(), want) << "tp " << t.tp;
  }
}

// An eight-digit HP of an eight-digit maximum, 17 pieces, would start 42 pixels left of
// the slot at the rows' 8-pixel step: the row is pressed into x + 20 to
// x + 104 (84 of its 138 pixels), each piece 6 pixels wide, the first at
// the row's right end and the last at the field's left end.
TEST_F(DrawTest, PanelSlotPressesALongHpRowIntoItsField) {
  party().formation[0] = 0;
  CChara& c = chara(0);
  c.tp = 7;
  c.hp = 10'000'000;
  c.maxHp = 12'345'678;
  c.sp = c.maxSp = 5;
  kit::test::StartRecording();
  party().DrawPanelSlot(0, 184, 356);
  const std::vector<std::string> calls = Dump();
  std::vector<std::string> hpRow;
  for (const std::string& call : calls) {
    if (call.rfind("DrawImageStretched\t", 0) == 0 && call.find(",444,") != std::string::npos) hpRow.push_back(call);
  }
  ASSERT_EQ(hpRow.size(), 17u);
  const auto piece = [](int left, int right, int handle) {
    return "DrawImageStretched\t" + std::to_string(left) + ",444," + std::to_string(right) + ",459," +
           std::to_string(handle) + ",1";
  };
  const struct {
    int index, left, right, handle;
  } want[] = {
      {0, 282, 288, 508},   // the ones digit of 12345678 where it always ends
      {1, 277, 283, 507},   // 8 x 0.6087 = 4.9 pixels further left
      {7, 248, 254, 501},   // the maximum's first digit
      {8, 243, 249, 510},   // the slash
      {16, 204, 210, 501},  // the first digit of 10000000, at the field's left end
  };
  for (const auto& w : want) EXPECT_EQ(hpRow[w.index], piece(w.left, w.right, w.handle)) << w.index;
  // TP and SP fit and are drawn as always.
  EXPECT_EQ(calls[2], Image(184 + 94, 428, 507));
  EXPECT_EQ(calls.back(), Image(184 + 78, 458, 505));
}

// Eleven to thirteen pieces no longer fit at the 8-pixel step: they take the
// small face (8 x 12, standing on the row's foot, 3 pixels lower) at its own
// size, as far apart as the field allows (84 - 8 pixels over n - 1 steps, 8
// at most), the last at x + 104 - 8.
TEST_F(DrawTest, PanelSlotTakesTheSmallFaceForAMediumHpRow) {
  party().formation[0] = 0;
  CChara& c = chara(0);
  c.tp = 7;
  c.sp = c.maxSp = 5;
  const struct {
    int hp, maxHp;
    std::vector<int> xs;  // the pieces' x from the right
  } cases[] = {
      // 11 pieces, 7.6 apart
      {12'345, 12'345, {280, 272, 265, 257, 250, 242, 234, 227, 219, 212, 204}},
      // 13 pieces, 6.33 apart
      {894'443, 894'443, {280, 274, 267, 261, 255, 248, 242, 236, 229, 223, 217, 210, 204}},
  };
  for (const auto& t : cases) {
    c.hp = t.hp;
    c.maxHp = t.maxHp;
    kit::test::StartRecording();
    party().DrawPanelSlot(0, 184, 356);
    std::vector<int> xs;
    for (const std::string& call : Dump()) {
      int x = 0, y = 0, handle = 0;
      if (std::sscanf(call.c_str(), "DrawImage\t%d,%d,%d", &x, &y, &handle) == 3 && y == 447) {
        EXPECT_TRUE(handle >= 520 && handle <= 530) << call;
        xs.push_back(x);
      }
    }
    EXPECT_EQ(xs, t.xs) << t.maxHp;
  }
}

TEST_F(DrawTest, EmptyPanelSlot) {
  party().formation[2] = kEmptySlot;
  kit::test::StartRecording();
  party().DrawPanelSlot(2, 412, 356);
  EXPECT_EQ(Dump(), (std::vector<std::string>{"SetBlend\t1,127", Image(414, 357, 604),
                                               "SetBlend\t0,0", Image(412, 356, 601)}));
}

TEST_F(DrawTest, CharaBoxOfACharacterNotJoined) {
  party().joined[6] = 0;
  kit::test::StartRecording();
  party().DrawCharaBox(6, 20, 30);
  EXPECT_EQ(Dump(), std::vector<std::string>{Image(20, 30, 605)});
}

TEST_F(DrawTest, StatusPage) {
  CChara& c = Plain(0, 10);
  c.Recalculate(0);
  for (int r = 0; r < 6; ++r) c.resist[r] = 100 + r;
  c.poisonResist = 11;
  c.paralysisResist = 12;
  c.silenceResist = 13;
  c.deathResist = 14;
  c.debuffResist = 15;
  c.recoveryRate = 9;
  kit::test::StartRecording();
  party().DrawStatus(0, 4, 224);
  const std::vector<std::string> lines = Dump();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], Image(3, 223, 606));

  const struct {
    int x, y;
    const char* text;
  } want[] = {
      {7, 223, "ＨＰ　204"},  {125, 223, "ＳＰ　125"}, {14, 241, "攻撃　115"},
      {132, 241, "防御　85"}, {21, 259, "魔力　128"},  {139, 259, "精神　127"},
      {28, 277, "敏捷　102"}, {146, 277, "回避　3"},   {194, 312, "100"},
      {270, 312, "101"},      {199, 332, "102"},       {275, 332, "103"},
      {204, 352, "104"},      {280, 352, "105"},       {56, 312, "11"},
      {116, 312, "12"},       {62, 332, "13"},         {122, 332, "14"},
      {126, 352, "15"},       {124, 375, "9％"},
  };
  const auto texts = StatusTexts(c, nullptr, 4, 224);
  for (int i = 0; i < kStatusTextCount; ++i) {
    EXPECT_EQ(texts[i].x, want[i].x) << i;
    EXPECT_EQ(texts[i].y, want[i].y) << i;
    EXPECT_EQ(texts[i].colour, 0xFFFFFFu) << i;
    EXPECT_STREQ(texts[i].text, want[i].text) << i;
  }
}

TEST_F(DrawTest, StatusPreviewColoursWhatAnItemChanges) {
  CChara& c = Plain(2, 8);
  c.Recalculate(0);
  party().CopyToScratch(2);
  auto same = StatusTexts(*party().scratchChara, &c, 4, 224);
  for (const StatusText& t : same) EXPECT_EQ(t.colour, 0xFFFFFFu) << t.text;

  // Item 39 raises attack, magic and heat resistance; taking 100 % off
  // defence lowers it.
  party().EquipItem(kScratchChara, 0, 39);
  party().scratchChara->bonusDefense = 50;
  party().scratchChara->Recalculate(1);
  const auto texts = StatusTexts(*party().scratchChara, &c, 4, 224);
  const unsigned int blue = ColorOf(40, 180, 255);
  const unsigned int red = ColorOf(255, 50, 50);
  EXPECT_EQ(texts[2].colour, blue);     // attack
  EXPECT_EQ(texts[3].colour, red);      // defence
  EXPECT_EQ(texts[4].colour, blue);     // magic
  EXPECT_EQ(texts[8].colour, blue);     // heat resistance
  EXPECT_EQ(texts[0].colour, 0xFFFFFFu);
  EXPECT_EQ(texts[19].colour, 0xFFFFFFu);

  kit::test::StartRecording();
  party().DrawStatusPreview(2, 4, 224);
  const std::vector<std::string> lines = Dump();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], Image(3, 223, 606));
}

}  // namespace
