// Boss spells 376-399: the changes their plays make to the battle on fixed
// frames (shown and unseen), the form changes of the six-form boss, and the
// pools whose bounds the plays rely on.
#include <functional>
#include <memory>
#include <string>

#include "battle/enemy.h"
#include "enemy_spell_fixture.h"

namespace boss_spells376_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::DrawsOf;
using spelltest::ExpectRotated;
using spelltest::Only;
using spelltest::Plays;
using spelltest::PlayUpTo;

constexpr double kDeg = 0.017444444444444446;

// A path as the trace writes it.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

class BossSpellTest : public EnemySpellTest {
 protected:
  BossSpellTest() {
    for (int slot = 0; slot < kEnemySlots; ++slot) PutEnemy(slot);
  }

  // Plays `no` to its last frame, shown or unseen as the battle would, and
  // checks `unchanged` one frame before the last (shown runs only).
  void PlayThrough(int no, int last, bool shown, const std::function<void()>& unchanged) {
    if (!shown) {
      EXPECT_EQ(AnimateUnseen(no), 31);
      return;
    }
    auto s = Cast(no);
    PlayUpTo(*s, last);
    unchanged();
    EXPECT_EQ(s->Play(last), 1);
  }
};

// ---- The timed changes, shown and unseen ---------------------------------------------------

TEST_F(BossSpellTest, GaugeSpTpAndModifierWritesHappenOnTheLastFrameOnly) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "unseen");
    battle.targetSlot = 2;
    for (int s = 0; s < 12; ++s) battle.partyGauge[s] = 9999;
    PlayThrough(376, 90, shown, [&] { EXPECT_EQ(battle.partyGauge[2], 9999); });
    EXPECT_EQ(battle.partyGauge[2], 0);
    EXPECT_EQ(battle.partyGauge[1], 9999);
    battle.partyGauge[2] = 7777;
    PlayThrough(329, 90, shown, [&] { EXPECT_EQ(battle.partyGauge[2], 7777); });
    EXPECT_EQ(battle.partyGauge[2], 0);

    // Every occupied front slot keeps half its gauge; odd gauges lose the half unit.
    const int gauges[12] = {7501, 9999, 10000, 1, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000};
    for (int s = 0; s < 12; ++s) battle.partyGauge[s] = gauges[s];
    party.formation[1] = kEmptySlot;
    PlayThrough(331, 130, shown, [&] { EXPECT_EQ(battle.partyGauge[0], 7501); });
    const int halved[12] = {3750, 9999, 5000, 0, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000};
    for (int s = 0; s < 12; ++s) EXPECT_EQ(battle.partyGauge[s], halved[s]) << s;
    party.formation[1] = 1;

    // The SP drain reaches the reserve and skips empty slots.
    Put(5, 5).sp = 30;
    party.formation[1] = kEmptySlot;
    party.chara[1]->sp = 44;
    for (int k : {0, 2, 3}) party.chara[k]->sp = 50 + k;
    PlayThrough(383, 140, shown, [&] { EXPECT_EQ(party.chara[0]->sp, 50); });
    for (int k : {0, 2, 3, 5}) EXPECT_EQ(party.chara[k]->sp, 0) << k;
    EXPECT_EQ(party.chara[1]->sp, 44);
    party.formation[1] = 1;

    // The blades quicken the caster: +30 held at 100, or 200 outright.
    struct Quicken {
      int spell, before, after;
    };
    const Quicken quickens[] = {{360, 85, 100}, {360, 20, 50}, {361, 120, 100}, {362, -40, 200}, {362, 300, 200}};
    for (const Quicken& q : quickens) {
      SCOPED_TRACE(q.spell);
      battle.enemyBuff[0][BuffAgility] = q.before;
      PlayThrough(q.spell, 90, shown, [&] { EXPECT_EQ(battle.enemyBuff[0][BuffAgility], q.before); });
      EXPECT_EQ(battle.enemyBuff[0][BuffAgility], q.after);
      EXPECT_EQ(battle.enemyBuff[1][BuffAgility], 0);
    }

    // The rally fills its fellows' gauges, not its own nor an empty slot's.
    battle.actorSlot = 1;
    std::unique_ptr<CEnemy> gone = std::move(battle.enemy[3]);
    for (int& g : battle.enemyGauge) g = 1200;
    PlayThrough(352, 100, shown, [&] { EXPECT_EQ(battle.enemyGauge[0], 1200); });
    const int filled[4] = {10000, 1200, 10000, 1200};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(battle.enemyGauge[k], filled[k]) << k;
    battle.enemy[3] = std::move(gone);
    battle.actorSlot = 0;

    // The cleansing lifts the lowered stats of the target enemy only.
    battle.targetSlot = 1;
    const int row[kBuffCount] = {-30, 20, 0, -1, 0, -7, -10, 0, 0, 0, 0, 0};
    for (int i = 0; i < kBuffCount; ++i) battle.enemyBuff[1][i] = battle.enemyBuff[2][i] = row[i];
    PlayThrough(384, 140, shown, [&] { EXPECT_EQ(battle.enemyBuff[1][0], -30); });
    const int lifted[kBuffCount] = {0, 20, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0};
    for (int i = 0; i < kBuffCount; ++i) {
      EXPECT_EQ(battle.enemyBuff[1][i], lifted[i]) << i;
      EXPECT_EQ(battle.enemyBuff[2][i], row[i]) << i;
    }

    // One point of TP from the struck member, never below 0; then one from
    // each member standing in front.
    battle.targetSlot = 2;
    party.chara[2]->tp = 1;
    PlayThrough(392, 76, shown, [&] { EXPECT_EQ(party.chara[2]->tp, 1); });
    EXPECT_EQ(party.chara[2]->tp, 0);
    PlayThrough(392, 76, shown, [] {});
    EXPECT_EQ(party.chara[2]->tp, 0);
    party.formation[1] = kEmptySlot;
    const int tpBefore[6] = {3, 9, 0, 5, 0, 4};
    for (int k = 0; k < 6; ++k) party.chara[k]->tp = tpBefore[k];
    PlayThrough(393, 150, shown, [&] { EXPECT_EQ(party.chara[3]->tp, 5); });
    const int tpAfter[6] = {2, 9, 0, 4, 0, 4};  // slot 1 empty, member 5 in reserve
    for (int k = 0; k < 6; ++k) EXPECT_EQ(party.chara[k]->tp, tpAfter[k]) << k;
    party.formation[1] = 1;
    party.formation[5] = kEmptySlot;
  }
}

// The pictures a form change loads, and on which frame.
struct Swap {
  int spell, frame;
  const char* path;
};

TEST_F(BossSpellTest, TheFormChangesSwapTheCastersPictureOnTheirFrame) {
  const Swap swaps[] = {{385, 60, "img/Enemy_BOSS_dummy2.png"}, {386, 30, "img/Enemy_BOSS_dummy3.png"}};
  battle.actorSlot = 1;
  battle.targetSlot = 1;
  for (const Swap& w : swaps) {
    SCOPED_TRACE(w.spell);
    CEnemy& caster = *battle.enemy[1];
    caster.image = 4242;  // not a live handle: its release does nothing
    caster.width = 300;
    auto s = Cast(w.spell);
    for (int f = 0; f < w.frame; ++f) {
      const auto calls = Frame(*s, f);
      EXPECT_TRUE(Only(calls, "ReleaseImage").empty()) << f;
    }
    const auto calls = Frame(*s, w.frame);
    const auto release = Only(calls, "ReleaseImage");
    const auto load = Only(calls, "LoadImageFile");
    ASSERT_EQ(release.size(), 1u);
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(release[0].Int(0), 4242);
    EXPECT_EQ(load[0].args.at(0), Quoted(w.path));
    EXPECT_EQ(caster.width, 300);
    // The swap comes before the flash of its frame: 0 on 30, 255 on 60.
    const auto flash = BlendParams(calls, 2);
    ASSERT_FALSE(flash.empty());
    EXPECT_EQ(flash.back(), w.frame == 30 ? 0 : 255);
  }
  // The other slots' enemies are left alone.
  EXPECT_EQ(battle.enemy[0]->image, -1);
}

// ---- The summons of kind 162 -----------------------------------------------------------------

TEST_F(BossSpellTest, TheSummonTakesSlot1ThenSlot2AndNeverSlots0Or3) {
  struct Case {
    bool slot1Taken, slot2Taken;
    int placedIn;  // -1: nothing
  };
  const Case cases[] = {{false, false, 1}, {true, false, 2}, {true, true, -1}};
  for (bool shown : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.placedIn);
      for (int slot = 0; slot < kEnemySlots; ++slot) {
        battle.enemy[slot].reset();
        battle.enemyPos[slot] = {7, 7};
      }
      PutEnemy(0);  // the caster
      if (c.slot1Taken) PutEnemy(1);
      if (c.slot2Taken) PutEnemy(2);
      battle.actorSlot = 0;
      battle.targetSlot = 0;
      if (shown) {
        auto s = Cast(373);
        PlayUpTo(*s, 60);
        for (int slot = 1; slot < kEnemySlots; ++slot) EXPECT_EQ(battle.enemyPos[slot].x, 7);
        for (int f = 60; f <= 90; ++f) s->Play(f);
      } else {
        EXPECT_EQ(AnimateUnseen(373), 31);
      }
      const ScreenPos want[kEnemySlots] = {{7, 7}, {150, 200}, {490, 200}, {7, 7}};
      for (int slot = 1; slot < kEnemySlots; ++slot) {
        const bool placed = slot == c.placedIn;
        EXPECT_EQ(battle.enemyPos[slot].x, placed ? want[slot].x : 7) << slot;
        EXPECT_EQ(battle.enemyPos[slot].y, placed ? want[slot].y : 7) << slot;
        // Kind 162 stands there once it has a class; until then the slot stays empty.
        if (placed && battle.enemy[slot] != nullptr) {
          EXPECT_EQ(battle.enemy[slot]->kind, 162);
        }
      }
      EXPECT_EQ(battle.enemy[3], nullptr);
    }
  }
}

// ---- The six-form boss -----------------------------------------------------------------------

struct FormCase {
  const char* what;
  int spell;
  int form;         // the caster's form when it casts
  int active[7];    // flags of forms 1-6 (index 0 unused)
  std::vector<int> rolls;
  int formAfter, hpAfter;
  int resist[6];
  const char* word;
  int storedWord, storedHp;  // a stored hit-point word and its value after, or -1
  int turnsAfter;
};

TEST_F(BossSpellTest, TheSixFormBossTakesTheFormItsRollsName) {
  // Stored hit points 1000 f; the boss stands at 777 when it casts, with 5 turns counted.
  const FormCase cases[] = {
      {"from the first form, stored nothing", 390, 0, {0, 1, 1, 1, 1, 1, 1}, {2}, 3, 3000,
       {100, 100, 500, 50, 100, 100}, "風", -1, 0, 5},
      {"two re-rolls off its own form", 390, 3, {0, 1, 1, 1, 1, 1, 1}, {2, 2, 4}, 5, 5000,
       {100, 100, 100, 100, 500, 50}, "魔", 10, 777, 0},
      {"three re-rolls all name it: it stays", 390, 3, {0, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2}, 3, 777,
       {100, 100, 500, 50, 100, 100}, "風", 10, 777, 0},
      {"a destroyed form is rolled again", 390, 1, {0, 1, 0, 1, 1, 1, 1}, {1, 5}, 6, 6000,
       {100, 100, 100, 100, 50, 500}, "霊", 6, 777, 0},
      {"broken: never taken again", 391, 2, {0, 1, 1, 1, 1, 1, 1}, {1, 3}, 4, 4000,
       {100, 100, 50, 500, 100, 100}, "自然", 7, 0, 0},
      {"broken, then a pass on a destroyed form", 391, 2, {0, 1, 1, 0, 0, 0, 0}, {4, 0}, 1, 1000,
       {500, 50, 100, 100, 100, 100}, "熱", 7, 0, 0},
      {"the last form broken: the final form", 391, 4, {0, 0, 0, 0, 1, 0, 0}, {}, 7, 200000,
       {150, 150, 150, 150, 150, 150}, "最終", 11, 0, 0},
  };
  battle.actorSlot = 0;
  battle.targetSlot = 0;
  for (bool shown : {true, false}) {
    for (const FormCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (shown ? " shown" : " unseen"));
      CEnemy& boss = *battle.enemy[0];
      for (int& w : boss.work) w = 0;
      boss.work[3] = c.form;
      boss.work[4] = 5;
      for (int f = 1; f <= 6; ++f) {
        boss.work[3 + 2 * f] = c.active[f];
        boss.work[4 + 2 * f] = 1000 * f;
      }
      boss.hp = 777;
      boss.maxHp = 123456;
      ScriptRandom(c.rolls);
      std::vector<Call> loads;
      if (shown) {
        auto s = Cast(c.spell);
        PlayUpTo(*s, 60);
        EXPECT_EQ(boss.work[3], c.form);
        loads = Only(Frame(*s, 60), "LoadImageFile");
        for (int f = 61; f <= 90; ++f) EXPECT_EQ(s->Play(f), f == 90 ? 1 : 0);
      } else {
        kit::test::StartRecording();
        EXPECT_EQ(AnimateUnseen(c.spell), 31);
        for (const Call& l : Only(spelltest::Parse(kit::test::StopRecording()), "LoadImageFile"))
          if (l.args.at(0).rfind("\"img/Enemy_", 0) == 0) loads.push_back(l);
      }
      EXPECT_TRUE(kit::test::RandomScriptExhausted());
      EXPECT_EQ(RandomMaxima().size(), c.rolls.size());
      EXPECT_EQ(boss.work[3], c.formAfter);
      EXPECT_EQ(boss.hp, c.hpAfter);
      EXPECT_EQ(boss.maxHp, 123456);
      EXPECT_EQ(boss.work[4], c.turnsAfter);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(boss.resist[i], c.resist[i]) << i;
      EXPECT_EQ(boss.width, 440);
      EXPECT_EQ(boss.height, 362);
      if (c.storedWord >= 0) {
        EXPECT_EQ(boss.work[c.storedWord], c.storedHp);
      }
      ASSERT_EQ(loads.size(), 1u);
      EXPECT_EQ(loads[0].args.at(0), Quoted(std::string("img/Enemy_BOSS_dummy_") + c.word + ".png"));
      kit::test::StopScriptingRandom();
    }
  }
}

// ---- Pools and their bounds -----------------------------------------------------------------

int Live(const CSpell& s, int base, int words, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += s.work[base + words * i] >= 1;
  return n;
}

TEST_F(BossSpellTest, PoolsFillToTheirStatedBounds) {
  struct Bound {
    int spell, last, base, words, count, live;
  };
  // With every roll at its maximum no spawn is skipped for want of a life.
  const Bound bounds[] = {
      {329, 90, 0, 6, 30, 28},     // butterflies 0-27; 28 and 29 stay empty
      {329, 90, 420, 7, 60, 60},   // sparks in records 60-119 of the burst pool
      {330, 120, 0, 3, 10, 10},    // one spear a spear frame
      {330, 120, 100, 7, 250, 60},    // six embers a spear
      {330, 120, 2000, 7, 500, 180},  // eighteen motes a spear
      {331, 130, 0, 8, 300, 120},  // six orbit groups
      {331, 130, 3000, 6, 60, 56}, // two bursts of 28
      {332, 140, 0, 5, 32, 32},    // rays
      {332, 140, 300, 6, 160, 160},   // four spirals of forty
      {332, 140, 3000, 6, 100, 100},  // petals
      {333, 100, 0, 7, 480, 240},  // a burst at each of the four members
      {336, 100, 0, 4, 20, 6},     // three pairs of prints
      {337, 130, 300, 3, 400, 232},   // trails: 29 an orb, at its odd ages 3-59
      {338, 120, 600, 3, 800, 800},   // trails: all taken by frame 88
      {338, 120, 3000, 6, 1000, 360}, // eighteen bursts of twenty
      {339, 140, 0, 5, 300, 222},     // two flames a frame
      {340, 90, 1000, 4, 200, 53},    // sparks numbered by the head's age 10-62
      {342, 110, 100, 6, 1000, 120},  // five shots, eight frames, three each
      {343, 150, 70, 7, 250, 250},    // the five bursts' debris fill the pool
      {343, 150, 5000, 2, 50, 21},    // shock waves on the even frames 70-110
      {346, 140, 0, 6, 100, 31},      // pieces on the even frames 30-90
      {348, 120, 100, 7, 300, 122},   // two particles a frame over 30-90
      {349, 130, 0, 6, 100, 36},      // strikes on the even frames 30-100
      {350, 90, 0, 4, 20, 9},         // nine ripples
      {351, 60, 0, 7, 300, 60},       // debris in records 60-119
      {353, 105, 0, 3, 20, 15},       // fifteen stars
      {353, 105, 100, 7, 250, 90},    // six sparks a star
      {353, 105, 2000, 7, 500, 270},  // eighteen embers a star
      {354, 150, 0, 5, 10, 10},       // the pieces fill the pool on frame 84
      {355, 100, 0, 3, 200, 15},      // fifteen arrows
      {356, 80, 0, 5, 40, 40},        // one column a frame over 30-69
      {359, 100, 0, 2, 50, 26},       // rings
      {359, 100, 100, 5, 10, 10},     // fireballs
      {359, 100, 200, 7, 250, 250},   // the first five bursts fill the sparks
      {360, 90, 0, 4, 20, 12},        // twelve blades
      {361, 90, 0, 4, 20, 11},        // eleven
      {363, 110, 0, 2, 50, 31},       // rings on the even frames 30-90
      {364, 110, 0, 3, 4, 4},         // four bursts
      {365, 80, 0, 2, 50, 11},        // rings on every third frame 30-60
      {368, 100, 0, 7, 480, 240},     // a burst at each of the four members
      {371, 110, 0, 3, 10, 10},       // ten bursts on 30, 36, ..., 84
      {374, 110, 0, 5, 20, 20},       // strikes; the fill of frame 90 finds none free
      {374, 110, 100, 7, 300, 300},   // fifteen sparks a strike fill the pool
      {376, 90, 0, 6, 10, 6},      // sparks on 39, 48, ..., 84
      {379, 90, 0, 3, 10, 8},      // fliers on 32, 36, ..., 60
      {380, 160, 0, 4, 3, 3},      // the spawn of frame 48 finds the pool full
      {381, 100, 0, 5, 4, 4},      // four launchers
      {387, 130, 0, 5, 14, 14},    // the ring of lights
      {387, 130, 120, 6, 7, 7},    // seven arrows; 65 and 70 find no record
      {388, 120, 0, 7, 28, 28},    // the two rings
      {388, 120, 200, 6, 400, 250},   // rising sparks, five a frame over 30-79
      {388, 120, 3000, 6, 500, 250},  // falling sparks
      {388, 120, 7000, 8, 10, 7},     // squashed discs
      {389, 120, 100, 4, 500, 246},   // embers: three blasts, two a frame, 80-120
      {394, 110, 0, 2, 31, 31},       // shards on the even frames 30-90
      {395, 120, 0, 6, 100, 100},     // the leaves
      {396, 150, 100, 3, 20, 8},      // stars
      {396, 150, 200, 7, 250, 48},    // their sparks
      {396, 150, 2000, 7, 500, 144},  // and motes
      {397, 120, 0, 6, 100, 67},      // rays, one a frame over 30-96
      {397, 120, 1000, 6, 100, 71},   // sparks, one a frame over 30-100
      {377, 120, 0, 6, 30, 18},    // every fifth frame from 35
      {378, 100, 0, 7, 20, 12},    // twelve plates; 12-19 never start
      {384, 140, 0, 3, 100, 24},   // rays 0-23
      {392, 76, 0, 7, 60, 60},     // one burst of sixty sparks
      {393, 150, 100, 7, 486, 486},  // 546 streak spawns, the last sixty dropped
      {393, 150, 4000, 6, 100, 31},  // glyphs on the even frames 30-90
      {393, 150, 0, 6, 14, 14},      // the ring
      {398, 100, 0, 6, 50, 50},      // one streak a frame, 30-79
      {399, 120, 0, 6, 30, 14},      // fourteen bursts
  };
  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.spell);
    ScriptRandom(std::vector<int>(20000, 1 << 20));
    auto s = Cast(b.spell);
    PlayUpTo(*s, b.last + 1);
    EXPECT_EQ(Live(*s, b.base, b.words, b.count), b.live);
    kit::test::StopScriptingRandom();
  }
}

TEST_F(BossSpellTest, TheOrbsPoisonIsTwentyTimesTheCastersLevel) {
  for (int level : {1, 30, 50}) {
    battle.enemy[0]->level = level;
    EXPECT_EQ(Cast(337)->poison, 20 * level);
  }
}

TEST_F(BossSpellTest, ThePoisonSigilsScaleWithTheCastersLevel) {
  battle.enemy[0]->level = 50;
  EXPECT_EQ(Cast(363)->poison, 6000);
}

TEST_F(BossSpellTest, TheSpDrainsInflowIsClearedOnFrame70ForTheOutflow) {
  ScriptRandom(std::vector<int>(20000, 1 << 20));
  auto s = Cast(383);
  PlayUpTo(*s, 70);
  EXPECT_EQ(Live(*s, 0, 6, 300), 210);
  s->Play(70);
  EXPECT_EQ(Live(*s, 200, 6, 500), 8);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(s->work[i], 0) << i;
  for (int f = 71; f <= 99; ++f) s->Play(f);
  EXPECT_EQ(Live(*s, 200, 6, 500), 240);
}

TEST_F(BossSpellTest, WallsRunInFromTheFourEdgesAtTheirRolledSpeeds) {
  ScriptRandom(std::vector<int>(24, 1 << 20));
  auto s = Cast(378);
  PlayUpTo(*s, 30);
  s->Play(30);
  struct Plate {
    int r, x, y, dx, dy, angle, size;
  };
  const Plate plates[] = {
      {0, -200, 480, 35, 0, 0, 9},   {2, -200, 480, 55, 0, 0, 19},  {3, 640, 680, 0, -45, 270, 19},
      {5, 640, 680, 0, -65, 270, 29}, {6, 840, 0, -35, 0, 180, 19}, {11, 0, -200, 0, 55, 90, 29},
  };
  for (const Plate& p : plates) {
    SCOPED_TRACE(p.r);
    const int* w = s->work + 7 * p.r;
    // Each plate has moved once by the end of frame 30.
    EXPECT_EQ(w[0], 2);
    EXPECT_EQ(w[1], p.x + p.dx);
    EXPECT_EQ(w[2], p.y + p.dy);
    EXPECT_EQ(w[3], p.dx);
    EXPECT_EQ(w[4], p.dy);
    EXPECT_EQ(w[5], p.angle);
    EXPECT_EQ(w[6], p.size);
  }
  EXPECT_EQ(s->work[7 * 12], 0);
}

// ---- Frames ------------------------------------------------------------------------------------

TEST_F(BossSpellTest, TheTargetRingsTurnApartAndTheFirstSparksComeOnFrame39) {
  battle.targetSlot = 2;  // anchor (470, 406)
  auto s = Cast(376);
  ScriptRandom({90});
  PlayUpTo(*s, 39);
  EXPECT_TRUE(RandomMaxima().empty());
  const auto calls = Frame(*s, 39);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{359}));
  const auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 470, 406, 1.0, 45 * kDeg, s->image[0]);
  ExpectRotated(draws[1], 470, 406, 1.0, -45 * kDeg, s->image[0]);
  ExpectRotated(draws[2], 470, 405, 1.0, 0.0, s->image[1]);
  ExpectRotated(draws[3], 470, 405, 1.0, 90 * kDeg, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{135, 270, 360}));
  EXPECT_EQ(Plays(calls), 2);
  // Frame 30 sounds only its first sound.
  auto again = Cast(376);
  PlayUpTo(*again, 30);
  EXPECT_EQ(Plays(Frame(*again, 30)), 1);
}

TEST_F(BossSpellTest, TheMagicSurgeRingsStartAtFullStrengthAroundTheCaster) {
  battle.targetSlot = 2;  // enemyPos (400, 190)
  auto s = Cast(398);
  ScriptRandom(std::vector<int>(400, 0));
  PlayUpTo(*s, 34);
  const auto calls = Frame(*s, 34);
  const auto draws = DrawsOf(calls, s->image[0]);
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 400, 190, 0.5 + 0.1 * 4, 0.0, s->image[0]);
  ExpectRotated(draws[1], 400, 190, 0.5, 0.0, s->image[0]);
  const auto adds = BlendParams(calls, 2);
  ASSERT_GE(adds.size(), 2u);
  EXPECT_EQ(adds[0], 215);
  EXPECT_EQ(adds[1], 255);
}

}  // namespace boss_spells376_test
