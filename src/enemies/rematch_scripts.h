// The action scripts that a boss shares with its later versions: the second
// versions of the story bosses (kinds 183-207) run them, and their third
// versions (kinds 284-308) run them again with the constants given here.
// Each script is one whole ChooseAction.
#pragma once

#include "enemies/enemy_actions.h"

// ---- Scripts that a later version takes over ---------------------------------

void Kind6Script(CEnemy& e);    // also kinds 184 and 285
void Kind8Script(CEnemy& e);    // also kind 281
void Kind209Script(CEnemy& e);  // also kind 280
void Kind210Script(CEnemy& e);  // also kind 279
// Kind 108 turns into its second form by `change` below `changeBelow` hit
// points; kind 282 into kind 283 the same way.
void Kind108Script(CEnemy& e, int changeBelow, int change);
void Kind109Script(CEnemy& e);  // also kind 283

// The guardian pair (kinds 211 and 212, again as 276 and 277): how a
// guardian becomes enraged.
struct RageHp {
  int doubledAbove;  // above it hp becomes 2 x hp - doubledLess
  int doubledLess;
  int otherwise;
};
struct GuardianRage {
  int wornBelow;
  int enrageAfterWornPasses;
  int agility;
  int raisedTo;        // attack (slot-0 guardian) or magic (slot-1 guardian)
  const RageHp* once;  // null: enraged anew on every pass that finds it due
};
void Kind211Script(CEnemy& e, const GuardianRage& rage);
void Kind212Script(CEnemy& e, const GuardianRage& rage);

// ---- Bosses of floors 21-30 and their second versions 310-312 -----------

// Kinds 271 and 311: the hit-point shield cut once, then three phases.
void Kind271Script(CEnemy& e);
// Kinds 272 and 312: a found blow every fourth pass, a self-spell and its
// follow-up below a mark.
void Kind272Script(CEnemy& e);
// Kinds 273 and 310: three great spells, each first at its mark and then by
// chance.
struct ThresholdMarks {
  int below[3];  // spells 425, 426 and 424
};
void Kind273Script(CEnemy& e, const ThresholdMarks& marks);

// ---- Kinds 183-195 and their third versions 284-296 ---------------------

void Kind183Script(CEnemy& e);
void Kind185Script(CEnemy& e);
void Kind186Script(CEnemy& e);
void Kind187Script(CEnemy& e);
// The 70 % branch needs at least `hpFloor` hit points.
void Kind188Script(CEnemy& e, int hpFloor);
void Kind189Script(CEnemy& e);
void Kind190Script(CEnemy& e);

struct MenderBounds {
  int leaderBelow;   // the enemy in slot 0
  int partnerBelow;  // the enemies in slots 1 and 3
};
void Kind191Script(CEnemy& e, const MenderBounds& bounds);
void Kind192Script(CEnemy& e);

struct FrenzyBounds {
  int hpBound;  // at least: the calm ladder
  int agility;  // written below it on every pass
  int attack;
};
void Kind193Script(CEnemy& e, const FrenzyBounds& bounds);

struct StanceGuards {
  int defense[2];  // phase 0, phase 1
  int spirit[2];
};
void Kind194Script(CEnemy& e, const StanceGuards& guards);
// The same stances over other ladders: kind 75, the first version.
void StanceScript(CEnemy& e, const StanceGuards& guards, Ladder phase0, Ladder phase1);
void Kind195Script(CEnemy& e);
// The same marks of the pass counter over another ladder: kind 78.
void MarkedPassesScript(CEnemy& e, Ladder ladder);

// ---- Kinds 196-207 and their third versions 297-308 ---------------------

void Kind196Script(CEnemy& e, int summon);
void Kind197Script(CEnemy& e);
void Kind198Script(CEnemy& e);

struct StageBands {
  int stageBelow[3];  // hit points below which stages 1, 2 and 3 begin
  int lastResortBelow;
};
void Kind199Script(CEnemy& e, const StageBands& bands);
void Kind200Script(CEnemy& e, int retreatBelow);

struct AllyBounds {
  int leaderBelow;  // the enemy in slot 0
  int slot2Below;   // the enemy in slot 2
  int ownBelow;
};
void Kind201Script(CEnemy& e, const AllyBounds& bounds);
void Kind202Script(CEnemy& e, int lowBelow);
// Above `hpBound` the every-third-pass set opens with the holed target roll.
void Kind203Script(CEnemy& e, int hpBound);

struct Revival {
  int gainPerCall;
  int below;
  int hp;
  int agility;
};
void Kind204Script(CEnemy& e, const Revival& revival);
void Kind205Script(CEnemy& e, int hpBound);

struct BlazeBounds {
  int everyTurnBelow;
  int secondBelow;  // spell 389, once and then by chance
  int firstBelow;   // spell 388, once and then by chance
};
void Kind206Script(CEnemy& e, const BlazeBounds& bounds);
// The same script over another ladder: kind 173, the first version.
void BlazeScript(CEnemy& e, const BlazeBounds& bounds, Ladder ladder);

struct StageMarks {
  int stage1Below;
  int stage2Below;
};
void Kind207Script(CEnemy& e, const StageMarks& marks);

// ---- Kinds 179 and 213: the leader that calls three companions --------------

// The leader keeps its phase in work[3] (0 alone, 1-3 with one to three
// companions, 4 alone again) and counts the companions in slots 1-3 into
// work[4] on every pass. A companion slot the leader expects filled is empty
// only when its companion fell while still hale; the leader then counts it as
// worn and moves on, and its writes skip the empty slot.
struct CompanionLeader {
  int entryBelow[3];         // hit points below which phases 1, 2 and 3 begin
  int summons[3];            // cast on itself: each calls the phase's companion
  int phase1Agility;
  int phase3CompanionHp[2];  // written into slots 1 and 2 on entering phase 3
  int phase3Hp;
  int floorExtra;            // phase 3's floor of hit points is
  int floorPer;              // (companions + floorExtra) x floorPer
  int phase4Agility;
  int phase4Defense;
  int phase4Spirit;
  int phase4Resist;          // poison, paralysis, death and debuff
  int phase4Opening;         // cast on itself
  int phase0Move;            // slot 0 written
  Ladder middle;             // phases 1-3
  Ladder alone;              // phase 4
};
void CompanionLeaderScript(CEnemy& e, const CompanionLeader& leader);

// A companion reads the leader's phase from slot 0 into work[5] while the
// leader stands, counts its passes of the leader's phase 3 in work[3] and the
// companions standing in work[4], and speeds up as the others fall.
struct CompanionSpeed {
  int twoLeft;
  int oneLeft;
};
// Its special in phase 3: on the pass whose count leaves `onPass` divided by
// `every`, and standing alone on an `alonePercent` chance drawn only then. An
// empty slot for it goes on to the ladder.
struct CompanionSpecial {
  int every;
  int onPass;
  int alonePercent;
  Move move;
};
// The opening of every companion pass; true in the leader's phase 3.
bool CompanionPrelude(CEnemy& e, const CompanionSpeed& speed);
bool CompanionSpecialDue(CEnemy& e, bool phase3, const CompanionSpecial& special);
void CompanionScript(CEnemy& e, const CompanionSpeed& speed, const CompanionSpecial& special, Ladder ladder);
