/*
 * Joins a character to the party with a fixed TP, and enters one shared page among the checked
 * pages under event 323.
 */
#include "events/floor_steps3.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/steps.h"
#include "party/party.h"

namespace script {

namespace {

[[maybe_unused]] const bool kChecked = RegisterPages(323, &kSideEventSwitchPage, 1);

}  // namespace

void JoinWithTp(CEventList& list, int chara, int tp) {
  if (chara < 0 || chara >= kCharaCount) return;
  CParty& party = *list.party;
  // A character already joined keeps its TP and maximum.
  if (party.joined[chara] != 0) return;
  JoinChara(list, chara);
  party.Chara(chara).maxTp = tp;
  party.Chara(chara).tp = tp;
}

}  // namespace script
