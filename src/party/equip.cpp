/*
 * Turns the constant item rows into one array per field, so that index i in each array belongs to
 * item i.
 */
#include "party/equip.h"

#include "party/item_defs.h"

CEquip::CEquip() {
  for (int i = 0; i < kItemCount; ++i) {
    const ItemDef& d = kItemDefs[i];
    name[i] = d.name;
    // The line comes first in text, the item second, the reverse of the row's own layout.
    for (int line = 0; line < 4; ++line) text[line][i] = d.text[line];
    hp[i] = d.hp;
    sp[i] = d.sp;
    tp[i] = d.tp;
    attack[i] = d.attack;
    defense[i] = d.defense;
    magic[i] = d.magic;
    spirit[i] = d.spirit;
    agility[i] = d.agility;
    evasion[i] = d.evasion;
    // This order fixes resist's first index: 0 heat to 5 spirit.
    const int resists[6] = {d.heatResist,   d.coldResist,  d.windResist,
                            d.natureResist, d.magicResist, d.spiritResist};
    for (int r = 0; r < 6; ++r) resist[r][i] = resists[r];
    poisonResist[i] = d.poisonResist;
    paralysisResist[i] = d.paralysisResist;
    silenceResist[i] = d.silenceResist;
    deathResist[i] = d.deathResist;
    debuffResist[i] = d.debuffResist;
    recoveryRate[i] = d.recoveryRate;
    price[i] = d.price;
  }
}
