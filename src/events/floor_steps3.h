// Steps that the scripts of floors 3-6 share beyond the common ones.
#pragma once

#include "events/post_game_battles.h"
#include "events/templates.h"

class CEvent;
class CEventList;

namespace script {

// Character `chara` joins as JoinChara does; only when the record was read
// now are its TP and maximum TP set to `tp`.
void JoinWithTp(CEventList& list, int chara, int tp);

// The last page of the switches tied to side events (323, 427, 615).
inline constexpr Page kSideEventSwitchPage = {
    1, 2, L, {"何も知らせが出ないってことは、", "本筋とは関係ない", "イベントのスイッチね。", "気にせず先へ進みましょ。"}};

}  // namespace script
