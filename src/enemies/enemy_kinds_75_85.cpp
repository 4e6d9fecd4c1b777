// The bosses of battles 17, 18, 20, 21 and 23-25: kind 75's two stances, kind
// 78's turn counter, kind 79 calling up its soldiers (kinds 80 and 81), kind
// 82's and kind 84's plain ladders, kind 83's charges and kind 85's three
// forms; and the rare foe of floors 7 and 8, kinds 76 and 77, whose third
// version is kind 78. Each boss and the rare foe stand alone in enemy slot 0;
// the soldiers come only through spell 191.
#include "enemies/enemy_kinds_75_85.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_75_85 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {75, "双極の守護神", 40, 188000, 100, X, 1280, 1600, 1300, 1600, 160, 40, {70, 200, 100, 200, 160, 100},
     0, 20, 50, 24, 4800, 3000, 73, 256, "img/Enemy_BOSS_双極の守護神.png"},
    // Kinds 76, 77 and 78 are one foe met three times: one name, one picture.
    {76, "彷徨う黒騎士", 28, 30000, 100, X, 660, 700, 100, 700, 128, 50, {60, 200, 100, 200, 100, 100},
     0, 10, 50, 15, 1200, 1000, 18, 1024, "img/Enemy_BOSS_彷徨う黒騎士.png"},
    {77, "彷徨う黒騎士", 32, 42000, 100, X, 840, 800, 100, 800, 128, 50, {60, 250, 100, 250, 100, 100},
     0, 15, 50, 20, 2400, 2000, 34, 1024, "img/Enemy_BOSS_彷徨う黒騎士.png"},
    // The third version of kinds 76 and 77, with their name and picture.
    {78, "彷徨う黒騎士", 42, 176000, 100, X, 1440, 1200, 100, 1800, 188, 60, {60, 300, 100, 300, 100, 100},
     0, 22, 50, 20, 4800, 4000, 41, 256, "img/Enemy_BOSS_彷徨う黒騎士.png"},
    {79, "軍勢の将", 45, 144000, 100, X, 480, 1600, 960, 1600, 120, 40, {120, 120, 120, 120, 400, 70},
     0, 24, 50, 30, 6000, 5200, 61, 1024, "img/Enemy_BOSS_軍勢の将.png"},
    // The soldiers pay nothing but carry a drop.
    {80, "鉄槍の兵士", 32, 18000, 100, X, 960, 1800, 100, 900, 88, 40, {100, 300, 100, 100, 100, 100},
     0, 0, 0, 20, 0, 0, 13, 1024, "img/Enemy_BOSS_鉄槍の兵士.png"},
    {81, "呪術の兵士", 32, 12000, 100, X, 100, 900, 940, 1800, 88, 30, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 20, 0, 0, 21, 1024, "img/Enemy_BOSS_呪術の兵士.png"},
    {82, "天眼の賢者", 32, 44444, 100, X, 100, 2000, 960, 4000, 144, 30, {200, 200, 200, 200, 300, 100},
     0, 50, 50, 50, 1200, 1000, 21, 10, "img/Enemy_BOSS_天眼の賢者.png"},
    {83, "蓄力の魔神", 52, 128000, 100, X, 1800, 15000, 320, 15000, 198, 0, {100, 100, 60, 400, 100, 100},
     0, 20, 50, 10, 14000, 10800, 83, 256, "img/Enemy_BOSS_蓄力の魔神.png"},
    {84, "紅蓮の竜王", 44, 52000, 100, X, 1700, 1200, 1700, 6000, 140, 100, {70, 80, 150, 250, 250, 250},
     0, 24, 50, 12, 3600, 2400, 37, 20, "img/Enemy_BOSS_紅蓮の竜王.png"},
    // The first form's picture; spells 385 and 386 load the "2" and "3" beside it.
    {85, "三相の魔王", 80, 660000, 100, X, 2800, 15000, 4800, 15000, 240, 80, {100, 100, 100, 50, 100, 300},
     10, 30, 50, 0, 80000, 64000, 91, 256, "img/Enemy_BOSS_三相の魔王1.png"},
};

constexpr int kAttack = 0;

// ---- Kind 75: two stances of five passes, each closed by a special move;
// its second version, kind 194, runs the same script over other ladders.
constexpr StanceGuards kKind75Guards = {.defense = {3200, 1600}, .spirit = {1600, 3200}};
constexpr Rung kKind75A[] = {{14, Rolled(kAttack, kFrontWeighted)}, {59, Rolled(182, kFrontWeighted)},
                             {79, Rolled(161, kFrontWeighted)}, {99, Rolled(165, kFrontWeighted)}};
// Spells 183, 168, 138 and 185 take the whole front; the 0 written is never read.
constexpr Rung kKind75B[] = {
    {44, Fixed(183, 0)}, {59, Rolled(170, kEvenTargets)}, {79, Fixed(168, 0)}, {99, Fixed(138, 0)}};

// ---- Kinds 76 and 77, the rare foe: plain ladders.
constexpr Rung kKind76[] = {{24, Rolled(kAttack, kFrontWeighted)}, {74, Rolled(186, kFrontWeighted)}, {99, Untargeted(187)}};
constexpr Rung kKind77[] = {
    {29, Rolled(186, kFrontWeighted)}, {59, Untargeted(187)}, {89, Untargeted(188)}, {99, OnSelf(189)}};

// ---- Kind 78: fixed moves on pass counts divisible by 6 and by 5, as kind 195.
constexpr Rung kKind78[] = {{39, Rolled(186, kFrontWeighted)}, {69, Untargeted(187)}, {99, Untargeted(188)}};

// ---- Kind 79: summons soldiers with spell 191, more often the emptier its
// side, and follows a summoning of the count rule with spell 193.
constexpr int kKind79Count = 3;
constexpr int kKind79FollowUp = 4;
constexpr int kKind79Summon = 191;
constexpr int kKind79Self = 196;
constexpr int kKind79Strike = 193;
constexpr int kKind79AloneBelow = 80;
constexpr int kKind79PairBelow = 30;
constexpr int kKind79PairSecondBelow = 1;
constexpr Rung kKind79[] = {
    {34, Rolled(194, kFrontWeighted)}, {69, Untargeted(192)}, {84, Untargeted(150)}, {99, Untargeted(195)}};

constexpr Rung kKind80[] = {
    {39, Rolled(kAttack, kFrontWeighted)}, {79, Rolled(127, kFrontWeighted)}, {99, Rolled(160, kFrontWeighted)}};
// Kind 81's ladder ends at 50: rolls 50-99 draw again.
constexpr Rung kKind81[] = {{34, Rolled(170, kEvenTargets)}, {49, Rolled(133, kEvenTargets)}};

// ---- Kind 82: one plain ladder.
// Spell 198 takes the whole front; the 0 it writes is never read.
constexpr Rung kKind82[] = {{32, Rolled(197, kEvenTargets)}, {65, Rolled(133, kEvenTargets)}, {99, Fixed(198, 0)}};

// ---- Kind 83: one charge (spell 123) per hit-point band, the strike
// (spell 305) on the turn after, spell 307 sometimes once it is worn; its
// second version, kind 199, runs the same script.
constexpr StageBands kKind83Bands = {.stageBelow = {90000, 60000, 15000}, .lastResortBelow = 40000};

// ---- Kind 84: plain attacks or a spell on the whole front.
constexpr Rung kKind84[] = {{64, Rolled(kAttack, kTargets40_70_90)}, {99, Untargeted(102)}};

// ---- Kind 85: three phases below 400,000 and 200,000 hit points, each opened
// by spell 383, the form changes one turn behind; its second version, kind
// 207, runs the same script.
constexpr StageMarks kKind85Marks = {.stage1Below = 400000, .stage2Below = 200000};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy76>(kRows, kKind76),
    LadderKindOf<CEnemy77>(kRows, kKind77),
    LadderKindOf<CEnemy80>(kRows, kKind80),
    LadderKindOf<CEnemy81>(kRows, kKind81),
    LadderKindOf<CEnemy82>(kRows, kKind82),
    LadderKindOf<CEnemy84>(kRows, kKind84),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_75_85

CEnemy75::CEnemy75(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_75_85::kRows, 75)); }

void CEnemy75::ChooseAction() { StanceScript(*this, enemy_kinds_75_85::kKind75Guards, enemy_kinds_75_85::kKind75A, enemy_kinds_75_85::kKind75B); }

CEnemy78::CEnemy78(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_75_85::kRows, 78)); }

void CEnemy78::ChooseAction() { MarkedPassesScript(*this, enemy_kinds_75_85::kKind78); }

CEnemy79::CEnemy79(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_75_85::kRows, 79)); }

void CEnemy79::ChooseAction() {
  using namespace enemy_kinds_75_85;
  RunScriptPasses([&] {
    const int c = Tick(*this, kKind79Count);
    const int roll = ActionRoll(*this);
    const int self = ActorSlot(*this);
    if (c == 1) {
      CastAt(*this, kKind79Summon, self);
      return true;
    }
    if (c % 6 == 0) {
      CastAt(*this, kKind79Self, self);
      return true;
    }
    const int n = EnemiesPresent(*this, 0, kEnemySlots - 1);
    const bool summon = (n == 1 && Chance(kKind79AloneBelow)) ||
                        (n == 2 && (Chance(kKind79PairBelow) || Chance(kKind79PairSecondBelow)));
    if (summon) {
      CastAt(*this, kKind79Summon, self);
      work[kKind79FollowUp] = 1;
      return true;
    }
    if (work[kKind79FollowUp] == 1) {
      CastAt(*this, kKind79Strike, self);
      work[kKind79FollowUp] = 0;
      return true;
    }
    return PerformRung(*this, roll, kKind79);
  });
}

CEnemy83::CEnemy83(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_75_85::kRows, 83)); }

void CEnemy83::ChooseAction() { Kind199Script(*this, enemy_kinds_75_85::kKind83Bands); }

CEnemy85::CEnemy85(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_75_85::kRows, 85)); }
void CEnemy85::ChooseAction() { Kind207Script(*this, enemy_kinds_75_85::kKind85Marks); }
