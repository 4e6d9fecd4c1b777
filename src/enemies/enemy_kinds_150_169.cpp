// The regular enemies of floors 18-20, kinds 150-169. Kind 162 also comes
// into a battle through spell 373, which kind 168 casts.
#include "enemies/enemy_kinds_150_169.h"
#include "battle/battle_defs.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"

namespace enemy_kinds_150_169 {

// Leaves a column without a value. Here it fills sp in all the rows, and dropChance in the four
// whose chance is worked out when the enemy is built.
constexpr int X = kNotWritten;

// Kinds 165, 166, 168 and 169 drop their item with these chances while the
// party has never seen it, and once it has.
constexpr int kUnseenChance = 50;
constexpr int kSeenChance = 15;

// Rows follow the kind number and not the floor: kind 160 has a floor-20 picture but stands
// between floor-19 kinds. The number in the first column is what the constructors and LadderKindOf
// look for.
constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {150, "氷炎の魔女", 84, 64000, 100, X, 0, 4000, 3600, 12000, 148, 120, {60, 60, 100, 100, 300, 500},
     0, 50, 14, 0, 2200, 700, 27, 30, "img/Enemy_18F_氷炎の魔女.png"},
    {151, "鋼の巨神兵", 84, 66000, 100, X, 6800, 16800, 0, 16800, 128, 0, {100, 100, 40, 100, 100, 100},
     0, 20, 16, 0, 2800, 366, 60, 30, "img/Enemy_18F_鋼の巨神兵.png"},
    {152, "虚無の魔人", 84, 80000, 100, X, 3000, 8000, 3000, 8000, 198, 0, {50, 50, 50, 50, 1000, 1000},
     24, 24, 24, 4, 2320, 660, 69, 10, "img/Enemy_18F_虚無の魔人.png"},
    {153, "幻影の魔術師", 84, 20000, 100, X, 0, 2000, 3200, 12000, 160, 180, {50, 200, 200, 200, 500, 50},
     20, 0, 50, 0, 2400, 540, 50, 40, "img/Enemy_18F_幻影の魔術師.png"},
    {154, "暴食の巨獣", 84, 178000, 100, X, 4200, 1000, 0, 1000, 84, 0, {100, 100, 50, 100, 100, 100},
     0, 0, 24, 0, 3000, 200, 3, 30, "img/Enemy_18F_暴食の巨獣.png"},
    {155, "影縫いの死神", 84, 56000, 100, X, 3000, 2000, 0, 5000, 188, 120, {70, 50, 100, 200, 100, 100},
     20, 20, 0, 0, 2000, 800, 57, 30, "img/Enemy_18F_影縫いの死神.png"},
    // The picture carries a name other than the one the party sees.
    {156, "疾風の魔剣士", 96, 72000, 100, X, 3800, 3200, 0, 3200, 360, 130, {100, 50, 500, 50, 100, 100},
     0, 0, 8, 50, 3540, 800, 67, 10, "img/Enemy_19F_疾風の魔剣.png"},
    {157, "黒翼の天使", 96, 40000, 100, X, 4500, 3200, 4500, 3200, 200, 220, {100, 100, 50, 100, 300, 50},
     0, 0, 50, 0, 3200, 1200, 75, 10, "img/Enemy_19F_黒翼の天使.png"},
    {158, "灼岩の巨竜", 96, 124000, 100, X, 5000, 6400, 0, 3200, 164, 0, {50, 250, 100, 100, 70, 100},
     0, 0, 16, 50, 4000, 800, 15, 25, "img/Enemy_19F_灼岩の巨竜.png"},
    {159, "星辰の大魔導", 96, 98000, 100, X, 10, 3200, 4000, 16000, 140, 100, {160, 160, 160, 80, 160, 160},
     0, 20, 50, 20, 3800, 1200, 76, 10, "img/Enemy_19F_星辰の大魔導.png"},
    {160, "覇王の番犬", 96, 332000, 100, X, 5800, 7000, 0, 7000, 300, 0, {50, 200, 100, 100, 100, 100},
     0, 20, 32, 50, 36800, 11200, 68, 10, "img/Enemy_20F_覇王の番犬.png"},
    {161, "深森の魔樹", 96, 115800, 100, X, 1000, 3200, 4400, 7000, 148, 0, {50, 75, 150, 500, 120, 120},
     20, 20, 10, 0, 4000, 1120, 44, 10, "img/Enemy_19F_深森の魔樹.png"},
    {162, "紅蓮の戦乙女", 96, 208000, 100, X, 4400, 700, 4400, 7000, 180, 0, {200, 60, 150, 150, 60, 200},
     11, 20, 50, 24, 4800, 1400, 79, 10, "img/Enemy_19F_紅蓮の戦乙女.png"},
    {163, "天翔ける竜騎士", 96, 98000, 100, X, 4200, 4000, 2800, 5200, 220, 0, {50, 100, 500, 150, 100, 100},
     0, 0, 10, 50, 4200, 1000, 80, 10, "img/Enemy_19F_天翔ける竜騎士.png"},
    {164, "大地の守護竜", 110, 400000, 100, X, 7000, 14400, 100, 6400, 168, 0, {70, 100, 100, 500, 100, 100},
     20, 26, 32, 50, 32000, 10000, 89, 10, "img/Enemy_20F_大地の守護竜.png"},
    // The drop chances of kinds 165, 166, 168 and 169 are set by what the party has seen.
    {165, "閃光の剣士", 110, 240000, 100, X, 8000, 6000, 100, 6000, 380, 0, {100, 100, 60, 100, 100, 100},
     0, 24, 31, 15, 28800, 15400, 96, X, "img/Enemy_20F_閃光の剣士.png"},
    {166, "鋼鉄の要塞", 110, 240000, 100, X, 9000, 25000, 10, 20000, 260, 40, {150, 150, 150, 150, 150, 150},
     0, 24, 50, 50, 56800, 8000, 92, X, "img/Enemy_20F_鋼鉄の要塞.png"},
    {167, "七色の魔人", 110, 320000, 100, X, 5880, 10000, 5880, 10000, 520, 20, {160, 160, 65, 100, 160, 160},
     12, 24, 50, 18, 28000, 18000, 81, 7, "img/Enemy_20F_七色の魔人.png"},
    {168, "炎帝の化身", 110, 376000, 100, X, 7000, 12000, 7000, 12000, 300, 0, {500, 60, 200, 200, 200, 60},
     11, 20, 50, 24, 36400, 16400, 98, X, "img/Enemy_20F_炎帝の化身.png"},
    {169, "嵐帝の化身", 100, 420000, 100, X, 7800, 15000, 7800, 5000, 320, 40, {100, 100, 500, 65, 100, 100},
     16, 50, 30, 24, 42200, 9800, 97, X, "img/Enemy_20F_嵐帝の化身.png"},
};

// Used in a rung in place of a spell number, it makes the move a plain attack.
constexpr int kAttack = 0;
constexpr const TargetTable& kFront = kFrontWeighted;
constexpr const TargetTable& kEven = kEvenTargets;
constexpr const TargetTable& T45 = kTargets45_80_95;

// Rolls 0-14 try spell 133 first and, on an empty slot, go on to spell 320 with a new target roll.
// After the two aimed rungs, spells 173 and 353 have 15 rolls each, and 154 and 155 have 20 each.
constexpr Rung kKind150[] = {FallsThrough(14, Rolled(133, kEven)), {29, Rolled(320, kEven)}, {44, Untargeted(173)},
                             {59, Untargeted(353)}, {79, Untargeted(154)}, {99, Untargeted(155)}};
// A single rung up to 99 takes any roll, so this kind only attacks. An empty target slot leaves
// the pass without a move.
constexpr Rung kKind151[] = {{99, Rolled(kAttack, kFront)}};
constexpr Rung kKind152[] = {{19, Rolled(170, kFront)}, {39, Fixed(166, 0)}, {99, Fixed(348, 0)}};
constexpr Rung kKind153[] = {{14, Fixed(154, 0)}, {54, Untargeted(112)}, {69, Untargeted(113)}, {99, Untargeted(301)}};
constexpr Rung kKind154[] = {{49, Rolled(kAttack, kFront)}, {99, Fixed(354, 0)}};
constexpr Rung kKind155[] = {{32, Rolled(164, kReversedFront)}, {99, Fixed(355, 0)}};
// Spell 356 reuses the slot left by the last attack roll, since this rung rolls none itself.
constexpr Rung kKind156[] = {{65, Rolled(kAttack, kFront)}, {99, Remembered(356)}};
constexpr Rung kKind157[] = {{32, Untargeted(112)}, {65, Untargeted(352)}, {99, Untargeted(357)}};
constexpr Rung kKind158[] = {{79, Rolled(kAttack, kFront)}, {99, Fixed(354, 0)}};
// Used on passes divisible by 3, and on the others when the slot rolled for spell 358 is empty.
constexpr Rung kKind159[] = {{19, Untargeted(173)}, {39, Untargeted(177)}, {59, Untargeted(359)},
                             {79, Untargeted(349)}, {99, Untargeted(350)}};
constexpr Rung kKind160[] = {{49, Rolled(361, kFront)}, {99, Fixed(360, 0)}};
constexpr Rung kKind161[] = {{39, Untargeted(168)}, {74, Untargeted(363)}, {99, Untargeted(349)}};
constexpr Rung kKind163[] = {{24, Rolled(137, kFront)}, {49, Untargeted(132)}, {74, Untargeted(356)}, {99, Untargeted(366)}};
// The attack has only rolls 0-14 and passes an empty slot on to spell 364, whose own share is
// 15-59.
constexpr Rung kKind164[] = {FallsThrough(14, Rolled(kAttack, kFront)), {59, Rolled(364, kFront)},
                             {79, Untargeted(356)}, {99, Untargeted(354)}};
constexpr Rung kKind165Fresh[] = {{19, Rolled(302, kFront)}, {39, Rolled(127, kFront)}, {59, Rolled(335, kFront)},
                                  {79, Fixed(333, 0)}, {99, Fixed(368, 0)}};
// Differs from the fresh ladder in two rungs: rolls 20-39 give spell 367 instead of 127, and 60-79
// give spell 369 instead of 333.
constexpr Rung kKind165Worn[] = {{19, Rolled(302, kFront)}, {39, Fixed(367, 0)}, {59, Rolled(335, kFront)},
                                 {79, Fixed(369, 0)}, {99, Fixed(368, 0)}};
constexpr Rung kKind166[] = {{32, Rolled(335, T45)}, {65, Rolled(302, T45)}, {99, Fixed(333, 0)}};
// One ladder per remainder of the pass counter. The inner size is that of the longest ladder, so
// the rows with 3 and 4 rungs end in empty filler entries.
constexpr Rung kKind167[3][6] = {
    {{32, Rolled(302, kFront)}, {65, Rolled(127, kFront)}, {99, Fixed(356, 0)}},
    {{14, Fixed(129, 0)}, {29, Fixed(124, 0)}, {44, Fixed(152, 0)}, {59, Fixed(153, 0)}, {79, Fixed(154, 0)},
     {99, Fixed(155, 0)}},
    {{24, Fixed(363, 0)}, {49, Fixed(138, 0)}, {74, Fixed(150, 0)}, {99, Fixed(156, 0)}},
};
// The number of real rungs in each row above, which keeps the filler out of the Ladder built from
// it. It must be changed together with the rows.
constexpr int kKind167Rungs[3] = {3, 6, 4};

// ---- Kinds 157, 159, 164, 167 and 169 count passes in work[3]; kinds 162
// and 168 keep the stage of their chain of spell 358 there.
constexpr int kCount = 3;
// The same word as kCount, so a kind can count passes or keep a chain but not both. Kinds 162 and
// 168 therefore never call Tick.
constexpr int kChain = 3;
constexpr int kChainLink = 358;
constexpr int kChainEnd = 351;

constexpr int kKind157Opening = 112;
constexpr int kKind159Volley = 358;
// Compared with a strict less-than: out of 332,000 hit points, the last stand begins at 79,999,
// and at exactly 80,000 the ladder still runs.
constexpr int kKind160WornBelow = 80000;
constexpr int kKind160LastStand = 362;
constexpr int kKind164Quake = 346;
// Together with the opening, the quake falls on passes 1, 7, 14, 21 and so on.
constexpr int kKind164QuakeEvery = 7;
constexpr int kKind165WornBelow = 100000;
constexpr int kKind165WornDebuff = 24;
constexpr int kKind166WornBelow = 120000;
constexpr Move kKind166Crush = Rolled(370, T45);

// Kind 162: a chain of 358, 358, 351 aimed by the holed roll.
constexpr int kKind162LastLink = 1;  // stage 1 links on, stage 2 closes
// Only rolls of 60 and above get this far, so spell 354 has 60-79 and spell 365 has 80-99.
constexpr Rung kKind162Tail[] = {{79, Untargeted(354)}, {99, Untargeted(365)}};
constexpr int kKind162StrikeBelow = 40;
// Rolls 40-59 start a chain directly, and rolls 0-39 do so when the strike finds an empty slot.
constexpr int kKind162ChainBelow = 60;
constexpr Move kKind162Strike = Rolled(364, kFront);

// Kind 168: summons below 188,000 hit points, and a chain of five 358 and one 351.
constexpr int kKind168Present = 4;
// Half of the 376,000 hit points in this kind's row.
constexpr int kKind168WornBelow = 188000;
constexpr int kKind168Storm = 372;
constexpr int kKind168StormBelow = 20;
constexpr int kKind168Summon = 373;
constexpr int kKind168SummonBelow = 15;
// The count includes kind 168 itself, so it summons while one or two enemies stand and stops at
// three.
constexpr int kKind168SummonWhileBelow = 3;
// ChainStart casts the first 358 and sets stage 1. Stages 1 to 4 cast four more and bring the
// stage to 5, where spell 351 closes the chain and resets it to 0.
constexpr int kKind168Closing = 5;  // stages 1-4 link on, stage 5 closes
// Covers rolls 0-39 only, so the caller has to check kKind168HeadBelow before using it. The two
// numbers belong together.
constexpr Rung kKind168Head[] = {{19, Rolled(364, kFront)}, {39, Rolled(371, kFront)}};
constexpr int kKind168HeadBelow = 40;
constexpr int kKind168ChainBelow = 60;
constexpr Rung kKind168Tail[] = {{79, Untargeted(144)}, {99, Untargeted(198)}};

// Kind 169: three hit-point bands, each trying spell 358 on its own share of passes.
constexpr int kKind169TopFrom = 200000;
constexpr int kKind169MiddleFrom = 100000;
constexpr Rung kKind169Upper[] = {{24, Rolled(302, T45)}, {49, Rolled(351, kEven)}, {74, Fixed(374, 0)},
                                  {99, Fixed(333, 0)}};
// A second try for the two aimed rungs of the upper ladder. It ends at 49, so it must not be given
// a higher roll.
constexpr Rung kKind169Fallback[] = {{32, Rolled(335, T45)}, {49, Rolled(302, T45)}};
constexpr int kKind169FallbackBelow = 50;
constexpr Rung kKind169Lower[] = {{32, Fixed(374, 0)}, {65, Fixed(369, 0)}, {99, Fixed(375, 0)}};

// The chain's next link on the holed roll: spell 358 and one stage on below
// `closing`, spell 351 and back to 0 at it. False on an empty slot, with the
// stage left as it was.
bool ChainLink(CEnemy& e, int closing) {
  // The roll comes first because both casts below read the slot it leaves in work[kWorkTarget].
  if (!TargetRoll(e, kHoledFront)) return false;
  // A reference into the work words, so the changes below last until the enemy's next turn.
  int& stage = e.work[kChain];
  // With closing at 2, as for kind 162, stage 1 casts spell 358 and moves to 2, then stage 2 casts
  // spell 351 and returns to 0. With the opening link that makes 358, 358, 351.
  if (stage < closing) {
    CastAt(e, kChainLink, e.work[kWorkTarget]);
    ++stage;
  } else {
    CastAt(e, kChainEnd, e.work[kWorkTarget]);
    stage = 0;
  }
  return true;
}

// The ladder's start of a chain: spell 358 on the holed roll, then stage 1.
bool ChainStart(CEnemy& e) {
  if (!TargetRoll(e, kHoledFront)) return false;
  CastAt(e, kChainLink, e.work[kWorkTarget]);
  // The stage is set only after a cast, so a failed start changes nothing. A value above 0 is what
  // makes later passes try ChainLink first.
  e.work[kChain] = 1;
  return true;
}

// For rows whose dropChance is X: it hands the shared builder both chances, 50 for an item the
// party has never seen and 15 for one it has. Using plain BuildEnemy for these kinds would leave
// the chance without a value.
void BuildSeenDrop(CEnemy& e, CBattle* b, const EnemyRow& row) {
  BuildEnemyWithSeenDrop(e, b, row, kUnseenChance, kSeenChance);
}

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy150>(kRows, kKind150),
    LadderKindOf<CEnemy151>(kRows, kKind151),
    LadderKindOf<CEnemy152>(kRows, kKind152),
    LadderKindOf<CEnemy153>(kRows, kKind153),
    LadderKindOf<CEnemy154>(kRows, kKind154),
    LadderKindOf<CEnemy155>(kRows, kKind155),
    LadderKindOf<CEnemy156>(kRows, kKind156),
    LadderKindOf<CEnemy158>(kRows, kKind158),
    LadderKindOf<CEnemy161>(kRows, kKind161),
    LadderKindOf<CEnemy163>(kRows, kKind163),
};
// Holds the ten kinds declared as LadderEnemy shells. The other ten have their own ChooseAction
// and constructor and must stay out.
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_150_169

CEnemy157::CEnemy157(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 157)); }

void CEnemy157::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    // Tick sits in the condition and so runs once per pass, whichever way the test goes. The
    // ladder begins with the second pass.
    if (Tick(*this, kCount) == 1) {
      Cast(*this, kKind157Opening);
      return true;
    }
    return PerformRung(*this, roll, kKind157);
  });
}

CEnemy159::CEnemy159(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 159)); }

// Two passes in three try spell 358; an empty slot goes on to the ladder.
void CEnemy159::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    const int c = Tick(*this, kCount);
    // Passes 1 and 2 try the volley, pass 3 skips it, and so on. The ladder afterwards uses the
    // roll drawn at the start, so a missed volley does not change which rung is picked.
    if (c % 3 != 0 && Perform(*this, Rolled(kKind159Volley, kEven))) return true;
    return PerformRung(*this, roll, kKind159);
  });
}

CEnemy160::CEnemy160(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 160)); }

void CEnemy160::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    // Below the limit the roll no longer matters: spell 362 is cast on each pass for as long as
    // hit points stay under 80,000.
    if (hp < kKind160WornBelow) {
      CastAt(*this, kKind160LastStand, 0);
      return true;
    }
    return PerformRung(*this, roll, kKind160);
  });
}

CEnemy162::CEnemy162(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 162)); }

void CEnemy162::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    // An open chain goes ahead of the roll. If the link finds an empty slot the stage stays as it
    // was and the pass carries on below, where a new ChainStart can set a stage of 2 back to 1.
    if (work[kChain] > 0 && ChainLink(*this, kKind162LastLink + 1)) return true;
    // The strike's empty slot falls through to the start of a chain.
    if (roll < kKind162StrikeBelow && Perform(*this, kKind162Strike)) return true;
    // Returns the result directly, so an empty slot ends the pass with no move. Falling on to the
    // tail ladder would hand spell 354 rolls that are meant for the chain.
    if (roll < kKind162ChainBelow) return ChainStart(*this);
    return PerformRung(*this, roll, kKind162Tail);
  });
}

CEnemy164::CEnemy164(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 164)); }

void CEnemy164::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    const int c = Tick(*this, kCount);
    // The first pass needs its own test, because 1 % 7 is not 0 and the quake would otherwise
    // first come on pass 7.
    if (c == 1 || c % kKind164QuakeEvery == 0) {
      Cast(*this, kKind164Quake);
      return true;
    }
    return PerformRung(*this, roll, kKind164);
  });
}

// Built through BuildSeenDrop because the row leaves its drop chance open. Kinds 166, 168 and 169
// are built the same way.
CEnemy165::CEnemy165(CBattle* b) { enemy_kinds_150_169::BuildSeenDrop(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 165)); }

void CEnemy165::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (hp >= kKind165WornBelow) return PerformRung(*this, roll, kKind165Fresh);
    // Raises the resistance from the row's 15 to 24. It is set again on each worn pass, and
    // nothing in this script lowers it if hit points climb back to 100,000.
    debuffResist = kKind165WornDebuff;
    return PerformRung(*this, roll, kKind165Worn);
  });
}

CEnemy166::CEnemy166(CBattle* b) { enemy_kinds_150_169::BuildSeenDrop(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 166)); }

void CEnemy166::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    // Below 120,000 of its 240,000 hit points the crush is tried on every pass whatever the roll.
    // The ladder is reached only when the slot rolled for spell 370 is empty.
    if (hp < kKind166WornBelow && Perform(*this, kKind166Crush)) return true;
    return PerformRung(*this, roll, kKind166);
  });
}

CEnemy167::CEnemy167(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 167)); }

void CEnemy167::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    // The counter starts at 1, so the ladders come in the order 1, 2, 0: the six-rung one first,
    // then the four-rung one, then the aimed blows.
    const int r = Tick(*this, kCount) % 3;
    const int roll = ActionRoll(*this);
    return PerformRung(*this, roll, Ladder(kKind167[r], kKind167Rungs[r]));
  });
}

CEnemy168::CEnemy168(CBattle* b) { enemy_kinds_150_169::BuildSeenDrop(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 168)); }

void CEnemy168::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    // Counted anew on each pass, before the summon test that reads it, so fallen or newly arrived
    // enemies are taken into account.
    work[kKind168Present] = EnemiesPresent(*this, 0, kEnemySlots - 1);
    // The hit-point test stands first, so no chance is drawn while the enemy is still fresh. Storm
    // and summon both go ahead of an open chain, which keeps its stage and resumes on a later
    // pass.
    if (hp < kKind168WornBelow && Chance(kKind168StormBelow)) {
      Cast(*this, kKind168Storm);
      return true;
    }
    // A draw of its own, made only after the storm has not come up and while there are fewer than
    // three enemies. It does not reuse the action roll.
    if (work[kKind168Present] < kKind168SummonWhileBelow && hp < kKind168WornBelow && Chance(kKind168SummonBelow)) {
      CastAt(*this, kKind168Summon, 0);
      return true;
    }
    if (work[kChain] > 0 && ChainLink(*this, kKind168Closing)) return true;
    // Unlike kind 162's strike, an empty slot here does not lead to a chain: the false result is
    // returned and the pass ends without a move.
    if (roll < kKind168HeadBelow) return PerformRung(*this, roll, kKind168Head);
    if (roll < kKind168ChainBelow) return ChainStart(*this);
    return PerformRung(*this, roll, kKind168Tail);
  });
}

CEnemy169::CEnemy169(CBattle* b) { enemy_kinds_150_169::BuildSeenDrop(*this, b, RowOfKind(enemy_kinds_150_169::kRows, 169)); }

void CEnemy169::ChooseAction() {
  using namespace enemy_kinds_150_169;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    const int c = Tick(*this, kCount);
    bool volley;
    if (hp >= kKind169TopFrom) {
      // Odd passes, or one in two. The share grows as hit points fall: two in three in the middle
      // band and three in four in the lowest. On pass 6 only the lowest band tries spell 358, as 6
      // % 4 is 2.
      volley = c % 2 == 1;
    } else if (hp >= kKind169MiddleFrom) {
      volley = c % 3 != 0;
    } else {
      volley = c % 4 != 0;
    }
    // Borrows only the spell number of the chain. ChainLink or ChainStart would not do here, since
    // they write the stage to work[3], where this kind keeps its pass counter.
    if (volley && Perform(*this, Rolled(kChainLink, kEven))) return true;
    if (hp < kKind169MiddleFrom) return PerformRung(*this, roll, kKind169Lower);
    // The upper ladder's two aimed rungs go on to the fallback with the same roll.
    if (PerformRung(*this, roll, kKind169Upper)) return true;
    // A roll of 20 that missed with spell 302 now tries 335, and a roll of 40 that missed with 351
    // tries 302, each on a new target roll. The bound keeps rolls of 50 and above away from a
    // ladder with no rung for them.
    return roll < kKind169FallbackBelow && PerformRung(*this, roll, kKind169Fallback);
  });
}
