#include "party/equip.h"

#include "party/item_defs.h"

CEquip::CEquip() {
  for (int i = 0; i < ItemCount; ++i) {
    const ItemDef& d = kItemDefs[i];
    name[i] = d.name;
    for (int line = 0; line < 4; ++line) text[line][i] = d.text[line];
    const int* v = d.value;
    hp[i] = v[0];
    sp[i] = v[1];
    tp[i] = v[2];
    attack[i] = v[3];
    defense[i] = v[4];
    magic[i] = v[5];
    spirit[i] = v[6];
    agility[i] = v[7];
    evasion[i] = v[8];
    for (int r = 0; r < 6; ++r) resist[r][i] = v[9 + r];
    poisonResist[i] = v[15];
    paralysisResist[i] = v[16];
    silenceResist[i] = v[17];
    deathResist[i] = v[18];
    debuffResist[i] = v[19];
    recoveryRate[i] = v[20];
    price[i] = d.price;
  }
}
