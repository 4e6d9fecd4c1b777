// The constant rows of the item table.
#pragma once

// One item, written with designated initializers naming only what differs
// from zero: {.name = ..., .text = {...}, .hp = 10, .price = 35}. The values
// are the ones EquipItem adds, in its order.
struct ItemDef {
  const char* name = nullptr;
  const char* text[4] = {};
  int hp = 0;  // percent points
  int sp = 0;  // percent points
  int tp = 0;
  int attack = 0, defense = 0, magic = 0, spirit = 0, agility = 0, evasion = 0;
  int heatResist = 0, coldResist = 0, windResist = 0, natureResist = 0, magicResist = 0,
      spiritResist = 0;
  int poisonResist = 0, paralysisResist = 0, silenceResist = 0, deathResist = 0,
      debuffResist = 0, recoveryRate = 0;
  int price = 0;  // base sale value in skill points
};

extern const ItemDef kItemDefs[150];
