/*
 * Sets up the party record and its character records, loads the panel and status pictures, and
 * moves item bonuses on and off a character. Code reaches characters through the chara pointers,
 * whose entry 40 is the scratch record. A preview can therefore copy a character there, change
 * equipment under number 40 and leave the original untouched. SetEquip must have supplied the item
 * table before equipment changes.
 */
#include "kit/kit.h"
#include "party/chara_defs.h"
#include "party/equip.h"
#include "party/party.h"

CParty::CParty()
    : joined{},
      chara{},
      scratchChara(nullptr),
      system(nullptr),
      equip(nullptr),
      skillPts(0),
      deepestFloor(0),
      battleCount(0),
      playSeconds(0),
      playFrames(0),
      star{},
      musicSet(0),
      itemOwned{},
      itemSeen{},
      itemSold{},
      charaInfoFrame(-1),
      charaInfoBase1(-1),
      charaInfoBase2(-1),
      emptyFace(-1),
      sCharaInfoBase(-1),
      statusInfoBase2(-1),
      records{} {
  // Zero would name character 0, so empty slots need 255.
  for (int& slot : formation) slot = kEmptySlot;
  for (int k = 0; k < kCharaCount; ++k) {
    DefineChara(records[k], k);
    chara[k] = &records[k];
  }
  // The scratch record gets no definition: it is only read after CopyToScratch.
  scratchChara = &records[kScratchChara];
  chara[kScratchChara] = scratchChara;
}

void CParty::LoadImages() {
  charaInfoFrame = LoadImageFile("img/Party_CharaInfoFrame.png", 0);
  charaInfoBase1 = LoadImageFile("img/Party_CharaInfoBase1.png", 0);
  charaInfoBase2 = LoadImageFile("img/Party_CharaInfoBase2.png", 0);
  sCharaInfoBase = LoadImageFile("img/Party_SCharaInfoBase.png", 0);
  statusInfoBase2 = LoadImageFile("img/Party_StatusInfoBase2.png", 0);
  emptyFace = LoadImageFile("img/Chara_Empty_LFace.png", 0);
}

// Copies the whole record, equipment and bonuses included, so later item changes start from the
// same state.
void CParty::CopyToScratch(int k) { *scratchChara = *chara[k]; }

namespace {

// Adds (sign 1) or takes back (sign -1) the 21 columns of an item.
void ApplyItem(CChara& c, const CEquip& e, int item, int sign) {
  c.bonusHp += sign * e.hp[item];
  c.bonusSp += sign * e.sp[item];
  c.maxTp += sign * e.tp[item];
  c.bonusAttack += sign * e.attack[item];
  c.bonusDefense += sign * e.defense[item];
  c.bonusMagic += sign * e.magic[item];
  c.bonusSpirit += sign * e.spirit[item];
  c.bonusAgility += sign * e.agility[item];
  c.bonusEvasion += sign * e.evasion[item];
  for (int i = 0; i < 6; ++i) c.resist[i] += sign * e.resist[i][item];
  c.poisonResist += sign * e.poisonResist[item];
  c.paralysisResist += sign * e.paralysisResist[item];
  c.silenceResist += sign * e.silenceResist[item];
  c.deathResist += sign * e.deathResist[item];
  c.debuffResist += sign * e.debuffResist[item];
  c.recoveryRate += sign * e.recoveryRate[item];
}

}  // namespace

// Overwrites the slot without taking back the old item's bonuses, so call UnequipItem first. With
// 5 HP on the old item and 8 on the new, skipping it leaves 13.
void CParty::EquipItem(int k, int slot, int item) {
  if (item < 0 || item >= kItemCount) return;  // 255 (kNoItem) is no item
  CChara& c = *chara[k];
  c.equipment[slot] = item;
  ApplyItem(c, *equip, item, 1);
}

void CParty::UnequipItem(int k, int slot) {
  CChara& c = *chara[k];
  const int item = c.equipment[slot];
  if (item == kNoItem) return;
  c.equipment[slot] = kNoItem;
  // A number outside the table added nothing when equipped, so the slot is just cleared.
  if (item < 0 || item >= kItemCount) return;
  ApplyItem(c, *equip, item, -1);
}
