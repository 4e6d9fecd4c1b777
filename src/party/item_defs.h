// The constant rows of the item table.
#pragma once

struct ItemDef {
  const char* name;
  const char* text[4];
  // hp, sp, tp, attack, defense, magic, spirit, agility, evasion, resist 0-5,
  // poison, paralysis, silence, death, debuff, recovery: the order EquipItem adds them.
  int value[21];
  int price;
};

extern const ItemDef kItemDefs[150];
