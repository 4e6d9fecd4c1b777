// The default font's faces are opened on a worker after the first frame: a
// font opened ahead draws what one opened on demand draws, a setting changed
// while a worker opens it wins, and a font dropped meanwhile waits for it.
#include <gtest/gtest.h>

#include <vector>

#include "kit/font.h"

namespace font_ahead_test {

using kit::detail::Font;
using kit::detail::Glyph;

void GameSettings(Font& font, int size) {
  font.SetStyle(3);
  font.SetWeight(4);
  font.SetPixelSize(size);
  font.SetFace("HG創英角ﾎﾟｯﾌﾟ体");
}

struct Look {
  int ascent = 0;
  std::string file;
  std::vector<Glyph> glyphs;
};

Look LookOf(Font& font) {
  Look look;
  look.ascent = font.Ascent();
  look.file = font.PrimaryFile();
  for (char32_t c : {U'A', U'あ', U'漢', U'★'}) {
    const Glyph* g = font.Get(c);
    look.glyphs.push_back(g ? *g : Glyph{});
  }
  return look;
}

void ExpectSame(const Look& a, const Look& b) {
  EXPECT_EQ(a.ascent, b.ascent);
  EXPECT_EQ(a.file, b.file);
  ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
  for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
    EXPECT_EQ(a.glyphs[i].advance, b.glyphs[i].advance) << i;
    EXPECT_EQ(a.glyphs[i].left, b.glyphs[i].left) << i;
    EXPECT_EQ(a.glyphs[i].top, b.glyphs[i].top) << i;
    EXPECT_EQ(a.glyphs[i].body, b.glyphs[i].body) << i;
    EXPECT_EQ(a.glyphs[i].edge, b.glyphs[i].edge) << i;
  }
}

Look OnDemand(int size) {
  Font font;
  GameSettings(font, size);
  return LookOf(font);
}

TEST(FontAhead, OpenedAheadDrawsWhatOpenedOnDemandDraws) {
  Font font;
  GameSettings(font, 15);
  font.OpenAhead();
  font.OpenAhead();  // already under way: nothing more
  ExpectSame(LookOf(font), OnDemand(15));
}

TEST(FontAhead, ASettingChangedMeanwhileWins) {
  const Look want = OnDemand(24);
  for (int round = 0; round < 4; ++round) {
    Font font;
    GameSettings(font, 15);
    font.OpenAhead();
    font.SetPixelSize(24);
    ExpectSame(LookOf(font), want);
    EXPECT_NE(font.Ascent(), OnDemand(15).ascent);
  }
}

TEST(FontAhead, FontsDroppedOrClosedWhileOpeningAheadLeaveOthersWhole) {
  const Look want = OnDemand(15);
  Font kept;
  GameSettings(kept, 15);
  kept.OpenAhead();
  for (int round = 0; round < 4; ++round) {
    Font dropped;
    GameSettings(dropped, 15);
    dropped.OpenAhead();
    Font closed;
    GameSettings(closed, 15);
    closed.OpenAhead();
    closed.Close();
  }
  ExpectSame(LookOf(kept), want);
}

}  // namespace font_ahead_test
