/*
 * Steps through the formation over repeated calls and empties the slots of characters without TP.
 * The caller keeps slot, stage and frame between calls. Each removal counts frame up, waits for
 * decide, then counts it down.
 */
#include "party/tp_check.h"

#include "party/party.h"

namespace {

bool IsChara(int slotValue) { return slotValue >= 0 && slotValue < CharaCount; }

}  // namespace

TpCheckOutcome StepTpCheck(CParty& party, int& slot, int& stage, int& frame, bool decide, int slideFrames) {
  int* formation = party.formation;
  if (stage == 0) {
    const int k = formation[slot];
    if (IsChara(k) && party.Chara(k).tp <= 0) {
      stage = 1;
    } else {
      ++slot;  // one slot a frame
    }
  }
  if (stage == 1 || stage == 2) {
    if (stage == 1 && frame < slideFrames) ++frame;
    if (stage == 2 && frame > 0) --frame;
    // A decide before the count is full has no effect.
    if (stage == 1 && frame == slideFrames && decide) stage = 2;
    if (stage == 2 && frame == 0) {
      formation[slot] = EmptySlot;  // out of the formation, still in the roster
      stage = 0;
      ++slot;
    }
  }
  if (stage == 3) {
    if (frame < slideFrames) ++frame;
    if (frame == slideFrames && decide) return TpCheckGoesHome;
  }
  if (slot >= PartySlots) {
    bool front = false;
    // Back-row characters don't count: without one in front, stage 3 follows.
    for (int s = 0; s < FrontSlots; ++s) front = front || IsChara(formation[s]);
    slot = 0;
    if (front) return TpCheckFrontStands;
    stage = 3;
  }
  return TpCheckGoesOn;
}
