// Every content text drawn into a box stays inside it: the TP check's
// farewells and notices, the all-worn-out lines, the chests' gains and the
// join notices. A box keeps the same clear margin on its right as on its
// left, where the text starts; the font is 15 pixels, a Shift-JIS byte half
// of that.
#include <gtest/gtest.h>

#include <string>

#include "assets/manifest.h"
#include "dungeon/farewell_lines.h"
#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "events/steps.h"
#include "kit/kit.h"
#include "party/chara_defs.h"
#include "party/equip.h"
#include "party/item_defs.h"
#include "town/record_house.h"

namespace box_fit_test {

using namespace script;

constexpr int kHalfWidth = 15;  // pixels of two Shift-JIS bytes

// Bytes of text that fit a box of the manifest's picture, the text starting
// `inset` pixels in.
int BoxBytes(const char* picture, int inset) {
  const assets::Asset* box = assets::FindAsset(picture);
  EXPECT_NE(box, nullptr) << picture;
  if (box == nullptr) return 0;
  return (box->width - 2 * inset) * 2 / kHalfWidth;
}

constexpr const char* kBalloon = "img/System_Fukidashi1.png";
constexpr const char* kNameBox = "img/System_LLLChoices.png";  // the dungeon's TP check and every notice
constexpr const char* kTitleBox = "img/System_LLChoices.png";

TEST(BoxFit, TheBalloonBoundIsTheBalloonPicturesOwn) {
  // The balloon at x 168 with its lines at 208.
  EXPECT_EQ(BoxBytes(kBalloon, 208 - 168), kBalloonLineBytes);
}

TEST(BoxFit, EveryFarewellOfTheDungeonAndTheRestAndTheAllWornOutLinesFitTheBalloon) {
  for (int k = 0; k < 40; ++k) {
    const FarewellLines& f = kFarewells[k];
    for (int i = 0; i < f.count; ++i) {
      EXPECT_LE(SjisWidth(f.line[i]), kBalloonLineBytes) << "character " << k << ": " << f.line[i];
    }
  }
  for (const FarewellLines& f : kRestFarewells) {
    for (int i = 0; i < f.count; ++i) EXPECT_LE(SjisWidth(f.line[i]), kBalloonLineBytes) << f.line[i];
  }
  for (const char* line : kAllWornOutLines) EXPECT_LE(SjisWidth(line), kBalloonLineBytes) << line;
}

TEST(BoxFit, TheTpCheckNoticesFitTheirBoxes) {
  // "TP切れです！" at 240 in the box at 220; the leaving name at 264 in the
  // box at 244.
  EXPECT_LE(SjisWidth("TP切れです！"), BoxBytes(kTitleBox, 240 - 220));
  const int nameBytes = BoxBytes(kNameBox, 264 - 244);
  for (const CharaDef& c : kCharaDefs) {
    const std::string text = std::string(c.name) + "が離脱します！";
    EXPECT_LE(SjisWidth(text.c_str()), nameBytes) << text;
  }
}

TEST(BoxFit, EveryNoticeAfterASaveFitsItsBox) {
  const int bytes = BoxBytes(kNameBox, record::kSaveNoticeTextX - record::kSaveNoticeX);
  for (const char* text : {record::kSavedText, record::kNotSavedText, record::kSavedUnsyncedText,
                           record::kSavesWaitForLoadText, record::kSlotTakesNoSaveNowText}) {
    EXPECT_LE(SjisWidth(text), bytes) << text;
  }
}

TEST(BoxFit, TheCampMenusLeavingNoticeStaysOverItsBalloonForEveryName) {
  // After a rest the notice's second box is the 150-pixel one the first has,
  // too short for any name before "が離脱します！" (105 pixels of its 130):
  // the line runs on past the box, over the reserve row the notice is drawn
  // on, and must still end inside the balloon's width below it (x 168).
  const assets::Asset* balloon = assets::FindAsset(kBalloon);
  ASSERT_NE(balloon, nullptr);
  for (const CharaDef& c : kCharaDefs) {
    const std::string text = std::string(c.name) + "が離脱します！";
    const int end = 264 + SjisWidth(text.c_str()) * kHalfWidth / 2;
    EXPECT_LE(end, 168 + balloon->width - (208 - 168)) << text;
  }
}

TEST(BoxFit, EveryJoinNoticeFitsItsBox) {
  const int bytes = BoxBytes(kNameBox, kOverDialogue.textX - kOverDialogue.boxX);
  for (const CharaDef& c : kCharaDefs) {
    // Some scenes set a blank between the name and the rest.
    for (const char* rest : {"が仲間に加わった！", " が仲間に加わった！"}) {
      const std::string text = std::string(c.name) + rest;
      EXPECT_LE(SjisWidth(text.c_str()), bytes) << text;
    }
  }
}

TEST(BoxFit, EveryScenesJoinNoticeFitsItsBox) {
  for (int f = 0; f < kScriptFloorCount; ++f) FloorScripts(f);  // brings every scene in
  const int bytes = BoxBytes(kNameBox, kOverDialogue.textX - kOverDialogue.boxX);
  EXPECT_FALSE(RegisteredNotices().empty());
  for (const RegisteredNotice& n : RegisteredNotices()) {
    EXPECT_LE(SjisWidth(n.text), bytes) << "event " << n.eventNo << " step " << n.index << ": " << n.text;
  }
}

TEST(BoxFit, EveryChestGainFitsItsBox) {
  const int bytes = BoxBytes(kNameBox, kGainNotice.textX - kGainNotice.boxX);
  for (int item = 0; item < kItemCount; ++item) {
    const char* name = kItemDefs[item].name;
    if (name == nullptr) continue;
    for (const char* suffix : {"獲得！", "入手！"}) {
      const std::string text = std::string("「") + name + "」" + suffix;
      EXPECT_LE(SjisWidth(text.c_str()), bytes) << "item " << item << ": " << text;
    }
  }
  // The largest skill-point gain of the chests.
  EXPECT_LE(SjisWidth("SkillPts10000獲得！"), bytes);
}

}  // namespace box_fit_test
