// Both load menus, the title's and the record house's, show a slot through
// one face: what its summary says, what a failed load of it says, the text
// in place of its figures and whether it may be chosen.
#include <gtest/gtest.h>

#include <string>

#include "party/party.h"
#include "savedata/savedata.h"

namespace {

using savedata::SlotFace;

TEST(SlotFace, EachSummaryShowsOneFace) {
  const struct {
    const char* what;
    savedata::SlotSummary summary;
    SlotFace face;
  } cases[] = {
      {"no save", {.empty = true, .damaged = false, .floor = 0, .chara = 0, .level = 0, .battles = 0, .seconds = 0},
       SlotFace::Empty},
      {"damaged", {.empty = false, .damaged = true, .floor = 0, .chara = 0, .level = 0, .battles = 0, .seconds = 0},
       SlotFace::Damaged},
      {"not now",
       {.empty = false, .damaged = false, .floor = 0, .chara = 0, .level = 0, .battles = 0, .seconds = 0,
        .notNow = true},
       SlotFace::NotNow},
      {"a game", {.empty = false, .damaged = false, .floor = 3, .chara = 39, .level = 5, .battles = 6, .seconds = 7},
       SlotFace::Game},
  };
  for (const auto& c : cases) EXPECT_EQ(savedata::FaceOf(c.summary), c.face) << c.what;
  EXPECT_EQ(savedata::FaceAfterFailedLoad(LoadResult::SlotDamaged), SlotFace::Damaged);
  EXPECT_EQ(savedata::FaceAfterFailedLoad(LoadResult::WorkFolderFailed), SlotFace::NotLoaded);
  EXPECT_EQ(savedata::FaceAfterFailedLoad(LoadResult::ReadFailed), SlotFace::NotLoaded);
}

TEST(SlotFace, EachFaceHasItsTextAndOnlyAGameMayBeChosen) {
  const struct {
    SlotFace face;
    const char* text;  // nullptr: the figures
    bool holdsGame;
  } cases[] = {
      {SlotFace::Empty, "ＮＯ　ＤＡＴＡ", false},
      {SlotFace::Damaged, "データが壊れているため読み込めません", false},
      {SlotFace::NotNow, "現在このデータを読み込めません", false},
      {SlotFace::NotLoaded, "現在このデータを読み込めません", true},
      {SlotFace::Game, nullptr, true},
  };
  for (const auto& c : cases) {
    const int k = static_cast<int>(c.face);
    const char* text = savedata::SlotFaceText(c.face);
    EXPECT_EQ(text == nullptr ? std::string("(figures)") : std::string(text),
              c.text == nullptr ? std::string("(figures)") : std::string(c.text))
        << k;
    EXPECT_EQ(savedata::HoldsGame(c.face), c.holdsGame) << k;
  }
}

}  // namespace
