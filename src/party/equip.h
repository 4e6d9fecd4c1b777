// The equipment item table: 150 items in parallel arrays, indexed by item
// number. Built once at start-up, constant afterwards.
#pragma once

inline constexpr int kItemCount = 150;
inline constexpr int kNoItem = 255;

class CEquip {
 public:
  CEquip();

  const char* name[kItemCount];
  const char* text[4][kItemCount];  // four description lines
  // The 21 columns that EquipItem adds to the wearer, in the order it adds them.
  int hp[kItemCount];  // percent points added to bonusHp
  int sp[kItemCount];  // percent points added to bonusSp
  int tp[kItemCount];  // points added to maxTp
  int attack[kItemCount];
  int defense[kItemCount];
  int magic[kItemCount];
  int spirit[kItemCount];
  int agility[kItemCount];
  int evasion[kItemCount];
  int resist[6][kItemCount];  // heat, cold, wind, nature, magic, spirit
  int poisonResist[kItemCount];
  int paralysisResist[kItemCount];
  int silenceResist[kItemCount];
  int deathResist[kItemCount];
  int debuffResist[kItemCount];
  int recoveryRate[kItemCount];
  int price[kItemCount];  // base sale value in skill points
};
