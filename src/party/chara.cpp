#include "party/arith.h"
#include "party/party.h"
#include "party/presets.h"
#include "savedata/chara_file.h"

using arith::Percent;
using arith::Truncate;

CChara& CChara::Recalculate(int keep) {
  const int L = level;
  // The integer brackets enter the float products exactly; every float step
  // rounds, which is why a base of 100 at 105 % gives 104.
  maxHp = Truncate(static_cast<float>((L + 6) * growHp + 12) * Percent(bonusHp));
  maxSp = Truncate((static_cast<float>(growSp) * static_cast<float>(L) / 8.0f + 100.0f) *
                   Percent(bonusSp));
  attack = Truncate(static_cast<float>((L + 4) * growAttack + 3) * Percent(bonusAttack));
  defense = Truncate(static_cast<float>((L + 4) * growDefense + 1) * Percent(bonusDefense));
  magic = Truncate(static_cast<float>((L + 4) * growMagic + 2) * Percent(bonusMagic));
  spirit = Truncate(static_cast<float>((L + 4) * growSpirit + 1) * Percent(bonusSpirit));
  agility = arith::ClampToInt(
      static_cast<std::int64_t>(Truncate(static_cast<float>(growAgility) * static_cast<float>(L) /
                                         32.0f * Percent(bonusAgility))) +
      100);
  evasion = Truncate((static_cast<float>(growEvasion) * static_cast<float>(L) / 12.0f + 2.0f) *
                     Percent(bonusEvasion));
  if (sp > maxSp) sp = maxSp;
  if (tp > maxTp) tp = maxTp;
  hp = maxHp;
  if (keep == 0) {
    sp = maxSp;
    tp = maxTp;
  }
  return *this;
}

CChara& CChara::InheritSkills(int slot, int chara) {
  ApplyPresetRow(*this, chara);
  int s[kSkillCount];
  // A slot may hold no file for a character the carry-over made joined; the
  // record then keeps the new game's values.
  if (!savedata::ReadSkillLevels(slot, chara, s)) return *this;
  for (int i = 0; i < kSkillCount; ++i) skillLevel[i] = s[i];
  bonusHp += 4 * s[0] - 4;
  bonusSp += s[1] - 1;
  maxTp += s[2] - 1;
  bonusAttack += 4 * s[3] - 4;
  bonusDefense += 4 * s[4] - 4;
  bonusMagic += 4 * s[5] - 4;
  bonusSpirit += 4 * s[6] - 4;
  bonusAgility += 4 * s[7] - 4;
  bonusEvasion += 4 * s[8] - 4;
  for (int i = 0; i < 6; ++i) resist[i] += 3 * (s[9 + i] - 1);
  tp = maxTp;
  Recalculate(0);
  exp = 0;
  return *this;
}
