// Steps that the scripts of floors 3-6 share beyond the common ones.
#pragma once

#include "assets/manifest.h"
#include "events/templates.h"

class CEvent;
class CEventList;

namespace script {

// The end of a floor's arrival scene: its state done, the dungeon back, and
// the deepest floor reached raised to this floor (never lowered). Returns 1.
int EndArrival(CEvent& e, int floor);

// Character `chara` joins as JoinChara does; only when the record was read
// now are its TP and maximum TP set to `tp`.
void JoinWithTp(CEventList& list, int chara, int tp);

// The eighteen rematches with the second versions of the bosses, in the
// order their victories are tested for star 3.
inline constexpr int SecondVersionWins[] = {1817, 2032, 2033, 2034, 2035, 2036, 1932, 1933, 1934,
                                            1935, 527,  528,  529,  816,  1036, 1241, 1242, 428};
inline constexpr int SecondVersionStar = 3;

// A rematch armed after the ending: the battle at once, star 3 with the last.
constexpr ForcedBattle PostGameBattle(int eventNo, int floor, int battleId) {
  return {eventNo, floor, {battleId, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle},
          SecondVersionWins, 18, SecondVersionStar};
}

// The last page of the switches tied to side events (323, 427, 615).
inline constexpr Page SideEventSwitchPage = {
    1, 2, L, {"何も知らせが出ないってことは、", "本筋とは関係ない", "イベントのスイッチね。", "気にせず先へ進みましょ。"}};

}  // namespace script
