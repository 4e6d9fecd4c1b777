// The battles of floor 14's chase (1408-1410): Jorrith's followers and, last,
// Jorrith herself.
#pragma once

#include "assets/manifest.h"
#include "events/steps.h"

namespace floor14 {

inline constexpr script::ScriptBattle kOneFollower = {30, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};
inline constexpr script::ScriptBattle kTwoFollowers = {31, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};
inline constexpr script::ScriptBattle kThreeFollowers = {32, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};
inline constexpr script::ScriptBattle kJorrith = {33, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle};

}  // namespace floor14
