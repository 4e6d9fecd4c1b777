// The colour switches of floors 11 and 12: Calvessa finds one, Hembrel reads
// its colour and state, and Calvessa presses it or leaves it.
#pragma once

#include <array>

#include "events/templates.h"

namespace colour_switch {

inline constexpr int kRed = 1200;
inline constexpr int kGreen = 1201;
inline constexpr int kBlue = 1202;
inline constexpr int kRedVar[] = {kRed};
inline constexpr int kGreenVar[] = {kGreen};
inline constexpr int kBlueVar[] = {kBlue};
inline constexpr int kHembrelChara = 4;

// The pages of one switch: its colour is named in the second.
constexpr std::array<script::Page, script::kSwitchPageCount> PagesOf(const char* colourLine) {
  using script::L;
  using script::R;
  return {{
      {1, 0, L, {"あら。", "これは……"}},
      {1, 2, R, {colourLine}},
      {1, 2, R, {"現在、このスイッチは", "OFF状態のようね。", "どうする？　スイッチを押す？"}},
      {1, 2, L, {"そうねぇ…"}},
      {1, 2, L, {"押しちゃえ。", "えい。"}},
      {1, 2, R, {"これで、どこかの道が", "開けているといいわね。"}},
      {1, 2, L, {"うーん、今はいいわ。", "やめとこ。"}},
  }};
}
inline constexpr auto kRedPages = PagesOf("赤いスイッチ…みたいね。");
inline constexpr auto kGreenPages = PagesOf("緑のスイッチ…みたいね。");
inline constexpr auto kBluePages = PagesOf("青いスイッチ…みたいね。");

// A switch of one colour variable, its state read by Hembrel.
constexpr script::SwitchEvent ColourSwitch(const std::array<script::Page, script::kSwitchPageCount>& pages,
                                           const int (&variable)[1]) {
  return {.pages = pages.data(), .secondChara = kHembrelChara, .shows = variable[0], .toggles = variable};
}

}  // namespace colour_switch
