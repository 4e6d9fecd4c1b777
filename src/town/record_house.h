// The record house's sale arithmetic, shared by its input and its drawing.
#pragma once

class CParty;
class CEquip;

namespace record {

// The sale never lifts the skill points past this.
inline constexpr int kSkillPtsCap = 2000000000;
// Units sold of an item raise its price by a tenth each, up to this many.
inline constexpr int kMaxSold = 200;

// What the notice box after a save says: saved; not saved, the slot as it
// was; saved into the slot, but the disk has not confirmed it (a crash may
// still undo it); refused since a load left working maps that are not the
// game's own, until a load succeeds; refused since the slot's own save
// stands beside it, not in place: this slot only, and only until a look at
// it puts that save back, which the next try may already find.
inline constexpr const char* kSavedText = "セーブが終了しました！";
inline constexpr const char* kNotSavedText = "セーブできませんでした……";
inline constexpr const char* kSavedUnsyncedText = "セーブしました（同期は未完了）";
inline constexpr const char* kSavesWaitForLoadText = "ロードするまでセーブできません";
inline constexpr const char* kSlotTakesNoSaveNowText = "現在このデータにはセーブできません";
// Where the notice box stands and where its text starts.
inline constexpr int kSaveNoticeX = 110;
inline constexpr int kSaveNoticeTextX = 140;

inline constexpr int kSaleRows = 10;   // a page of the sale list
inline constexpr int kSalePages = 15;  // all 150 items

// The item at a row of a page of the sale list, whatever the two hold.
inline int SaleItem(int page, int row) {
  const int p = (page % kSalePages + kSalePages) % kSalePages;
  const int r = (row % kSaleRows + kSaleRows) % kSaleRows;
  return p * kSaleRows + r;
}

// What one unit of an item of base price `price` pays after `sold` units,
// in the single precision the sale's price was always figured in.
int UnitPrice(int price, int sold);

// Sells up to `count` units of `item`, one at a time, and stops once the
// skill points reach the cap; returns the units sold.
int SellItems(CParty& party, const CEquip& equip, int item, int count);

}  // namespace record
