// The record house: saving, loading, the music option and the item sale. The
// load menu also serves the battle's game-over screen.
#include "town/record_house.h"

#include <cstdint>
#include <vector>

#include "battle/single.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/equip.h"
#include "party/party.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"

namespace record {

namespace {

// 0.1 exactly as a double holds it, the constant the price was figured with.
const single::Exact kTenth = single::Exact::Fraction(3602879701896397, 36028797018963968);

}  // namespace

int UnitPrice(int price, int sold) {
  const float rate = single::Add(single::Mul(sold, kTenth), 1);
  return single::ToInt(single::Trunc(single::Mul(rate, price)));
}

int SellItems(CParty& party, const CEquip& equip, int item, int count) {
  int sold = 0;
  while (sold < count) {
    // Figured in 64 bits: a sum past the int range is caught, not wrapped.
    std::int64_t pts = static_cast<std::int64_t>(party.skillPts) +
                       UnitPrice(equip.price[item], party.itemSold[item]);
    if (++party.itemSold[item] > kMaxSold) party.itemSold[item] = kMaxSold;
    --party.itemOwned[item];
    ++sold;
    if (pts > kSkillPtsCap - 1) pts = kSkillPtsCap;
    party.skillPts = static_cast<int>(pts);
    if (pts >= kSkillPtsCap) break;  // what is left stays owned
  }
  return sold;
}

}  // namespace record

namespace {

using kit::kOnce;
using kit::kLooped;
constexpr int kHouseEntryCount = 5;
constexpr int kEntryReturn = 4;
constexpr int kLoadFrames = 60;
constexpr int kRematchPairs = 3;
constexpr int kFirstFight = 3010;  // 3010-3012, each re-fought by number + 4
constexpr int kRematch = 3014;
// The shown-price ceiling past which the count no longer grows.
constexpr int kShownPriceLimit = 1000000000;

void PlayOnce(int sound) { PlaySoundHandle(sound, kOnce, 1); }

// A cursor over n entries, wrapping at both ends.
int Wrapped(int value, int n) { return (value % n + n) % n; }

// The unit price of the k-th unit of a sale (k from 1).
int SaleUnitPrice(const CParty& party, const CEquip& equip, int item, int k) {
  int n = party.itemSold[item] + k - 1;
  if (n > record::kMaxSold) n = record::kMaxSold;
  return record::UnitPrice(equip.price[item], n);
}

}  // namespace

void CTown::ArmRematches() {
  for (int i = 0; i < kRematchPairs; ++i) {
    if (eventList->eventState[kFirstFight + i] != EventDone) return;
  }
  for (int i = 0; i < kRematchPairs; ++i) eventList->eventState[kRematch + i] = EventArmed;
}

void CTown::RunRecordHouse() {
  switch (recordState) {
    case RecordMain: RunRecordMain(); break;
    case RecordSaveList:
    case RecordSaveConfirm:
    case RecordSaved: RunSaveMenu(); break;
    case RecordLoadList:
    case RecordLoadConfirm:
    case RecordLoading: RunLoadMenu(); break;
    case RecordMusic: RunMusicOption(); break;
    case RecordSaleList: RunSaleList(); break;
    case RecordSaleCount: RunSaleCount(); break;
    case RecordSaleConfirm: RunSaleConfirm(); break;
    default: break;
  }
}

void CTown::RunRecordMain() {
  if (keyInput->IsTriggered(ButtonUp)) {
    recordCursor = Wrapped(recordCursor - 1, kHouseEntryCount);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    recordCursor = Wrapped(recordCursor + 1, kHouseEntryCount);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    PlayOnce(system->decisionSound);
    static constexpr RecordState kOpens[kHouseEntryCount] = {RecordSaveList, RecordLoadList,
                                                             RecordMusic, RecordSaleList, RecordMain};
    if (recordCursor == kEntryReturn) {
      system->transitionMode = TransitionCover;  // the town leaves the house at full cover
    } else {
      recordState = kOpens[Wrapped(recordCursor, kHouseEntryCount)];
      if (recordState == RecordMusic) musicCursor = party->musicSet;
    }
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    system->transitionMode = TransitionCover;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunMusicOption() {
  if (keyInput->IsTriggered(ButtonUp) || keyInput->IsTriggered(ButtonDown)) {
    musicCursor = musicCursor == 0 ? 1 : 0;
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    recordState = RecordMain;
    party->musicSet = musicCursor;
    PlayOnce(system->decisionSound);
    // The house's own piece changes at once; the others follow on their next load.
    ChangeMusic(FacilityRecord);
    PlaySoundHandle(townMusic, kLooped, 1);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    recordState = RecordMain;
    musicCursor = party->musicSet;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunSaleList() {
  const int item = record::SaleItem(salePage, saleRow);
  if (keyInput->IsTriggered(ButtonUp)) {
    saleRow = Wrapped(saleRow - 1, record::kSaleRows);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    saleRow = Wrapped(saleRow + 1, record::kSaleRows);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonRight)) {
    salePage = Wrapped(salePage + 1, record::kSalePages);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonLeft)) {
    salePage = Wrapped(salePage - 1, record::kSalePages);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    // The last unit of an item is never for sale.
    if (party->itemOwned[item] < 2) return;
    recordState = RecordSaleCount;
    PlayOnce(system->decisionSound);
    saleCount = 1;
    salePrice = SaleUnitPrice(*party, *party->equip, item, 1);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    recordState = RecordMain;
    salePage = 0;
    saleRow = 0;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunSaleCount() {
  const int item = record::SaleItem(salePage, saleRow);
  if (keyInput->IsTriggered(ButtonUp)) {
    if (saleCount + 1 >= party->itemOwned[item] || salePrice >= kShownPriceLimit) return;
    ++saleCount;
    PlayOnce(system->selectSound);
    salePrice += SaleUnitPrice(*party, *party->equip, item, saleCount);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    if (saleCount <= 1) return;
    --saleCount;
    PlayOnce(system->selectSound);
    salePrice -= SaleUnitPrice(*party, *party->equip, item, saleCount + 1);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    recordState = RecordSaleConfirm;
    PlayOnce(system->decisionSound);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    recordState = RecordSaleList;
    saleCount = 1;
    salePrice = 0;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunSaleConfirm() {
  const bool decide = keyInput->IsTriggered(ButtonDecide);
  if (keyInput->IsTriggered(ButtonUp) || keyInput->IsTriggered(ButtonDown)) {
    saleConfirm = saleConfirm == 0 ? 1 : 0;
    PlayOnce(system->selectSound);
  } else if (decide && saleConfirm == 0) {
    const int item = record::SaleItem(salePage, saleRow);
    record::SellItems(*party, *party->equip, item, saleCount);
    recordState = RecordSaleList;
    saleCount = 1;
    PlayOnce(skillUpSound);
  } else if (decide || keyInput->IsTriggered(ButtonCancel)) {
    recordState = RecordSaleCount;
    saleConfirm = 0;
    PlayOnce(system->cancelSound);
  }
}

// Bytes 66-79 of each slot's A00: a slot with no save shows no face, and one
// that cannot be loaded says it is damaged.
void CTown::ReadSlotSummaries() {
  if (summariesRead != 0) return;
  summariesRead = 1;
  ReadShownSlots(shownSlots);
}

namespace {

// A slot menu's screens: its list, its yes/no question, and what a yes starts.
struct SlotScreens {
  CTown::RecordState list, confirm, chosen;
};
constexpr SlotScreens kSaveScreens{CTown::RecordSaveList, CTown::RecordSaveConfirm, CTown::RecordSaved};
constexpr SlotScreens kLoadScreens{CTown::RecordLoadList, CTown::RecordLoadConfirm, CTown::RecordLoading};

// The slot list and the yes/no question that the save and load menus share.
// Returns the screen the menu moves to.
CTown::RecordState RunSlotChoice(const CKeyInput& keys, CTown::RecordState state,
                                 const SlotScreens& screens, int& cursor, int& confirm,
                                 bool slotTakesDecide, int& summariesRead) {
  if (state == screens.list) {
    if (keys.IsTriggered(ButtonUp)) {
      cursor = Wrapped(cursor - 1, CTown::kRecordSlots);
    } else if (keys.IsTriggered(ButtonDown)) {
      cursor = Wrapped(cursor + 1, CTown::kRecordSlots);
    } else if (keys.IsTriggered(ButtonDecide)) {
      if (slotTakesDecide) return screens.confirm;
    } else if (keys.IsTriggered(ButtonCancel)) {
      summariesRead = 0;
      cursor = 0;
      return CTown::RecordMain;
    }
  } else if (state == screens.confirm) {
    if (keys.IsTriggered(ButtonUp) || keys.IsTriggered(ButtonDown)) {
      confirm = confirm == 0 ? 1 : 0;
    } else if (keys.IsTriggered(ButtonDecide)) {
      return confirm == 0 ? screens.list : screens.chosen;
    } else if (keys.IsTriggered(ButtonCancel)) {
      confirm = 0;
      return screens.list;
    }
  }
  return state;
}

}  // namespace

void CTown::RunSaveMenu() {
  ReadSlotSummaries();
  recordState = RunSlotChoice(*keyInput, recordState, kSaveScreens, slotCursor, confirmCursor,
                              true, summariesRead);
  if (recordState != RecordSaved) return;
  if (saveDone == SavePending) {
    // One save: the slot takes every file of it or keeps the old ones.
    const int slot = slotCursor + 1;
    bool ok = savedata::BeginSlotSave(slot);
    bool unsynced = false;
    if (ok) {
      party->Save(slot);
      eventList->SaveStates(slot);
      for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
        if (dungeon->SaveObservMap(floor, slot) != 1) savedata::FailSlotSave(slot);
      }
      ok = savedata::CommitSlotSave(slot, &unsynced);
    }
    // A save the switch made but could not sync is in the slot: the player is
    // told so, not that the slot keeps its old save.
    saveDone = ok                               ? SaveWritten
               : unsynced                       ? SaveUnsynced
               : savedata::SavesRefused()       ? SaveRefused
               : savedata::SlotNotInPlace(slot) ? SaveNotInPlace
                                                : SaveFailed;
    if (!ok) PlayOnce(system->errorSound);
  } else if (keyInput->IsTriggered(ButtonDecide) || keyInput->IsTriggered(ButtonCancel)) {
    saveDone = SavePending;
    summariesRead = 0;
    recordState = RecordSaveList;
    confirmCursor = 0;
  }
}

void CTown::OpenLoadMenuAfterDefeat() {
  recordState = RecordLoadList;
  loadWait = 0;
}

bool CTown::RunLoadMenuAfterDefeat() {
  RunLoadMenu();
  if (recordState != RecordMain) return false;
  // A slot must be loaded: backing out of the list only returns to it.
  for (const ShownSlot& shown : shownSlots) {
    if (savedata::HoldsGame(shown.face)) {
      recordState = RecordLoadList;
      return false;
    }
  }
  return true;
}

bool CTown::LeftLoadMenuAfterDefeat() const { return recordState == RecordMain; }

void CTown::RunLoadMenu() {
  ReadSlotSummaries();
  const bool hasGame = savedata::HoldsGame(shownSlots[Wrapped(slotCursor, kRecordSlots)].face);
  recordState = RunSlotChoice(*keyInput, recordState, kLoadScreens, slotCursor, confirmCursor,
                              hasGame, summariesRead);
  if (recordState != RecordLoading) return;
  if (loadWait < kLoadFrames) {
    ++loadWait;
    return;
  }
  // The screen is black by now; the caller's scene change ends the state.
  const int slot = slotCursor + 1;
  const LoadResult loaded = party->Load(slot, eventList);
  if (loaded != LoadResult::Loaded) {
    // Damaged since its summary was read, or not loaded now (for the
    // working folder or a read that failed): the list stays and says which.
    shownSlots[slotCursor].face = savedata::FaceAfterFailedLoad(loaded);
    recordState = RecordLoadList;
    loadWait = 0;
    confirmCursor = 0;
    PlayOnce(system->errorSound);
    return;
  }
  recordCursor = 0;
  summariesRead = 0;
  slotCursor = 0;
  confirmCursor = 0;
  system->transitionMode = TransitionCover;
}
