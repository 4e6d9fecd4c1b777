// What the fixtures that wire scenes by hand share: the kit started headless
// before the scenes are built, and the buttons of the next frame.
#pragma once

#include <initializer_list>

#include "kit/kit_test.h"
#include "shell/key_input.h"

// A fixture member declared before the scenes, so that the kit is up when
// their constructors load pictures.
struct HeadlessKit {
  HeadlessKit() { kit::test::InitHeadless(); }
};

// Exactly these buttons count as pushed in the next frame.
inline void PressOnly(CKeyInput& keys, std::initializer_list<int> buttons) {
  for (auto& b : keys.button) b.pushed = 0;
  for (int b : buttons) keys.button[b - 1].pushed = 1;
}
