// The equipment item table: 150 items in parallel arrays, indexed by item
// number. Built once at start-up, constant afterwards.
#pragma once

inline constexpr int ItemCount = 150;
inline constexpr int NoItem = 255;

class CEquip {
 public:
  CEquip();

  const char* name[ItemCount];
  const char* text[4][ItemCount];  // four description lines
  // The 21 columns that EquipItem adds to the wearer, in the order it adds them.
  int hp[ItemCount];  // percent points added to bonusHp
  int sp[ItemCount];  // percent points added to bonusSp
  int tp[ItemCount];  // points added to maxTp
  int attack[ItemCount];
  int defense[ItemCount];
  int magic[ItemCount];
  int spirit[ItemCount];
  int agility[ItemCount];
  int evasion[ItemCount];
  int resist[6][ItemCount];  // heat, cold, wind, nature, magic, spirit
  int poisonResist[ItemCount];
  int paralysisResist[ItemCount];
  int silenceResist[ItemCount];
  int deathResist[ItemCount];
  int debuffResist[ItemCount];
  int recoveryRate[ItemCount];
  int price[ItemCount];  // base sale value in skill points
};
