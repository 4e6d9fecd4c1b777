/*
 * Fills an array with every slot's summary and face, then draws single slots from that copy, so a
 * face the title replaces after a failed load stays until the next read.
 */
#include "shell/shown_slots.h"

#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/party.h"

void ReadShownSlots(ShownSlot (&slots)[savedata::kSlotCount]) {
  for (int k = 0; k < savedata::kSlotCount; ++k) {
    slots[k].summary = savedata::ReadSlotSummary(k + 1);
    slots[k].face = savedata::FaceOf(slots[k].summary);
  }
}

void DrawShownSlot(const ShownSlot& slot, CParty& party) {
  using kit::kWhite;
  // Returning here keeps a summary without a game from choosing the picture through chara.
  if (const char* text = savedata::SlotFaceText(slot.face)) {
    DrawTextFormat(60, 220, kWhite, "%s", text);
    return;
  }
  const savedata::SlotSummary& s = slot.summary;
  DrawImage(0, 0, party.Chara(s.chara).stand, kit::kTransparent);
  DrawTextFormat(416, 274, kWhite, "Lv%d", s.level);
  DrawTextFormat(440, 310, kWhite, "%d階", s.floor);
  DrawTextFormat(310, 240, kWhite, "総戦闘回数　　%d回", s.battles);
  // 3725 seconds show as 1: 2: 5, padded with blanks.
  DrawTextFormat(310, 222, kWhite, "プレイ時間　　%4d:%2d:%2d", s.seconds / 3600, s.seconds % 3600 / 60,
                 s.seconds % 60);
}
