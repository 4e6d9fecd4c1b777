// The record house on screen: the room with its host and the achievements,
// the five entries, and the save, load, music and sale screens.
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/figures.h"
#include "shell/system.h"
#include "town/blend_draw.h"
#include "town/record_house.h"
#include "town/town.h"
#include "town/town_internal.h"

namespace {

using town::DrawBlended;
using town::DrawFrame;

using kit::kWhite;
using town::kGrey;
using town::kCyan;
using kit::kTransparent;
using kit::kAlpha;
using kit::kAdd;

// An earned achievement's row: a line across the room and its label above.
constexpr const char* kStarLabels[6] = {
    "★ゲームクリア",       "★仲間32人加入",         "★アイテム100種所持",
    "★Ver.2ボス全撃破",    "★血塗られた刻印浄化済", "★強化ラスボス撃破",
};
constexpr int kVictorsHome = 3000;  // done once the floor-30 story is over
constexpr int kVictorWins = 3013;   // a counter, not a script

constexpr const char* kHouseEntries[5] = {"冒険の記録", "記録を読み込む", "BGM選択", "装備品売却",
                                     "Oboroyaに戻る"};
constexpr const char* kGreeting[2] = {"いらっしゃい、よく来てくれたわね。",
                                      "今日はどんな用事かしら？"};

// Question, answer 0 and answer 1 of the two slot menus.
constexpr const char* kSaveTexts[3] = {"データをセーブしますか？", "セーブしない", "セーブする"};
// Answer 0 refuses in both slot menus, as RunSlotChoice has it: confirm 0 goes back to the list
// and 1 goes on. The sale's question is the other way round, with yes as 0.
constexpr const char* kLoadTexts[3] = {"データをロードしますか？", "ロードしない", "ロードする"};

// Darkens whatever has been drawn so far in the frame, so its place among the draws matters: what
// must stay bright is drawn after it.
void Dim(const CSystem& system, int alpha) { DrawBlended(kAlpha, alpha, 0, 0, system.blackScreen); }

void DrawFrontRow(CParty& party) {
  party.DrawPanelBase(0, 350);
  for (int slot = 0; slot < kFrontSlots; ++slot) party.DrawPanelSlot(slot, 184 + 114 * slot, 356);
}

}  // namespace

// Draws back to front: the room, its host, the greeting and the entries come on every call, and an
// open screen is then laid over them.
void CTown::DrawRecordHouse() {
  DrawImage(0, 0, backGroundRecord, kTransparent);
  for (int k = 0; k < 6; ++k) {
    // An unearned star leaves its row empty instead of moving the later ones up: row 2 has its
    // line at y 235 and its label at 220 whatever rows 0 and 1 hold.
    if (party->star[k] != 1) continue;
    DrawSegment(0, 195 + 20 * k, 640, 195 + 20 * k, kWhite, 1);
    DrawTextFormat(400, 180 + 20 * k, kWhite, "%s", kStarLabels[k]);
  }
  const int wins = eventList->eventState[kVictorWins];
  // The seventh row, where k = 6 would fall (195 + 120 = 315). Both conditions are needed, so a
  // win counted before the story is done stays hidden.
  if (eventList->eventState[kVictorsHome] == EventDone && wins >= 1) {
    DrawSegment(0, 315, 640, 315, kWhite, 1);
    DrawTextFormat(400, 300, kWhite, "★***勝利者***を%d回撃破", wins);
  }
  DrawImage(-30, 30, recordKeeper, kTransparent);
  DrawFrontRow(*party);
  DrawBlended(kAlpha, 200, 48, 300, shrineBalloon);
  DrawTextFormat(88, 350, kWhite, "%s", kGreeting[0]);
  DrawTextFormat(88, 367, kWhite, "%s", kGreeting[1]);
  for (int i = 0; i < 5; ++i) {
    DrawFrame(440, 58 + 24 * i, system->llChoices, i == recordCursor, 255);
    DrawTextFormat(454, 60 + 24 * i, kWhite, "%s", kHouseEntries[i]);
  }
  switch (recordState) {
    case RecordSaveList:
    case RecordSaveConfirm:
    case RecordSaved: DrawSaveMenu(); break;
    case RecordLoadList:
    case RecordLoadConfirm:
    case RecordLoading: DrawLoadMenu(); break;
    case RecordMusic: DrawMusicOption(); break;
    case RecordSaleList:
    case RecordSaleCount:
    case RecordSaleConfirm: DrawSale(); break;
    default: break;
  }
}

void CTown::DrawMusicOption() {
  Dim(*system, 150);
  DrawTextFormat(24, 280, kWhite, "ＢＧＭ選択");
  DrawImage(-24, 300, system->lllChoices, kTransparent);
  DrawImage(-24, 322, system->lllChoices, kTransparent);
  // Both boxes are drawn plain first, then the chosen one is added over itself to light it: cursor
  // 1 falls at 322, the second box.
  DrawBlended(kAdd, 255, -24, 300 + 22 * musicCursor, system->lllChoices);
  DrawTextFormat(8, 302, kWhite, "Ostrevan専用ＢＧＭ");
  DrawTextFormat(8, 324, kWhite, "ver1＆ver2版ＢＧＭ");
}

void CTown::DrawSale() {
  const CEquip& equip = *party->equip;
  const int page = salePage;
  const int i = record::SaleItem(page, saleRow);
  const RecordState state = recordState;
  Dim(*system, 150);
  DrawImage(160, 352, system->messageBox, kTransparent);
  if (party->itemSeen[i] == 1) {
    DrawTextFormat(280, 364, kWhite, "%s", equip.name[i]);
    for (int k = 0; k < 4; ++k) DrawTextFormat(164, 392 + 17 * k, kWhite, "%s", equip.text[k][i]);
  }
  for (int r = 0; r < record::kSaleRows; ++r) {
    DrawFrame(314, 100 + 23 * r, system->lllChoices, r == saleRow, 120);
    const int item = record::SaleItem(page, r);
    const int y = 102 + 23 * r;
    if (party->itemSeen[item] == 1) {
      // Grey marks what RunSaleList refuses to sell: with fewer than two owned, Decide does
      // nothing.
      DrawTextFormat(324, y, party->itemOwned[item] < 2 ? kGrey : kWhite, "%s", equip.name[item]);
      DrawTextFormat(602, y, kWhite, "×%d", party->itemOwned[item]);
    } else {
      DrawTextFormat(324, y, kGrey, "？？？？？？");
    }
  }
  // Taken from the wrapped item, not from salePage, so it stays within 1 to 15: item 34 gives 34 /
  // 10 + 1 = 4.
  DrawTextFormat(500, 87, kCyan, "%2d/%dページ", i / record::kSaleRows + 1, record::kSalePages);
  DrawImage(430, 44, dataLoad2, kTransparent);
  DrawTextFormat(442, 52, kWhite, "装備品売却");

  DrawImage(-24, 183, system->lllChoices, kTransparent);
  DrawTextFormat(8, 185, kWhite, "選択中ｱｲﾃﾑ累計売却数　%d", party->itemSold[i]);
  DrawImage(-24, 205, system->llChoices, kTransparent);
  // The percent form of the rate in record::UnitPrice, in whole numbers: 25 sold gives 350, the
  // 3.5 that UnitPrice multiplies by. SellItems stops the tally at 200, which reads 2100.
  DrawTextFormat(8, 207, kWhite, "売却時倍率…%d％", party->itemSold[i] * 10 + 100);
  DrawImage(-24, 227, system->lllChoices, kTransparent);
  if (party->itemSeen[i] == 1) {
    DrawTextFormat(8, 229, kWhite, "選択中ｱｲﾃﾑ売却単価　%d", equip.price[i]);
  } else {
    DrawTextFormat(8, 229, kWhite, "選択中ｱｲﾃﾑ売却単価　????");
  }
  DrawImage(-24, 325, system->lllChoices, kTransparent);
  DrawFigureText(8, 327, town::kWideBoxTextRight, kWhite, "所持SkillPts.　%d", party->skillPts);

  if (state == RecordSaleCount || state == RecordSaleConfirm) {
    DrawFrame(-24, 264, system->llChoices, true, 200);
    DrawTextFormat(8, 266, kWhite, "売却数…%d", saleCount);
    DrawImage(-24, 286, system->lllChoices, kTransparent);
    // The running sum RunSaleCount keeps, each unit at its own rate: for a base of 100 and none
    // sold yet, three units show 100 + 110 + 120 = 330.
    DrawFigureText(8, 288, town::kWideBoxTextRight, kWhite, "売却時取得SkillPts　%d", salePrice);
  }
  if (state == RecordSaleConfirm) {
    Dim(*system, 150);
    DrawImage(10, 120, system->lllChoices, kTransparent);
    DrawTextFormat(34, 122, kWhite, "本当に売却して宜しいですか？");
    DrawImage(230, 146, system->choices, kTransparent);
    DrawImage(230, 170, system->choices, kTransparent);
    DrawBlended(kAdd, 200, 230, 146 + 24 * saleConfirm, system->choices);
    DrawTextFormat(240, 148, kWhite, "はい");
    DrawTextFormat(240, 172, kWhite, "いいえ");
  }
}

void CTown::DrawSlotMenu(int picture, const char* const texts[3], RecordState confirmState) {
  const int cursor = slotCursor;
  Dim(*system, 178);
  DrawImage(0, 210, picture, kTransparent);
  DrawTextFormat(500, 342, kWhite, "ＤＡＴＡ%d", cursor + 1);
  for (int i = 0; i < 3; ++i) {
    DrawFrame(430, 32 + 50 * i, dataLoad2, i == cursor, 255);
    DrawTextFormat(550, 48 + 50 * i, kWhite, "ＤＡＴＡ%d", i + 1);
  }
  // summariesRead is 0 on the frame that opens the list and on the one that closes a save notice,
  // since the slots are read in the next step; the summary is left out until then.
  if (summariesRead == 1 && cursor >= 0 && cursor < kRecordSlots) DrawShownSlot(shownSlots[cursor], *party);
  if (recordState == confirmState) {
    const int confirm = confirmCursor;
    Dim(*system, 128);
    DrawTextFormat(10, 158, kWhite, "%s", texts[0]);
    DrawFrame(40, 180, system->llChoices, confirm == 0, 255);
    DrawTextFormat(70, 182, kWhite, "%s", texts[1]);
    DrawFrame(40, 204, system->llChoices, confirm == 1, 255);
    DrawTextFormat(70, 206, kWhite, "%s", texts[2]);
  }
}

void CTown::DrawSaveMenu() {
  DrawSlotMenu(dataSave, kSaveTexts, RecordSaveConfirm);
  if (recordState != RecordSaved) return;
  Dim(*system, 128);
  const SaveOutcome done = saveDone;
  // RunSaveMenu saves in the same step that enters RecordSaved, so an outcome normally stands by
  // now; with none, the screen is only dimmed and no text claims a result.
  if (done == SavePending) return;
  DrawImage(record::kSaveNoticeX, 200, system->lllChoices, kTransparent);
  const char* said = done == SaveWritten      ? record::kSavedText
                     : done == SaveUnsynced   ? record::kSavedUnsyncedText
                     : done == SaveRefused    ? record::kSavesWaitForLoadText
                     : done == SaveNotInPlace ? record::kSlotTakesNoSaveNowText
                                              : record::kNotSavedText;
  DrawTextFormat(record::kSaveNoticeTextX, 202, kWhite, "%s", said);
}

void CTown::DrawLoadMenu() {
  DrawSlotMenu(dataLoad1, kLoadTexts, RecordLoadConfirm);
  // loadWait rises by one a frame, so the alpha is 252 at 42 and past 255 from 43, before the load
  // itself runs at 60. A good load leaves loadWait at 60, which keeps the screen dark until the
  // scene changes; a failed one sets it back to 0.
  if (recordState == RecordLoading) Dim(*system, loadWait * 6);
}
