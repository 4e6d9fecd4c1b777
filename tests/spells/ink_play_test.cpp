// Whole plays of heavy spells, drawn with the game's bilinear sampling, come
// out frame for frame the same whether each draw is held to the pixels its
// picture's ink can reach (boxes, cut corners, runs passed over, black texels
// of additive draws left out) or blends every pixel it covers.
#include "play_digests.h"

namespace ink_play_test {

class InkPlay : public PlayDigestTest, public ::testing::WithParamInterface<int> {
 protected:
  ~InkPlay() override { kit::test::ClipToInk(true); }
};

// Each spell a test of its own, so that the plays run side by side.
TEST_P(InkPlay, HeavySpellsPlayTheSameHeldToTheirInk) {
  if (!HasAssets()) GTEST_SKIP() << "the game folder is not laid out";
  const int no = GetParam();
  kit::test::ClipToInk(false);
  const std::vector<std::uint64_t> all = Digests(no, 11);
  kit::test::ClipToInk(true);
  const std::vector<std::uint64_t> held = Digests(no, 11);
  EXPECT_GT(all.size(), 60u) << no;
  EXPECT_EQ(all, held) << "spell " << no;
}

// Rays and sparks added by the hundred, additive rings, turned bolts; bursts
// of rays scaled up unturned, falling by the hundred.
INSTANTIATE_TEST_SUITE_P(HeavySpells, InkPlay, ::testing::Values(312, 389, 240, 187, 96, 113, 311, 239),
                         spelltest::SpellParamName);

}  // namespace ink_play_test
