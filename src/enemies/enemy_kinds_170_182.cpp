// The bosses of battles 35, 36 and 39-46, kinds 170-179, each alone in enemy
// slot 0, and the three companions, kinds 180-182, that spells 404-406 of
// kind 179 bring into slots 1-3. Kind 174 is the first six-form boss.
#include "enemies/enemy_kinds_170_182.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_170_182 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {170, "古城の魔術王", 68, 360000, 100, X, 3000, 8000, 2300, 4000, 180, 20, {125, 125, 125, 125, 60, 150},
     10, 10, 50, 30, 12600, 5680, 65, 256, "img/Enemy_BOSS_古城の魔術王.png"},
    // Its picture carries a name of its own.
    {171, "灰燼の魔竜王", 82, 560000, 100, X, 3000, 6000, 6000, 4800, 198, 16, {400, 60, 100, 100, 150, 100},
     0, 24, 50, 24, 52000, 40000, 83, 256, "img/Enemy_BOSS_灰燼の竜王.png"},
    {172, "鋼の竜騎将", 80, 480000, 100, X, 5400, 12000, 100, 12000, 148, 0, {100, 100, 60, 100, 100, 100},
     16, 24, 50, 0, 24400, 12800, 69, 256, "img/Enemy_BOSS_鋼の竜騎将.png"},
    // The picture's name has a blank where the name has its "=".
    {173, "Sevrilla=Noir", 80, 480000, 100, X, 4000, 6600, 3000, 6600, 234, 80, {500, 50, 100, 100, 500, 60},
     0, 24, 50, 24, 32000, 30000, 75, 256, "img/Enemy_BOSS_Sevrilla Noir.png"},
    // The element forms' pictures are loaded by spells 390 and 391.
    {174, "Wembric", 100, 1360000, 100, X, 5200, 7200, 5200, 7200, 306, 80, {100, 100, 100, 100, 100, 100},
     50, 50, 50, 50, 156000, 118800, 74, 1024, "img/Enemy_BOSS_Wembric_初期.png"},
    {175, "天の四将・蒼", 105, 660000, 100, X, 4000, 7200, 5000, 7200, 480, 104, {100, 100, 60, 100, 100, 100},
     10, 24, 50, 50, 46800, 23400, 31, 1024, "img/Enemy_BOSS_天の四将・蒼.png"},
    {176, "天の四将・白", 105, 450000, 100, X, 0, 0, 6200, 100000, 280, 104, {100, 100, 100, 100, 100, 60},
     10, 50, 50, 20, 31200, 44800, 23, 1024, "img/Enemy_BOSS_天の四将・白.png"},
    {177, "天の四将・紫", 105, 580000, 100, X, 0, 6000, 7800, 15000, 348, 104, {100, 100, 100, 60, 600, 600},
     0, 50, 50, 0, 34600, 39660, 7, 1024, "img/Enemy_BOSS_天の四将・紫.png"},
    {178, "天の四将・紅", 105, 1000000, 100, X, 6500, 10000, 0, 5000, 220, 0, {100, 60, 100, 100, 100, 100},
     20, 20, 50, 20, 50000, 22400, 15, 1024, "img/Enemy_BOSS_天の四将・紅.png"},
    {179, "Ivrelle", 150, 103500000, 100, X, 6800, 10000, 6800, 10000, 100, 0, {100, 100, 100, 100, 100, 100},
     6, 28, 50, 28, 160000, 128000, kNoItem, 0, "img/Enemy_BOSS_Ivrelle.png"},
    // The companions pay nothing when they die.
    {180, "蒼刃の従者", 120, 100600000, 100, X, 6800, 16000, 0, 6000, 180, 0, {100, 100, 65, 100, 100, 100},
     8, 16, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_蒼刃の従者.png"},
    {181, "紅術の従者", 120, 100500000, 100, X, 0, 6000, 6000, 16000, 200, 0, {65, 100, 100, 100, 100, 100},
     6, 50, 50, 6, 0, 0, kNoItem, 0, "img/Enemy_BOSS_紅術の従者.png"},
    {182, "白盾の従者", 120, 800000, 100, X, 6000, 16000, 6000, 16000, 166, 0, {100, 100, 100, 100, 100, 65},
     6, 50, 50, 50, 0, 0, kNoItem, 0, "img/Enemy_BOSS_白盾の従者.png"},
};

constexpr int kAttack = 0;
constexpr const TargetTable& kFront = kFrontWeighted;
constexpr const TargetTable& kEven = kEvenTargets;

// Every spell written with slot 0 or not written takes a whole side.
constexpr Rung kKind170[] = {{29, Rolled(364, kFront)}, {59, Rolled(371, kFront)}, {79, Fixed(356, 0)}, {99, Fixed(155, 0)}};

// Kind 171: a four-step cycle without an action roll; passes 12, 24 and 36
// cast spell 144 and hold the cycle where it is.
constexpr int kKind171Step = 3;
constexpr int kKind171Count = 4;
constexpr int kKind171HeldEvery = 12;
constexpr int kKind171HeldLast = 36;
constexpr int kKind171Held = 144;
constexpr Move kKind171Cycle[] = {Untargeted(144), Rolled(104, kFront), Rolled(111, kFront), Rolled(104, kFront)};

constexpr int kKind172Answer = 346;
constexpr Rung kKind172[] = {{29, Rolled(kAttack, kFront)}, {64, Rolled(364, kFront)}, {99, Untargeted(354)}};

// Kind 173: spells 389 and 388 as its hit points fall, each once for sure;
// kinds 206 and 307 run the same script.
constexpr BlazeBounds kKind173Bounds = {.everyTurnBelow = 48000, .secondBelow = 120000, .firstBelow = 360000};
constexpr Rung kKind173[] = {{24, Rolled(128, kFront)}, {49, Rolled(387, kFront)}, {64, Untargeted(333)},
                             {79, Untargeted(356)}, {89, Untargeted(144)}, {99, Untargeted(129)}};

constexpr SixFormBoss kKind174 = {
    .caps = {1260000, 1280000, 1280000, 1240000, 1220000, 1240000},
    .regain = 6000,
    .changeBelow = 1000000,
    .finalStats = false,
    .finalDefense = 0,
    .finalSpirit = 0,
    .finalAgility = 0,
};

constexpr int kCount = 3;
constexpr int kKind175Cycle[6] = {155, 129, 124, 152, 153, 154};  // by the count's remainder 0-5
constexpr int kKind176EvenSpell = 166;
constexpr Rung kKind176[] = {{24, Fixed(349, 0)}, {49, Fixed(350, 0)}, {74, Fixed(353, 0)}, {99, Fixed(359, 0)}};
constexpr int kKind177Every = 5;
constexpr int kKind177Surge = 398;
constexpr Rung kKind177Open[] = {{49, Fixed(173, 0)}, {99, Fixed(353, 0)}};
constexpr Rung kKind177[] = {FallsThrough(19, Rolled(133, kFront)), {39, Rolled(320, kFront)}, {59, Fixed(171, 0)},
                             {79, Fixed(178, 0)}, {99, Fixed(322, 0)}};

// Kind 178 quickens below 320,000 hit points on every pass.
constexpr int kKind178QuickBelow = 320000;
constexpr int kKind178Quickening = 12;
constexpr int kKind178RageBelow = 250000;
constexpr int kKind178RageChance = 33;
constexpr int kKind178Rage = 367;
constexpr int kKind178FreshFrom = 500000;
constexpr Rung kKind178Fresh[] = {{24, Rolled(kAttack, kFront)}, {49, Rolled(111, kFront)}, {74, Rolled(364, kFront)},
                                  {99, Fixed(303, 0)}};
constexpr Rung kKind178Worn[] = {{24, Rolled(302, kFront)}, {49, Rolled(371, kFront)}, {74, Fixed(368, 0)},
                                 {99, Fixed(369, 0)}};

// ---- Kind 179: the leader that calls three companions, kinds 180-182, with
// spells 404-406; kind 213 runs the same script with stronger constants.
constexpr Rung kKind179WithCompanions[] = {{19, Rolled(402, kFront)}, {39, Rolled(170, kEven)}, {54, Rolled(133, kEven)},
                                           {74, Fixed(334, 0)},      {89, Fixed(403, 0)},     {94, Fixed(198, 0)},
                                           {99, Fixed(352, 0)}};
constexpr Rung kKind179Last[] = {{14, Rolled(402, kFront)}, {24, Rolled(170, kEven)}, {31, Fixed(400, 0)},
                                 {46, Fixed(403, 0)},      {51, Fixed(198, 0)},     {59, Fixed(399, 0)},
                                 {65, Fixed(383, 0)},      {69, Fixed(363, 0)},     {74, Fixed(334, 0)},
                                 {79, Fixed(374, 0)},      {84, Fixed(144, 0)},     {89, Fixed(394, 0)},
                                 {99, OnSelf(401)}};
// Phase 3's floor is 500,000 hit points per enemy standing, itself included.
constexpr CompanionLeader kKind179 = {
    .entryBelow = {103000000, 102500000, 102000000},
    .summons = {404, 405, 406},
    .phase1Agility = 200,
    .phase3CompanionHp = {600000, 500000},
    .phase3Hp = 2000000,
    .floorExtra = 1,
    .floorPer = 500000,
    .phase4Agility = 350,
    .phase4Defense = 20000,
    .phase4Spirit = 20000,
    .phase4Resist = 50,
    .phase4Opening = 401,
    .phase0Move = 403,
    .middle = kKind179WithCompanions,
    .alone = kKind179Last,
};

// ---- Kinds 180-182: the companions, who press on in the leader's phase 3.
constexpr int kLastChance = 15;
constexpr Rung kKind180[] = {FallsThrough(9, Found(335)), FallsThrough(19, Rolled(302, kFront)),
                             FallsThrough(39, Rolled(127, kFront)), {59, Rolled(111, kFront)}, {69, Fixed(356, 0)},
                             {79, Fixed(369, 0)}, {89, Fixed(367, 0)}, {99, Fixed(368, 0)}};
constexpr Rung kKind181[] = {{9, Rolled(141, kEven)}, {19, Rolled(114, kEven)}, {29, Rolled(115, kEven)},
                             {39, Fixed(301, 0)},    {49, Fixed(199, 0)},     {59, Fixed(348, 0)},
                             {69, Fixed(177, 0)},    {75, Fixed(359, 0)},     {81, Fixed(353, 0)},
                             {87, Fixed(173, 0)},    {93, Fixed(349, 0)},     {99, Fixed(350, 0)}};
constexpr Rung kKind182[] = {{9, Rolled(170, kEven)}, {19, Rolled(351, kEven)}, {29, Fixed(374, 0)},
                             {39, Fixed(198, 0)},    {49, Fixed(363, 0)},     {59, Fixed(150, 0)},
                             {69, Fixed(138, 0)},    {76, Fixed(366, 0)},     {83, Fixed(180, 0)},
                             {90, Fixed(347, 0)},    {99, Fixed(171, 0)}};
constexpr CompanionSpeed kKind180Speed = {240, 280};
constexpr CompanionSpecial kKind180Special = {15, 14, kLastChance, Found(370)};
constexpr CompanionSpeed kKind181Speed = {250, 300};
constexpr CompanionSpecial kKind181Special = {8, 7, kLastChance, OnSelf(398)};
constexpr CompanionSpeed kKind182Speed = {200, 244};
constexpr CompanionSpecial kKind182Special = {15, 14, kLastChance, Fixed(383, 0)};

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy170>(kRows, kKind170),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_170_182

CEnemy171::CEnemy171(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 171)); }

// The cycle moves on before its target roll, so an empty slot hands the turn
// to the next step, counting the pass again.
void CEnemy171::ChooseAction() {
  using namespace enemy_kinds_170_182;
  RunScriptPasses([&] {
    const int c = Tick(*this, kKind171Count);
    if (c % kKind171HeldEvery == 0 && c <= kKind171HeldLast) {
      Cast(*this, kKind171Held);
      return true;
    }
    int& step = work[kKind171Step];
    const Move& move = kKind171Cycle[step & 3];
    step = (step + 1) & 3;
    return Perform(*this, move);
  });
}

CEnemy172::CEnemy172(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 172)); }

void CEnemy172::ChooseAction() {
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (EnemyBuff(*this, ActorSlot(*this), BuffAgility) < 0) {
      Cast(*this, enemy_kinds_170_182::kKind172Answer);
      return true;
    }
    return PerformRung(*this, roll, enemy_kinds_170_182::kKind172);
  });
}

CEnemy173::CEnemy173(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 173)); }

void CEnemy173::ChooseAction() { BlazeScript(*this, enemy_kinds_170_182::kKind173Bounds, enemy_kinds_170_182::kKind173); }

CEnemy174::CEnemy174(CBattle* b) {
  BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 174));
  PresetSixForms(*this, enemy_kinds_170_182::kKind174);
}
void CEnemy174::ChooseAction() { RunSixForms(*this, enemy_kinds_170_182::kKind174); }

CEnemy175::CEnemy175(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 175)); }

// The action roll is drawn and never read: the counter alone decides.
void CEnemy175::ChooseAction() {
  ActionRoll(*this);
  Cast(*this, enemy_kinds_170_182::kKind175Cycle[Tick(*this, enemy_kinds_170_182::kCount) % 6]);
}

CEnemy176::CEnemy176(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 176)); }

void CEnemy176::ChooseAction() {
  using namespace enemy_kinds_170_182;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (Tick(*this, kCount) % 2 == 0) {
      CastAt(*this, kKind176EvenSpell, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind176);
  });
}

CEnemy177::CEnemy177(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 177)); }

void CEnemy177::ChooseAction() {
  using namespace enemy_kinds_170_182;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    const int r = Tick(*this, kCount) % kKind177Every;
    if (r == 0) {
      CastAt(*this, kKind177Surge, ActorSlot(*this));
      return true;
    }
    return PerformRung(*this, roll, r == 1 ? Ladder(kKind177Open) : Ladder(kKind177));
  });
}

CEnemy178::CEnemy178(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 178)); }

void CEnemy178::ChooseAction() {
  using namespace enemy_kinds_170_182;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (hp < kKind178QuickBelow) agility += kKind178Quickening;
    if (hp < kKind178RageBelow && Chance(kKind178RageChance)) {
      CastAt(*this, kKind178Rage, 0);
      return true;
    }
    return PerformRung(*this, roll, hp >= kKind178FreshFrom ? Ladder(kKind178Fresh) : Ladder(kKind178Worn));
  });
}

CEnemy179::CEnemy179(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 179)); }
void CEnemy179::ChooseAction() { CompanionLeaderScript(*this, enemy_kinds_170_182::kKind179); }

CEnemy180::CEnemy180(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 180)); }
void CEnemy180::ChooseAction() { CompanionScript(*this, enemy_kinds_170_182::kKind180Speed, enemy_kinds_170_182::kKind180Special, enemy_kinds_170_182::kKind180); }

CEnemy181::CEnemy181(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 181)); }
void CEnemy181::ChooseAction() { CompanionScript(*this, enemy_kinds_170_182::kKind181Speed, enemy_kinds_170_182::kKind181Special, enemy_kinds_170_182::kKind181); }

CEnemy182::CEnemy182(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_170_182::kRows, 182)); }
void CEnemy182::ChooseAction() { CompanionScript(*this, enemy_kinds_170_182::kKind182Speed, enemy_kinds_170_182::kKind182Special, enemy_kinds_170_182::kKind182); }
