/*
 * Steps and draws a small state machine whose slot, stage and frame belong to the caller. Stage 0
 * scans the formation, 1 slides a notice in and waits, 2 slides it out and empties the slot, and 3
 * announces that nobody is left in front. The drawing functions only read that state, so they must
 * be given the same slideFrames as the step.
 */
#include "dungeon/tp_check.h"

#include "dungeon/farewell_lines.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/party.h"
#include "shell/system.h"

bool IsChara(int slotValue) { return slotValue >= 0 && slotValue < kCharaCount; }

namespace {

using kit::kWhite;
using kit::kTransparent;
using kit::kAlpha;

// The blend mode is put back so that later drawing is not affected.
void DrawAlpha(int param, int x, int y, int image) {
  SetBlend(kAlpha, param);
  DrawImage(x, y, image, kTransparent);
  SetBlend(0, 0);
}

// Slides in from the left and grows opaque over the slide's frames.
void DrawStandSlide(int stand, int f) { DrawAlpha(35 * f, 10 * f - 80, 30, stand); }

void DrawBalloon(const CSystem& system) { DrawAlpha(200, 168, 200, system.balloon); }

}  // namespace

TpCheckOutcome StepTpCheck(CParty& party, int& slot, int& stage, int& frame, bool decide, int slideFrames) {
  int* formation = party.formation;
  if (stage == 0) {
    // Relies on slot being below kPartySlots, which the reset at the end of a pass ensures for the
    // next call.
    const int k = formation[slot];
    if (IsChara(k) && party.Chara(k).tp <= 0) {
      stage = 1;
    } else {
      ++slot;  // one slot a frame
    }
  }
  if (stage == 1 || stage == 2) {
    // With 8 slide frames, eight calls bring the notice in, and decide counts from the eighth on.
    // Eight more calls take it out.
    if (stage == 1 && frame < slideFrames) ++frame;
    if (stage == 2 && frame > 0) --frame;
    if (stage == 1 && frame == slideFrames && decide) stage = 2;
    if (stage == 2 && frame == 0) {
      // Emptied only after the slide out, because the drawing looks up the leaving member through
      // this slot.
      formation[slot] = kEmptySlot;  // out of the formation, still in the roster
      stage = 0;
      ++slot;
    }
  }
  if (stage == 3) {
    if (frame < slideFrames) ++frame;
    if (frame == slideFrames && decide) return TpCheckGoesHome;
  }
  // Also reached in the call that removes the last slot's member. Resetting slot keeps stage 3
  // from entering here again.
  if (slot >= kPartySlots) {
    bool front = false;
    // Only the front slots count, so members left elsewhere in the formation do not prevent stage
    // 3.
    for (int s = 0; s < kFrontSlots; ++s) front = front || IsChara(formation[s]);
    slot = 0;
    if (front) return TpCheckFrontStands;
    stage = 3;
  }
  return TpCheckGoesOn;
}

void DrawTpCheckFrame(CParty& party, const CSystem& system, int slot, int stage, int frame, int slideFrames,
                      int nameBox, const FarewellLines* farewells, int farewellCount) {
  DrawTpCheckStand(party, slot, stage, frame);
  DrawTpCheckNotice(party, system, slot, stage, frame, slideFrames, nameBox, farewells, farewellCount);
}

void DrawTpCheckStand(CParty& party, int slot, int stage, int frame) {
  if (stage == 1 || stage == 2) {
    const int k = slot >= 0 && slot < kPartySlots ? party.formation[slot] : kEmptySlot;
    if (IsChara(k)) DrawStandSlide(party.Chara(k).stand, frame);
  } else if (stage == 3) {
    DrawStandSlide(party.Chara(0).stand, frame);
  }
}

void DrawTpCheckNotice(CParty& party, const CSystem& system, int slot, int stage, int frame, int slideFrames,
                       int nameBox, const FarewellLines* farewells, int farewellCount) {
  // Stage 2 has no branch below, so the notice vanishes as soon as decide is taken, even though
  // frame is still full.
  if (frame != slideFrames) return;
  if (stage == 1) {
    const int k = slot >= 0 && slot < kPartySlots ? party.formation[slot] : kEmptySlot;
    if (!IsChara(k)) return;
    const CChara& c = party.Chara(k);
    DrawBalloon(system);
    DrawImage(220, 150, system.llChoices, kTransparent);
    DrawImage(244, 172, nameBox, kTransparent);
    DrawTextFormat(240, 152, kWhite, "TP切れです！");
    DrawTextFormat(264, 174, kWhite, "%sが離脱します！", c.name);
    // Farewells are indexed by character number, not by slot.
    if (k >= farewellCount) return;
    const FarewellLines& lines = farewells[k];
    for (int i = 0; i < lines.count; ++i) DrawTextFormat(208, 230 + 17 * i, kWhite, "%s", lines.line[i]);
  } else if (stage == 3) {
    DrawBalloon(system);
    DrawTextFormat(208, 230, kWhite, "%s", kAllWornOutLines[0]);
    DrawTextFormat(208, 247, kWhite, "%s", kAllWornOutLines[1]);
  }
}
