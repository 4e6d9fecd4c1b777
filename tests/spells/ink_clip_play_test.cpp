// Whole plays of heavy spells, drawn with the game's bilinear sampling, come
// out frame for frame the same whether transparent draws skip the pixels
// their ink cannot reach or blend every pixel they cover.
#include <cstdint>
#include <memory>
#include <vector>

#include "spell_fixture.h"

namespace ink_clip_play_test {

class InkClipPlay : public SpellTest {
 protected:
  ~InkClipPlay() override {
    kit::test::ClipToInk(true);
    kit::test::StopScriptingRandom();
    SetFilterMode(0);
  }

  // A digest of the screen after each frame of the play.
  std::vector<std::uint64_t> Digests(int no, bool clip) {
    kit::test::ClipToInk(clip);
    std::vector<int> rolls;
    std::uint32_t s = 99;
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
