/*
 * Supplies the pieces from which the floor's scenes build a spell attack. A scene stays on
 * SpellStep until it returns 1, then moves to SpellNoticeStep with the counter back at 0, since
 * both steps time themselves by the event's frame counter. The flash is left to the scene to draw.
 */
#include "events/floor02/story.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/steps.h"
#include "kit/kit.h"
#include "party/party.h"

namespace floor2 {

void DrawBlock(const CEvent& e, int slot, int x) { DrawImage(x, kBlockY, e.image[slot], 0); }

void LoseTp(CParty& party, int amount) {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int c = party.formation[slot];
    if (c < 0 || c >= kCharaCount) continue;  // 255: an empty slot
    int& tp = party.Chara(c).tp;
    // Stops at zero: a member with 1 TP who loses 2 is left with 0.
    tp = tp - amount < 0 ? 0 : tp - amount;
  }
}

int SpellStep(CEvent& e, const script::Page& page) {
  constexpr int kFlightPerFrame = 40;
  script::CountUp(e, kSpellFrames);
  script::DrawPageAt(e, page, -16, 340 + kFlightPerFrame * e.frameCounter);
  if (e.frameCounter < kSpellFrames || !script::DecidePressed(e)) return 0;
  // Runs on the one call that returns 1; a scene that stayed on this step would charge the party
  // again.
  LoseTp(*e.eventList->party, kSpellTpLoss);
  return 1;
}

int SpellNoticeStep(CEvent& e, const script::Page& page, void (*draw)(CEvent&, const script::Page&)) {
  script::CountUp(e, script::kDialogueSlide);
  draw(e, page);
  DrawSpellNotice(e);
  return e.frameCounter == script::kDialogueSlide && script::DecidePressed(e);
}

void DrawSpellFlash(const CEvent& e) {
  script::DrawTintedFlash(e, 100, 100, 255, 17 * e.frameCounter, 1);
}

void DrawSpellNotice(const CEvent& e) {
  script::DrawMessageNotice(e, 66 * e.frameCounter,
                            {"Glimovaのスペル攻撃！", "全員のＴＰが減少しました！", nullptr, nullptr});
}

}  // namespace floor2
