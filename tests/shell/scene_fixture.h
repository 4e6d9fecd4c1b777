// What the fixtures that wire scenes by hand share: the kit started headless
// before the scenes are built, and the buttons of the next frame.
#pragma once

#include <initializer_list>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "shell/key_input.h"

// A fixture member declared before the scenes, so that the kit is up when
// their constructors load pictures. The scenes live as long as the program
// and never release what they load; destroyed after them, this releases the
// pictures and sounds loaded since it started, so that a test program's
// memory does not grow by one set of scenes a test.
struct HeadlessKit {
  HeadlessKit() { kit::test::InitHeadless(); }
  ~HeadlessKit() {
    for (int h = kit::test::LastImageHandle(); h > firstImage; --h) ReleaseImage(h);
    for (int h = kit::test::LastSoundHandle(); h > firstSound; --h) ReleaseSound(h);
  }
  HeadlessKit(const HeadlessKit&) = delete;
  HeadlessKit& operator=(const HeadlessKit&) = delete;

  const int firstImage = kit::test::LastImageHandle();
  const int firstSound = kit::test::LastSoundHandle();
};

// Exactly these buttons count as pushed in the next frame.
inline void PressOnly(CKeyInput& keys, std::initializer_list<int> buttons) {
  for (auto& b : keys.button) b.pushed = 0;
  for (int b : buttons) keys.button[b - 1].pushed = 1;
}
