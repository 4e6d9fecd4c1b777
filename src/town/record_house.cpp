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
  switch (menuState[kRecordState]) {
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
  int& cursor = menuState[kRecordCursor];
  int& state = menuState[kRecordState];
  if (keyInput->IsTriggered(ButtonUp)) {
    cursor = Wrapped(cursor - 1, kHouseEntryCount);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    cursor = Wrapped(cursor + 1, kHouseEntryCount);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    PlayOnce(system->decisionSound);
    static constexpr int kOpens[kHouseEntryCount] = {RecordSaveList, RecordLoadList, RecordMusic,
                                                 RecordSaleList, RecordMain};
    if (cursor == kEntryReturn) {
      system->transitionMode = TransitionCover;  // the town leaves the house at full cover
    } else {
      state = kOpens[Wrapped(cursor, kHouseEntryCount)];
      if (state == RecordMusic) menuState[kMusicCursor] = party->musicSet;
    }
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    system->transitionMode = TransitionCover;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunMusicOption() {
  int& cursor = menuState[kMusicCursor];
  if (keyInput->IsTriggered(ButtonUp) || keyInput->IsTriggered(ButtonDown)) {
    cursor = cursor == 0 ? 1 : 0;
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    menuState[kRecordState] = RecordMain;
    party->musicSet = cursor;
    PlayOnce(system->decisionSound);
    // The house's own piece changes at once; the others follow on their next load.
    ChangeMusic(FacilityRecord);
    PlaySoundHandle(menuState[kTownMusic], kLooped, 1);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    menuState[kRecordState] = RecordMain;
    cursor = party->musicSet;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunSaleList() {
  int& row = menuState[kSaleRow];
  int& page = menuState[kSalePage];
  const int item = record::SaleItem(page, row);
  if (keyInput->IsTriggered(ButtonUp)) {
    row = Wrapped(row - 1, record::kSaleRows);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    row = Wrapped(row + 1, record::kSaleRows);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonRight)) {
    page = Wrapped(page + 1, record::kSalePages);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonLeft)) {
    page = Wrapped(page - 1, record::kSalePages);
    PlayOnce(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    // The last unit of an item is never for sale.
    if (party->itemOwned[item] < 2) return;
    menuState[kRecordState] = RecordSaleCount;
    PlayOnce(system->decisionSound);
    menuState[kSaleCount] = 1;
    menuState[kSalePrice] = SaleUnitPrice(*party, *party->equip, item, 1);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    menuState[kRecordState] = RecordMain;
    page = 0;
    row = 0;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunSaleCount() {
  int& count = menuState[kSaleCount];
  int& price = menuState[kSalePrice];
  const int item = record::SaleItem(menuState[kSalePage], menuState[kSaleRow]);
  if (keyInput->IsTriggered(ButtonUp)) {
    if (count + 1 >= party->itemOwned[item] || price >= kShownPriceLimit) return;
    ++count;
    PlayOnce(system->selectSound);
    price += SaleUnitPrice(*party, *party->equip, item, count);
  } else if (keyInput->IsTriggered(ButtonDown)) {
    if (count <= 1) return;
    --count;
    PlayOnce(system->selectSound);
    price -= SaleUnitPrice(*party, *party->equip, item, count + 1);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    menuState[kRecordState] = RecordSaleConfirm;
    PlayOnce(system->decisionSound);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    menuState[kRecordState] = RecordSaleList;
    count = 1;
    price = 0;
    PlayOnce(system->cancelSound);
  }
}

void CTown::RunSaleConfirm() {
  int& confirm = menuState[kSaleConfirm];
  const bool decide = keyInput->IsTriggered(ButtonDecide);
  if (keyInput->IsTriggered(ButtonUp) || keyInput->IsTriggered(ButtonDown)) {
    confirm = confirm == 0 ? 1 : 0;
    PlayOnce(system->selectSound);
  } else if (decide && confirm == 0) {
    const int item = record::SaleItem(menuState[kSalePage], menuState[kSaleRow]);
    record::SellItems(*party, *party->equip, item, menuState[kSaleCount]);
    menuState[kRecordState] = RecordSaleList;
    menuState[kSaleCount] = 1;
    PlayOnce(menuState[kSkillUpSound]);
  } else if (decide || keyInput->IsTriggered(ButtonCancel)) {
    menuState[kRecordState] = RecordSaleCount;
    confirm = 0;
    PlayOnce(system->cancelSound);
  }
}

// Bytes 66-79 of each slot's A00: a slot with no save shows no face, and one
// that cannot be loaded says it is damaged.
void CTown::ReadSlotSummaries() {
  if (menuState[kSummariesRead] != 0) return;
  menuState[kSummariesRead] = 1;
  for (int k = 0; k < savedata::kSlotCount; ++k) {
    const savedata::SlotSummary s = savedata::ReadSlotSummary(k + 1);
    menuState[kSlotFloor + k] = s.floor;
    menuState[kSlotFace + k] = s.empty ? kEmptySlotFace : s.damaged ? kDamagedSlotFace : s.chara;
    menuState[kSlotLevel + k] = s.level;
    menuState[kSlotBattles + k] = s.battles;
    menuState[kSlotSeconds + k] = s.seconds;
  }
}

namespace {

// The slot list and the yes/no question that the save and load menus share.
// Returns the state the menu moves to.
int RunSlotChoice(const CKeyInput& keys, int state, int listState, int* cursor, int* confirm,
                  bool slotTakesDecide, int* summariesRead) {
  if (state == listState) {
    if (keys.IsTriggered(ButtonUp)) {
      *cursor = Wrapped(*cursor - 1, savedata::kSlotCount);
    } else if (keys.IsTriggered(ButtonDown)) {
      *cursor = Wrapped(*cursor + 1, savedata::kSlotCount);
    } else if (keys.IsTriggered(ButtonDecide)) {
      if (slotTakesDecide) return listState + 1;
    } else if (keys.IsTriggered(ButtonCancel)) {
      *summariesRead = 0;
      *cursor = 0;
      return CTown::RecordMain;
    }
  } else if (state == listState + 1) {
    if (keys.IsTriggered(ButtonUp) || keys.IsTriggered(ButtonDown)) {
      *confirm = *confirm == 0 ? 1 : 0;
    } else if (keys.IsTriggered(ButtonDecide)) {
      return *confirm == 0 ? listState : listState + 2;
    } else if (keys.IsTriggered(ButtonCancel)) {
      *confirm = 0;
      return listState;
    }
  }
  return state;
}

}  // namespace

void CTown::RunSaveMenu() {
  ReadSlotSummaries();
  int& state = menuState[kRecordState];
  state = RunSlotChoice(*keyInput, state, RecordSaveList, &menuState[kSlotCursor],
                        &menuState[kConfirmCursor], true, &menuState[kSummariesRead]);
  if (state != RecordSaved) return;
  int& done = menuState[kSaveDone];
  if (done == SavePending) {
    // One save: the slot takes every file of it or keeps the old ones.
    const int slot = menuState[kSlotCursor] + 1;
    bool ok = savedata::BeginSlotSave(slot);
    if (ok) {
      party->Save(slot);
      eventList->SaveStates(slot);
      for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
        if (dungeon->SaveObservMap(floor, slot) != 1) savedata::FailSlotSave(slot);
      }
      ok = savedata::CommitSlotSave(slot);
    }
    done = ok ? SaveWritten : SaveFailed;
    if (!ok) PlayOnce(system->errorSound);
  } else if (keyInput->IsTriggered(ButtonDecide) || keyInput->IsTriggered(ButtonCancel)) {
    done = SavePending;
    menuState[kSummariesRead] = 0;
    state = RecordSaveList;
    menuState[kConfirmCursor] = 0;
  }
}

void CTown::OpenLoadMenuAfterDefeat() {
  menuState[kRecordState] = RecordLoadList;
  menuState[kLoadWait] = 0;
}

bool CTown::RunLoadMenuAfterDefeat() {
  RunLoadMenu();
  if (menuState[kRecordState] != RecordMain) return false;
  // A slot must be loaded: backing out of the list only returns to it.
  for (int k = 0; k < savedata::kSlotCount; ++k) {
    const int face = menuState[kSlotFace + k];
    if (face != kEmptySlotFace && face != kDamagedSlotFace) {
      menuState[kRecordState] = RecordLoadList;
      return false;
    }
  }
  return true;
}

bool CTown::LeftLoadMenuAfterDefeat() const { return menuState[kRecordState] == RecordMain; }

void CTown::RunLoadMenu() {
  ReadSlotSummaries();
  int& state = menuState[kRecordState];
  int& cursor = menuState[kSlotCursor];
  const int face = menuState[kSlotFace + Wrapped(cursor, savedata::kSlotCount)];
  const bool hasGame = face != kEmptySlotFace && face != kDamagedSlotFace;
  state = RunSlotChoice(*keyInput, state, RecordLoadList, &cursor, &menuState[kConfirmCursor],
                        hasGame, &menuState[kSummariesRead]);
  if (state != RecordLoading) return;
  int& wait = menuState[kLoadWait];
  if (wait < kLoadFrames) {
    ++wait;
    return;
  }
  // The screen is black by now; the caller's scene change ends the state.
  const int slot = cursor + 1;
  if (party->Load(slot) == 0) {
    // Damaged since its summary was read: the list stays and says so.
    menuState[kSlotFace + cursor] = kDamagedSlotFace;
    state = RecordLoadList;
    wait = 0;
    menuState[kConfirmCursor] = 0;
    PlayOnce(system->errorSound);
    return;
  }
  eventList->LoadStates(slot);
  menuState[kRecordCursor] = 0;
  menuState[kSummariesRead] = 0;
  cursor = 0;
  menuState[kConfirmCursor] = 0;
  system->transitionMode = TransitionCover;
}
