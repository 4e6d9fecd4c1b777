// The player's command input for the acting front member, and the swap of a
// front and a reserve member.
#include <algorithm>
#include <utility>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"

namespace {

constexpr int kFocusFrames = 90;
constexpr int kRefusalFrames = 60;
constexpr int kSwapTpCost = 3;       // TP the leaving member must have
constexpr int kSwapGaugeIn = 7500;   // the actor's and the newcomer's gauge
// Compared with the number stored in party->formation, so the bonus follows the character and not
// the slot.
constexpr int kFocusDoubler = 9;     // the character whose focus gains twice

void Cue(int sound) { PlaySoundHandle(sound, 1, 1); }

}  // namespace

bool CBattle::SlotOccupied(int side, int slot) const {
  return side == 0 ? FrontOccupied(slot) : enemy[slot] != nullptr;
}

int CBattle::LowestOccupied(int side) const {
  for (int slot = 0; slot < kTargetSlots; ++slot) {
    if (SlotOccupied(side, slot)) return slot;
  }
  return -1;
}

void CBattle::InputCommand() {
  switch (commandState) {
    case InputMain: InputMainStep(); break;
    case InputSpellList: InputSpellListStep(); break;
    case InputTarget: InputTargetStep(); break;
    case InputFocus: InputFocusStep(); break;
    case InputSwapOut: InputSwapOutStep(); break;
    case InputSwapIn: InputSwapInStep(); break;
    case InputNoMembersLeft: InputRefusalStep(InputSwapIn); break;
    case InputNoTp: InputRefusalStep(InputSwapOut); break;
    default: break;
  }
}

// The wrap-around steps by one, so CommandAttack must be the lowest Command value and
// CommandEscape the highest, with no gaps between them. One key is handled per frame, Up before
// Down before Decide.
void CBattle::InputMainStep() {
  if (keyInput->IsTriggered(ButtonUp)) {
    commandCursor = commandCursor == CommandAttack ? CommandEscape : commandCursor - 1;
    Cue(system->selectSound);
    return;
  }
  if (keyInput->IsTriggered(ButtonDown)) {
    commandCursor = commandCursor == CommandEscape ? CommandAttack : commandCursor + 1;
    Cue(system->selectSound);
    return;
  }
  if (!keyInput->IsTriggered(ButtonDecide)) return;
  switch (commandCursor) {
    case CommandAttack: {
      commandState = InputTarget;
      // The plain attack is spell 0, created at once because InputTargetStep reads its scope and
      // side. From there on attacks and spells take the same path.
      CreateSpell(0);
      menuSlide = 0;
      const int first = LowestOccupied(1);
      if (first != -1) targetSlot = first;
      Cue(system->decisionSound);
      break;
    }
    case CommandSpell:
      if (partyAilment[actorSlot][AilmentSilence] == 0) {
        commandState = InputSpellList;
        spellCursor = 0;
        Cue(system->decisionSound);
      } else {
        Cue(system->errorSound);
      }
      break;
    case CommandFocus:
      commandState = InputFocus;
      menuSlide = 0;
      Cue(system->decisionSound);
      Cue(system->restSound);
      break;
    case CommandSwap:
      commandState = InputSwapOut;
      menuSlide = 0;
      Cue(system->decisionSound);
      break;
    case CommandEscape:
      // A scripted battle cannot be fled; the choice does nothing.
      if (battleId == 0) {
        // The phase and the cursor stay as they are: Run holds the phases during the transition,
        // and ChangeScene recognises the flight by the cursor.
        system->transitionMode = TransitionCover;
        Cue(escapeSound);
      }
      break;
    default:
      break;
  }
}

void CBattle::InputSpellListStep() {
  if (keyInput->IsTriggered(ButtonUp)) {
    spellCursor = spellCursor == 0 ? kSpellSlots - 1 : spellCursor - 1;
    Cue(system->selectSound);
    return;
  }
  if (keyInput->IsTriggered(ButtonDown)) {
    spellCursor = spellCursor == kSpellSlots - 1 ? 0 : spellCursor + 1;
    Cue(system->selectSound);
    return;
  }
  const CChara& c = Member(actorSlot);
  const int spellNo = c.spellNo[spellCursor];
  if (keyInput->IsTriggered(ButtonDecide) && spellNo != -1) {
    // The cost is compared here but not taken, so backing out of the target choice needs no
    // refund.
    if (c.sp < c.spellSp[spellCursor]) {
      Cue(system->errorSound);
      return;
    }
    CreateSpell(spellNo);
    // CreateSpell leaves currentSpell alone on failure, so this test works because no spell is
    // held while the list is open; cancelling a target calls DeleteSpell for that reason.
    if (currentSpell == nullptr) {
      // A spell whose class is missing cannot be cast.
      Cue(system->errorSound);
      return;
    }
    Cue(system->decisionSound);
    menuSlide = 0;
    const CSpell& s = *currentSpell;
    // These scopes need no chosen slot, so the target step is skipped. The cursor goes back to
    // Attack here because InputTargetStep, which otherwise does it, never runs.
    if (s.scope == ScopeSpread || s.scope == ScopeAll) {
      commandState = InputMain;
      commandCursor = CommandAttack;
      phase = PhaseAction;
    } else {
      commandState = InputTarget;
      const int first = LowestOccupied(s.targetSide == SideOwn ? 0 : 1);
      if (first != -1) targetSlot = first;
    }
    return;
  }
  if (keyInput->IsTriggered(ButtonCancel)) {
    Cue(system->cancelSound);
    commandState = InputMain;
    spellCursor = 0;
  }
}

// Needs a spell in currentSpell; both ways into this step create one first. With a scope other
// than self or one, the target stays where the previous step put it and the player can just
// confirm or cancel.
void CBattle::InputTargetStep() {
  const CSpell& s = *currentSpell;
  if (s.scope == ScopeSelf && s.targetSide == SideOwn) {
    targetSlot = actorSlot;
  } else if (s.scope == ScopeOne) {
    // The cursor stops at the ends; it never wraps.
    const int side = s.targetSide == SideOwn ? 0 : 1;
    int step = 0;
    if (keyInput->IsTriggered(ButtonRight)) {
      step = 1;
    } else if (keyInput->IsTriggered(ButtonLeft)) {
      step = -1;
    }
    if (step != 0) {
      // Walks past empty slots. If only slots 0 and 2 are filled, Right from 0 tries 1 and lands
      // on 2; a further Right finds nothing and leaves the cursor there without a sound.
      for (int slot = targetSlot + step; slot >= 0 && slot < kTargetSlots; slot += step) {
        if (SlotOccupied(side, slot)) {
          targetSlot = slot;
          Cue(system->selectSound);
          break;
        }
      }
    }
  }
  if (keyInput->IsTriggered(ButtonDecide)) {
    phase = PhaseAction;
    commandState = InputMain;
    commandCursor = CommandAttack;
    menuSlide = 0;
    Cue(system->decisionSound);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    DeleteSpell();
    targetSlot = 0;
    // The cursor still tells which menu led here, Attack or the spell list, so it must not be
    // reset before the target is confirmed.
    commandState = commandCursor == CommandAttack ? InputMain : InputSpellList;
    menuSlide = 0;
    Cue(system->cancelSound);
  }
}

void CBattle::InputFocusStep() {
  // The first 90 calls just count; the one after them gives the SP.
  if (focusTimer < kFocusFrames) {
    ++focusTimer;
    return;
  }
  CChara& c = Member(actorSlot);
  // Worked out in 64 bits so that neither the doubling nor the sum can overflow before the cap.
  // With 40 SP, a gain of 15 doubled to 30 and a maximum of 60, the sum of 70 is cut to 60.
  std::int64_t gain = SpGain(c);
  if (party->formation[actorSlot] == kFocusDoubler) gain *= 2;
  c.sp = static_cast<int>(std::min<std::int64_t>(c.sp + gain, c.maxSp));
  // The focus is complete here without a spell, so it skips PhaseAction and has to restart the
  // actor's gauge itself.
  partyGauge[actorSlot] = kGaugeStart;
  phase = PhasePickActor;
}

void CBattle::InputSwapOutStep() {
  if (keyInput->IsTriggered(ButtonLeft) && swapOutCursor != 0) {
    --swapOutCursor;
    Cue(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonRight) && swapOutCursor != kFrontSlots - 1) {
    ++swapOutCursor;
    Cue(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    // An empty front slot may be chosen: a reserve member then fills it.
    if (FrontOccupied(swapOutCursor) && Member(swapOutCursor).tp < kSwapTpCost) {
      commandState = InputNoTp;
      Cue(system->errorSound);
    } else {
      commandState = InputSwapIn;
      Cue(system->decisionSound);
    }
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    commandState = InputMain;
    menuSlide = 0;
    Cue(system->cancelSound);
  }
}

void CBattle::InputSwapInStep() {
  // The reserve lies in two rows: 4-7 below, 8-11 above.
  const int column = swapInCursor % 4;
  if (keyInput->IsTriggered(ButtonUp) && swapInCursor <= 7) {
    swapInCursor += 4;
    Cue(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDown) && swapInCursor >= 8) {
    swapInCursor -= 4;
    Cue(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonLeft) && column != 0) {
    --swapInCursor;
    Cue(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonRight) && column != 3) {
    ++swapInCursor;
    Cue(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    int front = 0;
    for (int slot = 0; slot < kFrontSlots; ++slot) front += FrontOccupied(slot) ? 1 : 0;
    // Refuses the one exchange that would empty the front row, which Run treats as a defeat. With
    // two members in front, swapping one for an empty reserve slot is allowed.
    if (front == 1 && FrontOccupied(swapOutCursor) && party->formation[swapInCursor] == kEmptySlot) {
      commandState = InputNoMembersLeft;
      Cue(system->errorSound);
      return;
    }
    // Must come before the cursors are reset below, as they name the two slots.
    SwapMember(swapOutCursor, swapInCursor);
    commandState = InputMain;
    phase = PhasePickActor;
    swapOutCursor = 0;
    swapInCursor = 4;
    Cue(system->decisionSound);
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    commandState = InputSwapOut;
    swapInCursor = 4;
    Cue(system->cancelSound);
  }
}

// Holds the message for 60 calls and returns on the next one. The timer is cleared for the
// following refusal, while the swap cursors are untouched, so the player is back at the same
// choice.
void CBattle::InputRefusalStep(CommandState backTo) {
  if (messageTimer < kRefusalFrames) {
    ++messageTimer;
    return;
  }
  messageTimer = 0;
  commandState = backTo;
}

void CBattle::SwapMember(int front, int reserve) {
  if (FrontOccupied(front)) {
    CChara& leaving = Member(front);
    // Paid before the exchange, because afterwards Member(front) is the newcomer. It stops at 0.
    leaving.tp = std::max(leaving.tp - 1, 0);
  }
  // Modifiers and ailments travel with the member.
  std::swap(party->formation[front], party->formation[reserve]);
  std::swap(partyBuff[front], partyBuff[reserve]);
  std::swap(partyAilment[front], partyAilment[reserve]);
  // Gauges are set, not exchanged. If the member in slot 0 swaps front slot 2 with reserve slot 5,
  // gauges 0 and 2 become 7500 and gauge 5 starts over; an actor who swaps himself out passes the
  // 7500 to the newcomer.
  partyGauge[actorSlot] = kSwapGaugeIn;
  partyGauge[front] = kSwapGaugeIn;
  partyGauge[reserve] = kGaugeStart;
}
