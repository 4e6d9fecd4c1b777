// Traces of the spells of characters 5-19 (26-99): the changes their plays
// make to the battle on their last frame, the poison their constructors take
// from the caster, rolls in their order, and one drawing of each family.
#include <cmath>
#include <memory>
#include <optional>

#include "battle/battle.h"
#include "party/party.h"
#include "spell_fixture.h"
#include "spells/spell_factory.h"
#include "spells/spells_char9.h"

namespace party_spells26_test {

using spelltest::Call;
using spelltest::Only;

class PartySpellTest : public SpellTest {
 protected:
  std::unique_ptr<CSpell> Cast(int no) { return std::unique_ptr<CSpell>(Make(no)); }

  // Plays 0..last as the battle would with animations off: frame 30 twice,
  // the handles released in between.
  void PlayUnseen(CSpell& s, int last) {
    for (int f = 0; f <= 30; ++f) s.Play(f);
    s.ReleaseHandles();
    for (int f = 30; f <= last; ++f) s.Play(f);
  }

  // The maxima RandomUpTo was called with during frame f.
  std::vector<int> RollsOf(CSpell& s, int f) {
    const size_t before = kit::test::RandomMaxima().size();
    s.Play(f);
    const auto& all = kit::test::RandomMaxima();
    return std::vector<int>(all.begin() + static_cast<long>(before), all.end());
  }
};

// The alpha of the black backdrop drawn on a frame.
std::optional<int> BackdropAlpha(const std::vector<Call>& calls, int screen, int mode = 1) {
  for (size_t i = 1; i < calls.size(); ++i) {
    const Call& c = calls[i];
    if (c.op == "DrawImage" && c.Int(0) == 0 && c.Int(1) == 0 && c.Int(2) == screen &&
        calls[i - 1].op == "SetBlend" && calls[i - 1].Int(0) == mode)
      return calls[i - 1].Int(1);
  }
  return std::nullopt;
}

TEST_F(PartySpellTest, EveryUsedSlotOfCharacters5To19CastsItsOwnSpellAtTheCostItShows) {
  for (int k = 5; k < 20; ++k) {
    const CChara& c = *party.chara[k];
    int used = 0;
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "character " << k << " slot " << i);
      if (c.spellNo[i] == -1) continue;
      ++used;
      EXPECT_EQ(c.spellNo[i], 5 * k + 1 + i);
      auto s = Cast(c.spellNo[i]);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->spCost, c.spellSp[i]);
    }
    EXPECT_GE(used, 2) << k;
  }
  // Character 9 keeps its fifth slot empty: spell 50 is never made.
  EXPECT_EQ(party.chara[9]->spellNo[4], -1);
  EXPECT_EQ(Make(50), nullptr);
}

TEST_F(PartySpellTest, Spell50OnlyDarkensWhenMadeDirectly) {
  CSpell50 s(&battle);
  EXPECT_EQ(s.buff[BuffAttack], 50);
  EXPECT_EQ(s.buff[BuffDefense], -25);
  EXPECT_EQ(s.gaugeAfter, 7500);
  EXPECT_EQ(s.lastSound, -1);
  for (int f = 0; f < 60; ++f) EXPECT_EQ(s.Play(f), 0);
  const auto calls = Frame(s, 60);
  EXPECT_EQ(Only(calls, "DrawImage").size(), 1u);
  EXPECT_EQ(BackdropAlpha(calls, system.blackScreen), 128);
  EXPECT_EQ(s.Play(60), 1);
}

TEST_F(PartySpellTest, PoisonGrowsWithTheCastersLevel) {
  struct Case {
    int spell, level, poison;
  };
  const Case cases[] = {{61, 1, 103},  {61, 33, 6600}, {62, 1, 92},   {62, 33, 5940},  {67, 1, 61},
                        {67, 33, 3960}, {83, 1, 46},   {83, 33, 2970}, {83, 99, 17820}, {83, 50, 5659}};
  for (const Case& c : cases) {
    party.chara[0]->level = c.level;
    auto s = Cast(c.spell);
    EXPECT_EQ(s->poison, c.poison) << c.spell << " at level " << c.level;
  }
  EXPECT_EQ(Cast(67)->paralysis, 30);
  EXPECT_EQ(Cast(63)->poison, 0);
}

TEST_F(PartySpellTest, Spell58LiftsTheFrontRowsPenaltiesOnItsLastFrameOnly) {
  battle.partyBuff[0][BuffAgility] = -50;
  battle.partyBuff[0][BuffAttack] = 20;
  battle.partyBuff[1][BuffCold] = -30;
  party.formation[2] = kEmptySlot;
  battle.partyBuff[2][BuffSpirit] = -40;
  battle.partyBuff[4][BuffDefense] = -10;  // a reserve slot
  for (bool seen : {true, false}) {
    auto s = Cast(58);
    if (seen) {
      for (int f = 0; f < 150; ++f) s->Play(f);
      EXPECT_EQ(battle.partyBuff[0][BuffAgility], -50);
      EXPECT_EQ(s->Play(150), 1);
    } else {
      battle.partyBuff[0][BuffAgility] = -50;
      battle.partyBuff[1][BuffCold] = -30;
      PlayUnseen(*s, 150);
    }
    EXPECT_EQ(battle.partyBuff[0][BuffAgility], 0);
    EXPECT_EQ(battle.partyBuff[0][BuffAttack], 20);
    EXPECT_EQ(battle.partyBuff[1][BuffCold], 0);
    EXPECT_EQ(battle.partyBuff[2][BuffSpirit], -40);
    EXPECT_EQ(battle.partyBuff[4][BuffDefense], -10);
  }
}

TEST_F(PartySpellTest, Spell74QuickensItsCasterOnceOnItsLastFrame) {
  const std::pair<int, int> cases[] = {{80, 100}, {50, 80}, {-50, -20}};
  battle.actorSlot = 2;
  battle.targetSlot = 1;
  for (auto [before, after] : cases) {
    for (bool seen : {true, false}) {
      battle.partyBuff[2][BuffAgility] = before;
      auto s = Cast(74);
      if (seen) {
        for (int f = 0; f < 210; ++f) s->Play(f);
        EXPECT_EQ(battle.partyBuff[2][BuffAgility], before);
        s->Play(210);
      } else {
        PlayUnseen(*s, 210);
      }
      EXPECT_EQ(battle.partyBuff[2][BuffAgility], after) << before;
      EXPECT_EQ(battle.partyBuff[1][BuffAgility], 0);
    }
  }
}

TEST_F(PartySpellTest, Spell93ClearsTheMembersStatPenaltiesButNotItsResistances) {
  for (bool seen : {true, false}) {
    battle.partyBuff[1][BuffAttack] = -20;
    battle.partyBuff[1][BuffDefense] = 0;
    battle.partyBuff[1][BuffMagic] = 15;
    battle.partyBuff[1][BuffEvasion] = -5;
    battle.partyBuff[1][BuffCold] = -30;
    battle.partyBuff[0][BuffAttack] = -20;
    auto s = Cast(93);
    if (seen) {
      for (int f = 0; f < 120; ++f) s->Play(f);
      EXPECT_EQ(battle.partyBuff[1][BuffAttack], -20);
      s->Play(120);
    } else {
      PlayUnseen(*s, 120);
    }
    EXPECT_EQ(battle.partyBuff[1][BuffAttack], 0);
    EXPECT_EQ(battle.partyBuff[1][BuffDefense], 0);
    EXPECT_EQ(battle.partyBuff[1][BuffMagic], 15);
    EXPECT_EQ(battle.partyBuff[1][BuffEvasion], 0);
    EXPECT_EQ(battle.partyBuff[1][BuffCold], -30);
    EXPECT_EQ(battle.partyBuff[0][BuffAttack], -20);
  }
}

TEST_F(PartySpellTest, RollsComeInTheirOrder) {
  struct Case {
    int spell, frame;
    std::vector<int> maxima;  // of that frame, the earlier frames played first
  };
  const Case cases[] = {
      {26, 30, {100, 1, 100, 1, 360}},                      // dx, its sign, dy, its sign, angle
      {29, 30, {10, 30, 60, 30, 4, 20, 4}},                 // age, x up and down, y, slow, fast, width
      {32, 90, spelltest::Repeat({6, 24, 48, 32, 10, 1, 12, 5}, 30)},
      {41, 30, {40, 80, 40, 80}},
      {42, 30, {50, 1, 50, 1, 4, 1}},
      {46, 60, {50, 100, 50, 100}},
      {49, 30, spelltest::Repeat({5, 1, 60, 1, 40, 1, 8, 120, 5}, 100)},  // the sign rolls come first
      {52, 30, {240, 240}},                                 // y's range is 280 - x
      {53, 30, {359, 6, 4, 1}},
      {61, 30, spelltest::Repeat({360, 6, 1}, 4)},
      {62, 30, {640, 400, 360, 5, 5, 1, 6}},
      {68, 30, spelltest::Repeat({800, 10}, 8, spelltest::Repeat({300, 10, 15, 2, 2, 5, 300, 10, 15, 2, 5}, 2))},
      {74, 30, {100, 1, 100, 1, 60}},
      {82, 30, {480, 20, 24, 2, 6}},
      {83, 30, spelltest::Repeat({10, 1, 90, 200, 8, 10, 4, 7}, 6)},  // kind 3 on a 0: no second roll
      {88, 30, spelltest::Repeat({60, 60, 1, 6, 1, 6}, 8)},
      {93, 30, spelltest::Repeat({359, 8, 8}, 2)},
      {99, 100, spelltest::Repeat({24, 24, 5, 20}, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    kit::test::ScriptRandom({});
    auto s = Cast(c.spell);
    spelltest::PlayUpTo(*s, c.frame);
    EXPECT_EQ(RollsOf(*s, c.frame), c.maxima);
  }
}

TEST_F(PartySpellTest, Spell47NeverRepeatsOneOfItsLastThreeDirections) {
  // 0 is taken by the empty history, so the first slash rerolls twice to 3.
  kit::test::ScriptRandom({0, 0, 3, 3, 1, 3, 1, 2, 0});
  auto s = Cast(47);
  spelltest::PlayUpTo(*s, 32);
  s->Play(32);
  const ScreenPos t = battle.enemyPos[1];
  const int* r = s->work + 4 * 16;
  EXPECT_EQ(r[0], 2);  // spawned, then aged by the walk
  EXPECT_EQ(r[1], t.x + 66);
  EXPECT_EQ(r[2], t.y + 66);
  EXPECT_EQ(r[3], 135);
  for (int f = 33; f <= 40; ++f) s->Play(f);
  EXPECT_EQ(s->work[4 * 18 + 3], 45);  // 3 refused, then 1
  EXPECT_EQ(s->work[4 * 20 + 3], 90);  // 3 and 1 refused, then 2
  EXPECT_EQ(s->work[9999], 2);
  EXPECT_EQ(s->work[9998], 1);
  EXPECT_EQ(s->work[9997], 3);
}

TEST_F(PartySpellTest, BackdropsOfTheirOwn) {
  struct Probe {
    int spell, frame;
    std::optional<int> alpha;
  };
  const Probe probes[] = {
      {26, 29, std::nullopt}, {26, 30, 13},  {26, 37, 104}, {26, 90, 128},   // the low dim, no fall
      {34, 85, 170},          {34, 86, 170}, {34, 96, 0},                    // falling from 86
      {73, 89, 170},          {73, 90, 170}, {73, 100, 0},  {73, 110, -170}, // falling from 90
      {57, 49, 220},          {57, 50, 230}, {57, 149, 230}, {57, 150, 220}, {57, 160, 0},
      {32, 120, 170},                                                       // no fall
  };
  for (const Probe& p : probes) {
    auto s = Cast(p.spell);
    EXPECT_EQ(BackdropAlpha(Frame(*s, p.frame), system.blackScreen), p.alpha) << p.spell << " at " << p.frame;
  }
  // Blue veils: the gray screen tinted to its blue channel.
  auto s36 = Cast(36);
  const auto calls = Frame(*s36, 110);
  EXPECT_EQ(BackdropAlpha(calls, system.grayScreen), 170);
  EXPECT_EQ(Only(calls, "SetBrightness").front().args, (std::vector<std::string>{"0", "0", "255"}));
  auto s38 = Cast(38);
  EXPECT_EQ(BackdropAlpha(Frame(*s38, 49), system.grayScreen, 2), std::nullopt);
  EXPECT_EQ(BackdropAlpha(Frame(*s38, 50), system.grayScreen, 2), 13);
  EXPECT_EQ(BackdropAlpha(Frame(*s38, 57), system.grayScreen, 2), 104);
  EXPECT_EQ(BackdropAlpha(Frame(*s38, 180), system.grayScreen, 2), 128);
  auto s87 = Cast(87);
  EXPECT_EQ(BackdropAlpha(Frame(*s87, 120), system.grayScreen), 0);
}

TEST_F(PartySpellTest, ScalesThatTurnNegativeArePassedAsComputed) {
  struct Probe {
    int spell, frame;
    const char* op;
    int slot;
    double scale;
  };
  const Probe probes[] = {
      {86, 89, "DrawImageRotatedAt", 0, -3.9},    // the core, shrunk through nothing
      {91, 120, "DrawImageRotated", 2, -35.8},    // the implosion
      {98, 90, "DrawImageRotated", 0, -5.0},      // the first disc
      {99, 119, "DrawImageRotated", 0, -4.8},     // lock ring 0
      {42, 152, "DrawImageRotated", 1, -4.9},     // the whirl's first turn
      {67, 140, "DrawImageRotated", 0, -3.15},    // the core
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.spell);
    auto s = Cast(p.spell);
    const auto calls = RunTo(*s, 0, p.frame);
    const int scaleArg = std::string(p.op) == "DrawImageRotatedAt" ? 4 : 2;
    const int imageArg = scaleArg + 2;
    bool found = false;
    for (const Call& c : Only(calls, p.op))
      if (c.Int(imageArg) == s->image[p.slot] && std::abs(c.Real(scaleArg) - p.scale) < 1e-9) found = true;
    EXPECT_TRUE(found);
  }
}

TEST_F(PartySpellTest, Spell51sBallFallsOntoTheTarget) {
  battle.enemyPos[1] = {320, 200};
  auto s = Cast(51);
  auto ball = [&](int f) { return spelltest::DrawsOf(Frame(*s, f), s->image[0]).at(0); };
  spelltest::PlayUpTo(*s, 30);
  spelltest::ExpectRotated(ball(30), 320, -19, 2.0, 0.14 * 30, s->image[0]);
  for (int f = 31; f < 69; ++f) s->Play(f);
  spelltest::ExpectRotated(ball(69), 320, 202, 2 - 0.04 * 39, 0.14 * 69, s->image[0]);
  // Both streaks reach down to 120 below the target; the second is drawn reversed.
  const auto streaks = Only(Frame(*s, 70), "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 2u);
  EXPECT_EQ(streaks[0].args, (std::vector<std::string>{"230", "-120", "410", "320", spelltest::H(s->image[3]), "1"}));
  EXPECT_EQ(streaks[1].args, (std::vector<std::string>{"410", "-120", "230", "320", spelltest::H(s->image[3]), "1"}));
}

TEST_F(PartySpellTest, Spell82sTrailsFreeTheirRecordsAndPeakAt1890TurnedDraws) {
  auto s = Cast(82);
  spelltest::PlayUpTo(*s, 48);
  EXPECT_EQ(s->work[1000], 19);  // the first trail, spawned and drawn at frame 30
  s->Play(48);
  EXPECT_EQ(s->work[1000], 0);   // drawn at age 19, then freed
  s->Play(49);
  EXPECT_EQ(s->work[1000], 2);   // and taken again by the first comet at once
  for (int f = 50; f < 138; ++f) s->Play(f);
  // From frame 138 all ninety comets, drawn twice each, have 19 trails behind them.
  EXPECT_EQ(Only(Frame(*s, 138), "DrawImageRotated").size(), 90u * 2 + 90u * 19);
}

TEST_F(PartySpellTest, MultiHitSpellsStrikeOnTheirFrames) {
  // Spell 74's twenty slashes alternate their direction by count.
  kit::test::ScriptRandom({});
  auto s74 = Cast(74);
  spelltest::PlayUpTo(*s74, 171);
  EXPECT_EQ(s74->work[9999], 20);
  for (int n = 0; n < 20; ++n) EXPECT_EQ(s74->work[4 * n + 3], n % 2 == 0 ? -30 : 150) << n;
  // Spell 26's eleven slashes each sound four times as they spawn.
  auto s26 = Cast(26);
  int cues = 0;
  for (int f = 0; f <= 90; ++f) cues += spelltest::Plays(Frame(*s26, f));
  EXPECT_EQ(cues, 11 * 4);
  // Spell 84's shards stand 15 pixels lower per record.
  auto s84 = Cast(84);
  spelltest::PlayUpTo(*s84, 40);
  const ScreenPos t = battle.enemyPos[1];
  EXPECT_EQ(s84->work[5 * 39 + 2], t.y - 180 + 15 * 39);
  EXPECT_EQ(s84->work[5 * 0 + 2], t.y - 180);
}

TEST_F(PartySpellTest, SelfAndMemberSpellsCentreOnTheirSlot) {
  // Cast on front slot 2, the member spells draw at (470, 406).
  battle.targetSlot = 2;
  struct Probe {
    int spell, frame, slot;
  };
  const Probe probes[] = {{43, 84, 0}, {44, 30, 0}, {94, 60, 0}, {98, 30, 0}, {28, 96, 1}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.spell);
    auto s = Cast(p.spell);
    const auto calls = RunTo(*s, 0, p.frame);
    const auto draws = spelltest::DrawsOf(calls, s->image[p.slot]);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].Int(0), 470);
    EXPECT_EQ(draws[0].Int(1), 406);
  }
}

TEST_F(PartySpellTest, CuesBeforeTheBackdropAndRepeatedInOneFrame) {
  auto s29 = Cast(29);
  spelltest::PlayUpTo(*s29, 20);
  EXPECT_EQ(Only(Frame(*s29, 20), "PlaySoundHandle").at(0).Int(0), s29->sound[1]);
  auto s89 = Cast(89);
  spelltest::PlayUpTo(*s89, 20);
  EXPECT_EQ(Only(Frame(*s89, 20), "PlaySoundHandle").at(0).Int(0), s89->sound[3]);
  // Spell 92 starts sounds 1 and 2 twice on frame 38.
  auto s92 = Cast(92);
  spelltest::PlayUpTo(*s92, 38);
  std::vector<int> order;
  for (const Call& c : Only(Frame(*s92, 38), "PlaySoundHandle")) order.push_back(c.Int(0));
  EXPECT_EQ(order, (std::vector<int>{s92->sound[0], s92->sound[1], s92->sound[2], s92->sound[1], s92->sound[2],
                                     s92->sound[3]}));
}

}  // namespace party_spells26_test
