// Boss spells 400-428: the summons of the gates (shown and unseen), the
// soldiers' rolls, the gauge the barrier breaks, and the figures of the
// plays on the frames where their laws turn.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "enemy_spell_fixture.h"
#include "spells/effects.h"

namespace boss_spells400_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::Only;
using spelltest::PlayUpTo;

// This is 3.14 / 180, not the exact pi / 180, and the expected angles have to use the same
// constant. The gap shows on large angles: 10800 degrees come to 188.4 radians here, against
// 188.496 for thirty true turns.
constexpr double kDeg = 0.017444444444444446;
// A marker position that differs from the places expected of the summons, so a slot still reading
// (7, 7) shows that the play wrote no position there.
constexpr ScreenPos kUntouched = {7, 7};

// The kind standing in a slot; a test's own enemy is kind -1.
constexpr int kNoEnemy = -2, kTestEnemy = -1;
// Null gets its own code, -2, so an empty slot compares unequal to a test enemy's -1 as well as to
// a summoned kind.
int KindOf(const CEnemy* e) { return e == nullptr ? kNoEnemy : e->kind; }

// Tests that set up their own enemies call Field first and then change the actor, target, level or
// buffs, because Field puts actor and target back to slot 0. Tests that rely on the base fixture's
// positions, such as (260, 200) for slot 1, must not call it: it overwrites all the enemy
// positions with the marker.
class BossSpells400Test : public EnemySpellTest {
 protected:
  // The caster alone in slot 0; `taken` lists the other slots that hold an enemy.
  void Field(std::initializer_list<int> taken) {
    // Clearing comes before any enemy is put down, so nothing summoned or placed by the previous
    // case survives into the next one. Party, gauges and buffs are not reset here.
    for (int slot = 0; slot < kEnemySlots; ++slot) {
      battle.enemy[slot].reset();
      battle.enemyPos[slot] = kUntouched;
    }
    PutEnemy(0);
    for (int slot : taken) PutEnemy(slot);
    battle.actorSlot = 0;
    battle.targetSlot = 0;
  }

  // Plays `no` through, shown or as the battle runs it with the animations
  // off; shown, nothing is summoned before frame 60.
  void Summon(int no, bool shown) {
    if (!shown) {
      EXPECT_EQ(AnimateUnseen(no), 31);
      return;
    }
    // PlayUpTo stops short of the frame it is given, so frame 60 is first played by the loop
    // below. The position check between them expects the marker in slots 1-3, which is why Field
    // has to run before this method. Frames 60-89 must return 0 and frame 90 must return 1, the
    // sign that the play is over.
    auto s = Cast(no);
    PlayUpTo(*s, 60);
    for (int slot = 1; slot < kEnemySlots; ++slot) EXPECT_EQ(battle.enemyPos[slot].x, kUntouched.x) << slot;
    for (int f = 60; f < 90; ++f) EXPECT_EQ(s->Play(f), 0);
    EXPECT_EQ(s->Play(90), 1);
  }

  // A derived destructor runs before its base's, so the enemies a test placed or summoned are gone
  // before the base fixture is torn down.
  ~BossSpells400Test() override {
    for (auto& e : battle.enemy) e.reset();
  }
};

// ---- The gates with one fixed follower ---------------------------------------------------

TEST_F(BossSpells400Test, EachGateFillsItsOwnSlotOnlyWhenItIsEmpty) {
  struct Case {
    int spell, slot;
    ScreenPos at;
    int kind;
  };
  // Two families of three gates, each covering slots 1, 2 and 3 once. Both coordinates and the
  // kind differ from gate to gate within a family, so a mixed-up slot or kind fails.
  const Case cases[] = {
      {404, 1, {458, 209}, 180}, {405, 2, {148, 162}, 181}, {406, 3, {308, 67}, 182},
      {410, 1, {490, 165}, 214}, {411, 2, {143, 165}, 215}, {412, 3, {317, 72}, 216},
  };
  for (bool shown : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.spell) + (shown ? " shown" : " unseen"));
      Field({});
      Summon(c.spell, shown);
      // The other slots are checked too: a gate that also filled a neighbour, or merely moved its
      // position, fails here.
      for (int slot = 1; slot < kEnemySlots; ++slot) {
        const bool placed = slot == c.slot;
        EXPECT_EQ(battle.enemyPos[slot].x, placed ? c.at.x : kUntouched.x) << slot;
        EXPECT_EQ(battle.enemyPos[slot].y, placed ? c.at.y : kUntouched.y) << slot;
        EXPECT_EQ(KindOf(battle.enemy[slot].get()), placed ? c.kind : kNoEnemy) << slot;
      }
      // Taken: the occupant keeps its slot and its place.
      Field({c.slot});
      // The raw pointer is kept for comparison and not dereferenced. Equal pointers after the play
      // mean that the slot still owns the same enemy and that it was not replaced by a new one.
      const CEnemy* occupant = battle.enemy[c.slot].get();
      Summon(c.spell, shown);
      EXPECT_EQ(battle.enemy[c.slot].get(), occupant);
      EXPECT_EQ(battle.enemyPos[c.slot].x, kUntouched.x);
    }
  }
}

// ---- Spell 407: every empty slot of 1-3 rolls its own soldier ----------------------------

TEST_F(BossSpells400Test, SoldiersRollOncePerEmptySlotAndSlot0IsNeverFilled) {
  struct Case {
    const char* what;
    std::vector<int> taken;
    std::vector<int> rolls;
    int kinds[kEnemySlots];  // slots 1-3 after the play
  };
  // A roll up to 50 gives kind 198 and one from 51 gives 197, so the pair 50, 51 sits on both
  // sides of the boundary. Rolls go to the empty slots in ascending order: with slot 2 taken, the
  // second roll belongs to slot 3. The middle case covers both ends of the range, 0 and 100.
  const Case cases[] = {
      {"slots 1 and 3 empty", {2}, {50, 51}, {kNoEnemy, 198, kTestEnemy, 197}},
      {"all three empty", {}, {0, 100, 50}, {kNoEnemy, 198, 197, 198}},
      {"none empty: no roll", {1, 2, 3}, {}, {kNoEnemy, kTestEnemy, kTestEnemy, kTestEnemy}},
  };
  const ScreenPos places[kEnemySlots] = {kUntouched, {200, 220}, {320, 220}, {440, 220}};
  for (bool shown : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (shown ? " shown" : " unseen"));
      // Field takes an initializer_list, which a vector cannot be converted to, so it is called
      // empty and the taken slots are filled by the loop that follows.
      Field({});
      for (int slot : c.taken) PutEnemy(slot);
      // The caster's own slot stands empty too: the gate never looks at it.
      battle.enemy[0].reset();
      // The script goes in before the cast, so a roll made while the spell is being built would be
      // counted as well.
      ScriptRandom(c.rolls);
      Summon(407, shown);
      EXPECT_TRUE(kit::test::RandomScriptExhausted());
      // Comparing whole vectors checks two things at once: the number of rolls equals the number
      // of empty slots, and each was asked for with the maximum 100. With no slot empty, the
      // expected vector is empty.
      EXPECT_EQ(RandomMaxima(), std::vector<int>(c.rolls.size(), 100));
      EXPECT_EQ(battle.enemy[0], nullptr);
      EXPECT_EQ(battle.enemyPos[0].x, kUntouched.x);
      for (int slot = 1; slot < kEnemySlots; ++slot) {
        const int want = c.kinds[slot];
        // An occupant is recognised by its type and its marker position, not through KindOf. A
        // summoned soldier in its place would fail the cast.
        if (want == kTestEnemy) {
          EXPECT_NE(dynamic_cast<TestEnemy*>(battle.enemy[slot].get()), nullptr) << slot;
          EXPECT_EQ(battle.enemyPos[slot].x, kUntouched.x) << slot;
        } else {
          EXPECT_EQ(KindOf(battle.enemy[slot].get()), want) << slot;
          EXPECT_EQ(battle.enemyPos[slot].x, places[slot].x) << slot;
          EXPECT_EQ(battle.enemyPos[slot].y, places[slot].y) << slot;
        }
      }
      kit::test::StopScriptingRandom();
    }
  }
}

TEST_F(BossSpells400Test, TheGateFlashRisesToFrame60AndFallsAfter) {
  // With slots 1-3 taken the gate has nothing to place, and the play is watched for its flash and
  // sounds alone.
  Field({1, 2, 3});
  auto s = Cast(410);
  const int white = fx::ScreenImage(*s, fx::Screen::White);
  struct Case {
    int frame, flash;  // -1: not drawn
  };
  // Up to frame 59 the strength is 10 x (frame - 30), so frame 56 gives 260; from frame 60 it is
  // 255 - 10 x (frame - 60), so frame 86 gives -5. The numbers reach the blend call unclamped,
  // above 255 and below 0 alike. Neither law yields -1, which leaves that value free to mean that
  // nothing was drawn.
  const Case cases[] = {{29, -1}, {30, 0}, {55, 250}, {56, 260}, {59, 290}, {60, 255}, {61, 245}, {86, -5}, {89, -35}, {90, -1}};
  // The frame counter runs on from case to case, so the cases must stay in ascending order. The
  // frames between them are played as well, each exactly once.
  int f = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    for (; f < c.frame; ++f) s->Play(f);
    const auto calls = Frame(*s, f++);
    int flash = -1, blend = -1;
    for (const Call& call : calls) {
      // The calls are read in order and the latest blend setting is remembered, so the white image
      // is paired with the strength in force when it was drawn. A blend of another mode resets the
      // value to -1.
      if (call.op == "SetBlend") blend = call.Int(0) == 2 ? call.Int(1) : -1;
      if (call.op == "DrawImage" && call.args.at(2) == spelltest::H(white)) flash = blend;
    }
    EXPECT_EQ(flash, c.flash);
    EXPECT_EQ(spelltest::Plays(calls), c.frame == 30 ? 2 : 0);
  }
}

// ---- Spell 402: the target's gauge is emptied on the last frame --------------------------

TEST_F(BossSpells400Test, TheBarrierEmptiesOnlyItsTargetsGaugeOnItsLastFrame) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unseen");
    battle.targetSlot = 2;
    // Refilled on both passes, since the shown run leaves slot 2 at 0 and the unseen run would
    // otherwise start from an empty gauge.
    for (int& g : battle.partyGauge) g = 9000;
    if (shown) {
      auto s = Cast(402);
      PlayUpTo(*s, 90);
      EXPECT_EQ(battle.partyGauge[2], 9000);
      EXPECT_EQ(s->Play(90), 1);
    } else {
      EXPECT_EQ(AnimateUnseen(402), 31);
    }
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(battle.partyGauge[slot], slot == 2 ? 0 : 9000) << slot;
  }
}

TEST_F(BossSpells400Test, TheBarrierRingsAndSealsStandOverTheTarget) {
  battle.targetSlot = 2;
  auto s = Cast(402);
  // The script is set after the cast and before the first frame, so the recorded maxima cover the
  // frames alone. The single value 90 is used on frame 39 as the angle of both image 2 draws.
  ScriptRandom({90});
  PlayUpTo(*s, 39);
  EXPECT_TRUE(RandomMaxima().empty());
  auto calls = Frame(*s, 39);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{359}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 8u);
  // The rings turn 5 degrees a frame from frame 30, which makes 45 degrees here, and each size has
  // a pair turning in opposite directions. The smaller seal is 0.7 times the larger: 1.4 and 1.0
  // become 0.98 and 0.7.
  ExpectRotated(draws[0], 470, 406, 1.5, 45 * kDeg, s->image[0]);
  ExpectRotated(draws[1], 470, 406, 1.5, -45 * kDeg, s->image[0]);
  ExpectRotated(draws[2], 470, 406, 1.0, -45 * kDeg, s->image[0]);
  ExpectRotated(draws[3], 470, 406, 1.0, 45 * kDeg, s->image[0]);
  ExpectRotated(draws[4], 470, 405, 1.4, 0.0, s->image[1]);
  ExpectRotated(draws[5], 470, 405, 1.0, 90 * kDeg, s->image[2]);
  ExpectRotated(draws[6], 470, 405, 0.98, 0.0, s->image[1]);
  ExpectRotated(draws[7], 470, 405, 0.7, 90 * kDeg, s->image[2]);
  // The first two strengths are 15 x 9 = 135 for the rings. The others fall by 30 and 40 a frame,
  // from 270 and 360 on frame 39 to 30 and 40 on frame 47. Modes 2 and 3 must carry the same four
  // numbers.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{135, 135, 270, 360}));
  EXPECT_EQ(BlendParams(calls, 3), (std::vector<int>{135, 135, 270, 360}));
  EXPECT_EQ(spelltest::SoundSlots(*s, calls), (std::vector<int>{1, 2, 3}));
  // Frame 47: 15 x 17 = 255, and the seal has grown 14 a frame.
  for (int f = 40; f < 47; ++f) s->Play(f);
  calls = Frame(*s, 47);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 8u);
  ExpectRotated(draws[0], 470, 406, 1.5, 85 * kDeg, s->image[0]);
  ExpectRotated(draws[4], 470, 405, 2.52, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 255, 30, 40}));
  EXPECT_EQ(spelltest::Plays(calls), 0);
}

// ---- Spells 413-416: the waves ------------------------------------------------------------

TEST_F(BossSpells400Test, WavesCrossInStraightLinesAndEachStageAddsOne) {
  struct Case {
    int spell, frame;
    std::vector<int> xs, ys;  // every wave draw of the frame, in order
    std::vector<int> blends;  // the waves' additive parameters
  };
  // Wave 0 moves 10 px right and 1 px up a frame from (240, 300) on frame 30: on frame 47 that is
  // (410, 283) with a strength of 15 x 17 = 255. Wave 1 joins on frame 40 and wave 2 on frame 50,
  // both at strength 0. The second copy lies 800 px times the wave's scale away: 800, 1200, then
  // 1600.
  const Case cases[] = {
      {413, 30, {240, -560}, {300, 300}, {0}},
      {413, 47, {410, -390}, {283, 283}, {255}},
      {413, 90, {840, 40}, {240, 240}, {55}},
      {414, 40, {340, -460, 500, 500}, {290, 290, 300, -900}, {150, 0}},
      {415, 50, {440, -360, 490, 490, 200, -1400}, {280, 280, 420, -780, 60, 60}, {300, 150, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.spell) + " frame " + std::to_string(c.frame));
    auto s = Cast(c.spell);
    PlayUpTo(*s, c.frame);
    const auto calls = Frame(*s, c.frame);
    const auto draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), c.xs.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      // Draws come in pairs, a wave and its copy, so the index halved gives the wave. Scales run
      // 1.0, 1.5, 2.0, and wave 1 alone is turned by 90 degrees.
      const int wave = static_cast<int>(i) / 2;
      ExpectRotated(draws[i], c.xs[i], c.ys[i], 1.0 + 0.5 * wave, wave == 1 ? 90 * kDeg : 0.0, s->image[0]);
    }
    EXPECT_EQ(BlendParams(calls, 2), c.blends);
  }
}

TEST_F(BossSpells400Test, TheStrikeFadesItsWavesAndSparksOutBeforeItsEnd) {
  auto s = Cast(416);
  PlayUpTo(*s, 96);
  auto calls = Frame(*s, 96);
  std::vector<int> wave;
  // Other rotated sprites can share the frame, so the draws are filtered by image handle before
  // their x positions are kept.
  for (const Call& c : Only(calls, "DrawImageRotated"))
    if (c.args.at(4) == spelltest::H(s->image[2])) wave.push_back(c.Int(0));
  // Wave A's first copy at 10 x 96 - 60; the blend before it 255 - 10 x 26.
  ASSERT_EQ(wave.size(), 6u);
  EXPECT_EQ(wave[0], 900);
  const auto adds = BlendParams(calls, 2);
  // A strength below zero is still passed to the blend call, not skipped, so the faded wave can be
  // found by its -5.
  EXPECT_NE(std::find(adds.begin(), adds.end(), -5), adds.end());
  for (int f = 97; f < 140; ++f) s->Play(f);
  calls = Frame(*s, 140);
  // 128 - 7 x 20 and 255 - 13 x 20 hide every spark; the flash falls from 120.
  for (int p : BlendParams(calls, 2)) EXPECT_NE(p, 128);
  const int white = fx::ScreenImage(*s, fx::Screen::White);
  int flash = -1, blend = -1;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(1);
    if (c.op == "DrawImage" && c.args.at(2) == spelltest::H(white)) flash = blend;
  }
  EXPECT_EQ(flash, 120);
}

// ---- Spell 408: the streams' first sprite and the ring -----------------------------------

TEST_F(BossSpells400Test, TheSpiralsStartAroundTheCasterAndFollowIt) {
  battle.actorSlot = 1;  // at (260, 200)
  auto s = Cast(408);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  const auto draws = Only(calls, "DrawImageRotated");
  // Stream A's first sprite: 100 px along 30 degrees, drawn twice at 0.35.
  const int ax = static_cast<int>(260 + 100 * std::cos(30 * kDeg));
  // Positions are cut to whole pixels: 260 + 86.6 becomes 346. The expected value needs the same
  // cast in the same place, or it may differ by one.
  const int ay = static_cast<int>(200 + 100 * std::sin(30 * kDeg));
  ExpectRotated(draws[0], ax, ay, 0.35, 0.0, s->image[0]);
  ExpectRotated(draws[1], ax, ay, 0.35, 0.0, s->image[0]);
  // Stream B's twin starts 10800 degrees further round, which is no whole turn.
  const int bx = static_cast<int>(260 + 100 * std::cos((30 - 10800) * kDeg));
  ExpectRotated(draws[40], bx, static_cast<int>(200 + 100 * std::sin((30 - 10800) * kDeg)), 0.5, 0.0, s->image[0]);
  // With the short pi the twin lands at x 341 and stream A's sprite at 346. An exact pi would put
  // both at the same point, and this check would fail.
  EXPECT_NE(bx, ax);
  // Then it has moved 24 px along 30 degrees, and its heading is 34.
  EXPECT_EQ(s->work[1], ax + static_cast<int>(24 * std::cos(30 * kDeg)));
  // The heading has turned by 4 degrees, from 30 to 34, after the step was taken, so the first
  // move still runs along the old 30 degrees.
  EXPECT_EQ(s->work[3], 34);
  // The ring follows the caster when it moves.
  battle.enemyPos[1] = {300, 200};
  s->Play(31);
  // The ring's records lie behind two pools of six-word records, 500 and 400 of them, so they
  // start at word 5400. With the caster moved to x 300 the first one stands at 398; had the play
  // kept the old centre of 260, it would read 358.
  const int ringBase = 6 * 500 + 6 * 400;
  EXPECT_EQ(s->work[ringBase + 1], static_cast<int>(300 + 100 * std::cos(9 * kDeg)));
}

// ---- Spell 418: every enemy standing heals on the last frame ------------------------------

TEST_F(BossSpells400Test, TheFlowerCircleHealsEveryEnemyUpToItsMaximumOnItsLastFrame) {
  struct Case {
    int hp, maxHp, after;  // maxHp 0: the slot stands empty
  };
  // The healing is a flat 1,500,000 held at the maximum: 999 stops at 1000, while 1 of 2,000,000
  // becomes 1,500,001. Slots 1 and 3 have different maxima and gain the same amount, which rules
  // out a share of the maximum. Slot 2 is empty and has to be passed over.
  const Case cases[kEnemySlots] = {{999, 1000, 1000}, {1, 2000000, 1500001}, {0, 0, 0}, {10, 3000000, 1500010}};
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unseen");
    Field({});
    for (int slot = 0; slot < kEnemySlots; ++slot) {
      if (cases[slot].maxHp == 0) continue;
      if (battle.enemy[slot] == nullptr) PutEnemy(slot);
      battle.enemy[slot]->hp = cases[slot].hp;
      battle.enemy[slot]->maxHp = cases[slot].maxHp;
    }
    // One slot is named as the target although all those standing must heal, so a play that healed
    // its target alone would fail.
    battle.targetSlot = 1;
    if (shown) {
      auto sp = Cast(418);
      PlayUpTo(*sp, 150);
      EXPECT_EQ(battle.enemy[1]->hp, 1);
      EXPECT_EQ(sp->Play(150), 1);
    } else {
      EXPECT_EQ(AnimateUnseen(418), 31);
    }
    for (int slot = 0; slot < kEnemySlots; ++slot) {
      if (cases[slot].maxHp == 0) {
        EXPECT_EQ(battle.enemy[slot], nullptr);
        continue;
      }
      EXPECT_EQ(battle.enemy[slot]->hp, cases[slot].after) << slot;
    }
  }
}

// ---- Spell 425: the caster trades guard for magic on the last frame -----------------------

TEST_F(BossSpells400Test, TheExplosionRaisesTheCastersMagicAndLowersItsGuardWithinBounds) {
  struct Case {
    int magic, defense, spirit;
    int magicAfter, defenseAfter, spiritAfter;
  };
  // Magic gains 35 up to a cap of 100; defense and spirit lose 20 down to a floor of -50. So 80 +
  // 35 = 115 becomes 100, and -40 - 20 = -60 becomes -50. The last row starts outside the bounds
  // and is brought back to them: 120 drops to 100 and -60 rises to -50.
  const Case cases[] = {
      {80, -40, 0, 100, -50, -20},
      {0, 0, 0, 35, -20, -20},
      {120, -60, -45, 100, -50, -50},
  };
  for (bool shown : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.magic) + (shown ? " shown" : " unseen"));
      Field({1});
      // Set after Field, which has just made slot 0 the actor. With the caster in slot 1, a play
      // that always wrote to slot 0 would be noticed.
      battle.actorSlot = 1;
      // The filler 3 is neither zero nor a bound, so an unwanted write to another stat or another
      // enemy shows up in the last two checks.
      for (int slot = 0; slot < kEnemySlots; ++slot)
        for (int& b : battle.enemyBuff[slot]) b = 3;
      battle.enemyBuff[1][BuffMagic] = c.magic;
      battle.enemyBuff[1][BuffDefense] = c.defense;
      battle.enemyBuff[1][BuffSpirit] = c.spirit;
      if (shown) {
        auto sp = Cast(425);
        PlayUpTo(*sp, 140);
        EXPECT_EQ(battle.enemyBuff[1][BuffMagic], c.magic);
        EXPECT_EQ(sp->Play(140), 1);
      } else {
        EXPECT_EQ(AnimateUnseen(425), 31);
      }
      EXPECT_EQ(battle.enemyBuff[1][BuffMagic], c.magicAfter);
      EXPECT_EQ(battle.enemyBuff[1][BuffDefense], c.defenseAfter);
      EXPECT_EQ(battle.enemyBuff[1][BuffSpirit], c.spiritAfter);
      EXPECT_EQ(battle.enemyBuff[1][BuffAttack], 3);
      EXPECT_EQ(battle.enemyBuff[0][BuffMagic], 3);
    }
  }
}

// ---- Spell 422: the poison is the caster's level times 25, read once ----------------------

TEST_F(BossSpells400Test, TheCometsPoisonByTheCastersLevelWhenMade) {
  Field({1});
  battle.actorSlot = 1;
  battle.enemy[1]->level = 40;
  auto sp = Cast(422);
  EXPECT_EQ(sp->poison, 1000);
  // The level changes between cast and play: 40 x 25 = 1000 must stand, where a second reading
  // would give 99 x 25 = 2475.
  battle.enemy[1]->level = 99;
  PlayUpTo(*sp, 141);
  EXPECT_EQ(sp->poison, 1000);
}

// ---- Where the plays stand ----------------------------------------------------------------

TEST_F(BossSpells400Test, ThePillarsCloseInPairsOnTheTarget) {
  battle.targetSlot = 0;
  auto sp = Cast(421);
  PlayUpTo(*sp, 31);
  // Pillars {age, x, y, vy, size} from work[0].
  EXPECT_EQ(sp->work[1], 398);
  EXPECT_EQ(sp->work[5 + 1], 86);
  EXPECT_EQ(sp->work[4], 100);
  EXPECT_EQ(sp->work[2], 48);  // from the top, one step down
  for (int f = 31; f <= 60; ++f) sp->Play(f);
  // The pairs close in around x 242: 398 and 86 at first, 278 and 206 for the seventh, while the
  // size grows from 100 to 400. Record 14 stays empty, so fourteen pillars are the whole set.
  EXPECT_EQ(sp->work[5 * 12 + 1], 278);
  EXPECT_EQ(sp->work[5 * 13 + 1], 206);
  EXPECT_EQ(sp->work[5 * 12 + 4], 400);
  EXPECT_EQ(sp->work[5 * 14], 0);
}

TEST_F(BossSpells400Test, TheSlashFollowsTheFormationAndSoundsWhateverStands) {
  party.formation[0] = kEmptySlot;
  party.formation[1] = kEmptySlot;
  party.formation[3] = kEmptySlot;
  auto sp = Cast(427);
  PlayUpTo(*sp, 32);
  // The script is empty, so the rolls come out as 0 while their maxima are still recorded.
  // Recording starts before frame 32, to show that an empty formation slot costs no rolls though
  // its sounds are played.
  ScriptRandom({});
  auto calls = Frame(*sp, 32);
  EXPECT_TRUE(RandomMaxima().empty());
  EXPECT_EQ(spelltest::DrawsOf(calls, sp->image[1]).size(), 0u);
  EXPECT_EQ(spelltest::SoundSlots(*sp, calls), (std::vector<int>{1, 2}));
  for (int f = 33; f < 40; ++f) sp->Play(f);
  calls = Frame(*sp, 40);
  // The count runs from frame 32 through 40, so it also proves that the frames between rolled
  // nothing: 60 sparks at four rolls each, all for the one member standing among the first four
  // slots.
  EXPECT_EQ(RandomMaxima().size(), 60u * 4);
  const auto slash = spelltest::DrawsOf(calls, sp->image[1]);
  ASSERT_EQ(slash.size(), 1u);
  ExpectRotated(slash[0], 42 + 228, 206, 5.0, 0.785, sp->image[1]);
  EXPECT_EQ(spelltest::Taken(*sp, 0, 7, 300), 60);
  // The sparks of formation slot 2 begin at record 120, that is 60 x 2, and not at the first free
  // record, even though the earlier slots made none.
  EXPECT_NE(sp->work[7 * 120], 0);
  // Drawn once and moved by its step: R(24) - 12 with every roll 0.
  EXPECT_EQ(sp->work[1 + 7 * 120], 470 - 12);
}

TEST_F(BossSpells400Test, TheArrowsStrikeThreeSidesOfTheTarget) {
  battle.targetSlot = 3;
  auto sp = Cast(428);
  PlayUpTo(*sp, 80);
  const auto calls = Frame(*sp, 80);
  EXPECT_TRUE(spelltest::DrawsOf(calls, sp->image[0]).empty());
  const auto rings = spelltest::DrawsOf(calls, sp->image[2]);
  ASSERT_EQ(rings.size(), 6u);
  // Each impact draws its ring twice, hence the even indices. Scale grows by 0.04 and the angle by
  // 0.1 radian a frame, so ages 30, 15 and 0 give scales 1.8, 1.2 and 0.6 and place the impacts on
  // frames 50, 65 and 80.
  ExpectRotated(rings[0], 564, 376, 0.6 + 0.04 * 30, 3.0, sp->image[2]);
  ExpectRotated(rings[2], 604, 406, 0.6 + 0.04 * 15, 1.5, sp->image[2]);
  ExpectRotated(rings[4], 574, 436, 0.6, 0.0, sp->image[2]);
  // Burst 3's sparks are set at its impact point and first drawn on frame 81.
  EXPECT_EQ(sp->work[8 * 60], 5740);
  // Spark positions are stored in tenths of a pixel: 5740 and 4360 stand for the third ring's
  // centre, (574, 436).
  EXPECT_EQ(sp->work[8 * 60 + 2], 4360);
  const int white = fx::ScreenImage(*sp, fx::Screen::White);
  int flash = -1, blend = -1;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(1);
    if (c.op == "DrawImage" && c.args.at(2) == spelltest::H(white)) {
      flash = blend;
      EXPECT_EQ(c.Int(3), 0);
    }
  }
  EXPECT_EQ(flash, 200);
  EXPECT_EQ(spelltest::SoundSlots(*sp, calls), (std::vector<int>{2}));
}

TEST_F(BossSpells400Test, PoolsOfTheLatePlaysHoldEveryRecordTheyMake) {
  struct Case {
    int spell, base, words, count, made;
  };
  // Each expected count lies below its pool's size, 510 of 600 for instance, so a few extra spawns
  // would change the number instead of being swallowed by a full pool.
  const Case cases[] = {
      {417, 100, 6, 300, 120}, {418, 0, 7, 500, 250}, {418, 3500, 7, 500, 250}, {419, 0, 3, 20, 17},
      {419, 100, 6, 600, 510}, {423, 0, 6, 500, 372}, {423, 3000, 5, 500, 196}, {425, 0, 7, 30, 25},
      {425, 300, 7, 250, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    auto sp = Cast(c.spell);
    // The run goes on past the plays' own last frames, 150 for spell 418 and 140 for 425, so late
    // spawns are counted too.
    PlayUpTo(*sp, 200);
    EXPECT_EQ(spelltest::Taken(*sp, c.base, c.words, c.count), c.made);
  }
}

TEST_F(BossSpells400Test, TheBeamHoldsItsBackdropAndRepeatsItsSound) {
  auto sp = Cast(420);
  int repeats = 0;
  for (int f = 0; f < 160; ++f) {
    const auto calls = Frame(*sp, f);
    const auto slots = spelltest::SoundSlots(*sp, calls);
    // Sound slot 3 is counted over frames 0-159. The exact lists for frames 40 and 70 also show
    // that none of its six repeats falls on those two.
    repeats += static_cast<int>(std::count(slots.begin(), slots.end(), 3));
    if (f == 70) {
      EXPECT_EQ(slots, (std::vector<int>{4, 5}));
    }
    if (f == 40) {
      EXPECT_EQ(slots, (std::vector<int>{2}));
    }
  }
  EXPECT_EQ(repeats, 6);
  int result = 0;
  // The last frame is played outside the loop to catch its return value. The backdrop must still
  // be drawn at 170 on the very frame that ends the play.
  const auto last = Frame(*sp, 160, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(spelltest::DimAlpha(last, fx::ScreenImage(*sp, fx::Screen::Black)), 170);
}

}  // namespace boss_spells400_test
