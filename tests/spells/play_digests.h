// Whole spell plays reduced to one digest of the screen per frame, for tests
// that draw the same plays two ways and expect the very same frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "spell_fixture.h"

class PlayDigestTest : public SpellTest {
 protected:
  ~PlayDigestTest() override {
    kit::test::StopScriptingRandom();
    SetFilterMode(0);
  }

  // Plays spell `no` to its end with the game's bilinear sampling, the rolls
  // scripted from `seed`, and digests the screen after each frame.
  std::vector<std::uint64_t> Digests(int no, std::uint32_t seed) {
    std::vector<int> rolls;
    std::uint32_t s = seed;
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
