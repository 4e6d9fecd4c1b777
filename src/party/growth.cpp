// The EXP curve, level-ups, skill training and the presets of the joins.
#include <cstdint>

#include "party/arith.h"
#include "party/party.h"
#include "party/presets.h"

using arith::ClampToInt;
using arith::ExactProduct;
using arith::Percent;
using arith::Truncate;

namespace {

struct PresetRow {
  int chara;
  // When true, WriteRow skips the other columns, so their zeros never reach the record.
  bool tpOnly;  // characters 11-14 set maxTp and tp alone
  int recoveryRate;
  int resist[6];
  int ailment[5];  // poison, paralysis, silence, death, debuff
  int maxTp;
};

constexpr PresetRow kPresets[] = {
    {11, true, 0, {}, {}, 14},
    {12, true, 0, {}, {}, 15},
    {13, true, 0, {}, {}, 25},
    {14, true, 0, {}, {}, 14},
    {18, false, 18, {123, 133, 101, 94, 84, 146}, {18, 18, 18, 18, 18}, 18},
    {19, false, 14, {75, 169, 113, 167, 104, 72}, {10, 10, 10, 10, 10}, 14},
    {20, false, 20, {173, 66, 165, 170, 61, 192}, {24, 24, 24, 24, 8}, 18},
    {24, false, 24, {176, 71, 140, 136, 89, 92}, {12, 12, 4, 30, 12}, 18},
    {25, false, 10, {342, 28, 61, 54, 90, 46}, {20, 20, 0, 20, 0}, 7},
    {26, false, 16, {180, 52, 102, 60, 99, 160}, {8, 8, 8, 24, 12}, 15},
    {27, false, 15, {149, 156, 151, 146, 158, 155}, {10, 10, 17, 17, 17}, 12},
    {28, false, 14, {69, 165, 159, 162, 160, 60}, {24, 24, 12, 12, 6}, 16},
    {29, false, 12, {73, 168, 75, 151, 99, 234}, {20, 20, 20, 50, 20}, 8},
    {30, false, 10, {87, 144, 149, 143, 89, 181}, {20, 20, 20, 20, 20}, 6},
    {31, false, 6, {163, 169, 165, 166, 167, 69}, {15, 15, 15, 15, 15}, 2},
    {34, false, 10, {282, 54, 187, 76, 186, 61}, {4, 4, 4, 4, 30}, 6},
    {35, false, 12, {112, 123, 238, 145, 100, 126}, {24, 24, 24, 8, 8}, 9},
    {36, false, 8, {76, 78, 142, 254, 176, 120}, {30, 30, 8, 16, 8}, 5},
    {37, false, 20, {90, 91, 143, 127, 76, 88}, {30, 30, 30, 10, 30}, 18},
    {38, false, 16, {133, 133, 129, 131, 140, 139}, {10, 10, 16, 16, 16}, 14},
    {39, false, 10, {108, 171, 105, 112, 125, 169}, {8, 12, 32, 50, 12}, 10},
};

// Overwrites rather than adds, so applying a row twice gives the same result. tp starts full at
// the new maxTp.
void WriteRow(CChara& c, const PresetRow& row) {
  if (!row.tpOnly) {
    c.recoveryRate = row.recoveryRate;
    for (int i = 0; i < 6; ++i) c.resist[i] = row.resist[i];
    c.poisonResist = row.ailment[0];
    c.paralysisResist = row.ailment[1];
    c.silenceResist = row.ailment[2];
    c.deathResist = row.ailment[3];
    c.debuffResist = row.ailment[4];
  }
  c.maxTp = row.maxTp;
  c.tp = row.maxTp;
}

}  // namespace

// A character without a row in kPresets keeps its values unchanged.
void ApplyPresetRow(CChara& c, int k) {
  for (const PresetRow& row : kPresets) {
    if (row.chara == k) WriteRow(c, row);
  }
}

// Writes the rows whether or not their characters have joined.
void CParty::ApplyPresetStats() {
  for (const PresetRow& row : kPresets) WriteRow(*chara[row.chara], row);
}

// Cost of reaching level a: 12 * a * (a + 1), scaled by expRate as a percentage. For a = 10, half
// is 5.5 and t is 240 * 5.5 = 1320; an expRate of 120 makes it 1584. A character who has not
// joined gives -1, except the scratch one.
int CParty::LevelExp(int k, int a) {
  if (k != kScratchChara && joined[k] == 0) return -1;
  const int r = chara[k]->expRate;
  const float half = static_cast<float>(a - 1) * 0.5f + 1.0f;
  const int t = Truncate(static_cast<float>(a * 24) * half);
  const int u = Truncate(ExactProduct(t, static_cast<float>(r)) / 100.0f);
  // Widened before multiplying, since a rate above 2147 would overflow int here.
  const std::int64_t ceiling = static_cast<std::int64_t>(r) * 1000000;
  return u < ceiling ? u : ClampToInt(ceiling);
}

int CParty::NextLevelExp(int k) { return LevelExp(k, chara[k]->level + 1); }

// Adds the costs of levels from + 1 to to; an empty range gives 0. The joined test comes first
// because LevelExp's -1 would otherwise be summed as a cost.
int CParty::SumLevelExp(int k, int from, int to) {
  if (k != kScratchChara && joined[k] == 0) return -1;
  std::int64_t sum = 0;
  for (int a = from + 1; a <= to && sum < INT_MAX; ++a) sum += LevelExp(k, a);
  return ClampToInt(sum);
}

// Rebuilds the leader's total from the unspent exp plus the cost of each level from 2 up, then
// gives 90 percent of it. At level 3 with 50 exp and expRate 100: 50 + 72 + 144 = 266, which gives
// 239.
int CParty::JoinExp() {
  const CChara& leader = *chara[0];
  std::int64_t s = leader.exp;
  for (int i = 2; i <= leader.level; ++i) s += LevelExp(0, i);
  // 0.9 in single precision is 0.89999998; the product rounds to float, so a
  // sum of 10 gives 9, not 8.
  const int given = Truncate(ExactProduct(ClampToInt(s), 0.9f));
  return given > kExpCeiling ? kExpCeiling : given;
}

void CParty::LevelUp(int k) {
  CChara& c = *chara[k];
  // Must precede the level increment, because NextLevelExp reads the current level.
  c.exp = ClampToInt(static_cast<std::int64_t>(c.exp) - NextLevelExp(k));
  c.level += 1;
  c.bonusHp += 3;
  c.bonusAttack += 2;
  c.bonusDefense += 2;
  c.bonusMagic += 2;
  c.bonusSpirit += 2;
  c.bonusAgility += 2;
  c.bonusEvasion += 2;
  c.Recalculate(0);
}

// Price of the next step from the current skill level. Level 2 gives a sum of 15, halved to 7 by
// integer division, before the character's percentage applies; level 0 costs nothing.
int CParty::SkillCost(int k, int skill) {
  std::int64_t s = chara[k]->skillLevel[skill];
  // At this cap 5 * s * (s + 1) is about 5e18, which still fits in 64 bits.
  if (s > 1000000000) s = 1000000000;  // the cost is held at the int range long before
  const std::int64_t sum = s > 0 ? 5 * s * (s + 1) / 2 : 0;
  return Truncate(ExactProduct(sum / 2, Percent(chara[k]->skillCost[skill])));
}

void CParty::TrainSkill(int k, int skill) {
  CChara& c = *chara[k];
  // Charged before the increment, so the price is that of the level being left.
  skillPts = ClampToInt(static_cast<std::int64_t>(skillPts) - SkillCost(k, skill));
  c.skillLevel[skill] += 1;
  switch (skill) {
    case 0: c.bonusHp += 4; break;
    case 1: c.bonusSp += 1; break;
    case 2: c.maxTp += 1; break;
    case 3: c.bonusAttack += 4; break;
    case 4: c.bonusDefense += 4; break;
    case 5: c.bonusMagic += 4; break;
    case 6: c.bonusSpirit += 4; break;
    case 7: c.bonusAgility += 4; break;
    case 8: c.bonusEvasion += 4; break;
    // Skills 9-14 map to resist[0] to resist[5].
    default: c.resist[skill - 9] += 3; break;
  }
  // Training any skill refills tp, not just skill 2, which raises maxTp.
  c.tp = c.maxTp;
  c.Recalculate(0);
}

// Adds in 64 bits so the cap is tested on the true sum. Returns the stored exp, after capping.
int CParty::AddExp(int k, int n) {
  CChara& c = *chara[k];
  const std::int64_t sum = static_cast<std::int64_t>(c.exp) + n;
  c.exp = sum > kExpCeiling ? kExpCeiling : ClampToInt(sum);
  return c.exp;
}

void CParty::AddSkillPts(int n) { skillPts = ClampToInt(static_cast<std::int64_t>(skillPts) + n); }
