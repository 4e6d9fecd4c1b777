// The bosses of the area after the main story, kinds 267-275, each fought
// alone in enemy slot 0 of its own fixed battle (69-77).
#include "battle/battle.h"
#include "enemies/enemy_kinds_267_275.h"
#include "enemies/enemy_actions.h"
#include "enemies/enemy_row.h"
#include "enemies/ladder_kinds.h"
#include "enemies/rematch_scripts.h"

namespace enemy_kinds_267_275 {

constexpr int X = kNotWritten;

constexpr EnemyRow kRows[] = {
    // kind, name, level, hp, maxSp, sp, attack, defense, magic, spirit, agility, evasion,
    // resist (heat, cold, wind, nature, magic, spirit), poison, paralysis, death, debuff,
    // exp, skillPts, dropItem, dropChance, picture
    {267, "氷壁の覇者", 232, 6000000, 100, X, 26200, 80000, 16200, 32000, 400, 36, {100, 50, 100, 100, 100, 100},
     0, 31, 50, 22, 540000, 144000, 139, 256, "img2/Enemy_30F_氷壁の覇者.png"},
    {268, "幽玄の妖狐", 232, 10000000, 100, X, 21200, 20000, 21200, 40000, 480, 36, {100, 100, 100, 100, 100, 50},
     0, 30, 50, 22, 600000, 188000, 131, 256, "img2/Enemy_30F_幽玄の妖狐.png"},
    {269, "灼熱の魔神", 248, 6000000, 100, X, 18800, 40000, 60000, 40000, 444, 36, {1000, 40, 100, 100, 360, 200},
     0, 5, 50, 30, 626800, 198000, 126, 512, "img2/Enemy_30F_灼熱の魔神.png"},
    {270, "雷鳴の戦神", 256, 11200000, 100, X, 22000, 66000, 26000, 66000, 600, 36, {60, 100, 100, 100, 100, 100},
     0, 30, 50, 10, 844000, 220000, 145, 256, "img2/Enemy_30F_雷鳴の戦神.png"},
    {271, "Prasmoor", 268, 115000000, 100, X, 22000, 30000, 36800, 60000, 450, 36, {50, 75, 150, 1000, 200, 100},
     0, 32, 50, 24, 844000, 220000, 141, 256, "img2/Enemy_Prasmoor.png"},
    {272, "Nuvaresk", 280, 14000000, 100, X, 20000, 10000, 39200, 66000, 420, 36, {100, 140, 100, 100, 65, 500},
     0, 50, 50, 50, 1120000, 312400, 137, 256, "img2/Enemy_Nuvaresk.png"},
    {273, "Gastova", 280, 11000000, 100, X, 30000, 12000, 40000, 24000, 588, 36, {1000, 50, 150, 75, 200, 100},
     0, 50, 50, 50, 1024800, 346000, 136, 256, "img2/Enemy_Gastova.png"},
    {274, "四封の大魔導", 284, 5000000, 100, X, 32800, 320000, 32800, 320000, 518, 36, {100, 50, 100, 100, 100, 100},
     50, 50, 50, 50, 1440000, 480000, 135, 333, "img2/Enemy_30F_四封の大魔導.png"},
    {275, "六元の覇王", 666, 64000000, 100, X, 99999, 180000, 99999, 180000, 480, 36, {100, 100, 100, 100, 100, 100},
     0, 50, 50, 28, 3280000, 666666, 149, 100, "img2/Enemy_六元の覇王.png"},
};

constexpr Move At0(int spell) { return Fixed(spell, 0); }
constexpr int kPasses = 3;  // kinds 267, 268, 270 and 274

// Kind 267 grows on every turn it begins below its mark.
constexpr int kKind267GrowBelow = 3000000;
constexpr int kKind267AttackGain = 2000;
constexpr int kKind267AgilityGain = 24;
constexpr int kKind267Every = 5;
constexpr Rung kKind267[] = {
    {14, Rolled(111, kFrontWeighted)}, {29, Rolled(127, kFrontWeighted)}, {49, At0(333)}, {69, At0(303)},
    {84, At0(301)}, {99, At0(150)}};

// Kinds 268 and 270 open with a move they repeat on a fixed beat.
struct Beat {
  int every;
  Move move;
};
constexpr Beat kKind268Beat = {4, At0(166)};
constexpr Rung kKind268[] = {
    {14, Rolled(179, kFrontWeighted)}, {29, Rolled(161, kFrontWeighted)}, {44, At0(178)}, {59, At0(324)},
    {69, At0(180)}, {84, At0(353)}, {99, At0(173)}};

constexpr Rung kKind269[] = {{9, Rolled(115, kFrontWeighted)}, {29, At0(129)}, {59, At0(144)}, {79, At0(140)}, {99, At0(199)}};

constexpr Beat kKind270Beat = {16, At0(383)};
constexpr Rung kKind270[] = {
    {19, Rolled(169, kFrontWeighted)}, {39, Rolled(351, kFrontWeighted)}, {54, OnSelf(398)}, {64, At0(372)},
    {74, At0(365)}, {79, At0(363)}, {89, At0(374)}, {99, At0(375)}};

constexpr ThresholdMarks kKind273Marks = {{10000000, 7000000, 4000000}};

// Kind 274: spell 358 on three passes of four; the four parts of its great
// spell come on the other passes, one each.
constexpr int kKind274Every = 4;
constexpr int kKind274Part = 6;
constexpr int kKind274OpenAgility = 650;
constexpr int kKind274CloseAgility = 450;
constexpr int kKind274CloseResist = 50;
constexpr Move kKind274Parts[4] = {At0(413), OnSelf(414), OnSelf(415), At0(416)};
constexpr Rung kKind274[] = {
    {14, At0(374)}, {29, At0(375)}, {39, At0(198)}, {49, At0(180)}, {54, At0(171)},
    {64, At0(357)}, {69, At0(383)}, {99, kKind274Parts[0]}};

// Kind 275: work[4] and work[5] are its two weak elements (1-6), stepped
// once per turn; on two turns of three it acts at once with the move of one
// of them, on the third it waits and rolls its band's ladder.
constexpr int kKind275Turns = 3;
constexpr int kKind275WeakA = 4;
constexpr int kKind275WeakB = 5;
constexpr int kElements = 6;
constexpr int kKind275Strong = 500;
constexpr int kKind275Weak = 100;
constexpr int kKind275BurstAgility = 10000;
constexpr int kKind275WaitAgility = 360;
constexpr int kUpperPercent = 70;
constexpr int kMiddlePercent = 35;
constexpr Move kKind275Element[3][kElements] = {
    {Rolled(115, kFrontWeighted), Rolled(114, kFrontWeighted), At0(114), Rolled(141, kFrontWeighted),
     Rolled(133, kFrontWeighted), Rolled(179, kFrontWeighted)},
    {At0(144), At0(177), At0(374), At0(181), At0(178), At0(198)},
    {At0(359), At0(394), At0(350), At0(349), At0(173), At0(353)}};
constexpr Rung kKind275Upper[] = {
    {19, Rolled(165, kFrontWeighted)}, {39, Rolled(161, kFrontWeighted)}, {54, Rolled(111, kFrontWeighted)},
    {69, Rolled(170, kEvenTargets)}, {84, At0(303)}, {99, At0(150)}};
constexpr Rung kKind275Middle[] = {
    {19, Rolled(302, kEvenTargets)}, {39, Rolled(364, kEvenTargets)}, {54, At0(355)}, {69, At0(356)},
    {84, At0(354)}, {99, At0(369)}};
constexpr Rung kKind275Lower[] = {
    {19, Rolled(371, kEvenTargets)}, {39, Rolled(370, kEvenTargets)}, {59, At0(365)}, {69, At0(166)},
    {79, At0(357)}, {89, At0(367)}, {99, At0(372)}};
constexpr Ladder kKind275Bands[3] = {kKind275Upper, kKind275Middle, kKind275Lower};

// 0 upper, 1 middle, 2 lower; hp above maxHp counts as lower.
int Kind275Band(const CEnemy& e) {
  const int upper = HpFraction(e, 100, kUpperPercent);
  const int middle = HpFraction(e, 100, kMiddlePercent);
  if (e.hp <= e.maxHp && e.hp >= upper) return 0;
  if (e.hp < upper && e.hp >= middle) return 1;
  return 2;
}

void StepWeakElement(int& element) {
  if (++element >= kElements + 1) element = 1;
}

bool BeatPass(CEnemy& e, const Beat& beat, Ladder ladder) {
  const int roll = ActionRoll(e);
  const int pass = ++e.work[kPasses];
  if (pass == 1 || pass % beat.every == 0) return Perform(e, beat.move);
  return PerformRung(e, roll, ladder);
}

// The kinds whose whole script is one ladder, built by the shared class
// (enemies/ladder_kinds.h).
constexpr LadderKind kLadderKinds[] = {
    LadderKindOf<CEnemy269>(kRows, kKind269),
};
constexpr LadderTable kLadderTable = {kLadderKinds};

// Every row, for the kinds' pictures asked without making an enemy.
constexpr EnemyRowList kRowList = {kRows};

}  // namespace enemy_kinds_267_275

CEnemy267::CEnemy267(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 267)); }
void CEnemy267::ChooseAction() {
  using namespace enemy_kinds_267_275;
  if (hp < kKind267GrowBelow) {
    attack += kKind267AttackGain;
    agility += kKind267AgilityGain;
  }
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    if (++work[kPasses] % kKind267Every == 0) return Perform(*this, At0(367));
    return PerformRung(*this, roll, kKind267);
  });
}

CEnemy268::CEnemy268(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 268)); }
void CEnemy268::ChooseAction() {
  using namespace enemy_kinds_267_275;
  RunScriptPasses([&] { return BeatPass(*this, kKind268Beat, kKind268); });
}

CEnemy270::CEnemy270(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 270)); }
void CEnemy270::ChooseAction() {
  using namespace enemy_kinds_267_275;
  RunScriptPasses([&] { return BeatPass(*this, kKind270Beat, kKind270); });
}

CEnemy271::CEnemy271(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 271)); }
void CEnemy271::ChooseAction() { Kind271Script(*this); }

CEnemy272::CEnemy272(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 272)); }
void CEnemy272::ChooseAction() { Kind272Script(*this); }

CEnemy273::CEnemy273(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 273)); }
void CEnemy273::ChooseAction() { Kind273Script(*this, enemy_kinds_267_275::kKind273Marks); }

CEnemy274::CEnemy274(CBattle* b) { BuildEnemy(*this, b, RowOfKind(enemy_kinds_267_275::kRows, 274)); }
void CEnemy274::ChooseAction() {
  using namespace enemy_kinds_267_275;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    // An empty slot for spell 358 goes on with the parts and the ladder.
    if (++work[kPasses] % kKind274Every != 0 && Perform(*this, Rolled(358, kEvenTargets))) return true;
    int& part = work[kKind274Part];
    if (part != 0) {
      Perform(*this, kKind274Parts[part]);
      if (part == 3) {
        debuffResist = kKind274CloseResist;
        agility = kKind274CloseAgility;
      } else {
        debuffResist = 0;
      }
      part = (part + 1) % 4;
      return true;
    }
    const Rung* r = FindRung(roll, kKind274);
    Perform(*this, r->move);
    if (r->move.spell == kKind274Parts[0].spell) {
      part = 1;
      debuffResist = 0;
      agility = kKind274OpenAgility;
    }
    return true;
  });
}

CEnemy275::CEnemy275(CBattle* b) {
  using namespace enemy_kinds_267_275;
  BuildEnemy(*this, b, RowOfKind(kRows, 275));
  work[kKind275WeakA] = 1;
  work[kKind275WeakB] = 2;
}

void CEnemy275::ChooseAction() {
  using namespace enemy_kinds_267_275;
  const int turn = ++work[kKind275Turns];
  StepWeakElement(work[kKind275WeakA]);
  StepWeakElement(work[kKind275WeakB]);
  for (int& r : resist) r = kKind275Strong;
  resist[work[kKind275WeakA] - 1] = kKind275Weak;
  resist[work[kKind275WeakB] - 1] = kKind275Weak;
  if (turn % 3 != 0) {
    // The band is read once; an empty slot only repeats the target roll.
    const int band = Kind275Band(*this);
    agility = kKind275BurstAgility;
    const int element = work[turn % 3 == 1 ? kKind275WeakA : kKind275WeakB];
    RunScriptPasses([&] { return Perform(*this, kKind275Element[band][element - 1]); });
    return;
  }
  agility = kKind275WaitAgility;
  RunScriptPasses([&] {
    const int roll = ActionRoll(*this);
    return PerformRung(*this, roll, kKind275Bands[Kind275Band(*this)]);
  });
}
