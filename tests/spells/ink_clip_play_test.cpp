// Whole plays of heavy spells, drawn with the game's bilinear sampling, come
// out frame for frame the same whether transparent draws skip the pixels
// their ink cannot reach or blend every pixel they cover.
#include "play_digests.h"

namespace ink_clip_play_test {

class InkClipPlay : public PlayDigestTest, public ::testing::WithParamInterface<int> {
 protected:
  ~InkClipPlay() override { kit::test::ClipToInk(true); }

  std::vector<std::uint64_t> Digests(int no, bool clip) {
    kit::test::ClipToInk(clip);
    return PlayDigestTest::Digests(no, 99);
  }
};

// Each spell a test of its own, so that the plays run side by side.
TEST_P(InkClipPlay, HeavySpellsPlayTheSameWithAndWithoutTheClip) {
  if (!HasAssets()) GTEST_SKIP() << "the game folder is not laid out";
  const int no = GetParam();
  const std::vector<std::uint64_t> all = Digests(no, false);
  const std::vector<std::uint64_t> clipped = Digests(no, true);
  EXPECT_GT(all.size(), 60u) << no;
  EXPECT_EQ(all, clipped) << "spell " << no;
}

INSTANTIATE_TEST_SUITE_P(HeavySpells, InkClipPlay, ::testing::Values(312, 240, 202, 8), spelltest::SpellParamName);

}  // namespace ink_clip_play_test
