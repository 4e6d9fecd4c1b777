// Kit-call traces of chosen frames of the spell effects, checked against the
// figures the effects are built to: backdrop ramps, the card's edges, rolls
// in their order, anchors, sound cues and the constructors' computed words.
#include <memory>
#include <optional>
#include <tuple>

#include "spell_fixture.h"
#include "spells/effects.h"

namespace spell_trace_test {

using spelltest::Call;
using spelltest::Only;

// The alpha of the black backdrop drawn on a frame; nothing when none is drawn.
std::optional<int> BackdropAlpha(const std::vector<Call>& calls, int black) {
  for (size_t i = 1; i < calls.size(); ++i) {
    const Call& c = calls[i];
    if (c.op == "DrawImage" && c.Int(0) == 0 && c.Int(1) == 0 && c.Int(2) == black &&
        calls[i - 1].op == "SetBlend" && calls[i - 1].Int(0) == 1)
      return calls[i - 1].Int(1);
  }
  return std::nullopt;
}

struct Owned {
  std::unique_ptr<CSpell> spell;
  CSpell& operator*() { return *spell; }
  CSpell* operator->() { return spell.get(); }
};

class SpellTraceTest : public SpellTest {
 protected:
  Owned Cast(int no) { return Owned{std::unique_ptr<CSpell>(Make(no))}; }
  ~SpellTraceTest() override { kit::test::StopScriptingRandom(); }
};

TEST_F(SpellTraceTest, TheStandardBackdropRisesHoldsAndFalls) {
  // Spell 2 ends at 150, so its fall starts at 140.
  Owned s = Cast(2);
  const int black = system.blackScreen;
  EXPECT_FALSE(BackdropAlpha(Frame(*s, 29), black).has_value());
  const std::pair<int, int> expected[] = {{30, 17}, {37, 136}, {38, 170}, {139, 170},
                                          {140, 170}, {141, 153}, {149, 17}, {150, 0}};
  for (auto [frame, alpha] : expected) EXPECT_EQ(BackdropAlpha(Frame(*s, frame), black), alpha) << frame;
}

TEST_F(SpellTraceTest, BackdropVariants) {
  const int black = system.blackScreen;
  struct Probe {
    int spell, frame, alpha;
  };
  const Probe probes[] = {
      {4, 179, 170}, {4, 180, 170}, {4, 190, 0},   {4, 200, -170},  // falling from 180
      {22, 30, 13},  {22, 37, 104}, {22, 38, 128}, {22, 130, 128},  // the low dim, no fall
      {9, 37, 136},  {9, 160, 170},                                   // 170 to the end
      {21, 84, 128}, {21, 85, 68},  {21, 90, 8},   {21, 91, -4},    // under the red glow
      {5, 0, -348},  {5, 39, 120},  {5, 40, 128},  {5, 120, 128},   // on every frame
      {8, 29, 0},    {8, 39, 120},  {8, 40, 128},
  };
  for (const Probe& p : probes) {
    Owned s = Cast(p.spell);
    EXPECT_EQ(BackdropAlpha(Frame(*s, p.frame), black), p.alpha) << p.spell << " at " << p.frame;
  }
  // Spells 5 and 8 draw it without transparency.
  Owned s5 = Cast(5);
  EXPECT_EQ(Only(Frame(*s5, 50), "DrawImage")[0].Int(3), 0);
}

TEST_F(SpellTraceTest, Spell21sRedGlowIsFullFromFrame112) {
  Owned s = Cast(21);
  const auto calls = Frame(*s, 112);
  bool found = false;
  for (size_t i = 2; i < calls.size(); ++i) {
    if (calls[i].op == "DrawImage" && calls[i].Int(2) == system.grayScreen) {
      EXPECT_EQ(calls[i - 1].args, (std::vector<std::string>{"2", "256"}));
      EXPECT_EQ(calls[i - 2].args, (std::vector<std::string>{"255", "0", "0"}));
      EXPECT_EQ(calls[i + 1].args, (std::vector<std::string>{"255", "255", "255"}));
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(SpellTraceTest, Spell4sCardTurnsAndReflects) {
  Owned s = Cast(4);
  for (int f = 0; f < 30; ++f) s->Play(f);
  // W = 300, 200, 102, 6, -88, -180, -270, -242: edges at 320 -/+ W / 10, the back when W < 0.
  const int left[] = {290, 300, 310, 320, 328, 338, 347, 344};
  for (int f = 30; f <= 37; ++f) {
    const auto card = Only(Frame(*s, f), "DrawImageStretched");
    ASSERT_EQ(card.size(), 1u) << f;
    const int i = f - 30;
    EXPECT_EQ(card[0].args, (std::vector<std::string>{std::to_string(left[i]), "386",
                                                      std::to_string(640 - left[i]), "454",
                                                      std::to_string(s->image[i < 4 ? 0 : 1]), "1"}))
        << f;
  }
  EXPECT_EQ(s->work[9997], 1);
  // From frame 170 the card fades: alpha 1615 - 8 f.
  for (int f = 38; f < 170; ++f) s->Play(f);
  const auto calls = Frame(*s, 170);
  for (size_t i = 1; i < calls.size(); ++i) {
    if (calls[i].op == "DrawImageStretched" && calls[i].Int(1) == 386) {
      EXPECT_EQ(calls[i - 1].args, (std::vector<std::string>{"1", "255"}));
    }
  }
}

TEST_F(SpellTraceTest, Spell1sLightsAndWhiteOut) {
  Owned s = Cast(1);
  const ScreenPos e = battle.enemyPos[1];
  // At frame 160 light N holds at additive 255 and scale 0.6, and W has begun.
  const auto calls = Frame(*s, 160);
  int lightN = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& c = calls[i];
    if (c.op == "DrawImageRotated" && c.Int(0) == e.x && c.Int(1) == e.y - 80 && c.Real(2) == 0.6) {
      ++lightN;
      EXPECT_EQ(calls[i - 1].args, (std::vector<std::string>{"2", "255"}));
    }
  }
  EXPECT_EQ(lightN, 1);
  // The white-out is clamped at the last frame: 13 x 20.
  const auto last = Frame(*s, 220);
  const auto white = Only(last, "DrawImage");
  ASSERT_FALSE(white.empty());
  EXPECT_EQ(white.back().args, (std::vector<std::string>{"0", "0", std::to_string(system.whiteScreen), "0"}));
  EXPECT_EQ(Only(last, "SetBlend").rbegin()[1].args, (std::vector<std::string>{"2", "260"}));
}

TEST_F(SpellTraceTest, Spell2sWaveTwoOutlastsWaveZero) {
  Owned s = Cast(2);
  auto slashes = [&](int f) {
    int n = 0;
    for (const Call& c : Only(Frame(*s, f), "DrawImageRotated"))
      if (c.Int(4) == s->image[2]) ++n;
    return n;
  };
  EXPECT_EQ(slashes(109), 8);
  EXPECT_EQ(slashes(110), 6);
  EXPECT_EQ(slashes(144), 4);  // waves 2 and 3
  EXPECT_EQ(slashes(145), 2);  // wave 3 alone
  // Wave 2 is vertical: at d = 84 its pair stands 84 x 84 / 4 = 1764 above and below the centre.
  const auto at144 = Only(Frame(*s, 144), "DrawImageRotated");
  EXPECT_EQ(at144[0].Int(1), 240 - 1764);
  EXPECT_EQ(at144[1].Int(1), 240 + 1764);
}

TEST_F(SpellTraceTest, Spell3RollsItsOrbsAndSparksInOrder) {
  std::vector<int> script = {0, 0, 1};  // the first orb at (100, 80), spinning +1
  for (int orb = 1; orb < 5; ++orb) script.insert(script.end(), {0, 0, 0});
  script.insert(script.end(), {0, 0, 0, 0, 0, 6});  // its first spark: age 1, size 10
  kit::test::ScriptRandom(script);
  Owned s = Cast(3);
  for (int f = 0; f < 119; ++f) s->Play(f);
  const auto calls = Frame(*s, 119);  // the first orb's age reaches 90: it bursts
  std::vector<int> maxima;
  for (int orb = 0; orb < 5; ++orb) maxima.insert(maxima.end(), {440, 240, 1});
  for (int spark = 0; spark < 30; ++spark) maxima.insert(maxima.end(), {8, 120, 160, 120, 160, 6});
  EXPECT_EQ(kit::test::RandomMaxima(), maxima);
  // The sparks are drawn in the frame they spawn: size 10 adds 1 to the scale, size 4 nothing.
  std::vector<double> sparkScales;
  for (const Call& c : Only(calls, "DrawImageRotated"))
    if (c.Int(4) == s->image[3]) sparkScales.push_back(c.Real(2));
  ASSERT_EQ(sparkScales.size(), 30u);
  EXPECT_DOUBLE_EQ(sparkScales[0], 1.05);
  EXPECT_DOUBLE_EQ(sparkScales[1], 0.05);
  // Orb 0 lives at (100, 80).
  EXPECT_EQ(s->work[1], 100);
  EXPECT_EQ(s->work[2], 80);
  EXPECT_EQ(s->work[3], 1);
  // At frame 110 the bursts' sounds come before the spawn's.
  Owned t = Cast(3);
  std::vector<int> order;
  for (const Call& c : Only(Frame(*t, 110), "PlaySoundHandle")) order.push_back(c.Int(0));
  EXPECT_EQ(order, (std::vector<int>{t->sound[2], t->sound[3], t->sound[0], t->sound[1]}));
}

TEST_F(SpellTraceTest, Spell12ScalesItsPoisonAndCentresOnTheCastersSlot) {
  const std::pair<int, int> poison[] = {{1, 36}, {10, 456}, {33, 2310}, {99, 13860}};
  for (auto [level, expected] : poison) {
    party.chara[0]->level = level;
    Owned s = Cast(12);
    EXPECT_EQ(s->poison, expected) << level;
  }
  Put(3, 5);
  battle.actorSlot = battle.targetSlot = 3;
  Owned s = Cast(12);
  for (int f = 0; f <= 50; ++f) s->Play(f);
  EXPECT_EQ(s->work[1], 554);
  EXPECT_EQ(s->work[4], 590);
  EXPECT_EQ(s->work[7], 614);
  for (int f = 51; f < 100; ++f) s->Play(f);
  for (const Call& q : Only(Frame(*s, 100), "DrawImageQuad")) {
    const double cx = (q.Int(0) + q.Int(2) + q.Int(4) + q.Int(6)) / 4.0;
    const double cy = (q.Int(1) + q.Int(3) + q.Int(5) + q.Int(7)) / 4.0;
    EXPECT_NEAR(cx, 584, 1.0);
    EXPECT_NEAR(cy, 406, 1.0);
  }
}

TEST_F(SpellTraceTest, LevelScaledPoisonFollowsTheSinglePrecisionSteps) {
  EXPECT_EQ(fx::LevelScaledPoison(22, 90), 3300);
  EXPECT_EQ(fx::LevelScaledPoison(22, 45), 1650);
  EXPECT_EQ(fx::LevelScaledPoison(55, 90), 13199);
  EXPECT_EQ(fx::LevelScaledPoison(55, 60), 8799);
  EXPECT_EQ(fx::LevelScaledPoison(55, 45), 6599);
  EXPECT_EQ(fx::LevelScaledPoison(1, 60), 61);
  EXPECT_EQ(fx::LevelScaledPoison(33, 60), 3960);
}

TEST_F(SpellTraceTest, Spell9TakesItsCostAndMultiplierFromTheCastersSp) {
  const std::pair<int, int> cases[] = {{160, 100}, {500, 134}, {1165, 200}, {2000, 200}, {155, 100}};
  for (auto [sp, multiplier] : cases) {
    party.chara[0]->sp = sp;
    Owned s = Cast(9);
    EXPECT_EQ(s->spCost, sp);
    EXPECT_EQ(s->multiplier, multiplier) << sp;
  }
}

TEST_F(SpellTraceTest, Spell17sKnivesRiseFromThePanelTheEnemySlotNames) {
  battle.targetSlot = 3;
  kit::test::ScriptRandom({});
  Owned s = Cast(17);
  for (int f = 0; f <= 30; ++f) s->Play(f);
  std::vector<int> maxima;
  for (int k = 0; k < 150; ++k) maxima.insert(maxima.end(), {20, 1, 35, 360});
  EXPECT_EQ(kit::test::RandomMaxima(), maxima);
  EXPECT_EQ(s->work[1], 584 + 0);  // moved by vx 0 in its first frame
  EXPECT_EQ(s->work[2], 406 - 6);  // and by vy -6
  s->Play(30);  // the cut plays frame 30 again: every record is taken
  EXPECT_EQ(kit::test::RandomMaxima().size(), maxima.size());
  EXPECT_EQ(s->work[6 * 150], 0);
}

TEST_F(SpellTraceTest, Spell25sStreamsCircleTheTarget) {
  Owned s = Cast(25);
  const ScreenPos t = battle.enemyPos[1];
  for (int f = 0; f <= 30; ++f) s->Play(f);
  EXPECT_EQ(s->work[1], t.x);
  EXPECT_EQ(s->work[2], t.y - 26);
  EXPECT_EQ(s->work[2400 + 1], t.x + 6);
  EXPECT_EQ(s->work[2400 + 2], t.y + 42);
  for (int f = 31; f <= 93; ++f) s->Play(f);
  EXPECT_EQ(s->work[3 * 21 + 1], t.x);  // phase 0 again
  EXPECT_EQ(s->work[3 * 21 + 2], t.y - 26);
  EXPECT_EQ(s->work[3 * 821 + 1], t.x + 6);  // phase 11 again
  EXPECT_EQ(s->work[3 * 821 + 2], t.y + 42);
}

TEST_F(SpellTraceTest, Spell10OnlySounds) {
  Owned s = Cast(10);
  int sounds = 0;
  for (int f = 0; f <= 60; ++f) {
    for (const Call& c : Frame(*s, f)) {
      ASSERT_EQ(c.op, "PlaySoundHandle") << f;
      ++sounds;
    }
  }
  EXPECT_EQ(sounds, 3);
}

TEST_F(SpellTraceTest, Spell20JittersEachFigureYFirst) {
  kit::test::ScriptRandom({5, 0, 0, 10});
  Owned s = Cast(20);
  const auto figures = Only(RunTo(*s, 0, 30), "DrawImageRotated");
  EXPECT_EQ(kit::test::RandomMaxima(), (std::vector<int>{5, 10, 5, 10}));
  ASSERT_EQ(figures.size(), 2u);  // the scene, then the first figure
  EXPECT_EQ(figures[1].Int(0), 90);
  EXPECT_EQ(figures[1].Int(1), 85);
}

TEST_F(SpellTraceTest, Spell19sNumeralsFadeInThenFall) {
  Owned s = Cast(19);
  auto numeral3 = [&](int f) {
    const auto calls = Frame(*s, f);
    for (size_t i = 1; i < calls.size(); ++i)
      if (calls[i].op == "DrawImageRotated" && calls[i].Int(4) == s->image[3])
        return std::make_tuple(calls[i].Int(0), calls[i].Int(1), calls[i - 1].Int(1));
    return std::make_tuple(0, 0, 0);
  };
  EXPECT_EQ(numeral3(62), std::make_tuple(422, 200, 0));
  EXPECT_EQ(numeral3(109), std::make_tuple(422, 200, 940));
  EXPECT_EQ(numeral3(110), std::make_tuple(414, 200, 225));
  EXPECT_EQ(numeral3(120), std::make_tuple(334, 200, 25));
}

TEST_F(SpellTraceTest, Spell5sFirstRisingRingStandsNearTheTopAtTheEnd) {
  Owned s = Cast(5);
  for (int f = 119; f <= 120; ++f) {
    const auto quads = Only(Frame(*s, f), "DrawImageQuad");
    // The great circle, the second circle, four small ones, then the rising rings.
    ASSERT_EQ(quads.size(), 10u);
    const Call& ring = quads[6];
    EXPECT_NEAR((ring.Int(1) + ring.Int(3) + ring.Int(5) + ring.Int(7)) / 4.0, 27.66, 1.0) << f;
    EXPECT_NEAR((ring.Int(0) + ring.Int(2) + ring.Int(4) + ring.Int(6)) / 4.0, 408, 1.0) << f;
  }
}

}  // namespace spell_trace_test

namespace spell_trace_test {

TEST_F(SpellTraceTest, SharedFiguresOfTheLaterBlocks) {
  kit::test::StartRecording();
  fx::HitTrio(100, 200, 2, 7, 9);
  fx::RainbowTint(9);
  fx::RainbowTint(-1);
  const auto calls = spelltest::Parse(kit::test::StopRecording());
  std::vector<std::string> lines;
  for (const Call& c : calls) {
    std::string line = c.op;
    for (const std::string& a : c.args) line += " " + a;
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "SetBlend 2 520", "DrawImageRotated 100 200 0.64 0.2 7 1 0",
                       "SetBlend 2 500", "DrawImageRotated 100 200 0.6 -0.2 7 1 0",
                       "SetBlend 2 380", "DrawImageRotated 100 200 0.68 0 9 1 0",
                       "SetBrightness 255 255 100", "SetBrightness 255 100 255"}));
  fx::Untint();

  Owned s = Cast(1);
  party.formation[2] = kEmptySlot;
  EXPECT_TRUE(fx::PartySlotFilled(*s, 1));
  EXPECT_FALSE(fx::PartySlotFilled(*s, 2));
  EXPECT_FALSE(fx::PartySlotFilled(*s, 4));  // a reserve slot never stands in front
  EXPECT_FALSE(fx::EnemyPresent(*s, 3));
  PutEnemy(3);
  EXPECT_TRUE(fx::EnemyPresent(*s, 3));
}

}  // namespace spell_trace_test

namespace spell_trace_test {

// The blend parameter set last before each draw of `image` in a frame.
std::vector<std::pair<int, Call>> BlendedDrawsOf(const std::vector<Call>& calls, int image) {
  std::vector<std::pair<int, Call>> out;
  int blend = 0;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(1);
    const bool rotated = c.op == "DrawImageRotated" && c.Int(4) == image;
    const bool other = (c.op == "DrawImage" && c.Int(2) == image) ||
                       (c.op == "DrawImageStretched" && c.Int(4) == image) ||
                       (c.op == "DrawImageQuad" && c.Int(8) == image);
    if (rotated || other) out.emplace_back(blend, c);
  }
  return out;
}

TEST_F(SpellTraceTest, Spell11sGlowJumpsAndItsSpearsComeAndGo) {
  Owned s = Cast(11);
  const ScreenPos t = battle.enemyPos[1];
  const auto glow123 = BlendedDrawsOf(Frame(*s, 123), s->image[4]);
  const auto glow124 = BlendedDrawsOf(Frame(*s, 124), s->image[4]);
  EXPECT_NEAR(glow123[0].second.Real(2), 0.9, 1e-9);
  EXPECT_NEAR(glow124[0].second.Real(2), 2.7, 1e-9);
  EXPECT_EQ(glow124[0].first, 255);
  // Spear B enters 320 up and right of the target on frame 58 and lands on 62.
  const auto spears58 = BlendedDrawsOf(Frame(*s, 58), s->image[0]);
  ASSERT_EQ(spears58.size(), 2u);
  EXPECT_EQ(spears58[1].second.Int(0), t.x + 320);
  EXPECT_EQ(spears58[1].second.Int(1), t.y - 320);
  const auto spears62 = BlendedDrawsOf(Frame(*s, 62), s->image[0]);
  EXPECT_EQ(spears62[1].second.Int(0), t.x);
  // On the last frame A and B are gone (clamped below 0) and C still shows at 15.
  const auto last = BlendedDrawsOf(Frame(*s, 196), s->image[0]);
  ASSERT_EQ(last.size(), 3u);
  EXPECT_LE(last[0].first, 0);
  EXPECT_LE(last[1].first, 0);
  EXPECT_EQ(last[2].first, 15);
  EXPECT_EQ(last[2].second.Int(1), t.y);
}

TEST_F(SpellTraceTest, Spell6FlashesOnEachBurst) {
  Owned s = Cast(6);
  const std::pair<int, int> flashes[] = {{50, 200}, {64, -10}, {65, 200}, {80, 200}, {94, -10}};
  for (auto [frame, strength] : flashes) {
    const auto white = BlendedDrawsOf(Frame(*s, frame), system.whiteScreen);
    ASSERT_EQ(white.size(), 1u) << frame;
    EXPECT_EQ(white[0].first, strength) << frame;
    EXPECT_EQ(white[0].second.Int(3), 0) << frame;
  }
  EXPECT_TRUE(BlendedDrawsOf(Frame(*s, 95), system.whiteScreen).empty());
}

TEST_F(SpellTraceTest, PoolsFillAsTheirSpawnsSay) {
  // Spell 8: one star on each of frames 63-180.
  Owned s8 = Cast(8);
  for (int f = 0; f <= 180; ++f) s8->Play(f);
  int stars = 0;
  for (int i = 0; i < 200; ++i) stars += s8->work[5 * i] > 0;
  EXPECT_EQ(stars, 118);
  // Spell 7: the point spawned at frame 100 is 100 old at frame 199; records 8-19 stay empty.
  Owned s7 = Cast(7);
  for (int f = 0; f <= 199; ++f) s7->Play(f);
  EXPECT_EQ(s7->work[3 * 7], 101);  // drawn at age 100, then one older
  for (int i = 8; i < 20; ++i) EXPECT_EQ(s7->work[3 * i], 0) << i;
  // Spell 23: the gust of record 24 sits above the top edge.
  Owned s23 = Cast(23);
  for (int f = 0; f <= 82; ++f) s23->Play(f);
  EXPECT_EQ(s23->work[8000 + 4 * 24 + 1], -10);
  EXPECT_EQ(s23->work[8000 + 4 * 24 + 2], 9);
  // Spell 18: the odd records stay empty; the burst of frame 100 is drawn on frames 100-115.
  Owned s18 = Cast(18);
  for (int f = 0; f <= 115; ++f) s18->Play(f);
  for (int i = 1; i < 72; i += 2) EXPECT_EQ(s18->work[4 * i], 0) << i;
  EXPECT_EQ(s18->work[4 * 70], 17);
  EXPECT_EQ(BlendedDrawsOf(Frame(*s18, 116), s18->image[2]).size(), 0u);
}

TEST_F(SpellTraceTest, StreaksAndLinesOfSpell23AreDrawnWithoutBlending) {
  Owned s = Cast(23);
  for (int f = 0; f < 40; ++f) s->Play(f);
  for (const auto& [blend, call] : BlendedDrawsOf(Frame(*s, 40), s->image[0])) {
    EXPECT_EQ(call.op, "DrawImageStretched");
    EXPECT_EQ(blend, 0);
  }
}

}  // namespace spell_trace_test
