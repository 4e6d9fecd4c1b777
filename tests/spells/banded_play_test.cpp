// Whole plays of the heaviest spells, drawn with the game's bilinear sampling,
// come out frame for frame the same whether every draw is done at once on one
// thread or the frame's draws are recorded and replayed in bands of rows on
// several threads.
#include "play_digests.h"

namespace banded_play_test {

class BandedPlay : public PlayDigestTest {
 protected:
  ~BandedPlay() override { kit::test::UseRenderThreads(0); }
};

TEST_F(BandedPlay, HeaviestSpellsPlayTheSameInBandsAsOnOneThread) {
  if (!HasAssets()) GTEST_SKIP() << "the game folder is not laid out";
  for (int no : {312, 301, 319, 8, 311, 187, 96, 240, 113, 239}) {
    kit::test::UseRenderThreads(1);
    const std::vector<std::uint64_t> serial = Digests(no, 7);
    kit::test::UseRenderThreads(5);
    const std::vector<std::uint64_t> banded = Digests(no, 7);
    EXPECT_GT(serial.size(), 60u) << no;
    EXPECT_EQ(serial, banded) << "spell " << no;
  }
}

}  // namespace banded_play_test
