// The regular enemies of floors 15-17, kinds 130-149.
#include "enemies/enemy_kinds_130_149.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_130_149 {

// Stands in a column for which the row gives no value. In this table that is the sp column of all
// twenty rows, next to a maxSp of 100.
constexpr int X = kNotWritten;

// The columns are positional, so a value put in or left out shifts everything after it in that
// row. Constructors and LadderKindOf find a row by the kind number in its first column, so that
// number has to match the class.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {130, "重鎧の剣闘士", 65, 38000, 100, X, 2200, 4500, 10, 1000, 110, 40, {100, 100, 100, 100, 200, 200},
     12, 12, 8, 12, 700, 350, 71, 7, "img/Enemy_15F_重鎧の剣闘士.png"},
    {131, "幻光の魔術師", 65, 28000, 100, X, 0, 1500, 2000, 6000, 152, 120, {50, 200, 200, 200, 500, 50},
     20, 0, 50, 0, 620, 360, 50, 40, "img/Enemy_15F_幻光の魔術師.png"},
    {132, "大斧の戦鬼", 65, 34000, 100, X, 2680, 3000, 10, 2000, 90, 20, {100, 100, 100, 100, 100, 100},
     10, 20, 24, 10, 660, 280, 14, 30, "img/Enemy_15F_大斧の戦鬼.png"},
    {133, "不壊の石像", 65, 4000, 100, X, 2000, 24000, 2000, 18000, 80, 0, {100, 100, 100, 100, 100, 100},
     10, 50, 12, 0, 628, 400, 18, 30, "img/Enemy_15F_不壊の石像.png"},
    {134, "疾風の魔鳥", 65, 26000, 100, X, 2200, 1500, 1400, 1500, 174, 100, {75, 75, 500, 100, 100, 500},
     0, 0, 0, 0, 680, 328, 34, 20, "img/Enemy_15F_疾風の魔鳥.png"},
    {135, "鉄壁の甲殻獣", 65, 14000, 100, X, 2500, 100000, 100, 1500, 100, 0, {200, 100, 200, 200, 200, 200},
     0, 0, 0, 0, 660, 400, 19, 20, "img/Enemy_15F_鉄壁の甲殻獣.png"},
    {136, "劫火の精霊", 72, 40000, 100, X, 1800, 1600, 2400, 4800, 140, 60, {500, 50, 100, 100, 500, 50},
     50, 50, 50, 0, 840, 420, 45, 11, "img/Enemy_16F_劫火の精霊.png"},
    {137, "氷刃の妖精", 72, 10000, 100, X, 2500, 1600, 2500, 6400, 186, 168, {50, 300, 100, 100, 300, 50},
     0, 12, 50, 0, 800, 500, 43, 10, "img/Enemy_16F_氷刃の妖精.png"},
    {138, "冥府の司祭", 72, 40000, 100, X, 10, 1600, 2200, 16000, 128, 100, {100, 100, 100, 100, 100, 100},
     0, 12, 14, 50, 880, 600, 23, 2, "img/Enemy_16F_冥府の司祭.png"},
    {139, "炎獄の番犬", 72, 40000, 100, X, 2000, 3200, 3000, 3200, 118, 0, {60, 150, 100, 100, 150, 60},
     0, 0, 50, 0, 780, 360, 59, 25, "img/Enemy_16F_炎獄の番犬.png"},
    {140, "魔晶の守護者", 72, 20000, 100, X, 2500, 18000, 3000, 18000, 98, 0, {100, 100, 100, 100, 100, 100},
     0, 0, 0, 0, 800, 400, 19, 20, "img/Enemy_16F_魔晶の守護者.png"},
    {141, "樹海の主", 72, 56800, 100, X, 1000, 3200, 2600, 3200, 188, 0, {50, 70, 100, 500, 150, 100},
     20, 20, 10, 10, 772, 448, 44, 10, "img/Enemy_16F_樹海の主.png"},
    {142, "狂戦士の王", 72, 84000, 100, X, 4500, 3200, 3000, 1600, 74, 0, {60, 100, 100, 100, 100, 50},
     0, 0, 50, 0, 880, 500, 47, 40, "img/Enemy_16F_狂戦士の王.png"},
    {143, "嵐の化身", 78, 28000, 100, X, 3000, 15000, 3000, 15000, 142, 40, {100, 100, 500, 100, 100, 500},
     0, 50, 0, 0, 1240, 520, 7, 20, "img/Enemy_17F_嵐の化身.png"},
    {144, "黒鉄の騎士団長", 78, 56000, 100, X, 3200, 8000, 10, 4000, 148, 40, {150, 150, 150, 150, 150, 150},
     12, 12, 12, 12, 1500, 500, 71, 10, "img/Enemy_17F_黒鉄の騎士団長.png"},
    {145, "大地の呪術師", 78, 50000, 100, X, 100, 3000, 3600, 6600, 138, 20, {100, 100, 50, 50, 500, 100},
     0, 20, 20, 10, 1400, 660, 23, 30, "img/Enemy_17F_大地の呪術師.png"},
    {146, "光輝の天使", 78, 36000, 100, X, 100, 8000, 8612, 8000, 140, 20, {125, 125, 125, 125, 125, 500},
     50, 0, 24, 0, 1380, 600, 74, 10, "img/Enemy_17F_光輝の天使.png"},
    {147, "影の剣聖", 78, 50000, 100, X, 3200, 8000, 100, 3000, 212, 100, {100, 100, 100, 100, 100, 500},
     0, 50, 24, 0, 1340, 500, 66, 10, "img/Enemy_17F_影の剣聖.png"},
    {148, "虹色の妖精", 78, 30000, 100, X, 100, 3000, 3600, 8000, 188, 100, {150, 150, 150, 150, 150, 500},
     0, 0, 24, 50, 1340, 700, 53, 10, "img/Enemy_17F_虹色の妖精.png"},
    {149, "深淵の魔眼", 78, 40000, 100, X, 0, 0, 3800, 50000, 160, 100, {100, 100, 100, 100, 50, 500},
     50, 50, 0, 50, 1280, 585, 46, 10, "img/Enemy_17F_深淵の魔眼.png"},
};

// Move number 0 in a rung is the plain attack. It stands where the other rungs have a spell
// number.
constexpr int kAttack = 0;
constexpr const TargetTable& T45 = kTargets45_80_95;
constexpr const TargetTable& kFront = kFrontWeighted;

// A spell written with slot 0, remembered or not written here takes a whole
// side; every one-member spell gets a rolled target.
constexpr Rung kKind130[] = {{19, Rolled(111, T45)}, {39, Rolled(127, T45)}, {59, Rolled(160, T45)},
                             {79, Rolled(302, T45)}, {99, Remembered(333)}};
// A rung's number is the highest roll it takes, counted from the end of the rung before. Here
// rolls 0-39 give spell 154, 40-79 spell 112 and 80-99 spell 113, or 40, 40 and 20 rolls of the
// hundred.
constexpr Rung kKind131[] = {{39, Fixed(154, 0)}, {79, Untargeted(112)}, {99, Untargeted(113)}};
constexpr Rung kKind132[] = {{39, Rolled(kAttack, kFront)}, {74, Rolled(302, kFront)}, {99, Remembered(303)}};
// Kind 133 never rolls a target, so its remembered slot is always 0.
constexpr Rung kKind133[] = {{49, Fixed(150, 0)}, {99, Remembered(138)}};
// The last two rungs roll no target of their own. They look at the slot an earlier roll left
// behind and act only while it is still occupied, so on rolls 33-99 a pass can end without a move.
constexpr Rung kKind134[] = {{32, Rolled(128, kFront)}, {65, WhileRememberedHeld(132)}, {99, WhileRememberedHeld(181)}};
// On rolls 0-49 the attack is tried first, and if its rolled slot is empty the same pass goes on
// to spell 104, which rolls a new target. Rolls 50-99 go straight to spell 104.
constexpr Rung kKind135[] = {FallsThrough(49, Rolled(kAttack, kFront)), {99, Rolled(104, kFront)}};
constexpr Rung kKind136[] = {{39, Untargeted(154)}, {79, Untargeted(348)}, {89, Untargeted(150)}, {99, Untargeted(166)}};
constexpr Rung kKind137[] = {{24, Untargeted(113)}, {49, Untargeted(138)}, {99, Untargeted(199)}};
constexpr Rung kKind138[] = {{19, Untargeted(173)}, {39, Untargeted(177)}, {59, Untargeted(140)},
                             {79, Untargeted(349)}, {99, Untargeted(350)}};
constexpr Rung kKind139[] = {{29, Rolled(kAttack, kReversedFront)}, {59, Rolled(161, kReversedFront)}, {99, Untargeted(150)}};
// ChooseAction has used up the rolls below 60 before it gets here, so spell 150 is left with 60-79
// and spell 138 with 80-99: an even split, despite the bound of 79.
constexpr Rung kKind140[] = {{79, Fixed(150, 0)}, {99, Fixed(138, 0)}};  // below its rung of spell 158
constexpr Rung kKind142[] = {{49, Rolled(kAttack, T45)}, {99, Untargeted(180)}};
constexpr Rung kKind143[] = {{32, Rolled(169, kFront)}, {65, Fixed(152, 0)}, {99, Fixed(155, 0)}};
// A roll of 10 aims spell 127, and on an empty slot moves to spell 335 with a fresh target roll.
// The two aimed rungs after it have no such second try.
constexpr Rung kKind144[] = {FallsThrough(24, Rolled(127, T45)), {49, Rolled(335, T45)}, {74, Rolled(302, T45)},
                             {99, Remembered(333)}};
constexpr Rung kKind145[] = {{39, Rolled(170, kEvenTargets)}, {99, Rolled(171, kEvenTargets)}};
constexpr Rung kKind146[] = {{33, Rolled(157, kEvenTargets)}, {66, Fixed(352, 0)}, {99, Fixed(158, 0)}};
constexpr Rung kKind147[] = {{24, Rolled(kAttack, kFront)}, {49, Rolled(302, kFront)}, {74, Fixed(303, 0)},
                             {99, Fixed(132, 0)}};
// Kind 148's six-way roll: one element a turn, heat to spirit.
constexpr Rung kKind148[] = {{0, Fixed(129, 0)}, {1, Fixed(124, 0)}, {2, Fixed(152, 0)},
                             {3, Fixed(153, 0)}, {4, Fixed(154, 0)}, {5, Fixed(155, 0)}};
// The highest value of the roll, not the number of sides: the rungs above match the six values 0-5
// one by one, so a larger number would let in rolls that no rung covers.
constexpr int kSixWay = 5;
// Spell 133 gets the first try on rolls 0-24 and hands an empty slot on to spell 320, which also
// has rolls 25-49 to itself.
constexpr Rung kKind149[] = {FallsThrough(24, Rolled(133, kEvenTargets)), {49, Rolled(320, kEvenTargets)},
                             {74, Untargeted(178)}, {99, Untargeted(322)}};

// Kinds 133, 140 and 146 count the enemies still standing, themselves
// included, anew on every pass.
constexpr int kAloneCount = 1;
// An index into the enemy's work words. Kinds 135, 141 and 146 keep their pass counter there,
// while kinds 133 and 140, which count no passes, store the number of enemies standing in the same
// word.
constexpr int kCount = 3;

constexpr int kKind133Alone = 354;
constexpr int kKind135Opening = 347;

// Kind 140 resolves spell 158 with a far greater magic than its others.
constexpr int kKind140Magic = 3000;
// Written only after spell 158 has been chosen, and it stays in the enemy until the next pass puts
// kKind140Magic back.
constexpr int kKind140BlastMagic = 16234;
constexpr int kKind140Alone = 346;
constexpr int kKind140Blast = 158;
constexpr int kKind140BlastBelow = 60;

// The counter is already 1 on the first turn, so the spells come as 162, 167, 349 and then 162
// again. The entry at index 0 is the third to be cast.
constexpr int kKind141Cycle[3] = {349, 162, 167};  // by the count's remainder 0, 1, 2

// Kind 146 needs a pass counter and a head count together, so the head count gets a word of its
// own. Sharing word 3 would overwrite the counter on every pass.
constexpr int kKind146Count = 4;
constexpr int kKind146Alone = 350;
constexpr int kKind146AloneBelow = 33;
constexpr int kKind146Opening = 352;

// Stores the head count in the given work word as well as returning it, so the word must not hold
// anything else the kind relies on. The slot range includes both ends, hence kEnemySlots - 1.
int CountPresent(CEnemy& e, int word) {
  e.work[word] = EnemiesPresent(e, 0, kEnemySlots - 1);
  return e.work[word];
}

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy130>(kRows, kKind130),
    LadderKindOf<CEnemy131>(kRows, kKind131),
    LadderKindOf<CEnemy132>(kRows, kKind132),
    LadderKindOf<CEnemy134>(kRows, kKind134),
    LadderKindOf<CEnemy136>(kRows, kKind136),
    LadderKindOf<CEnemy137>(kRows, kKind137),
    LadderKindOf<CEnemy138>(kRows, kKind138),
    LadderKindOf<CEnemy139>(kRows, kKind139),
    LadderKindOf<CEnemy142>(kRows, kKind142),
    LadderKindOf<CEnemy143>(kRows, kKind143),
    LadderKindOf<CEnemy144>(kRows, kKind144),
    LadderKindOf<CEnemy145>(kRows, kKind145),
    LadderKindOf<CEnemy147>(kRows, kKind147),
    LadderKindOf<CEnemy148>(kRows, kKind148, kSixWay),
    LadderKindOf<CEnemy149>(kRows, kKind149),
};
// Kinds 133, 135, 140, 141 and 146 are left out because they override ChooseAction themselves. A
// kind declared as a LadderEnemy shell in the header needs its entry here.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_130_149

CEnemy133::CEnemy133(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_130_149::kRows, 133)); }

// The head count decides before the ladder does: the last enemy standing casts spell 354 whatever
// it rolled, and with company the roll picks evenly between spells 150 and 138.
void CEnemy133::ChooseAction() {
  using namespace enemy_kinds_130_149;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (CountPresent(*this, kCount) == kAloneCount) {
      CastAt(*this, kKind133Alone, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind133);
  });
}

CEnemy135::CEnemy135(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_130_149::kRows, 135)); }

// The opening is tied to the pass counter. Its cast ends the pass with true, so the first pass
// never reaches the ladder and later ones never see the opening again.
void CEnemy135::ChooseAction() {
  using namespace enemy_kinds_130_149;
  RunScriptPasses([&] {
    const int c = Tick(*this, kCount);
    const int roll = ActionRoll(*this);
    if (c == 1) {
      CastAt(*this, kKind135Opening, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind135);
  });
}

CEnemy140::CEnemy140(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_130_149::kRows, 140)); }

void CEnemy140::ChooseAction() {
  using namespace enemy_kinds_130_149;
  RunScriptPasses([&] {
    // Has to run before any branch. After a blast the enemy still holds the magic of 16234, and
    // without this reset spells 346, 150 and 138 would be cast with it too.
    magic = kKind140Magic;
    const int roll = ActionRoll(*this);
    // Tested ahead of the blast, so a kind 140 left alone casts spell 346 on any roll and no
    // longer uses spell 158.
    if (CountPresent(*this, kCount) == kAloneCount) {
      CastAt(*this, kKind140Alone, 0);
      return true;
    }
    if (roll < kKind140BlastBelow) {
      CastAt(*this, kKind140Blast, 0);
      // The raised value is left in place on return because the spell is resolved with it later.
      // Putting the old magic back here would take the extra strength away from the blast.
      magic = kKind140BlastMagic;
      return true;
    }
    return PerformRung(*this, roll, kKind140);
  });
}

CEnemy141::CEnemy141(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_130_149::kRows, 141)); }

// The action roll is drawn and never read: the counter alone decides.
void CEnemy141::ChooseAction() {
  // This script needs no RunScriptPasses: its cast aims at no slot that could be empty, so one
  // call moves the counter on by exactly one.
  const int c = Tick(*this, enemy_kinds_130_149::kCount);
  ActionRoll(*this);
  Cast(*this, enemy_kinds_130_149::kKind141Cycle[c % 3]);
}

CEnemy146::CEnemy146(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_130_149::kRows, 146)); }

void CEnemy146::ChooseAction() {
  using namespace enemy_kinds_130_149;
  RunScriptPasses([&] {
    // Counted before the test for standing alone. If that test wins on the very first pass, the
    // counter has still moved past 1 and the opening is not cast later.
    const int c = Tick(*this, kCount);
    const int roll = ActionRoll(*this);
    // Chance makes a draw separate from the roll, and only once the count has come out as 1. When
    // the draw fails, the pass goes on to the opening or the ladder as if the enemy had company.
    if (CountPresent(*this, kKind146Count) == kAloneCount && Chance(kKind146AloneBelow)) {
      CastAt(*this, kKind146Alone, 0);
      return true;
    }
    if (c == 1) {
      CastAt(*this, kKind146Opening, 0);
      return true;
    }
    // Only rolls 0-33 can come back false here, when the slot rolled for spell 157 is empty. The
    // other two rungs name a fixed slot.
    return PerformRung(*this, roll, kKind146);
  });
}
