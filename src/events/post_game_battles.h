// The eighteen battles against the second versions of the bosses, opened
// after the ending: whichever is won last earns achievement star 3.
#pragma once

#include "assets/manifest.h"
#include "events/templates.h"

namespace script {

inline constexpr int kPostGameBattles[] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                                          1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};
inline constexpr int kPostGameStar = 3;

// Each rematch's character: the ending arms the rematch of every character
// then in the roster, in this order.
struct Rematch {
  int chara;
  int eventNo;
};
inline constexpr Rematch kRematches[] = {{24, 1817}, {6, 2032},  {17, 2033}, {29, 2034}, {26, 2035}, {21, 2036},
                                         {22, 1932}, {5, 1933},  {31, 1934}, {30, 1935}, {25, 527},  {7, 528},
                                         {11, 529},  {19, 816},  {23, 1036}, {10, 1241}, {13, 1242}, {9, 428}};

// A rematch armed after the ending: the battle at once, star 3 with the last.
// No one is shown, so no picture is loaded.
constexpr ForcedBattle PostGameBattle(int battleId) {
  return {.battle = {battleId, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle},
          .starEvents = kPostGameBattles,
          .star = kPostGameStar,
          .shown = false};
}

}  // namespace script
