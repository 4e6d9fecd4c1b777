// The eighteen battles against the second versions of the bosses, opened
// after the ending: whichever is won last earns achievement star 3.
#pragma once

#include "assets/manifest.h"
#include "events/templates.h"

namespace script {

inline constexpr int kPostGameBattles[] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                                          1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};
inline constexpr int kPostGameStar = 3;

// A rematch armed after the ending: the battle at once, star 3 with the last.
// No one is shown, so no picture is loaded.
constexpr ForcedBattle PostGameBattle(int battleId) {
  return {.battle = {battleId, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle},
          .starEvents = kPostGameBattles,
          .star = kPostGameStar,
          .shown = false};
}

}  // namespace script
