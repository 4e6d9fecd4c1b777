// The camp menu on screen: the header with the place, the skill points and
// the play time, the party panel, and each screen's own boxes.
#include <iterator>

#include "dungeon/dungeon.h"
#include "dungeon/farewell_lines.h"
#include "dungeon/floor_names.h"
#include "dungeon/tp_check.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/figures.h"
#include "shell/system.h"
#include "town/blend_draw.h"
#include "town/menu.h"
#include "town/menu_layout.h"

namespace {

using town::DrawBlended;
using town::DrawFrame;

using kit::kWhite;
using town::kGrey;
using town::kCyan;
constexpr unsigned int kYellow = 0xFFFF28;
using kit::kTransparent;
constexpr int kOpaque = 0;
using kit::kAlpha;
using kit::kAdd;
using camp::kMenuSlideFrames;
using camp::kTakeOffRow;

// In the order of MenuScreen less one, because RunMain turns the cursor straight into a screen.
constexpr const char* kCampEntries[5] = {"ステータス確認", "隊列変更", "装備変更", "休憩",
                                     "Oboroyaに戻る"};
// These are format strings: each takes one int, the level of the skill at the same index, so order
// and count must match skillLevel.
constexpr const char* kSkillLabels[kSkillCount] = {
    "ＨＰ　　Lv%d",   "ＳＰ　　Lv%d",   "ＴＰ　　Lv%d",   "攻撃　　Lv%d",   "防御　　Lv%d",
    "魔力　　Lv%d",   "精神　　Lv%d",   "敏捷　　Lv%d",   "回避　　Lv%d",   "熱属性　Lv%d",
    "冷属性　Lv%d",   "風属性　Lv%d",   "然属性　Lv%d",   "魔属性　Lv%d",   "霊属性　Lv%d",
};

// The y of a formation slot's box: the front row at the bottom.
int SlotY(int slot) { return slot < kFrontSlots ? 356 : 344 - 118 * (slot / 4); }
// Slot 6 is column 2, x = 184 + 228 = 412, and SlotY puts it at 344 - 118 = 226. The rows stand at
// 356, 226 and 108.
int SlotX(int slot) { return 184 + 114 * (slot % 4); }

}  // namespace

// Repaints the whole screen each frame from the back: wallpaper, background, header, then the open
// screen. It changes no menu state.
void CMenu::Draw() {
  DrawImage(0, 0, system->wallPaper, kOpaque);
  DrawImage(0, 0, backGround, kTransparent);
  if (fromDungeon == 0) {
    DrawTextFormat(512, 14, kWhite, "Oboroya");
  } else {
    DrawTextFormat(512, 14, kWhite, "%dF", dungeon->GetFloor());
    DrawFloorName(dungeon->GetFloor());
  }
  const int seconds = party->playSeconds;
  DrawSegment(0, 67, 640, 67, kWhite, 1);
  DrawFigureText(450, 52, kScreenWidth, kWhite, "SkillPts　%d", party->skillPts);
  DrawSegment(0, 83, 640, 83, kWhite, 1);
  // 3725 seconds show as 1, 2 and 5, padded with blanks rather than zeros.
  DrawTextFormat(420, 68, kWhite, "プレイ時間　%4d:%2d:%2d", seconds / 3600, seconds % 3600 / 60,
                 seconds % 60);
  switch (screen) {
    case MenuMain: DrawMain(); break;
    case MenuStatus: DrawStatusPage(); break;
    case MenuFormation: DrawFormation(); break;
    case MenuEquip: DrawEquip(); break;
    case MenuRest: DrawRest(); break;
    case MenuReturn: DrawReturn(); break;
    default: break;
  }
}

// All five entries are listed from the town as well; RunMain refuses the last two there. The
// chosen one stands 16 pixels further right and glows.
void CMenu::DrawEntryList() {
  for (int i = 0; i < 5; ++i) {
    const int x = i == mainCursor ? 24 : 8;
    DrawFrame(x, 60 + 24 * i, system->llChoices, i == mainCursor, 200);
    DrawTextFormat(x + 20, 62 + 24 * i, kWhite, "%s", kCampEntries[i]);
  }
}

// Without the reserve only the front row is drawn, leaving the area above it free for a page's own
// boxes.
void CMenu::DrawPanel(bool reserve) {
  party->DrawPanelBase(0, 350);
  const int slots = reserve ? kPartySlots : kFrontSlots;
  for (int slot = 0; slot < slots; ++slot) party->DrawPanelSlot(slot, SlotX(slot), SlotY(slot));
}

// Additive, so it has to come after DrawPanel to light the slot's box.
void CMenu::DrawSlotFrame(int slot) {
  if (slot < 0 || slot >= kPartySlots) return;
  DrawBlended(kAdd, 255, SlotX(slot) - 2, SlotY(slot), system->charaInfoFrameSelect);
}

void CMenu::DrawYesNo(const char* question, const char* no, const char* yes, int cursor) {
  DrawTextFormat(16, 274, kWhite, "%s", question);
  const char* labels[2] = {no, yes};
  for (int i = 0; i < 2; ++i) {
    const int x = i == cursor ? 32 : 16;
    DrawFrame(x, 300 + 22 * i, system->llChoices, i == cursor, 200);
    DrawTextFormat(x + 20, 302 + 22 * i, kWhite, "%s", labels[i]);
  }
}

// x places the name alone; the four text lines stay at 164, from y 392 down to 443. An empty
// slot's value draws nothing, and the message box must already be there.
void CMenu::DrawItemText(int item, int x) {
  if (item < 0 || item >= kItemCount) return;
  const CEquip& equip = *party->equip;
  DrawTextFormat(x, 364, kWhite, "%s", equip.name[item]);
  for (int k = 0; k < 4; ++k) DrawTextFormat(164, 392 + 17 * k, kWhite, "%s", equip.text[k][item]);
}

void CMenu::DrawMain() {
  DrawPanel(true);
  DrawEntryList();
}

void CMenu::DrawStatusPage() {
  const int m = MemberAt(statusCursor);
  // The empty slot must be caught here too, since m is used as an index below.
  if (statusStage == 0 || m < 0) {
    DrawEntryList();
    DrawPanel(true);
    DrawSlotFrame(statusCursor);
    return;
  }
  CChara& c = party->Chara(m);
  DrawImage(270, 30, c.stand, kTransparent);
  DrawPanel(false);
  // Reserve slots are not on this page, so a frame for one would light an empty place.
  if (statusCursor < kFrontSlots) DrawSlotFrame(statusCursor);
  party->DrawStatus(m, 40, 84);
  // The level runs up to the EXP, the EXP and NEXT up to the standing picture.
  DrawFigureText(30, 68, 96, kWhite, "Lv%d", c.level);
  DrawFigureText(98, 68, 268, kWhite, "EXP  %d", c.exp);
  DrawFigureText(90, 53, 268, kWhite, "NEXT %d", party->NextLevelExp(m));
  DrawImage(160, 352, system->messageBox, kTransparent);
  const int s = spellCursor;
  // Checked here as well, because a member without spells leaves the cursor on an empty first
  // slot; the box then stays blank.
  if (s >= 0 && s < kSpellSlots && c.spellNo[s] != -1) {
    DrawTextFormat(200, 364, kWhite, "%s", c.spellName[s]);
    DrawTextFormat(508, 364, kWhite, "消費SP %d", c.spellSp[s]);
    for (int k = 0; k < 4; ++k) DrawTextFormat(164, 392 + 17 * k, kWhite, "%s", c.spellText[s][k]);
  }
  for (int i = 0; i < kSpellSlots; ++i) {
    if (c.spellNo[i] == -1) continue;
    DrawFrame(4, 234 + 22 * i, system->lllChoices, i == spellCursor, 255);
    DrawTextFormat(40, 236 + 22 * i, kWhite, "%s", c.spellName[i]);
  }
  for (int i = 0; i < kSkillCount; ++i) {
    DrawBlended(kAlpha, 200, 512, 18 + 22 * i, system->lChoices);
    DrawTextFormat(520, 20 + 22 * i, kWhite, kSkillLabels[i], c.skillLevel[i]);
  }
}

void CMenu::DrawFormation() {
  DrawEntryList();
  DrawPanel(true);
  DrawSlotFrame(formationFirst);
  // The swap stage needs no picture: RunFormation enters and finishes it within one call.
  if (formationStage == 1) DrawSlotFrame(formationSecond);
}

void CMenu::DrawEquip() {
  const int m = MemberAt(equipMember);
  if (equipStage == 0 || m < 0) {
    DrawEntryList();
    DrawPanel(true);
    DrawSlotFrame(equipMember);
    return;
  }
  const CChara& c = party->Chara(m);
  const CEquip& equip = *party->equip;
  const bool choosingItem = equipStage == 2;
  DrawImage(20, 30, c.stand, kTransparent);
  DrawPanel(false);
  DrawImage(160, 352, system->messageBox, kTransparent);
  // While an item is being chosen the member is drawn by the preview; otherwise the scratch copy
  // stands in for the member, as RunEquip keeps it filled.
  if (choosingItem) {
    party->DrawStatusPreview(m, 4, 224);
  } else {
    party->DrawStatus(kScratchChara, 4, 224);
  }
  DrawTextFormat(14, 208, kWhite, "Lv%d", c.level);
  const int cursorItem = itemPage * 10 + itemRow;
  if (!choosingItem && equipSlot >= 0 && equipSlot < kEquipSlots) {
    DrawItemText(c.equipment[equipSlot], 340);
  } else if (choosingItem && itemRow < kTakeOffRow && party->itemSeen[cursorItem] == 1) {
    DrawItemText(cursorItem, 340);
  }
  for (int i = 0; i < kEquipSlots; ++i) {
    // Both lists keep their cursor lit; the stronger glow, 255 against 120, shows which one takes
    // the keys.
    DrawFrame(240, 14 + 23 * i, system->lllChoices, i == equipSlot, choosingItem ? 120 : 255);
    const int worn = c.equipment[i];
    DrawTextFormat(260, 16 + 23 * i, kWhite, "%s", worn >= 0 && worn < kItemCount ? equip.name[worn] : "--");
  }
  DrawTextFormat(180, 1, kCyan, "装備中アイテム");
  // Ten items and the take-off row, which leaves the loop body before an item number is formed
  // from it.
  for (int i = 0; i <= kTakeOffRow; ++i) {
    DrawFrame(314, 100 + 23 * i, system->lllChoices, i == itemRow, choosingItem ? 255 : 120);
    const int y = 102 + 23 * i;
    if (i == kTakeOffRow) {
      DrawTextFormat(324, y, kYellow, "装備を外す");
      continue;
    }
    const int item = itemPage * 10 + i;
    // An unseen item hides its name and count; a seen one shows both, its name in grey when none
    // is in stock.
    if (party->itemSeen[item] == 1) {
      DrawTextFormat(324, y, party->itemOwned[item] < 1 ? kGrey : kWhite, "%s", equip.name[item]);
      DrawTextFormat(602, y, kWhite, "×%d", party->itemOwned[item]);
    } else {
      DrawTextFormat(324, y, kWhite, "？？？？？？");
    }
  }
  DrawTextFormat(500, 87, kCyan, "%2d/%dページ", itemPage + 1, 15);
}

void CMenu::DrawRest() {
  if (restStage == 0) {
    DrawPanel(true);
    DrawEntryList();
    DrawYesNo("休憩しますか？", "まだ頑張る", "休憩する", restCursor);
  } else if (restStage == 1) {
    DrawPanel(true);
    DrawEntryList();
    // The white cover thickens with restFrame: frame 0 adds nothing, frame 5 draws at 120.
    DrawBlended(kAlpha, restFrame * 24, 0, 0, system->whiteScreen, kOpaque);
  } else {
    // The leaving member stands behind the panel; her notice reads over it,
    // where the reserve rows would hide it.
    DrawEntryList();
    DrawTpCheckStand();
    DrawPanel(true);
    DrawTpCheckNotice();
  }
}

// The leading :: is needed: inside the class the bare name finds this method and hides the free
// function.
void CMenu::DrawTpCheckStand() { ::DrawTpCheckStand(*party, tpCheckSlot, tpCheckStage, tpCheckFrame); }

void CMenu::DrawTpCheckNotice() {
  ::DrawTpCheckNotice(*party, *system, tpCheckSlot, tpCheckStage, tpCheckFrame, kMenuSlideFrames, system->llChoices,
                      kRestFarewells, static_cast<int>(std::size(kRestFarewells)));
}

// returnStage picks the question; the second is still drawn while the cover closes, because
// RunReturn leaves its stage alone.
void CMenu::DrawReturn() {
  DrawPanel(true);
  DrawEntryList();
  if (returnStage == 0) {
    DrawYesNo("Oboroyaに戻りますか？", "まだ頑張る", "Oboroyaに戻る", returnCursor);
  } else {
    DrawYesNo("…本当に戻りますか？", "やっぱりやめる", "本当に戻る", returnCursor);
  }
}
