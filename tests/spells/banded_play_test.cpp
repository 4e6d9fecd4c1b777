// Whole plays of the heaviest spells, drawn with the game's bilinear sampling,
// come out frame for frame the same whether every draw is done at once on one
// thread or the frame's draws are recorded and replayed in bands of rows on
// several threads.
#include <cstdint>
#include <memory>
#include <vector>

#include "spell_fixture.h"

namespace banded_play_test {

class BandedPlay : public SpellTest {
 protected:
  ~BandedPlay() override {
    kit::test::UseRenderThreads(0);
    kit::test::StopScriptingRandom();
    SetFilterMode(0);
  }

  // The screen after each frame of the play, as a digest.
  std::vector<std::uint64_t> Digests(int no, int threads) {
    kit::test::UseRenderThreads(threads);
    std::vector<int> rolls;
    std::uint32_t s = 7;
    for (int i = 0; i < 100000; ++i) {
      s = s * 1664525u + 1013904223u;
      rolls.push_back(static_cast<int>(s >> 22));  // 0-1023, clamped to each roll's range
    }
    kit::test::ScriptRandom(rolls);
    SetFilterMode(1);
    const bool enemy = no >= 300;
    battle.actorSide = enemy ? 1 : 0;
    battle.actorSlot = 0;
    battle.targetSlot = enemy ? 2 : 1;
    std::unique_ptr<CSpell> spell(Make(no));
    std::vector<std::uint64_t> out;
    for (int f = 0; f < 1000; ++f) {
      // A mid-grey ground, where adding and taking away both show.
      SetBlend(0, 255);
      SetBrightness(255, 255, 255);
      DrawRect(0, 0, kScreenWidth, kScreenHeight, 0x806040u, 1);
      const int done = spell->Play(f);
      std::uint64_t h = 1469598103934665603u;
      const std::uint32_t* screen = kit::test::BackScreen();
      for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) h = (h ^ screen[i]) * 1099511628211u;
      out.push_back(h);
      if (done != 0) break;
    }
    return out;
  }
};

TEST_F(BandedPlay, HeaviestSpellsPlayTheSameInBandsAsOnOneThread) {
  if (!HasAssets()) GTEST_SKIP() << "the game folder is not laid out";
  for (int no : {312, 301, 319, 8, 311}) {
    const std::vector<std::uint64_t> serial = Digests(no, 1);
    ASSERT_EQ(kit::test::RenderThreadCount(), 1);
    const std::vector<std::uint64_t> banded = Digests(no, 5);
    ASSERT_EQ(kit::test::RenderThreadCount(), 5);
    EXPECT_GT(serial.size(), 60u) << no;
    EXPECT_EQ(serial, banded) << "spell " << no;
  }
}

}  // namespace banded_play_test
