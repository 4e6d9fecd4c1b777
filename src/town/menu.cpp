// The camp menu's input: the main list and its five screens, the rest with
// its TP check, and the hand-over at full cover.
#include "town/menu.h"
#include "town/menu_layout.h"

#include "battle/single.h"
#include "dungeon/dungeon.h"
#include "dungeon/tp_check.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

using kit::kOnce;
constexpr int kMenuEntryCount = 5;
constexpr int kTownEntries = 3;  // from the town, rest and the return are refused
constexpr int kGridColumns = 4;
using camp::kTakeOffRow;
constexpr int kItemRows = 10;
// Page 14, row 9 is item 149. Item arrays are indexed by page and row without a further check, so
// these two limits must stay within the item count.
constexpr int kItemPages = 15;
constexpr int kRestCost = 2;      // TP a rest takes from each member who rests
constexpr int kFlashFrames = 12;
using camp::kMenuSlideFrames;
// Counts are saved in one byte: an item is not taken off past this.

void Play(int sound) { PlaySoundHandle(sound, kOnce, 1); }

bool IsItem(int item) { return item >= 0 && item < kItemCount; }

}  // namespace

// Truncates once, after now is added: max 80, rate 33, now 10 gives 0.8 x 33 + 10 = 36.4, so 36.
int camp::Recovered(int max, int rate, int now) {
  const float value = single::Add(single::Mul(single::Div(max, 100), rate), now);
  const int recovered = single::ToInt(single::Trunc(value));
  return recovered > max ? max : recovered;
}

CMenu::CMenu() { backGround = LoadImageFile("img/Menu_BackGround.png"); }

void CMenu::PrepareOpen() const { PrepareImage(backGround); }

int CMenu::MemberAt(int slot) const {
  if (slot < 0 || slot >= kPartySlots) return -1;
  const int k = party->formation[slot];
  return k >= 0 && k < kCharaCount ? k : -1;
}

bool CMenu::Pressed(int button) const { return keyInput->IsTriggered(button) != 0; }

// Slots 0-3 are the bottom row on screen, so Up adds four: slot 2 goes to 6, and slots 8-11 cannot
// go further up. The edges do not wrap; a blocked key returns false and lets the caller try its
// other keys.
bool CMenu::MoveOnGrid(int* cursor) {
  int& c = *cursor;
  if (Pressed(ButtonUp) && c < kPartySlots - kGridColumns) {
    c += kGridColumns;
  } else if (Pressed(ButtonDown) && c >= kGridColumns) {
    c -= kGridColumns;
  } else if (Pressed(ButtonLeft) && c % kGridColumns != 0) {
    c -= 1;
  } else if (Pressed(ButtonRight) && c % kGridColumns != kGridColumns - 1) {
    c += 1;
  } else {
    return false;
  }
  Play(system->selectSound);
  return true;
}

// Walks in plain slot order and so crosses rows: left of slot 4 comes slot 3. It does not wrap
// round at either end.
int CMenu::Neighbour(int from, int direction) const {
  for (int slot = from + direction; slot >= 0 && slot < kPartySlots; slot += direction) {
    if (MemberAt(slot) >= 0) return slot;
  }
  return -1;
}

// Only looks; the caller moves its cursor and plays the sound. Left without a neighbour still lets
// Right be tried.
int CMenu::SideStep(int from) {
  if (Pressed(ButtonLeft) && Neighbour(from, -1) >= 0) return Neighbour(from, -1);
  if (Pressed(ButtonRight) && Neighbour(from, 1) >= 0) return Neighbour(from, 1);
  return -1;
}

// Input stops while a transition runs, but drawing goes on. The transition is stepped after Draw,
// so one started by a screen takes its first step in the same frame, and ChangeScene runs once
// StepTransition reports 1.
int CMenu::Run() {
  if (system->transitionMode == TransitionNone) {
    switch (screen) {
      case MenuMain: RunMain(); break;
      case MenuStatus: RunStatus(); break;
      case MenuFormation: RunFormation(); break;
      case MenuEquip: RunEquip(); break;
      case MenuRest: RunRest(); break;
      case MenuReturn: RunReturn(); break;
      default: break;
    }
  }
  Draw();
  if (system->transitionMode != TransitionNone && system->StepTransition() == 1) ChangeScene();
  return 0;
}

void CMenu::RunMain() {
  if (Pressed(ButtonDown)) {
    mainCursor = mainCursor >= kMenuEntryCount - 1 ? 0 : mainCursor + 1;
    Play(system->selectSound);
  } else if (Pressed(ButtonUp)) {
    mainCursor = mainCursor <= 0 ? kMenuEntryCount - 1 : mainCursor - 1;
    Play(system->selectSound);
  } else if (Pressed(ButtonDecide)) {
    if (fromDungeon != 0 || mainCursor < kTownEntries) {
      // List entry i opens screen i + 1, as MenuMain takes 0: cursor 3 opens MenuRest. The enum
      // and the list must keep the same order.
      screen = static_cast<MenuScreen>(mainCursor + 1);
      Play(system->decisionSound);
    } else {
      Play(system->errorSound);
    }
  } else if (Pressed(ButtonCancel)) {
    // The screen stays MenuMain, which is how ChangeScene knows to hand back to the opener.
    system->transitionMode = TransitionCover;  // closes at full cover
    Play(system->cancelSound);
  }
}

void CMenu::RunStatus() {
  if (statusStage == 0) {
    if (MoveOnGrid(&statusCursor)) return;
    if (Pressed(ButtonDecide) && MemberAt(statusCursor) >= 0) {
      statusStage = 1;
      Play(system->decisionSound);
    } else if (Pressed(ButtonCancel)) {
      statusCursor = 0;
      screen = MenuMain;
      Play(system->cancelSound);
    }
    return;
  }
  const int k = MemberAt(statusCursor);
  // Guards party->Chara and the spell list below against a slot without a member.
  if (k < 0) {
    statusStage = 0;
    return;
  }
  const int* spells = party->Chara(k).spellNo;
  int to = -1;
  if (Pressed(ButtonUp) && spellCursor > 0) {
    --spellCursor;
    // The bound is tested first, so the look at the next spell does not run past the last slot.
    Play(system->selectSound);
  } else if (Pressed(ButtonDown) && spellCursor < kSpellSlots - 1 && spells[spellCursor + 1] != -1) {
    // The cursor only ever stands on a spell the character has.
    ++spellCursor;
    Play(system->selectSound);
  } else if ((to = SideStep(statusCursor)) >= 0) {
    statusCursor = to;
    // The next member may have fewer spells, so the cursor goes back to the first.
    spellCursor = 0;
    Play(system->selectSound);
  } else if (Pressed(ButtonCancel)) {
    spellCursor = 0;
    statusStage = 0;
    Play(system->cancelSound);
  }
}

void CMenu::RunFormation() {
  if (formationStage == 0) {
    // A cursor move uses up the frame's input; the empty branch keeps Decide and Cancel from
    // acting as well.
    if (MoveOnGrid(&formationFirst)) {
    } else if (Pressed(ButtonDecide)) {
      formationStage = 1;
      Play(system->decisionSound);
    } else if (Pressed(ButtonCancel)) {
      bool front = false;
      for (int slot = 0; slot < kFrontSlots; ++slot) front = front || MemberAt(slot) >= 0;
      // Nobody would fight: the screen is not left with an empty front row.
      if (front) {
        formationFirst = 0;
        formationSecond = 0;
        screen = MenuMain;
        Play(system->cancelSound);
      } else {
        Play(system->errorSound);
      }
    }
  } else if (formationStage == 1) {
    // Picking the slot already chosen first does nothing. Cancel drops the second pick but leaves
    // the first cursor where it was.
    if (MoveOnGrid(&formationSecond)) {
    } else if (Pressed(ButtonDecide) && formationSecond != formationFirst) {
      formationStage = 2;
      Play(system->decisionSound);
    } else if (Pressed(ButtonCancel)) {
      formationSecond = 0;
      formationStage = 0;
      Play(system->cancelSound);
    }
  }
  // Deliberately not an else: a second pick accepted above is swapped in the same frame, before
  // Draw. Raw formation values change places, so swapping with an empty slot simply moves the
  // member there.
  if (formationStage == 2) {
    int* f = party->formation;
    const int first = f[formationFirst];
    f[formationFirst] = f[formationSecond];
    f[formationSecond] = first;
    formationStage = 0;
    formationFirst = 0;
    formationSecond = 0;
  }
}

// The scratch copy wears the item under the cursor in the chosen slot, so
// the page can show what would change.
void CMenu::PreviewItem() {
  // The slot is emptied first, so the take-off row and unseen items preview it bare. The row must
  // be tested before itemSeen is read: on page 14 the take-off row works out as item 150. Stock is
  // not asked, so a seen item that has run out still previews.
  party->UnequipItem(kScratchChara, equipSlot);
  const int item = itemPage * kItemRows + itemRow;
  if (itemRow < kTakeOffRow && party->itemSeen[item] == 1) {
    party->EquipItem(kScratchChara, equipSlot, item);
  }
  party->Chara(kScratchChara).Recalculate(fromDungeon);
}

void CMenu::TakeOff(int k) {
  const int worn = party->Chara(k).equipment[equipSlot];
  if (!IsItem(worn) || party->itemOwned[worn] >= kItemCountMax) {
    Play(system->errorSound);
    return;
  }
  // The worn item was read before UnequipItem runs, since the count has to go to the unit that
  // leaves the slot.
  ++party->itemOwned[worn];
  party->UnequipItem(k, equipSlot);
  party->Chara(k).Recalculate(fromDungeon);
  Play(system->decisionSound);
  // The scratch copy needs no refresh: the preview for the take-off row already has this slot
  // empty.
  equipStage = 1;
}

// Swaps the chosen item with whatever the slot holds. Both refusals come before any change, so an
// error leaves stock and equipment as they were. Putting on a second unit of the worn item
// balances out: 3 in stock becomes 4, then 3 again.
void CMenu::PutOn(int k, int item) {
  const int worn = party->Chara(k).equipment[equipSlot];
  // The worn unit goes back into stock, which holds at most 255.
  if (party->itemOwned[item] < 1 || (IsItem(worn) && party->itemOwned[worn] >= kItemCountMax)) {
    Play(system->errorSound);
    return;
  }
  if (IsItem(worn)) {
    party->itemSeen[worn] = 1;
    ++party->itemOwned[worn];
    party->UnequipItem(k, equipSlot);
  }
  --party->itemOwned[item];
  party->EquipItem(k, equipSlot, item);
  party->Chara(k).Recalculate(fromDungeon);
  Play(system->decisionSound);
  equipStage = 1;
}

void CMenu::RunEquip() {
  const int k = MemberAt(equipMember);
  if (equipStage == 0) {
    if (MoveOnGrid(&equipMember)) {
    } else if (Pressed(ButtonDecide)) {
      if (k < 0) {
        Play(system->errorSound);
      } else {
        // The slot stage shows its figures from the scratch copy, so it must be filled before that
        // stage is drawn.
        party->CopyToScratch(k);
        equipStage = 1;
        Play(system->decisionSound);
      }
    } else if (Pressed(ButtonCancel)) {
      Play(system->cancelSound);
      equipMember = 0;
      screen = MenuMain;
    }
    return;
  }
  if (k < 0) {
    equipStage = 0;
    return;
  }
  if (equipStage == 1) {
    int to = -1;
    if (Pressed(ButtonUp) && equipSlot > 0) {
      --equipSlot;
      Play(system->selectSound);
    } else if (Pressed(ButtonDown) && equipSlot < kEquipSlots - 1) {
      ++equipSlot;
      Play(system->selectSound);
    } else if ((to = SideStep(equipMember)) >= 0) {
      equipMember = to;
      // SideStep returned a slot with a member, so MemberAt gives a valid index here. The
      // equipment slot is kept across the change.
      party->CopyToScratch(MemberAt(to));
      Play(system->selectSound);
    } else if (Pressed(ButtonDecide)) {
      // Built now so that the item list already shows its comparison on its first frame.
      PreviewItem();
      equipStage = 2;
      Play(system->decisionSound);
    } else if (Pressed(ButtonCancel)) {
      Play(system->cancelSound);
      equipSlot = 0;
      equipStage = 0;
    }
    return;
  }
  bool moved = true;
  // Rows stop at the top and at the take-off row, while pages wrap: left from page 0 goes to page
  // 14.
  if (Pressed(ButtonUp) && itemRow > 0) {
    --itemRow;
  } else if (Pressed(ButtonDown) && itemRow < kTakeOffRow) {
    ++itemRow;
  } else if (Pressed(ButtonLeft)) {
    itemPage = itemPage <= 0 ? kItemPages - 1 : itemPage - 1;
  } else if (Pressed(ButtonRight)) {
    itemPage = itemPage >= kItemPages - 1 ? 0 : itemPage + 1;
  } else {
    moved = false;
  }
  if (moved) {
    Play(system->selectSound);
    PreviewItem();
  } else if (Pressed(ButtonDecide)) {
    if (itemRow == kTakeOffRow) {
      TakeOff(k);
    } else {
      // The first real change to the member; until here only the scratch copy was touched. Page 3,
      // row 4 is item 34.
      PutOn(k, itemPage * kItemRows + itemRow);
    }
  } else if (Pressed(ButtonCancel)) {
    equipStage = 1;
    party->CopyToScratch(k);  // the preview is dropped
    Play(system->cancelSound);
  }
}

// Covers all formation slots, so the reserve rests and pays too.
void CMenu::RestParty() {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int k = MemberAt(slot);
    if (k < 0) continue;
    CChara& c = party->Chara(k);
    // A member with exactly 2 TP is passed over and one with 3 ends on 1, so resting alone does
    // not bring anyone down to 0.
    if (c.tp <= kRestCost) continue;  // too tired to rest, and nothing is paid
    c.hp = camp::Recovered(c.maxHp, c.recoveryRate, c.hp);
    c.sp = camp::Recovered(c.maxSp, c.recoveryRate, c.sp);
    c.tp -= kRestCost;
  }
}

void CMenu::RunRest() {
  if (restStage == 0) {
    const bool decide = Pressed(ButtonDecide);
    if (Pressed(ButtonUp) || Pressed(ButtonDown)) {
      restCursor = restCursor == 0 ? 1 : 0;
      Play(system->selectSound);
    } else if (decide && restCursor == 1) {
      // HP, SP and TP change at once; the flash that follows is only shown. restFrame counts to
      // 12, and the frame after that starts the TP check.
      RestParty();
      restStage = 1;
      restCursor = 0;
      Play(system->restSound);
    } else if (decide || Pressed(ButtonCancel)) {
      screen = MenuMain;
      restCursor = 0;
      Play(system->cancelSound);
    }
  } else if (restStage == 1) {
    if (restFrame < kFlashFrames) {
      ++restFrame;
    } else {
      restStage = 2;
      restFrame = 0;
    }
  } else {
    RunTpCheck();
  }
}

void CMenu::RunTpCheck() {
  switch (StepTpCheck(*party, tpCheckSlot, tpCheckStage, tpCheckFrame, Pressed(ButtonDecide), kMenuSlideFrames)) {
    case TpCheckGoesHome:
      // The screen stays MenuRest, so ChangeScene takes the way to town instead of back to the
      // dungeon.
      system->transitionMode = TransitionCover;  // home at full cover
      break;
    case TpCheckFrontStands:
      screen = MenuMain;
      // The next rest has to begin with its question again.
      restStage = 0;
      break;
    case TpCheckGoesOn:
      break;
  }
}

void CMenu::RunReturn() {
  const bool decide = Pressed(ButtonDecide);
  if (Pressed(ButtonUp) || Pressed(ButtonDown)) {
    returnCursor = returnCursor == 0 ? 1 : 0;
    Play(system->selectSound);
  } else if (decide && returnCursor == 1 && returnStage == 0) {
    // The second question starts on the refusal, so pressing Decide twice in a row does not leave
    // the dungeon.
    returnCursor = 0;
    returnStage = 1;
    Play(system->decisionSound);
  } else if (decide && returnCursor == 1) {
    system->transitionMode = TransitionCover;  // stage and cursor stay until the hand-over
    Play(system->warpSound);
  } else if (decide || Pressed(ButtonCancel)) {
    // Reached by Cancel or by the first answer, at either question; both fields go back so the
    // next visit starts from the first.
    returnCursor = 0;
    returnStage = 0;
    screen = MenuMain;
    Play(system->cancelSound);
  }
}

// Sets only who opened the menu; cursors and stages rely on having been reset when their screens
// were left. fromDungeon also goes into Recalculate, so it must be right before equipment is
// touched.
void CMenu::OpenFromTown() {
  active = 1;
  fromDungeon = 0;
}

void CMenu::OpenFromDungeon() {
  active = 1;
  fromDungeon = 1;
}

// The screen still open at full cover decides the destination: the main list goes back to its
// opener, rest and return go to the town.
void CMenu::ChangeScene() {
  if (screen == MenuMain) {
    active = 0;
    mainCursor = 0;
    if (fromDungeon == 0) {
      town->SetActive(1);
      town->openMenu = 0;
    } else {
      dungeon->SetActive(1);
    }
  } else if (screen == MenuRest || screen == MenuReturn) {
    ReturnToTown();
  }
}

// Leaving this way skips the resets the two screens do on their own exits, so their stages are
// cleared here; otherwise the next rest or return would open midway.
void CMenu::ReturnToTown() {
  active = 0;
  screen = MenuMain;
  restStage = 0;
  restFrame = 0;
  tpCheckSlot = 0;
  tpCheckStage = 0;
  tpCheckFrame = 0;
  returnStage = 0;
  returnCursor = 0;
  dungeon->LeaveForTown();
  town->EnterFromCampMenu();
}
