// The spell base, the basic attack, the spell-play driver with the frame-30
// cut, and the numbers the two factories create.
#include <algorithm>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "battle/spell0.h"
#include "spells/spell_factory.h"
#include "battle_fixture.h"
#include "kit/kit.h"

namespace {

// A bare number is no side, scope or element: a row must name them.
static_assert(!std::is_assignable_v<SpellSide&, int> && !std::is_assignable_v<SpellScope&, int> &&
              !std::is_assignable_v<Element&, int>);
// The way back is closed too: a value becomes an int only by a cast, which is why the table of
// TheBasicAttack casts three of its entries.
static_assert(!std::is_convertible_v<SpellSide, int> && !std::is_convertible_v<SpellScope, int> &&
              !std::is_convertible_v<Element, int>);

// Fills image slots 0, 1 and 9-16 and sound slot 3, and records a wrong last
// index, as a careless constructor might.
class HandleSpell : public TestSpell {
 public:
  HandleSpell(CBattle* b, int lastFrame) : TestSpell(b, lastFrame) {
    for (int slot : {0, 1, 9, 10, 11, 12, 13, 14, 15, 16}) image[slot] = CreateBlankImage(4, 4);
    sound[3] = 77;  // any handle: the release only has to hand it back once
    // A release that trusted these two would stop before image slots 9-16 and sound slot 3, so the
    // tests can tell that it walks all the slots.
    lastImage = 5;
    lastSound = 0;
  }
};

// The type name the compiler gives a class of the global namespace.
std::string MangledClass(const std::string& base, int number) {
  // Builds the form GCC and Clang use, the length followed by the name: "CSpell" and 0 give
  // "7CSpell0".
  const std::string name = base + std::to_string(number);
  return std::to_string(name.size()) + name;
}

// The handle must be followed by a comma or a tab, so that looking for 7 does not also count calls
// on 77.
int CountCalls(const std::vector<std::string>& calls, const std::string& op, int handle) {
  const std::string prefix = op + "\t" + std::to_string(handle) + ",";
  const std::string whole = op + "\t" + std::to_string(handle) + "\t";
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& line) {
    return line.rfind(prefix, 0) == 0 || line.rfind(whole, 0) == 0;
  }));
}

TEST_F(BattleTest, TheBaseStartsEmptyAndReleasesEveryFilledSlotOnce) {
  auto s = std::make_unique<HandleSpell>(&battle, 60);
  std::vector<int> handles;
  for (int h : s->image)
    if (h != -1) handles.push_back(h);
  ASSERT_EQ(handles.size(), 10u);
  kit::test::StartRecording();
  s->ReleaseHandles();
  for (int h : s->image) EXPECT_EQ(h, -1);
  for (int h : s->sound) EXPECT_EQ(h, -1);
  EXPECT_EQ(s->lastImage, -1);
  EXPECT_EQ(s->lastSound, -1);
  // A second release and then the destructor both run over emptied slots. The counts of 1 below
  // show that neither hands a handle back again.
  s->ReleaseHandles();
  s.reset();
  const auto calls = kit::test::StopRecording();
  for (int h : handles) EXPECT_EQ(CountCalls(calls, "ReleaseImage", h), 1) << h;
  EXPECT_EQ(CountCalls(calls, "ReleaseSound", 77), 1);

  TestSpell plain(&battle);
  for (int h : plain.image) EXPECT_EQ(h, -1);
  EXPECT_EQ(plain.lastImage, -1);
  EXPECT_EQ(plain.lastSound, -1);
  EXPECT_EQ(plain.work[0], 0);
  EXPECT_EQ(plain.work[kSpellWorkSize - 1], 0);
}

// Drives the animation stage as the battle's frames would.
void Animate(CBattle& battle) {
  // DrawAction itself moves to StageResult and sets the frame to 0 after the last frame. The frame
  // is therefore raised only while the stage is still the animation, or the result stage would
  // begin at 1. The guard ends a play that never finishes.
  for (int guard = 0; guard < 1000 && battle.actionStage == StageAnimate; ++guard) {
    battle.DrawAction();
    if (battle.actionStage == StageAnimate) ++battle.actionFrame;
  }
}

TEST_F(BattleTest, WithAnimationsOffThePlayIsCutAtFrame30) {
  battle.showAnimation = 0;
  const HandleSpell* s = &HoldSpell<HandleSpell>(100);
  std::vector<int> handles;
  for (int h : s->image)
    if (h != -1) handles.push_back(h);
  kit::test::StartRecording();
  Animate(battle);
  // Frame 30 appears twice, once as the last frame played normally and once as the start of the
  // remaining run to 100. The spell thus sees every frame number up to its last even when cut.
  std::vector<int> expected;
  for (int f = 0; f <= 30; ++f) expected.push_back(f);
  for (int f = 30; f <= 100; ++f) expected.push_back(f);
  EXPECT_EQ(s->played, expected);
  EXPECT_EQ(battle.actionStage, StageResult);
  EXPECT_EQ(battle.actionFrame, 0);
  // The spell is deleted while the recording still runs, so a handle released both at the cut and
  // on deletion would count 2.
  battle.currentSpell.reset();
  const auto calls = kit::test::StopRecording();
  for (int h : handles) EXPECT_EQ(CountCalls(calls, "ReleaseImage", h), 1) << h;
}

TEST_F(BattleTest, APlayEndingByFrame30IsNotCut) {
  battle.showAnimation = 0;
  // 30 is the edge: a play whose last frame is the cut frame itself has nothing left to run
  // through, so it plays 31 frames with no repeat.
  for (int last : {20, 30}) {
    SCOPED_TRACE(last);
    const HandleSpell* s = &HoldSpell<HandleSpell>(last);
    // The first pass leaves the stage at StageResult, and Animate would then do nothing.
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    Animate(battle);
    EXPECT_EQ(s->played.size(), static_cast<size_t>(last + 1));
    EXPECT_NE(s->image[0], -1);  // still held until the spell is deleted
    NextCase();
  }
}

TEST_F(BattleTest, WithAnimationsOnEveryFrameIsShown) {
  const TestSpell* s = &HoldSpell<TestSpell>(70);
  Animate(battle);
  EXPECT_EQ(s->played.size(), 71u);
  EXPECT_EQ(s->played.back(), 70);
}

TEST_F(BattleTest, TheBasicAttack) {
  CSpell0 s(&battle);
  EXPECT_STREQ(s.name, "攻撃");
  const int words[] = {static_cast<int>(s.targetSide), static_cast<int>(s.scope), s.spCost, s.attackRate, s.magicRate, s.defenseRate,
                       s.spiritRate, s.power, s.multiplier, s.accuracy, s.statusPhase, s.poison,
                       s.paralysis, s.silence, s.death, s.fifthAilment, static_cast<int>(s.element), s.gaugeAfter};
  // Compared by position with the 18 entries above, so a field added to one list needs its value
  // at the same place in the other.
  const int expected[] = {1, 1, 0, 100, 0, 50, 0, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 5000};
  EXPECT_TRUE(std::equal(std::begin(words), std::end(words), std::begin(expected)));
  for (int b : s.buff) EXPECT_EQ(b, 0);
  EXPECT_EQ(s.lastImage, 0);
  EXPECT_EQ(s.lastSound, 1);
  // The play reports its end on frame 70 exactly and not after it, so a driver must not step over
  // that frame.
  EXPECT_EQ(s.Play(69), 0);
  EXPECT_EQ(s.Play(70), 1);
  EXPECT_EQ(s.Play(71), 0);
}

TEST_F(BattleTest, TheBasicAttackSlashesAnEnemysTargetOnPartySlot3) {
  CSpell0 s(&battle);
  battle.actorSide = 1;
  battle.targetSlot = 3;
  kit::test::StartRecording();
  // Frame 44 is the last on which all three slashes on a party member overlap: the first ends
  // here, and the third has run since 40.
  s.Play(44);
  const auto calls = kit::test::StopRecording();
  std::vector<std::string> draws;
  for (const auto& line : calls) {
    // Cuts each line at its second comma, which keeps the position and drops scale, angle and the
    // rest.
    if (line.rfind("DrawImageRotated\t", 0) == 0) draws.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
  }
  // Slashes 1-3 stand at (594, 396), (582, 414), (566, 408) on slot 3.
  EXPECT_EQ(draws, (std::vector<std::string>{"DrawImageRotated\t594,396", "DrawImageRotated\t582,414",
                                             "DrawImageRotated\t566,408"}));
}

std::vector<std::string> CallsOf(const std::vector<std::string>& calls, const std::string& op) {
  std::vector<std::string> found;
  for (const auto& line : calls) {
    if (line.rfind(op + "\t", 0) == 0) found.push_back(line);
  }
  return found;
}

struct SlashCase {
  int actorSide;
  int frame;
  int slashes;  // how many are drawn
};

// On an enemy the slashes run 30-49, 35-54 and 40-59; on the party 30-44,
// 35-49 and 40-54. Every frame ends with the blend mode off.
TEST_F(BattleTest, TheBasicAttacksSlashesByFrame) {
  const SlashCase cases[] = {
      {0, 29, 0}, {0, 30, 1}, {0, 31, 1}, {0, 35, 2}, {0, 40, 3}, {0, 49, 3}, {0, 50, 2}, {0, 55, 1},
      {0, 59, 1}, {0, 60, 0}, {0, 70, 0}, {1, 30, 1}, {1, 44, 3}, {1, 45, 2}, {1, 54, 1},
      {1, 55, 0},
  };
  CSpell0 s(&battle);
  battle.enemyPos[1] = {300, 150};
  battle.targetSlot = 1;
  for (const SlashCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.actorSide << " frame " << c.frame);
    battle.actorSide = c.actorSide;
    kit::test::StartRecording();
    s.Play(c.frame);
    const auto calls = kit::test::StopRecording();
    EXPECT_EQ(CallsOf(calls, "DrawImageRotated").size(), static_cast<size_t>(c.slashes));
    // A sound goes with the first frame of each slash only, on either side, and it is the same
    // sound each time.
    const bool slashStarts = c.frame == 30 || c.frame == 35 || c.frame == 40;
    const auto plays = CallsOf(calls, "PlaySoundHandle");
    EXPECT_EQ(plays.size(), slashStarts ? 1u : 0u);
    for (const auto& play : plays) EXPECT_EQ(play.rfind("PlaySoundHandle\t" + std::to_string(s.sound[0]) + ",1,1\t", 0), 0u);
    ASSERT_FALSE(CallsOf(calls, "SetBlend").empty());
    EXPECT_EQ(CallsOf(calls, "SetBlend").back().rfind("SetBlend\t0,0\t", 0), 0u);
  }
  // On enemy slot 1 at (300, 150) the first slash stands at (310, 140),
  // starting from scale 0.
  battle.actorSide = 0;
  kit::test::StartRecording();
  s.Play(30);
  const auto first = CallsOf(kit::test::StopRecording(), "DrawImageRotated");
  ASSERT_EQ(first.size(), 1u);
  // The slash is offset from the enemy's position by +10 and -10, and the two zeros after the
  // position show that it has no size yet on its first frame.
  EXPECT_EQ(first[0].rfind("DrawImageRotated\t310,140,0,0,", 0), 0u) << first[0];
}

TEST_F(BattleTest, TheSpellFactoryCreatesOnlyNumberedClasses) {
  int numbered = 0;
  // Of the 462 numbers from 0 to 461, the 36 in the list below are refused, which leaves 426. The
  // list's last two entries, -1 and 462, lie just outside the range.
  for (int n = 0; n <= 461; ++n) numbered += IsSpellNumber(n) ? 1 : 0;
  EXPECT_EQ(numbered, 426);
  for (int n : {13, 14, 15, 30, 35, 40, 45, 50, 55, 59, 60, 64, 65, 70, 75, 80, 85, 90, 95, 200, 220, 225,
                229, 230, 235, 250, 264, 265, 274, 275, 280, 285, 290, 299, 300, 323, -1, 462})
    EXPECT_FALSE(IsSpellNumber(n)) << n;

  // The type tells whether a spell was made. If one was, its number must be accepted and its class
  // must carry that number. A sentinel still standing is a failure only for 0, the basic attack.
  for (int n = -3; n <= 470; ++n) {
    // A made spell takes the sentinel's place; no spell leaves it standing.
    HoldSpell<TestSpell>();
    battle.CreateSpell(n);
    ASSERT_NE(battle.currentSpell, nullptr);
    if (typeid(*battle.currentSpell) != typeid(TestSpell)) {
      EXPECT_TRUE(IsSpellNumber(n)) << n;
      EXPECT_EQ(typeid(*battle.currentSpell).name(), MangledClass("CSpell", n));
    } else {
      EXPECT_NE(n, 0);
    }
    battle.currentSpell.reset();
  }
}

TEST_F(BattleTest, TheEnemyFactoryLeavesTheSlotAloneOutsideItsKinds) {
  // The kinds run from 0 to 312, so -1 and 313 are the nearest numbers outside. Comparing
  // addresses proves that the same enemy still stands there, not merely some enemy.
  for (int kind : {-1, 313, 1000}) {
    TestEnemy& sentinel = PutEnemy(1);
    battle.CreateEnemy(kind, 1);
    EXPECT_EQ(battle.enemy[1].get(), &sentinel) << kind;
    NextCase();
  }
  for (int kind = 0; kind < 313; ++kind) {
    battle.CreateEnemy(kind, 2);
    if (battle.enemy[2] != nullptr) {
      EXPECT_EQ(typeid(*battle.enemy[2]).name(), MangledClass("CEnemy", kind));
      EXPECT_EQ(battle.enemy[2]->hp, battle.enemy[2]->maxHp) << kind;
      // The slot has to be empty again before the next kind: one that creates nothing would leave
      // the earlier enemy there, and the name check would fail on it.
      NextCase();
    }
  }
}

TEST_F(BattleTest, TheEnemyBaseDefaults) {
  CEnemy e;
  // A resistance of 100 leaves damage as it is, so an enemy that sets none takes every element at
  // full strength.
  for (int r : e.resist) EXPECT_EQ(r, 100);
  EXPECT_EQ(e.image, -1);
  EXPECT_EQ(e.silenceResist, 0);
  EXPECT_EQ(e.deathResist, 0);
  EXPECT_EQ(e.hp, 0);
  EXPECT_EQ(e.dropChance, 0);
  EXPECT_EQ(e.work[99], 0);
  EXPECT_EQ(e.battle, nullptr);
  e.ChooseAction();  // the base chooses nothing
}

}  // namespace
