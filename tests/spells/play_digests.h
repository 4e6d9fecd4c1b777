// Whole spell plays reduced to one digest of the screen per frame, for tests
// that draw the same plays two ways and expect the very same frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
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
    std::vector<int> rolls(100000);
    std::uint32_t s = seed;
    for (int& roll : rolls) {
      s = s * 1664525u + 1013904223u;
      roll = static_cast<int>(s >> 22);  // 0-1023, clamped to each roll's range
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
      // Hashed by the standard library's own bytes hash, which the sanitizers
      // leave unchecked: a loop here would check every pixel of every frame.
      const std::string_view bytes(reinterpret_cast<const char*>(kit::test::BackScreen()),
                                   kScreenWidth * kScreenHeight * sizeof(std::uint32_t));
      out.push_back(std::hash<std::string_view>{}(bytes));
      if (done != 0) break;
    }
    return out;
  }
};
