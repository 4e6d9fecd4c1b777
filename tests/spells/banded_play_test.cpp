// Whole plays of the heaviest spells, drawn with the game's bilinear sampling,
// come out frame for frame the same whether every draw is done at once on one
// thread or the frame's draws are recorded and replayed in bands of rows on
// several threads.
#include "play_digests.h"

namespace banded_play_test {

class BandedPlay : public PlayDigestTest, public ::testing::WithParamInterface<int> {
 protected:
  ~BandedPlay() override { kit::test::UseRenderThreads(0); }
};

// Each spell a test of its own, so that the plays run side by side.
TEST_P(BandedPlay, HeaviestSpellsPlayTheSameInBandsAsOnOneThread) {
  if (!HasAssets()) GTEST_SKIP() << "the game folder is not laid out";
  const int no = GetParam();
  kit::test::UseRenderThreads(1);
  const std::vector<std::uint64_t> serial = Digests(no, 7);
  kit::test::UseRenderThreads(5);
  const std::vector<std::uint64_t> banded = Digests(no, 7);
  EXPECT_GT(serial.size(), 60u) << no;
  EXPECT_EQ(serial, banded) << "spell " << no;
}

INSTANTIATE_TEST_SUITE_P(HeaviestSpells, BandedPlay, ::testing::Values(312, 301, 319, 8, 311, 187, 96, 240, 113, 239),
                         spelltest::SpellParamName);

}  // namespace banded_play_test
