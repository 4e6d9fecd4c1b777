// The party-change facility: a mansion whose keeper lets the player fill the
// twelve formation slots, empty them and strip equipment back into the stock.
#include <algorithm>

#include "kit/kit.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"
#include "town/town_internal.h"

namespace {

// These values share partySlot with the formation slots 0 to 11, so they must stay negative. Their
// order follows the screen from the bottom box (-1) to the top one (-3), which lets Up subtract 1
// and Down add 1.
enum PartyCommand : int {
  UnequipOutsiders = -1,
  UnequipEverybody = -2,
  EmptyParty = -3,
};

constexpr int kMansionKeeper = 2;  // the keeper is character 2

struct CommandBox {
  int command;
  int frameY;  // the second frame 22 lower, each text line 2 below its frame
  const char* line1;
  const char* line2;
};
constexpr CommandBox kCommands[] = {
    {UnequipOutsiders, 418, "パーティ外キャラの", "装備品を外す"},
    {UnequipEverybody, 360, "全てのキャラの", "装備品を外す"},
    {EmptyParty, 302, "全てのキャラを", "パーティから外す"},
};

// The screen position of formation slot s: three rows of four, the front
// row at the bottom.
int PartySlotX(int s) { return 184 + 114 * (s % 4); }
// Integer division picks the row: slot 5 is in row 1, so y is 226, and its column 1 puts x at 298.
int PartySlotY(int s) {
  constexpr int kRowY[3] = {356, 226, 108};
  return kRowY[s / 4];
}

// A plain range test. The check for fighters on leaving relies on kEmptySlot lying outside 0 to
// kCharaCount - 1.
bool IsMember(int k) { return k >= 0 && k < kCharaCount; }

// Searches all twelve slots, so a character placed behind the front slots counts as in the party
// too.
bool InFormation(const CParty& party, int k) {
  return std::find(party.formation, party.formation + kPartySlots, k) !=
         party.formation + kPartySlots;
}

}  // namespace

// Runs one step of the current state per call. Each button branch returns, so at most one press is
// acted on, and the order of the tests decides which one wins when several come together.
void CTown::RunPartyChange() {
  switch (partyState) {
    case PartyMove: {
      const bool onSlot = partySlot >= 0;
      if (keyInput->IsTriggered(ButtonUp)) {
        // Up adds a row of four until the top row: 2 goes to 6, then 10, and stays there. On the
        // commands it goes from -1 to -2 to -3 and stops.
        if (onSlot ? partySlot < 8 : partySlot != EmptyParty) {
          partySlot += onSlot ? 4 : -1;
          town::PlaySound(system->selectSound);
        }
        // Returns even if the cursor could not move, so a blocked Up still hides a Decide or
        // Cancel triggered in the same call.
        return;
      }
      if (keyInput->IsTriggered(ButtonDown)) {
        if (onSlot ? partySlot >= 4 : partySlot != UnequipOutsiders) {
          partySlot += onSlot ? -4 : 1;
          town::PlaySound(system->selectSound);
        }
        return;
      }
      if (keyInput->IsTriggered(ButtonLeft)) {
        if (onSlot) {
          // The left column leads to the bottom command whichever row it came from, and Right from
          // a command leads to slot 0. Left and then Right from slot 8 therefore ends on 0, not 8.
          partySlot = partySlot % 4 == 0 ? UnequipOutsiders : partySlot - 1;
          town::PlaySound(system->selectSound);
        }
        return;
      }
      // Right on the right column counts as not pressed.
      if (keyInput->IsTriggered(ButtonRight) && !(onSlot && partySlot % 4 == 3)) {
        partySlot = onSlot ? partySlot + 1 : 0;
        town::PlaySound(system->selectSound);
        return;
      }
      if (keyInput->IsTriggered(ButtonDecide)) {
        town::PlaySound(system->decisionSound);
        if (onSlot) {
          partyState = PartyChoose;
        } else if (partySlot == EmptyParty) {
          // Takes effect at once, without the confirm state. It clears the formation only;
          // equipment and joined are left as they are.
          std::fill(party->formation, party->formation + kPartySlots, kEmptySlot);
        } else {
          // Both unequip commands share this state. partySlot keeps its value and later tells the
          // confirm branch which of the two was picked.
          partyState = PartyConfirm;
        }
        return;
      }
      if (keyInput->IsTriggered(ButtonCancel)) {
        // Only the first kFrontSlots slots count, so a party whose members all stand behind them
        // cannot leave the facility.
        const bool anyFighter =
            std::any_of(party->formation, party->formation + kFrontSlots, IsMember);
        if (!anyFighter) {
          partyState = PartyNoFighter;
          town::PlaySound(system->errorSound);
        } else {
          town::PlaySound(system->cancelSound);
          system->transitionMode = TransitionCover;
        }
      }
      return;
    }
    case PartyChoose:
      // A true result ends the step here, so Decide and Cancel are not looked at in that call.
      if (RunCharaGrid(&partyCursor, &partyPage)) return;
      if (keyInput->IsTriggered(ButtonDecide)) {
        const int c = kGridBoxes * partyPage + partyCursor;
        // Must come before the slot is written, as it keeps a character from standing in two
        // slots. It also covers partySlot itself, so picking the character already in that slot is
        // refused as well.
        if (InFormation(*party, c)) {
          partyState = PartyAlready;
          town::PlaySound(system->errorSound);
        } else {
          // An empty box empties the slot.
          party->formation[partySlot] = party->joined[c] == 1 ? c : kEmptySlot;
          partyState = PartyMove;
          town::PlaySound(system->decisionSound);
        }
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        partyState = PartyMove;
        town::PlaySound(system->cancelSound);
      }
      return;
    case PartyAlready:
    case PartyNoFighter:
      // The refused choice goes back to the grid, the missing fighter back to the formation.
      if (RunNotice(&partyFrame)) partyState = partyState == PartyAlready ? PartyChoose : PartyMove;
      return;
    case PartyConfirm:
      if (keyInput->IsTriggered(ButtonDecide)) {
        for (int k = 0; k < kCharaCount; ++k) {
          if (party->joined[k] != 1) continue;
          // UnequipOutsiders spares everyone in the formation; UnequipEverybody never takes this
          // branch and strips all who have joined.
          if (partySlot == UnequipOutsiders && InFormation(*party, k)) continue;
          for (int slot = 0; slot < kEquipSlots; ++slot) {
            const int item = party->Chara(k).equipment[slot];
            // kNoItem must be skipped, since the number is used as an index into itemOwned just
            // below.
            if (item == kNoItem) continue;
            // Each piece taken off adds one to the stock, so two characters wearing the same item
            // raise its count by 2.
            party->itemOwned[item] += 1;
            party->UnequipItem(k, slot);
            party->Chara(k).Recalculate(0);
          }
        }
        partyState = PartyMove;
        town::PlaySound(system->decisionSound);
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        partyState = PartyMove;
        town::PlaySound(system->cancelSound);
      }
      return;
    default:
      return;
  }
}

// Draws one of two screens: the character grid for PartyChoose and PartyAlready, which returns
// early, or the formation with the commands for the remaining states.
void CTown::DrawPartyChange() {
  DrawImage(0, 0, backGroundMansion, 1);
  DrawImage(0, 30, mansionKeeper, 1);
  const auto line = [](int x, int y, const char* text) {
    DrawTextFormat(x, y, town::kWhite, "%s", text);
  };

  if (partyState == PartyChoose || partyState == PartyAlready) {
    DrawPartyStrip();
    DrawCharaGrid(partyCursor, partyPage, 1);
    // Marks the boxes of this page whose characters are in the formation. Boxes run two to a row:
    // box 3 is at x 420, y 118.
    for (int i = 0; i < kGridBoxes; ++i) {
      if (!InFormation(*party, kGridBoxes * partyPage + i)) continue;
      DrawImage(240 + 180 * (i % 2), 56 + 62 * (i / 2), partyMark, 1);
    }
    DrawBalloon(shrineBalloon, 48, 300);
    if (partyState == PartyChoose) {
      line(88, 350, "それで、誰を");
      line(88, 367, "連れて行くのかしら？");
      return;
    }
    // The cursor still stands on the refused character, because the grid is not run during
    // PartyAlready.
    const int c = kGridBoxes * partyPage + partyCursor;
    if (c == kMansionKeeper) {
      line(88, 350, "…あのねえ。");
      line(88, 367, "私は一人しかいないんだから、");
      line(88, 384, "二人分も働けるわけないでしょ。");
    } else {
      line(88, 350, "…。");
      DrawTextFormat(88, 367, town::kWhite, "%sはもうパーティに", party->Chara(c).name);
      line(88, 384, "いるじゃないの。");
    }
    return;
  }

  party->DrawPanelBase(0, 350);
  for (int s = 0; s < kPartySlots; ++s) party->DrawPanelSlot(s, PartySlotX(s), PartySlotY(s));
  // Fails for the negative commands, which are highlighted on their own boxes further down.
  if (partySlot >= 0 && partySlot < kPartySlots) {
    // The formula gives 226 and 108 for the upper rows, matching PartySlotY, but would give 344
    // for the front row, hence the separate 356.
    const int y = partySlot < 4 ? 356 : 344 - 118 * (partySlot / 4);
    SetBlend(2, 255);
    DrawImage(182 + 114 * (partySlot % 4), y, system->charaInfoFrameSelect, 1);
    // Puts the blend mode back, or the balloon and boxes drawn next would inherit it.
    SetBlend(0, 0);
  }
  DrawBalloon(mansionBalloon, 168, 0);
  for (const CommandBox& box : kCommands) {
    for (int k = 0; k < 2; ++k) {
      const int y = box.frameY + 22 * k;
      DrawImage(-24, y, system->llChoices, 1);
      if (partySlot == box.command) {
        SetBlend(2, 255);
        DrawImage(-24, y, system->llChoices, 1);
        SetBlend(0, 0);
      }
    }
    line(6, box.frameY + 2, box.line1);
    line(6, box.frameY + 24, box.line2);
  }

  switch (partyState) {
    case PartyMove:
      line(224, 28, "まったく、いつの間にうちの屋敷は");
      line(224, 45, "仲間集めの溜まり場になったのかしら。");
      line(224, 62, "…で、今日は誰を連れて行くの？");
      break;
    case PartyNoFighter:
      line(224, 28, "…頭にウジでも湧いたのかしら？");
      line(224, 45, "戦闘参加キャラが");
      line(224, 62, "一人もいないじゃない。");
      break;
    case PartyConfirm:
      line(224, 28,
           partySlot == UnequipOutsiders ? "それじゃ、うちでヒマしてる奴らの"
                                         : "それじゃ、今いる奴ら全員の");
      line(224, 45, "装備品を引っぺがすわよ。");
      line(224, 62, "本当にいいのね？");
      DrawImage(470, 60, system->lChoices, 1);
      line(476, 62, "お願い！…Zｷｰ");
      DrawImage(470, 82, system->lChoices, 1);
      line(476, 84, "やめる……Xｷｰ");
      break;
    default:
      break;
  }
}
