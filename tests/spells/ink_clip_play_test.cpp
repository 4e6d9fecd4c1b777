// Whole plays of heavy spells, drawn with the game's bilinear sampling, come
// out frame for frame the same whether transparent draws skip the pixels
// their ink cannot reach or blend every pixel they cover.
#include "play_digests.h"

namespace ink_clip_play_test {

class InkClipPlay : public PlayDigestTest {
 protected:
  ~InkClipPlay() override { kit::test::ClipToInk(true); }

  std::vector<std::uint64_t> Digests(int no, bool clip) {
    kit::test::ClipToInk(clip);
    return PlayDigestTest::Digests(no, 99);
  }
};

TEST_F(InkClipPlay, HeavySpellsPlayTheSameWithAndWithoutTheClip) {
  if (!HasAssets()) GTEST_SKIP() << "the game folder is not laid out";
  for (int no : {312, 240, 202, 8}) {
    const std::vector<std::uint64_t> all = Digests(no, false);
    const std::vector<std::uint64_t> clipped = Digests(no, true);
    EXPECT_GT(all.size(), 60u) << no;
    EXPECT_EQ(all, clipped) << "spell " << no;
  }
}

}  // namespace ink_clip_play_test
