// Spells of characters 20-27 frame by frame: every change a play makes to
// the battle on its last frame (shown and unseen), the poison that grows
// with the caster, the dims of their own, the star pool that runs full, and
// the shared pieces (rings and streaks, spirals, sparks on a circle, the fan,
// the turned flares, embers) with their figures and rolls in order.
#include <array>
#include <cmath>

#include "enemy_spell_fixture.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"

namespace party_spells20_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::DrawsOf;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::PlayUpTo;
using spelltest::Repeat;

// Party slot 0 casts; the target is slot 1 of the spell's side.
class PartySpell20Test : public EnemySpellTest {
 protected:
  PartySpell20Test() {
    battle.actorSide = 0;
    battle.actorSlot = 0;
    battle.targetSlot = 1;
  }
  // Plays a whole cast, shown or unseen.
  void CastThrough(int no, bool shown) {
    if (!shown) {
      AnimateUnseen(no);
      return;
    }
    auto s = Cast(no);
    for (int f = 0;; ++f)
      if (s->Play(f) == 1) break;
  }
  // The alpha of the backdrop (black or gray) a frame draws first, or -1.
  static int DimAlpha(const std::vector<Call>& calls, int screen) {
    for (size_t i = 1; i < calls.size(); ++i)
      if (calls[i].op == "DrawImage" && calls[i].Int(2) == screen && calls[i - 1].op == "SetBlend" &&
          calls[i - 1].Int(0) == 1)
        return calls[i - 1].Int(1);
    return -1;
  }
};

// ---- Timed changes to the battle ------------------------------------------------------------

TEST_F(PartySpell20Test, CirclesLiftTheStandingReserveByFifteenUpTo100) {
  struct Case {
    int no, first, second;
  };
  const Case cases[] = {{204, BuffDefense, BuffSpirit}, {205, BuffAttack, BuffMagic}};
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(c.no * 10 + shown);
      Put(4, 4);
      Put(6, 6);
      party.formation[5] = kEmptySlot;
      for (auto& row : battle.partyBuff)
        for (int& m : row) m = 0;
      battle.partyBuff[4][c.first] = 90;
      battle.partyBuff[6][c.second] = -20;
      battle.partyBuff[5][c.first] = 7;
      CastThrough(c.no, shown);
      EXPECT_EQ(battle.partyBuff[4][c.first], 100);
      EXPECT_EQ(battle.partyBuff[4][c.second], 15);
      EXPECT_EQ(battle.partyBuff[6][c.first], 15);
      EXPECT_EQ(battle.partyBuff[6][c.second], -5);
      EXPECT_EQ(battle.partyBuff[5][c.first], 7);  // an empty reserve slot is passed over
      EXPECT_EQ(battle.partyBuff[0][c.first], 0);  // the front row gets the status stage's raise
      int others = 0;
      for (int b = 0; b < kBuffCount; ++b)
        if (b != c.first && b != c.second) others += battle.partyBuff[4][b] + battle.partyBuff[6][b];
      EXPECT_EQ(others, 0);
    }
  }
}

TEST_F(PartySpell20Test, ColumnHealAddsHalfTheMaximumPastItUnlessAlreadyAbove) {
  struct Case {
    int hp, maxHp, after;
  };
  const Case cases[] = {{60, 100, 110}, {100, 100, 150}, {120, 100, 120}, {200, 301, 350}, {0, 1, 0}};
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(c.hp * 1000 + c.maxHp);
      party.chara[1]->hp = c.hp;
      party.chara[1]->maxHp = c.maxHp;
      auto s = Cast(214);
      PlayUpTo(*s, 30);
      if (!shown) s->ReleaseHandles();
      for (int f = 30; f < 100; ++f) s->Play(f);
      EXPECT_EQ(party.chara[1]->hp, c.hp);  // nothing before the last frame
      EXPECT_EQ(s->Play(100), 1);
      EXPECT_EQ(party.chara[1]->hp, c.after);
    }
  }
}

TEST_F(PartySpell20Test, StrippingLightZeroesRaisedStatsOnRollsUnder40) {
  PutEnemy(1);
  // attack +30, defence -20, magic +5, spirit +1, agility +10, evasion 0, heat +40.
  const std::array<int, kBuffCount> before = {30, -20, 5, 1, 10, 0, 40, 0, 0, 0, 0, 0};
  const std::array<int, kBuffCount> after = {0, -20, 5, 0, 10, 0, 40, 0, 0, 0, 0, 0};
  std::copy(before.begin(), before.end(), battle.enemyBuff[1]);
  auto s = Cast(218);
  PlayUpTo(*s, 120);
  EXPECT_EQ(std::to_array(battle.enemyBuff[1]), before);
  ScriptRandom({39, 0, 40, 10, 99, 0});
  EXPECT_EQ(s->Play(120), 1);
  EXPECT_EQ(RandomMaxima(), std::vector<int>(6, 99));  // six rolls whatever the modifiers hold
  EXPECT_EQ(std::to_array(battle.enemyBuff[1]), after);

  std::copy(before.begin(), before.end(), battle.enemyBuff[1]);
  ScriptRandom({0, 0, 0, 0, 0, 0});
  AnimateUnseen(218);
  EXPECT_EQ(battle.enemyBuff[1][BuffAttack], 0);
  EXPECT_EQ(battle.enemyBuff[1][BuffAgility], 0);
  EXPECT_EQ(battle.enemyBuff[1][BuffDefense], -20);
  EXPECT_EQ(battle.enemyBuff[1][BuffHeat], 40);
}

TEST_F(PartySpell20Test, RainbowStrikeRecoilsOnItsOwnersHp) {
  struct Case {
    int attack, defense, hp, after;
  };
  const Case cases[] = {
      {500, 200, 100, 60},  // c = 200 - 100 = 100, a loss of 40
      {100, 200, 50, 50},   // c below 0 counts as 0
      {500, 200, 40, 0},    // exactly 0 stays 0
      {500, 200, 39, 1},    // below 0 leaves 1
      {119, 0, 20, 4},      // c = 44, a loss of 16 HP
  };
  CChara& owner = *party.chara[25];  // character 25 stands in no slot: the recoil finds it anyway
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(c.attack * 100000 + c.defense * 100 + c.hp);
      owner.attack = c.attack;
      owner.defense = c.defense;
      owner.hp = c.hp;
      CastThrough(226, shown);
      EXPECT_EQ(owner.hp, c.after);
      EXPECT_EQ(party.chara[0]->hp, 1000);
    }
  }
}

TEST_F(PartySpell20Test, GaugeSpellsChangeTheOtherFrontMembersOnly) {
  struct Case {
    int no;
    std::array<int, 4> after;
  };
  const Case cases[] = {{227, {4999, 0, 5000, 3}}, {228, {0, 0, 5000, 0}}};
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      SCOPED_TRACE(c.no * 10 + shown);
      battle.actorSlot = 2;
      party.formation[3] = kEmptySlot;  // an empty front slot is changed as well
      const int gauges[12] = {9999, 1, 5000, 7, 800, 800, 800, 800, 800, 800, 800, 800};
      std::copy(gauges, gauges + 12, battle.partyGauge);
      CastThrough(c.no, shown);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(battle.partyGauge[k], c.after[k]) << k;
      for (int k = 4; k < 12; ++k) EXPECT_EQ(battle.partyGauge[k], 800) << k;
    }
  }
}

TEST_F(PartySpell20Test, OverfullBlessingSetsTheMembersGaugeTo11000OnTheLastFrame) {
  for (bool shown : {true, false}) {
    battle.partyGauge[1] = 300;
    battle.partyGauge[0] = 0;
    if (shown) {
      auto s = Cast(237);
      PlayUpTo(*s, 90);
      EXPECT_EQ(battle.partyGauge[1], 300);
      EXPECT_EQ(s->Play(90), 1);
    } else {
      AnimateUnseen(237);
    }
    EXPECT_EQ(battle.partyGauge[1], 11000);
    EXPECT_EQ(battle.partyGauge[0], 0);
  }
}

TEST_F(PartySpell20Test, CuringRingClearsTheCastersAilmentsAndLoweredStats) {
  for (bool shown : {true, false}) {
    const int ailments[kAilmentWords] = {500, 3, 2, 1, 7};
    std::copy(ailments, ailments + kAilmentWords, battle.partyAilment[0]);
    const std::array<int, kBuffCount> buffs = {30, -20, -1, 0, -50, 5, -10, 0, 0, 0, 0, -30};
    std::copy(buffs.begin(), buffs.end(), battle.partyBuff[0]);
    battle.partyAilment[1][AilmentPoison] = 9;  // the target side's members are not the caster
    CastThrough(239, shown);
    EXPECT_EQ(std::to_array(battle.partyAilment[0]), (std::array<int, kAilmentWords>{0, 0, 0, 1, 7}));
    EXPECT_EQ(std::to_array(battle.partyBuff[0]),
              (std::array<int, kBuffCount>{30, 0, 0, 0, 0, 5, -10, 0, 0, 0, 0, -30}));
    EXPECT_EQ(battle.partyAilment[1][AilmentPoison], 9);
  }
}

TEST_F(PartySpell20Test, PoisonGrowsWithTheCastersLevelWhenTheSpellIsMade) {
  struct Case {
    int no, level, poison;
  };
  const Case cases[] = {{209, 1, 61},  {209, 33, 3960}, {209, 50, 7545}, {232, 1, 46},
                        {232, 10, 586}, {232, 33, 2970}, {232, 50, 5659}, {232, 99, 17820}};
  for (const Case& c : cases) {
    party.chara[0]->level = c.level;
    auto s = Cast(c.no);
    party.chara[0]->level = c.level + 1;  // read once, when made
    EXPECT_EQ(s->poison, c.poison) << c.no << " at level " << c.level;
  }
}

// ---- Dims of their own ------------------------------------------------------------------------

TEST_F(PartySpell20Test, RedGrayDimsAndTheEarlyFade) {
  struct Probe {
    int no, frame, alpha;
  };
  const Probe gray[] = {{206, 29, -1}, {206, 30, 17}, {206, 79, 170}, {206, 80, 170}, {206, 81, 153},
                        {206, 90, 0},  {228, 110, 170}, {228, 120, 0}, {212, 37, 136}, {212, 119, 17}};
  for (const Probe& p : gray) {
    auto s = Cast(p.no);
    PlayUpTo(*s, p.frame);
    const auto calls = Frame(*s, p.frame);
    EXPECT_EQ(DimAlpha(calls, system.grayScreen), p.alpha) << p.no << " at " << p.frame;
    EXPECT_EQ(DimAlpha(calls, system.blackScreen), -1);
    if (p.alpha < 0) continue;
    const auto tints = Only(calls, "SetBrightness");
    ASSERT_GE(tints.size(), 2u);
    const std::vector<std::string> tint =
        p.no == 212 ? std::vector<std::string>{"128", "128", "255"} : std::vector<std::string>{"255", "0", "0"};
    EXPECT_EQ(tints[0].args, tint);
    EXPECT_EQ(tints[1].args, (std::vector<std::string>{"255", "255", "255"}));
  }
  // 210 falls 17 a frame from frame 90, twenty frames before its end.
  const std::pair<int, int> early[] = {{89, 170}, {90, 170}, {95, 85}, {100, 0}, {105, -85}, {110, -170}};
  for (auto [frame, alpha] : early) {
    auto s = Cast(210);
    PlayUpTo(*s, frame);
    EXPECT_EQ(DimAlpha(Frame(*s, frame), system.blackScreen), alpha) << frame;
  }
}

// ---- The rainbow strike's full star pool ----------------------------------------------------

TEST_F(PartySpell20Test, RainbowStrikeDropsTheEighthAndNinthStarsButSoundsThem) {
  auto s = Cast(226);
  PlayUpTo(*s, 30);
  for (int f = 30; f <= 70; ++f) {
    ScriptRandom({});
    const auto calls = Frame(*s, f);
    const bool start = (f - 30) % 5 == 0;
    const bool room = f <= 60;
    EXPECT_EQ(RandomMaxima(), start && room ? (std::vector<int>{200, 100, 5, 7}) : std::vector<int>{}) << f;
    // The warp of every start frame, with 30's opening sound and 70's first lasers.
    EXPECT_EQ(spelltest::Plays(calls), start ? 1 + (f == 30) + 2 * (f == 70) : 0) << f;
  }
  int stars = 0;
  for (int j = 20; j <= 26; ++j) stars += s->work[6 * j] != 0;
  EXPECT_EQ(stars, 7);
  EXPECT_EQ(s->work[6 * 27], 0);  // the pool ends at record 26
}

TEST_F(PartySpell20Test, RainbowStarsSwingBackAndStrikeDown) {
  auto s = Cast(226);
  PlayUpTo(*s, 30);
  // Record 20 (even): x = ex + 100 - 40, y = 580 - 10, dx 12, dy -8, tint 0.
  ScriptRandom({40, 10, 2, 5});
  auto calls = Frame(*s, 30);
  const int ex = battle.enemyPos[1].x;
  auto stars = DrawsOf(calls, s->image[1]);
  ASSERT_EQ(stars.size(), 1u);
  ExpectRotated(stars[0], ex + 60, 570, 3.5, 0.0, s->image[1]);
  ScriptRandom({});
  ExpectRotated(DrawsOf(Frame(*s, 31), s->image[1])[0], ex + 72, 562, 3.5, 0.0, s->image[1]);
  ExpectRotated(DrawsOf(Frame(*s, 32), s->image[1])[0], ex + 83, 553, 3.5, 0.0, s->image[1]);
}

// ---- Shared pieces ------------------------------------------------------------------------------

TEST_F(PartySpell20Test, RingsAndStreaksRollInOrderAndRiseFromTheirPoint) {
  struct Case {
    int no, x, y, ring, streak;
  };
  // 210 at its caster (slot 0), 214 at the chosen member (slot 1), on the floor line.
  const Case cases[] = {{210, 242, 406, 0, 1}, {214, 356, 486, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    battle.targetSlot = c.no == 210 ? 0 : 1;
    auto s = Cast(c.no);
    PlayUpTo(*s, 30);
    // Streak 0: age 3, x = x + 20 - 50, y + 10, rises 6 and 25, width 5.
    ScriptRandom(c.no == 214 ? std::vector<int>{60, 0, 0, 3, 20, 50, 10, 2, 15, 1}
                             : std::vector<int>{3, 20, 50, 10, 2, 15, 1});
    auto calls = Frame(*s, 30);
    const std::vector<int> streakRolls = {10, 30, 60, 30, 4, 20, 4};
    const std::vector<int> maxima = c.no == 214 ? std::vector<int>{120, 4, 12, 10, 30, 60, 30, 4, 20, 4} : streakRolls;
    EXPECT_EQ(RandomMaxima(), maxima);
    auto rings = DrawsOf(calls, s->image[c.ring]);
    ASSERT_EQ(rings.size(), 1u);
    ExpectRotated(rings[0], c.x, c.y, 0.5, 0.0, s->image[c.ring]);
    const auto streaks = Only(calls, "DrawImageStretched");
    ASSERT_EQ(streaks.size(), 1u);
    const int x = c.x - 30, y = c.y + 10;
    EXPECT_EQ(streaks[0].args, (std::vector<std::string>{std::to_string(x), std::to_string(y - 25 * 3),
                                                         std::to_string(x + 5), std::to_string(y - 6 * 3),
                                                         H(s->image[c.streak]), "1"}));
    ScriptRandom({});
    for (int f = 31; f < 38; ++f) s->Play(f);
    calls = Frame(*s, 38);  // ring 2 (from frame 38) has just started; ring 0 has grown 8 frames
    rings = DrawsOf(calls, s->image[c.ring]);
    ASSERT_EQ(rings.size(), 3u);
    ExpectRotated(rings[0], c.x, c.y, 0.5 + 0.1 * 8, 0.0, s->image[c.ring]);
    ExpectRotated(rings[1], c.x, c.y, 0.5 + 0.13 * 4, 0.0, s->image[c.ring]);
    ExpectRotated(rings[2], c.x, c.y, 0.5, 0.0, s->image[c.ring]);
    const auto tints = Only(calls, "SetBrightness");
    ASSERT_EQ(tints.size(), 2u);
    EXPECT_EQ(tints[0].args, (std::vector<std::string>{"255", "180", "180"}));
  }
}

TEST_F(PartySpell20Test, SpiralSparksClimbOnAFlatEllipse) {
  auto s = Cast(204);
  PlayUpTo(*s, 30);
  // The first spark: 0 degrees, rise 4 + 6, spread 2 + 3.
  ScriptRandom({0, 6, 3});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({359, 8, 8}, 5));
  EXPECT_EQ(s->work[9999], 0);  // the last angle rolled
  ExpectRotated(DrawsOf(calls, s->image[1])[0], 450, 400, 0.8, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2).back(), 255 - 8);
  ScriptRandom({});
  // Age 2, still at 0 degrees: r = 2 x 5 + 50 = 60, y = 400 - 2 x 10.
  ExpectRotated(DrawsOf(Frame(*s, 31), s->image[1])[0], 460, 380, 0.8, 0.0, s->image[1]);
  // Age 3 at 5 degrees: r = 65, y = 400 - 30 + 65 sin(5) / 3.
  const double t = 5 * fx::kDegree;
  ExpectRotated(DrawsOf(Frame(*s, 32), s->image[1])[0], static_cast<int>(400 + 65 * std::cos(t)),
                static_cast<int>(400 - 30 + 65 * std::sin(t) / 3), 0.8, 0.0, s->image[1]);
  // 227's sinking sparks turn about (320, 40) and fall: after their first
  // frame (age 2, spread 2, rise -4) at 320 + 54, 40 + 8.
  auto sink = Cast(227);
  PlayUpTo(*sink, 30);
  ScriptRandom({});
  Frame(*sink, 30);
  EXPECT_EQ(RandomMaxima(), Repeat({359, 8, 8}, 10));
  EXPECT_EQ(sink->work[3000 + 1], 374);
  EXPECT_EQ(sink->work[3000 + 2], 48);
  EXPECT_EQ(sink->work[3000 + 4], -4);
}

TEST_F(PartySpell20Test, CircleSparksWaitTwentyFramesThenFlyOff) {
  auto s = Cast(234);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  // Record 0 at 90 degrees on the circle, record 1 at 84; pictures by parity.
  auto lit0 = DrawsOf(calls, s->image[0]);
  auto lit1 = DrawsOf(calls, s->image[2]);
  ASSERT_EQ(lit0.size(), 2u);
  ASSERT_EQ(lit1.size(), 2u);
  const double a84 = 84 * fx::kDegree, a90 = 90 * fx::kDegree;
  ExpectRotated(lit0[0], static_cast<int>(320 + 150 * std::cos(a90)), static_cast<int>(240 + 150 * std::sin(a90)), 0.5,
                0.0, s->image[0]);
  ExpectRotated(lit1[0], static_cast<int>(320 + 150 * std::cos(a84)), static_cast<int>(240 + 150 * std::sin(a84)), 0.5,
                0.0, s->image[2]);
  EXPECT_EQ(s->work[3], -270);
  EXPECT_EQ(s->work[5 + 3], 84);
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{17, 12, 12}));
  for (int f = 31; f < 48; ++f) s->Play(f);
  const int x0 = s->work[1], y0 = s->work[2];
  calls = Frame(*s, 48);  // record 0 turns 19 in the first half, 20 in the second
  EXPECT_EQ(s->work[0], 21);
  EXPECT_EQ(s->work[4], 2);
  EXPECT_EQ(s->work[1], x0);  // at rest on its first free frame
  EXPECT_EQ(s->work[2], y0);
  for (int f = 49; f < 52; ++f) s->Play(f);
  // Speeds 2, 4 and 6 down the screen (sin 4.71 just under 1): trunc 1, 3, 5, halved 0, 1, 2.
  EXPECT_EQ(s->work[1], x0);
  EXPECT_EQ(s->work[2], y0 + 3);
}

TEST_F(PartySpell20Test, FallingBlockFanFadesEachRayAtItsOwnRate) {
  auto s = Cast(216);
  PlayUpTo(*s, 52);
  const auto calls = Frame(*s, 52);
  const auto rays = DrawsOf(calls, s->image[9]);
  ASSERT_EQ(rays.size(), 8u);
  const int base[8] = {120, 300, 180, 40, 190, 260, 90, 320};
  const double turn[8] = {0.01, -0.01, 0.014, -0.018, -0.01, -0.01, 0.014, 0.01};
  const ScreenPos e = battle.enemyPos[1];
  for (int i = 0; i < 8; ++i) ExpectRotated(rays[i], e.x, e.y, 1.0, base[i] * fx::kDegree + turn[i] * 52, s->image[9]);
  std::vector<int> fan;
  for (size_t i = 1; i < calls.size(); ++i)
    if (calls[i].op == "DrawImageRotated" && calls[i].args.at(4) == H(s->image[9])) fan.push_back(calls[i - 1].Int(1));
  EXPECT_EQ(fan, (std::vector<int>{360, 350, 356, 340, 360, 350, 356, 340}));
}

TEST_F(PartySpell20Test, TurnedFlaresTakeWholeRadiansAndLiveFortyFrames) {
  struct Case {
    int no, first, x, y, top, fade, image;
  };
  const Case cases[] = {{206, 30, 320, 240, 150, 8, 2}, {224, 70, 320, 180, 128, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    PlayUpTo(*s, c.first);
    ScriptRandom({200});
    ExpectRotated(DrawsOf(Frame(*s, c.first), s->image[c.image])[0], c.x, c.y, 0.5, 200.0, s->image[c.image]);
    ScriptRandom({});
    Frame(*s, c.first + 1);  // odd frames start none
    EXPECT_TRUE(RandomMaxima().empty());
    for (int f = c.first + 2; f < c.first + 39; ++f) s->Play(f);
    auto calls = Frame(*s, c.first + 39);
    ExpectRotated(DrawsOf(calls, s->image[c.image])[0], c.x, c.y, 20.0, 200.0, s->image[c.image]);
    calls = Frame(*s, c.first + 40);  // the first flare has passed age 40
    for (const Call& d : DrawsOf(calls, s->image[c.image])) EXPECT_NE(d.Real(3), 200.0);
    EXPECT_EQ(BlendParams(calls, 2).size() > 0, true);
  }
}

TEST_F(PartySpell20Test, FireballEmbersFillTheRecordOfTheHeadsAge) {
  auto s = Cast(221);
  PlayUpTo(*s, 30);
  for (int f = 30; f < 38; ++f) {
    ScriptRandom({});
    s->Play(f);
    EXPECT_TRUE(RandomMaxima().empty()) << f;
  }
  // The head reaches age 10 on frame 38: record 10, x head + 40 - 100, y head + 10 + 30, size 10.
  ScriptRandom({40, 30, 6});
  Frame(*s, 38);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{200, 80, 6}));
  const int* ember = s->work + 1000 + 4 * 10;
  const ScreenPos e = battle.enemyPos[1];
  // After nine moves the head is 24 9 - 9 8 = 144 below the anchor.
  EXPECT_EQ(ember[0], 2);
  EXPECT_EQ(ember[1], e.x - 60);
  EXPECT_EQ(ember[2], e.y + 144 + 40);
  EXPECT_EQ(ember[3], 10);
  ScriptRandom({});
  const auto calls = Frame(*s, 39);
  // Age 2: additive 60, scale 0.2 + 10 / 10; then the halo at 128 - 20, scale 0.5.
  const auto glows = DrawsOf(calls, s->image[2]);
  bool seen = false;
  for (const Call& c : glows)
    if (c.Int(0) == e.x - 60 && c.Int(1) == e.y + 184) {
      EXPECT_NEAR(c.Real(2), 1.2, 1e-9);
      seen = true;
    }
  EXPECT_TRUE(seen);
  // The trail: record i holds the head of i frames before, brightness and all.
  EXPECT_EQ(s->work[5], 100);
  EXPECT_EQ(s->work[6 * 1 + 5], 90);
  EXPECT_EQ(s->work[6 * 9 + 5], 10);
  EXPECT_EQ(s->work[6 * 9], 2);
  EXPECT_EQ(s->work[6 * 11], 0);
}

}  // namespace party_spells20_test

namespace party_spells20_test {

// ---- Pools over a whole shown cast ------------------------------------------------------------

TEST_F(PartySpell20Test, PoolsFillAsFarAsTheirStartsReach) {
  struct Pool {
    int base, words, count, used;
  };
  struct Case {
    int no;
    std::vector<Pool> pools;
  };
  const Case cases[] = {
      {224, {{70, 7, 250, 250}}},  // five blasts of fifty fill the sparks exactly
      {227, {{600, 6, 400, 250}, {3000, 6, 500, 250}, {9000, 8, 10, 7}}},
      // 228's three bursts shed two embers a frame from frame 80 to the last, 120.
      {228, {{1000, 4, 500, 246}}},
      {231, {{0, 4, 20, 6}}},
      {232, {{300, 3, 400, 232}, {2000, 4, 200, 152}}},
      {233, {{600, 3, 800, 800}}},
      {234, {{0, 5, 300, 222}}},
      {236, {{0, 6, 500, 202}, {5000, 6, 500, 202}}},
      {238, {{0, 5, 300, 242}, {1500, 5, 300, 242}, {3600, 6, 100, 50}}},
      {240, {{1000, 6, 1000, 732}}},
      {223, {{100, 6, 1000, 120}}},
      {222, {{0, 6, 500, 200}, {5000, 6, 500, 200}}},
      {211, {{6000, 4, 300, 170}}},
      {226, {{120, 6, 7, 7}}},
  };
  for (const Case& c : cases) {
    auto s = Cast(c.no);
    s->ReleaseHandles();  // the pools run the same without pictures, and faster
    for (int f = 0;; ++f)
      if (s->Play(f) == 1) break;
    for (const Pool& p : c.pools) {
      int used = 0;
      for (int i = 0; i < p.count; ++i) used += s->work[p.base + p.words * i] != 0;
      EXPECT_EQ(used, p.used) << c.no << " pool at " << p.base;
    }
  }
}

TEST_F(PartySpell20Test, BladeTrailRunsFullOnFrame89) {
  auto s = Cast(233);
  PlayUpTo(*s, 89);
  const auto used = [&] {
    int n = 0;
    for (int i = 0; i < 800; ++i) n += s->work[600 + 3 * i] != 0;
    return n;
  };
  EXPECT_LT(used(), 800);
  s->Play(89);
  EXPECT_EQ(used(), 800);
}

// ---- Figures the plays meet on their frames ----------------------------------------------------

TEST_F(PartySpell20Test, SwingingPointsMeetAtTheCentreOnFrame61) {
  auto s = Cast(213);
  PlayUpTo(*s, 61);
  const auto points = DrawsOf(Frame(*s, 61), s->image[0]);
  ASSERT_EQ(points.size(), 14u);
  for (const Call& p : points) ExpectRotated(p, 320, 240, 1.5, 90 * fx::kDegree, s->image[0]);  // age 32
  // Four squares, one each from frames 30, 40, 50 and 60; the fifth counter stays 0.
  EXPECT_EQ(Only(Frame(*s, 62), "DrawImageQuad").size(), 4u);
  EXPECT_EQ(s->work[9004], 0);
}

TEST_F(PartySpell20Test, ConvergingParticlesVanishAsTheBurstStartsOnFrame80) {
  auto s = Cast(202);
  PlayUpTo(*s, 79);
  auto calls = Frame(*s, 79);
  int cells = 0;
  for (int k = 1; k <= 6; ++k) cells += static_cast<int>(DrawsOf(calls, s->image[k]).size());
  EXPECT_GT(cells, 0);
  calls = Frame(*s, 80);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(DrawsOf(calls, s->image[k]).empty()) << k;
  const auto burst = DrawsOf(calls, s->image[7]);
  ASSERT_EQ(burst.size(), 240u);
  for (const Call& b : burst) ExpectRotated(b, 320, 240, 1.8, 0.0, s->image[7]);
  EXPECT_EQ(DrawsOf(calls, s->image[8]).size(), 20u);
  // A frame later the six groups of forty have moved 10, 18, ... 50 along 9 i degrees.
  calls = Frame(*s, 81);
  ExpectRotated(DrawsOf(calls, s->image[7])[0], 330, 240, 1.8, 0.0, s->image[7]);
  // Record 200: 1800 degrees through 3.14 / 180 falls just short of ten half
  // turns, so its step of 50 truncates to 49.
  ExpectRotated(DrawsOf(calls, s->image[7])[200], 369, 240, 1.8, 0.0, s->image[7]);
}

TEST_F(PartySpell20Test, BlocksRiseFiveFramesThenStandUnderOneFade) {
  struct Probe {
    int frame, block, x, y;
  };
  // Block 1 from 720 rising 80 a frame on 90-94, then at 280; block 9 from frame 114.
  const Probe probes[] = {{90, 0, 320, 720}, {94, 0, 320, 400}, {95, 0, 320, 280}, {114, 8, 60, 820}, {119, 8, 60, 420}};
  for (const Probe& p : probes) {
    auto s = Cast(217);
    PlayUpTo(*s, p.frame);
    const auto calls = Frame(*s, p.frame);
    const int picture = p.block == 0 ? 0 : 2;
    bool seen = false;
    for (const Call& c : DrawsOf(calls, s->image[picture]))
      seen = seen || (c.Int(0) == p.x && c.Int(1) == p.y);
    EXPECT_TRUE(seen) << p.frame;
    EXPECT_EQ(BlendParams(calls, 1).back(), 512 - 12 * (p.frame - 90)) << p.frame;
  }
}

}  // namespace party_spells20_test

namespace party_spells20_test {

// ---- Rolls in their order and number ------------------------------------------------------------

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(PartySpell20Test, EachPlayRollsItsStartsInOrder) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  const Case cases[] = {
      {201, 30, {40, 40}},  // comet 0's first two trail sparks
      {202, 30, Repeat({840, 580, 5}, 5)},
      {203, 30, Join({{200, 40}, Repeat({80, 80, 10, 6}, 6), Repeat({80, 80, 25, 8}, 18)})},
      {206, 30, {359}},
      {207, 30, Repeat({120, 120, 5, 40, 40}, 6)},  // each orb's bubble, then its glow dot
      {208, 38, Join({Repeat({100, 100, 16, 16, 359, 12, 30, 4, 50, 10, 3}, 30), Repeat({24, 24, 5, 30}, 60)})},
      {209, 30, Repeat({1, 560, 480}, 4)},
      {211, 30, {}},
      {212, 30, Repeat({640, 400, 360, 5, 2, 1, 14, 40}, 2)},
      {216, 50, Repeat({7, 16, 1, 8, 5, 15}, 30)},
      {218, 90, Repeat({24, 24, 2, 20}, 60)},
      {219, 30, {200, 200, 359, 13, 15}},
      {223, 30, {100, 320, 359, 359, 359}},
      {224, 69, Repeat({32, 32, 6, 20}, 50)},
      {228, 80, Join({Repeat({200, 160}, 3), Repeat({80, 6}, 6)})},
      {231, 30, Repeat({160, 160}, 2)},
      {233, 30, {359}},
      {236, 30, Repeat({200, 100, 12, 10}, 2)},
      {237, 30, Repeat({359}, 30)},
      {239, 30, Repeat({359}, 50)},
      {240, 50, {}},
  };
  for (const Case& c : cases) {
    auto s = Cast(c.no);
    s->ReleaseHandles();
    PlayUpTo(*s, c.frame);
    ScriptRandom({});
    s->Play(c.frame);
    EXPECT_EQ(RandomMaxima(), c.maxima) << c.no << " on frame " << c.frame;
  }
}

TEST_F(PartySpell20Test, BladesAlternateSidesAndRollTheirHeightFirst) {
  auto s = Cast(203);
  PlayUpTo(*s, 30);
  ScriptRandom({100, 30});  // y 240, angle 30 - 20
  auto calls = Frame(*s, 30);
  ExpectRotated(DrawsOf(calls, s->image[1])[0], -160, 240, 3.2, 10 * fx::kDegree, s->image[1]);
  ExpectRotated(DrawsOf(calls, s->image[0])[0], -160, 240, 8.6, 100 * fx::kDegree, s->image[0]);
  for (int f = 31; f < 35; ++f) s->Play(f);
  ScriptRandom({0, 40});  // the second blade comes from the right: angle 40 + 160
  calls = Frame(*s, 35);
  ExpectRotated(DrawsOf(calls, s->image[1])[1], 800, 140, 3.2, 200 * fx::kDegree, s->image[1]);
}

TEST_F(PartySpell20Test, OuterSparksAreNumberedAfterTheInnerPool) {
  auto s = Cast(238);
  PlayUpTo(*s, 30);
  Frame(*s, 30);
  // The first outer spark is record 300: at 90 + 1800 degrees on the circle,
  // heading the same way; the second, record 301, at 90 - 1806.
  const int* first = s->work + 1500;
  const int* second = s->work + 1505;
  EXPECT_EQ(first[3], 1890);
  EXPECT_EQ(second[3], 90 - 1806);
  const double t = 1890 * fx::kDegree;
  EXPECT_EQ(first[1], static_cast<int>(320 + 150 * std::cos(t)) + fx::StepX(16, 1890) / 2);
  EXPECT_EQ(first[2], static_cast<int>(60 + 150 * std::sin(t)) + fx::StepY(16, 1890) / 2);
  // The inner pair: records 0 and 1 heading -90 and 264.
  EXPECT_EQ(s->work[3], -90);
  EXPECT_EQ(s->work[5 + 3], 264);
}

TEST_F(PartySpell20Test, BeamsTurnOnceForTheBottomCentre) {
  auto s = Cast(240);
  PlayUpTo(*s, 50);
  Frame(*s, 50);
  // Beam 0 leaves orb 0 (230, 230) at 150 degrees, 11 a frame; it turns when past x -20.
  int* beam = s->work;
  EXPECT_EQ(beam[3], 150);
  int f = 51;
  while (beam[6] == 0 && f < 150) s->Play(f++);
  ASSERT_EQ(beam[6], 1);
  EXPECT_LT(beam[1], -20);
  EXPECT_EQ(beam[3], fx::Degrees(std::atan2(480.0 - beam[2], 320.0 - beam[1])));
  const int heading = beam[3];
  for (int g = f; g < f + 20; ++g) s->Play(g);  // it never turns again, even off the screen
  EXPECT_EQ(beam[3], heading);
  // Beam 58 (orb 6, 330 + 30 x 4 = 270 degrees) climbs off the top and turns too;
  // one that leaves through the bottom would keep its heading.
  EXPECT_EQ(s->work[7 * 58 + 6], 1);
}

}  // namespace party_spells20_test
