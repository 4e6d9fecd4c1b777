// Enemy spells 110-129 frame by frame: positions, blend laws, rolls in their
// order and the frames things happen on, against the figures of each play.
#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/enemy.h"
#include "spell_fixture.h"

namespace enemy_spells110_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Only;
using spelltest::Plays;

// An enemy in slot 0 acts on party slot 2, whose anchor is (470, 406).
class EnemySpell110Test : public SpellTest {
 protected:
  // The x of the target's anchor. Drawings at the target are checked as offsets from it, while
  // spells aimed at the screen's middle or at an enemy slot use plain numbers instead.
  static constexpr int kX = 470;
  // The actor and target must be set before a test casts, since the spells take their places from
  // the battle. The empty script makes a roll come out as 0, so a test that scripts nothing still
  // gets fixed positions.
  EnemySpell110Test() {
    battle.actorSide = 1;
    battle.actorSlot = 0;
    battle.targetSlot = 2;
    ScriptRandom({});
  }
  // The scripted generator lives outside the fixture, so it is switched off here or the next test
  // would go on drawing from this one's script.
  ~EnemySpell110Test() override { kit::test::StopScriptingRandom(); }

  std::unique_ptr<CSpell> Cast(int no) { return std::unique_ptr<CSpell>(Make(no)); }
  // Plays frames 0..to-1 without looking.
  static void Skip(CSpell& s, int to, int from = 0) {
    // Frame `to` itself is left for the caller, who plays it through Frame and looks at its calls.
    // The spells carry records from frame to frame, so `from` has to be the frame after the last
    // one played: Frame 30 is followed by a Skip from 31, or records would age twice.
    for (int f = from; f < to; ++f) s.Play(f);
  }
};

// The mean of a quad's four corners.
std::pair<double, double> Centre(const Call& quad) {
  // The corners are the first eight arguments, as x, y pairs. Their mean does not change when the
  // quad is turned about its middle, so a test can check the place without knowing the turn;
  // corners are whole pixels, which is why callers allow a difference of 1.
  double x = 0, y = 0;
  for (int i = 0; i < 4; ++i) {
    x += quad.Int(2 * i);
    y += quad.Int(2 * i + 1);
  }
  return {x / 4, y / 4};
}

// White screens drawn on a frame: (blend parameter, transparent).
std::vector<std::pair<int, int>> Flashes(const std::vector<Call>& calls, int white) {
  // The blend law is state set by an earlier call, so the last SetBlend parameter is remembered
  // and paired with the screen drawn under it. A parameter of -1 means that no blend had been set
  // on that frame. Draw order is kept, so two flashes on one frame come out as two entries.
  std::vector<std::pair<int, int>> out;
  int blend = -1;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(1);
    if (c.op == "DrawImage" && c.args.at(2) == H(white)) out.push_back({blend, c.Int(3)});
  }
  return out;
}

// Picks the `op` calls that draw one picture and keeps their order, so front() is the one drawn
// first and back() the one drawn last, on top. The fallback index 4 fits DrawImageRotated and
// DrawImageStretched; an op with its picture elsewhere needs its own case here.
std::vector<Call> DrawsOf(const std::vector<Call>& calls, const std::string& op, int image) {
  std::vector<Call> out;
  for (const Call& c : calls) {
    if (c.op != op) continue;
    // The picture's place among the arguments.
    const size_t at = op == "DrawImageQuad" ? 8 : op == "DrawImageRotatedAt" ? 6 : 4;
    if (c.args.at(at) == H(image)) out.push_back(c);
  }
  return out;
}

// ---- Spell 110 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, HealingRingsRiseOverTheGroundCircleAndFadeByAge) {
  auto s = Cast(110);
  EXPECT_LT(s->attackRate, 0);  // a heal: the raw value turns negative
  EXPECT_LT(s->magicRate, 0);
  EXPECT_EQ(s->targetSide, SideOwn);
  EXPECT_EQ(s->scope, ScopeSelf);
  EXPECT_TRUE(Only(Frame(*s, 29), "DrawImageQuad").empty());
  auto calls = Frame(*s, 30);
  auto ground = DrawsOf(calls, "DrawImageQuad", s->image[0]);
  ASSERT_EQ(ground.size(), 1u);
  auto [gx, gy] = Centre(ground[0]);
  EXPECT_NEAR(gx, 320, 1);
  EXPECT_NEAR(gy, 290, 1);
  EXPECT_EQ(Plays(calls), 1);
  Skip(*s, 50, 31);
  calls = Frame(*s, 50);
  EXPECT_EQ(Plays(calls), 3);
  auto rings = DrawsOf(calls, "DrawImageQuad", s->image[5]);
  ASSERT_EQ(rings.size(), 1u);
  auto [rx, ry] = Centre(rings[0]);
  EXPECT_NEAR(rx, 320, 1);
  EXPECT_NEAR(ry, 260, 1);
  // The ground circle comes first at 128, then the ring at 12, its value for age 1. Mode 2
  // collects the additive laws, so dims and shadows, which use mode 1, never mix into these lists.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{128, 12}));
  Skip(*s, 110, 51);
  // Ring k was set on frame 50 + 5 k: at 110 rings 0-8 are 61, 56, ..., 21
  // frames old, 12 a frame up to age 50, then 15 a frame down.
  calls = Frame(*s, 110);
  // The leading 128 is the ground circle. Ring 3 is 46 frames old, 12 * 46 = 552. The falling law
  // does not start from the peak of 600: age 51 is at 240, then 56 and 61 are 75 lower each time,
  // at 165 and 90.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{128, 90, 165, 240, 552, 492, 432, 372, 312, 252}));
  const int images[9] = {5, 4, 4, 3, 3, 2, 2, 1, 1};
  const auto quads = Only(calls, "DrawImageQuad");
  ASSERT_EQ(quads.size(), 10u);
  // Quad 0 is the ground circle, so ring k is quad k + 1. A ring's picture goes by its number and
  // not its age: ring 0 had picture 5 on frame 50 and still has it here.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(quads[k + 1].args.at(8), H(s->image[images[k]])) << k;
  int result = 0;
  Skip(*s, 160, 111);
  Frame(*s, 160, &result);
  EXPECT_EQ(result, 1);
}

TEST_F(EnemySpell110Test, HealingRingSoundsKeepTheirFrames) {
  auto s = Cast(110);
  // A start is noted as frame * 10 + slot, which stays unique while slots are below 10. So 300 is
  // slot 0 on frame 30, and 501, 502 and 503 are three slots started together on frame 50.
  std::vector<int> sounded;
  for (int f = 0; f <= 160; ++f)
    for (const Call& c : Only(Frame(*s, f), "PlaySoundHandle"))
      for (int k = 0; k < 4; ++k)
        if (c.args.at(0) == H(s->sound[k])) sounded.push_back(f * 10 + k);
  EXPECT_EQ(sounded, (std::vector<int>{300, 501, 502, 503, 602, 702, 802, 902}));
}

// ---- Spell 111 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, SlashBladeFallsThenTheHitTrioGrows) {
  auto s = Cast(111);
  Skip(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], kX, 246, 1.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{500}));
  Skip(*s, 34, 31);
  calls = Frame(*s, 34);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  // The blade falls 30 pixels a frame, 246 + 30 * 4 = 366, and its blend loses 40 a frame, 500 -
  // 160 = 340. The trio starts on this frame, at the anchor and drawn over the blade.
  ExpectRotated(draws[0], kX, 366, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], kX, 406, 0.4, 0.0, s->image[1]);
  ExpectRotated(draws[2], kX, 406, 0.3, 0.0, s->image[1]);
  ExpectRotated(draws[3], kX, 406, 0.2, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{340, 600, 600, 500}));
  Skip(*s, 44, 35);
  calls = Frame(*s, 44);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], kX, 666, 1.0, 0.0, s->image[0]);
  // Ten frames after its start the first hit picture has grown by 0.12 a frame, 0.4 + 1.2 = 1.6,
  // and turned by 0.1 a frame to 1.0. The blade has reached 246 + 30 * 14 = 666.
  ExpectRotated(draws[1], kX, 406, 1.6, 1.0, s->image[1]);
  Skip(*s, 50, 45);
  int result = 0;
  draws = Only(Frame(*s, 50, &result), "DrawImageRotated");
  EXPECT_EQ(result, 1);
  ASSERT_EQ(draws.size(), 3u);  // the blade is gone after frame 44
  ExpectRotated(draws[2], kX, 406, 0.2 + 0.24 * 16, 0.0, s->image[2]);
}

// ---- Spell 112 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, ShadowsRiseUnderStandingMembersOnly) {
  // Slot 1 is emptied between two standing members, so the test sees that a gap is passed over
  // without moving the later slots' places or start frames.
  party.formation[1] = kEmptySlot;
  auto s = Cast(112);
  const int shadow = s->image[0];
  Skip(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], 242, 426, 1.0, 0.0, shadow);
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{17, 8}));  // the dim, then the shadow
  const auto tints = Only(calls, "SetBrightness");
  ASSERT_EQ(tints.size(), 2u);
  EXPECT_EQ(tints[0].args, (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(tints[1].args, (std::vector<std::string>{"255", "255", "255"}));
  Skip(*s, 59, 31);
  // Slot 0 is 30 frames old on 59: full, and its burst starts; slot 1 never
  // stood, slot 2 (set on 50) is 10 frames old.
  calls = Frame(*s, 59);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], 242, 426, 1.0, 0.0, shadow);
  ExpectRotated(draws[1], 242, 426, 0.4, 0.0, s->image[1]);
  ExpectRotated(draws[2], 470, 426, 1.0, 0.0, shadow);
  // The dim stands at 170, the full shadow at 255 and the ten-frame-old one at 8 * 10 = 80. The
  // burst is additive, so it is listed under mode 2.
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{170, 255, 80}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255}));
  auto shadows = [&](const std::vector<Call>& c) { return DrawsOf(c, "DrawImageRotated", shadow).size(); };
  // One shadow more than on 59: another standing member's joins on this frame, beside those of
  // slots 0 and 2.
  EXPECT_EQ(shadows(Frame(*s, 60)), 3u);
  // Pulses without transparency on 60-99, every tenth frame from 128.
  Skip(*s, 65, 61);
  // The pulse of frame 60 has lost 15 a frame for five frames, 128 - 75 = 53. The 0 beside it is
  // the transparency flag that Flashes reports.
  EXPECT_EQ(Flashes(Frame(*s, 65), system.whiteScreen), (std::vector<std::pair<int, int>>{{53, 0}}));
  calls = Frame(*s, 70);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{128, 0}}));
  EXPECT_EQ(Plays(calls), 3);
  Skip(*s, 100, 71);
  EXPECT_TRUE(Flashes(Frame(*s, 100), system.whiteScreen).empty());
}

// ---- Spell 113 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, MistPoisonIsFifteenTimesTheCastersLevelAtCasting) {
  // Pairs of caster level and expected poison: level 12 gives 12 * 15 = 180. Level 0 is included
  // since it must give 0 and not some least dose.
  const int levels[][2] = {{0, 0}, {1, 15}, {12, 180}, {99, 1485}};
  for (auto [level, poison] : levels) {
    PutEnemy(0).level = level;
    auto s = Cast(113);
    EXPECT_EQ(s->poison, poison) << level;
    battle.enemy[0]->level = level + 1;  // read once, when cast
    EXPECT_EQ(s->poison, poison);
    // Clears the slot for the next level. After the last pass it also leaves slot 0 empty, which
    // the check after the loop depends on.
    battle.enemy[0].reset();
  }
  // An empty caster slot gives no poison and no crash.
  EXPECT_EQ(Cast(113)->poison, 0);
}

TEST_F(EnemySpell110Test, MistSpawnsFourAFrameAndDriftsBothWays) {
  auto s = Cast(113);
  Skip(*s, 30);
  // A record takes three rolls: a coin for its drift, then x from 40 and y from 320. So 1, 100, 40
  // gives (140, 360) and 0, 560, 140 gives (600, 460), the far corner of the range. The script
  // ends there, so the other two records roll 0.
  ScriptRandom({1, 100, 40, 0, 560, 140});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 560, 140, 1, 560, 140, 1, 560, 140, 1, 560, 140}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 140, 360, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 600, 460, 2.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{3, 3, 3, 3}));
  ScriptRandom({});
  draws = Only(Frame(*s, 31), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 8u);
  ExpectRotated(draws[0], 138, 360, 2.0, 0.0, s->image[0]);  // drift 1: left
  ExpectRotated(draws[1], 602, 460, 2.0, 0.0, s->image[0]);  // drift 0: right
  // 200 records in all; the first four are gone from age 60 (frame 89).
  Skip(*s, 88, 32);
  // At four a frame from frame 30, the 200th record is set on frame 79, before the first ones go
  // on 89. No record is used twice, so from there the number falls; the last four run out on frame
  // 138, and 139 has to be empty.
  EXPECT_EQ(Only(Frame(*s, 88), "DrawImageRotated").size(), 200u);
  EXPECT_EQ(Only(Frame(*s, 89), "DrawImageRotated").size(), 196u);
  Skip(*s, 139, 90);
  EXPECT_TRUE(Only(Frame(*s, 139), "DrawImageRotated").empty());
}

// ---- Spell 114 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, HailFallsFasterThenBreaksWhereItsFallEnds) {
  auto s = Cast(114);
  Skip(*s, 32);
  // dx = +10 (coin 1), dy = -200 - 20 (coin 0), cell 2 (picture slot 3).
  ScriptRandom({1, 10, 0, 20, 2});
  // Five rolls make one hailstone, and their order matters: a sign and a size for x, a sign and a
  // size for y, then the cell. Swapping two of them in the spell would change RandomMaxima even
  // where the place came out the same.
  auto calls = Frame(*s, 32);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 40, 1, 50, 5}));
  EXPECT_EQ(Plays(calls), 2);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], kX + 10, 12 - 220 + 46, 0.8, 0.0, s->image[3]);
  ScriptRandom({});  // the later hail falls at dx 0, dy -200 in picture slot 1
  // The scripted hailstone has picture slot 3 to itself, as the later ones roll 0 and use slot 1.
  // That lets the test follow it by picture while more hail falls.
  draws = DrawsOf(Frame(*s, 33), "DrawImageRotated", s->image[3]);
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], kX + 10, 24 - 220 + 46, 0.8, 0.0, s->image[3]);
  draws = DrawsOf(Frame(*s, 34), "DrawImageRotated", s->image[3]);
  ExpectRotated(draws.at(0), kX + 10, 36 - 219 + 46, 0.8, 0.0, s->image[3]);
  // By age 29 (frame 60) dy has gained 1 + 1 + 2 + 2 + ... + 13 + 13 + 14.
  Skip(*s, 60, 35);
  calls = Frame(*s, 60);
  draws = DrawsOf(calls, "DrawImageRotated", s->image[3]);
  // The fall is 12 a frame, 12 * 29 = 348. The gains up to here add up to 2 * 91 + 14 = 196, so dy
  // is -220 + 196 = -24. The next frame adds 14 more, which gives the -10 of the break.
  ExpectRotated(draws.at(0), kX + 10, 348 - 24 + 46, 0.8, 0.0, s->image[3]);
  EXPECT_EQ(Plays(calls), 4);  // a spawn and the first breaking sounds
  // Age 30: it breaks at dy + 406 with dy = -10.
  calls = Frame(*s, 61);
  auto bursts = DrawsOf(calls, "DrawImageRotated", s->image[7]);
  ASSERT_EQ(bursts.size(), 1u);
  // The burst's two pictures share one point and start at different scales. From here on the point
  // stays put while the first picture grows by 0.08 a frame, so at age 49 it has grown 19 times.
  ExpectRotated(bursts[0], kX + 10, 396, 0.2, 0.0, s->image[7]);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[8]).at(0), kX + 10, 396, 0.4, 0.0, s->image[8]);
  Skip(*s, 80, 62);
  calls = Frame(*s, 80);  // age 49: the last drawn
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[7]).at(0), kX + 10, 396, 0.2 + 0.08 * 19, 0.0,
                s->image[7]);
  // Gone at age 50: the first breaking hail is now the one of frame 36, at
  // dx 0 and dy -200 + 210, 46 frames old.
  ExpectRotated(DrawsOf(Frame(*s, 81), "DrawImageRotated", s->image[7]).at(0), kX, 416, 0.2 + 0.08 * 16, 0.0,
                s->image[7]);
}

// ---- Spell 115 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, FireballsCircleTheirPivotsAndThreeBlastsScatter) {
  auto s = Cast(115);
  Skip(*s, 50);
  auto draws = Only(Frame(*s, 50), "DrawImageRotatedAt");
  ASSERT_EQ(draws.size(), 2u);
  // DrawImageRotatedAt lays the pivot, a point in the picture's own coordinates, on the given
  // screen point and turns the picture about it. Both fireballs are given the target's anchor, so
  // it is the pivot lying away from the ball that makes it circle; (-100, -100) even lies outside
  // the picture.
  const int pivots[2][2] = {{160, 160}, {-100, -100}};
  const double scales[2] = {0.8, 1.2}, angles[2] = {10.0, 13.6};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(draws[i].Int(0), kX);
    EXPECT_EQ(draws[i].Int(1), 406);
    EXPECT_EQ(draws[i].Int(2), pivots[i][0]);
    EXPECT_EQ(draws[i].Int(3), pivots[i][1]);
    EXPECT_NEAR(draws[i].Real(4), scales[i], 1e-9);
    EXPECT_NEAR(draws[i].Real(5), angles[i], 1e-9);
  }
  Skip(*s, 70, 51);
  // Ten explosions about (PA.x + 40, 376): coin, x roll, coin, y roll each.
  ScriptRandom({1, 20, 0, 5});
  auto calls = Frame(*s, 70);
  std::vector<int> maxima;
  // Four rolls for each of ten explosions, 40 in all. Only the first four are scripted: coin 1
  // adds 20 to x and coin 0 takes 5 from y, giving kX + 60 and 371. The others roll 0 and stand on
  // the centre, as blasts[1] shows.
  for (int i = 0; i < 10; ++i) maxima.insert(maxima.end(), {1, 20, 1, 20});
  EXPECT_EQ(RandomMaxima(), maxima);
  auto blasts = DrawsOf(calls, "DrawImageRotated", s->image[2]);
  ASSERT_EQ(blasts.size(), 10u);
  ExpectRotated(blasts[0], kX + 60, 371, 0.42, 0.0, s->image[2]);
  ExpectRotated(blasts[1], kX + 40, 376, 0.42, 0.0, s->image[2]);
  // The blast glow stands ten pixels above the explosions' centre.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[1]).back(), kX + 40, 366, 2.0, 0.0, s->image[1]);
  EXPECT_EQ(Plays(calls), 2);
  Skip(*s, 140, 71);
  EXPECT_TRUE(Only(Frame(*s, 140), "DrawImageRotatedAt").empty());
}

// ---- Spell 116 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, IciclesFlyOntoTheirPointsAndShardsShowTheFrameAfter) {
  auto s = Cast(116);
  const int icicle = s->image[0];
  Skip(*s, 30);
  auto calls = Frame(*s, 30);
  // Under the low dim, the blue glow at the same law.
  const auto tints = Only(calls, "SetBrightness");
  ASSERT_FALSE(tints.empty());
  EXPECT_EQ(tints[0].args, (std::vector<std::string>{"0", "0", "255"}));
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{13}));
  auto draws = DrawsOf(calls, "DrawImageRotated", icicle);
  ASSERT_EQ(draws.size(), 1u);
  // The first icicle starts already turned by 9.0, which is 0.3 * 30. Its turn therefore follows
  // the frame number, while the two later ones start from 0 and turn with their age.
  ExpectRotated(draws[0], kX - 110, 336, 2.0, 9.0, icicle);
  Skip(*s, 59, 31);
  draws = DrawsOf(Frame(*s, 59), "DrawImageRotated", icicle);
  ASSERT_EQ(draws.size(), 3u);
  // After 29 frames at 2 to the right and 3 down, the icicle is at kX - 110 + 58 and 336 + 87 =
  // 423. It shrinks by 0.04 a frame as it flies.
  ExpectRotated(draws[0], kX - 52, 423, 2.0 - 0.04 * 29, 0.3 * 59, icicle);
  ExpectRotated(draws[1], kX + 11, 353, 2.0 - 0.04 * 19, 0.3 * 19, icicle);
  ExpectRotated(draws[2], kX + 124, 415, 2.0 - 0.04 * 9, 0.3 * 9, icicle);
  // Frame 60: the first icicle has hit. Its burst and flash show, its six
  // shards are rolled (age, speed, sign, rise) but not yet drawn.
  ScriptRandom({6, 10, 1, 8, 0, 3, 0, 2});
  calls = Frame(*s, 60);
  std::vector<int> maxima;
  for (int j = 0; j < 6; ++j) maxima.insert(maxima.end(), {7, 10, 1, 8});
  // Six shards with four rolls each. For shard 0 the rolls 6, 10, 1, 8 become age 6 + 1, speed 10
  // to the left as the sign is 1, and rise 8 + 4 = 12; for shard 1 sign 0 sends it to the right.
  EXPECT_EQ(RandomMaxima(), maxima);
  EXPECT_EQ(DrawsOf(calls, "DrawImageRotated", icicle).size(), 2u);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[8]).at(0), kX - 30, 426, 0.3, 0.0, s->image[8]);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{128, 0}}));
  for (int j = 2; j <= 7; ++j) EXPECT_TRUE(DrawsOf(calls, "DrawImageRotated", s->image[j]).empty());
  ScriptRandom({});
  calls = Frame(*s, 61);
  // Shard 0: age 7, x speed -10, rise 12; shard 1: age 1, x speed 3, rise 6.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[2]).at(0), kX - 50, 426, 0.8, 6.1, s->image[2]);
  // The blend starts from the rolled age, so shards that fly off together do not fade together:
  // age 7 gives 750 - 175 = 575.
  EXPECT_EQ(BlendParams(calls, 2).at(1), 750 - 25 * 7);  // after the glow
  calls = Frame(*s, 62);
  // Shards leave from (kX - 50, 426), where the icicle's flight ended, and not from the burst's kX
  // - 30. Shard 0 has moved 10 left and 12 up. The turn is 0.1 for each frame of the play, so both
  // shards show 6.2 on frame 62 whatever their ages.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[2]).at(0), kX - 60, 414, 0.8, 6.2, s->image[2]);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[3]).at(0), kX - 47, 420, 0.8, 6.2, s->image[3]);
  // The flash loses 17 a frame, 128 - 17 * 8 = -8, and is still drawn once below zero before it
  // stops on 69. Frames 63 to 67 are not played here, so the flash has to come from the frame
  // number alone.
  EXPECT_EQ(Flashes(Frame(*s, 68), system.whiteScreen), (std::vector<std::pair<int, int>>{{-8, 0}}));
  EXPECT_TRUE(Flashes(Frame(*s, 69), system.whiteScreen).empty());
}

// ---- Spell 117 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, BlizzardIciclesLeaveTheCentreAndTheThirdBurstsBelowIt) {
  auto s = Cast(117);
  const int icicle = s->image[8];
  Skip(*s, 30);
  ScriptRandom({90});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{360}));
  // The roll is in degrees and the drawing takes radians; the factor is 3.14 / 180, with pi cut to
  // two places. The true pi would give a slightly different angle.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[0]).at(0), 320, 240, 0.25, 90 * 0.017444444444444446,
                s->image[0]);
  ScriptRandom({});
  Skip(*s, 95, 31);
  calls = Frame(*s, 95);
  auto draws = DrawsOf(calls, "DrawImageRotated", icicle);
  ASSERT_EQ(draws.size(), 3u);
  // Ages are counted from frames 66, 74 and 82. Each icicle has its own step from the centre (320,
  // 240): the oldest goes up 1 a frame, the next 3 right and 5 down, the third 4 right and 2 down.
  // They grow as they go, by 0.06 a frame.
  ExpectRotated(draws[0], 320, 211, 0.2 + 0.06 * 29, 0.3 * 29, icicle);
  ExpectRotated(draws[1], 320 + 3 * 21, 240 + 5 * 21, 0.2 + 0.06 * 21, 0.3 * 21, icicle);
  ExpectRotated(draws[2], 320 + 4 * 13, 240 + 2 * 13, 0.2 + 0.06 * 13, 0.3 * 13, icicle);
  // On 96 the third bursts at (320, 270), and its shards show at once.
  ScriptRandom({0, 15, 1, 12});
  calls = Frame(*s, 96);
  // back() is needed because earlier bursts are still drawn before this one. The burst is at 240 +
  // 30 although the icicle itself was climbing towards 210.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[9]).back(), 320, 270, 0.3, 0.0, s->image[9]);
  auto shard = DrawsOf(calls, "DrawImageRotated", s->image[2]);
  ASSERT_EQ(shard.size(), 3u);  // with the first shards of the two bursts before
  ExpectRotated(shard.back(), 320, 270, 2.0, 9.6, s->image[2]);
  calls = Frame(*s, 97);
  // Speed 15 with sign 1 goes left to 305. The rise is the roll plus 6, 12 + 6 = 18, so y is 270 -
  // 18 = 252. The turn again follows the frame, 9.7 on 97.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[2]).back(), 305, 252, 2.0, 9.7, s->image[2]);
}

TEST_F(EnemySpell110Test, BlizzardFlashesOverlapOnFrame88AndSoundsKeepTheirFrames) {
  auto s = Cast(117);
  Skip(*s, 88);
  // Bursts come eight frames apart and a flash lasts through its eighth frame. So the flash of
  // frame 80 is drawn a last time, at 128 - 17 * 8 = -8, on the frame the next begins at 128.
  EXPECT_EQ(Flashes(Frame(*s, 88), system.whiteScreen), (std::vector<std::pair<int, int>>{{-8, 0}, {128, 0}}));
  // The sound check needs every frame from 0 looked at, so it takes a fresh cast instead of the
  // one already played to 88.
  auto t = Cast(117);
  std::vector<int> frames;
  for (int f = 0; f <= 134; ++f)
    if (Plays(Frame(*t, f)) > 0) frames.push_back(f);
  EXPECT_EQ(frames, (std::vector<int>{30, 50, 62, 74, 80, 86, 92, 98, 104, 116, 128}));
}

// ---- Spell 118 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, CrystalsSpreadInADiamondAndShatterAtSixty) {
  auto s = Cast(118);
  const int crystal = s->image[0];
  for (int f = 0; f < 50; ++f) EXPECT_TRUE(Frame(*s, f).size() <= 2u) << f;  // only the blend reset
  Skip(*s, 64, 50);
  auto draws = DrawsOf(Frame(*s, 64), "DrawImageRotated", crystal);
  ASSERT_EQ(draws.size(), 5u);
  // Crystals lie on an 80 pixel grid. This is the centre and the four one step away; four frames
  // later come the eight that are two steps away, counting steps along x plus steps along y.
  const int ring1[5][2] = {{320, 240}, {240, 240}, {400, 240}, {320, 160}, {320, 320}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(draws[i].Int(0), ring1[i][0]) << i;
    EXPECT_EQ(draws[i].Int(1), ring1[i][1]) << i;
  }
  Skip(*s, 68, 65);
  draws = DrawsOf(Frame(*s, 68), "DrawImageRotated", crystal);
  ASSERT_EQ(draws.size(), 13u);
  const int ring2[8][2] = {{160, 240}, {480, 240}, {320, 80}, {320, 400},
                           {240, 160}, {400, 160}, {240, 320}, {400, 320}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(draws[5 + i].Int(0), ring2[i][0]) << i;
    EXPECT_EQ(draws[5 + i].Int(1), ring2[i][1]) << i;
  }
  Skip(*s, 84, 69);
  // Ring r of the diamond has 4 * r crystals and comes four frames after the ring inside it. By
  // frame 84 rings 1 to 6 are out: 1 + 4 + 8 + 12 + 16 + 20 + 24 = 85.
  EXPECT_EQ(DrawsOf(Frame(*s, 84), "DrawImageRotated", crystal).size(), 85u);
  // The centre crystal is drawn at age 60 on frame 119, then shatters: its
  // shards show on the same frame at age 1, turned 0.1.
  Skip(*s, 119, 85);
  ScriptRandom({10, 1, 8});
  auto calls = Frame(*s, 119);
  std::vector<int> maxima;
  // Three rolls a shard, with no age roll as in spell 116: these shards start at the same age. The
  // first takes speed 10, sign left and rise 8 + 4 = 12, which moves it to (310, 228) on the next
  // frame.
  for (int j = 0; j < 6; ++j) maxima.insert(maxima.end(), {10, 1, 8});
  EXPECT_EQ(RandomMaxima(), maxima);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[4]).at(0), 320, 240, 1.25, 0.1, s->image[4]);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[9]).at(0), 320, 240, 1.25, 0.1, s->image[9]);
  ScriptRandom({});
  calls = Frame(*s, 120);
  EXPECT_EQ(DrawsOf(calls, "DrawImageRotated", crystal).size(), 84u);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[4]).at(0), 310, 228, 1.25, 0.2, s->image[4]);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{255, 1}}));
}

TEST_F(EnemySpell110Test, TheLastCrystalsShatterOn143AndTheirShardsAreGoneBy173) {
  auto s = Cast(118);
  Skip(*s, 142);
  // Rings shatter in the order they came, four frames apart, so the outermost ring of 24 is the
  // last one whole.
  EXPECT_EQ(DrawsOf(Frame(*s, 142), "DrawImageRotated", s->image[0]).size(), 24u);
  auto calls = Frame(*s, 143);
  EXPECT_EQ(DrawsOf(calls, "DrawImageRotated", s->image[0]).size(), 24u);
  // One shard of picture 4 for each of the 85 crystals: the centre's, set on 119, is 25 frames old
  // and still alive. Shards last through age 30, so on 172 just the outer ring's 24 are left.
  EXPECT_EQ(DrawsOf(calls, "DrawImageRotated", s->image[4]).size(), 24u + 20u + 16u + 12u + 8u + 4u + 1u);
  EXPECT_TRUE(DrawsOf(Frame(*s, 144), "DrawImageRotated", s->image[0]).empty());
  Skip(*s, 172, 145);
  EXPECT_EQ(DrawsOf(Frame(*s, 172), "DrawImageRotated", s->image[4]).size(), 24u);
  EXPECT_TRUE(Only(Frame(*s, 173), "DrawImageRotated").size() == 4u);  // only the glare
  // The shard records start at work word 1000 and have six words, the first being 0 while a record
  // is free. 85 crystals with 6 shards use 510 records, so the ones from 510 on must never have
  // been taken.
  for (int r = 510; r < 1000; ++r) EXPECT_EQ(s->work[1000 + 6 * r], 0) << r;
}

// ---- Spell 119 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, WideSlashSweepsPastBothEdgesThenFourHitsLand) {
  auto s = Cast(119);
  Skip(*s, 40);
  auto calls = Frame(*s, 40);
  auto slash = Only(calls, "DrawImageStretched");
  ASSERT_EQ(slash.size(), 1u);
  // The strip reaches 1600 pixels to either side of the target, far enough to cross both screen
  // edges wherever the target stands, and is 60 high about the anchor's y of 406.
  EXPECT_EQ(slash[0].args, (std::vector<std::string>{H(kX - 1600), "376", H(kX + 1600), "436", H(s->image[1]), "1"}));
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), kX, 406, 1.4, 0.0, s->image[3]);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{-12, 1}}));
  EXPECT_TRUE(Flashes(Frame(*s, 41), system.whiteScreen).empty());
  Skip(*s, 60, 42);
  ScriptRandom({50, 0, 10, 100});
  calls = Frame(*s, 60);
  // Each axis takes two rolls, one of 50 that is added and one of 100 that is taken off. With 50
  // and 0 the x offset is 15 + 50 = 65; with 10 and 100 the hit moves up by 90, to 339 with its
  // fixed offsets.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{50, 100, 50, 100}));
  auto hits = Only(calls, "DrawImageRotated");
  ASSERT_EQ(hits.size(), 3u);
  ExpectRotated(hits[0], kX + 65, 421 + 10 - 100 + 8, 0.52, 0.1, s->image[0]);
  ExpectRotated(hits[2], kX + 65, 339, 0.44, 0.0, s->image[2]);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{128, 1}}));
  EXPECT_EQ(Plays(calls), 0);
  ScriptRandom({});
  Skip(*s, 63, 61);
  // The flash loses 24 a frame: 128 - 24 * 3 = 56.
  EXPECT_EQ(Flashes(Frame(*s, 63), system.whiteScreen), (std::vector<std::pair<int, int>>{{56, 1}}));
  EXPECT_EQ(Plays(Frame(*s, 64)), 2);
  Skip(*s, 76, 65);
  EXPECT_TRUE(Flashes(Frame(*s, 76), system.whiteScreen).empty());
}

// ---- Spell 120 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, CutsNeverRepeatAnyOfTheThreeDirectionsBefore) {
  auto s = Cast(120);
  Skip(*s, 32);
  // The first cut rejects 0 (all four kept directions start at 0).
  ScriptRandom({0, 0, 3});
  auto calls = Frame(*s, 32);
  // Three draws for one cut: both zeros are refused and 3 is taken. The number of draws shows how
  // many were refused, since the finished cut does not tell.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{7, 7, 7}));
  auto lines = DrawsOf(calls, "DrawImageRotated", s->image[1]);
  ASSERT_EQ(lines.size(), 1u);
  // Directions go in steps of 45 degrees, so 3 is 135 and its point lies right of and below the
  // anchor. The record keeps y as 472, and the cut is drawn 8 lower, at 480.
  ExpectRotated(lines[0], kX + 66, 480, 2.0, 135 * 0.017444444444444446, s->image[1]);
  auto sparks = DrawsOf(calls, "DrawImageRotated", s->image[0]);
  ASSERT_EQ(sparks.size(), 2u);
  ExpectRotated(sparks[0], kX + 66, 480, 0.49, 0.1, s->image[0]);
  ExpectRotated(sparks[1], kX + 66, 480, 0.42, -0.1, s->image[0]);
  EXPECT_EQ(s->work[16 * 4], 2);  // record f / 2, aged once drawn
  Skip(*s, 36, 33);
  ScriptRandom({3, 0, 5});
  lines = DrawsOf(Frame(*s, 36), "DrawImageRotated", s->image[1]);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{7, 7, 7}));
  ASSERT_EQ(lines.size(), 2u);
  ExpectRotated(lines[1], kX - 66, 480, 2.0, 225 * 0.017444444444444446, s->image[1]);
  Skip(*s, 40, 37);
  // The three directions kept before this cut are 0, 3 and 5, so the first three rolls are all
  // refused and the fourth, 1, is taken.
  ScriptRandom({0, 3, 5, 1});
  Frame(*s, 40);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{7, 7, 7, 7}));
  EXPECT_EQ(s->work[20 * 4 + 1], kX + 66);  // direction 1: (PA.x + 66, 340)
  EXPECT_EQ(s->work[20 * 4 + 2], 340);
  const int kept[4] = {0, 3, 5, 1};
  // The last four work words hold the directions, oldest first and the new one at the end. Cut
  // records must stay clear of these words.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s->work[kSpellWorkSize - 4 + i], kept[i]) << i;
}

TEST_F(EnemySpell110Test, SlowingBladeSpinsToRestAndTheFlashesFollowTheFrame) {
  auto s = Cast(120);
  const int blade = s->image[3];
  Skip(*s, 30);
  auto calls = Frame(*s, 30);
  // The angle in degrees is the number of frames left until 150, raised to 1.5: 120 on frame 30
  // and 0 on 150. The turn so slows down smoothly and ends upright with no jump.
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", blade).at(0), kX, 406, 1.0,
                std::pow(120.0, 1.5) * 0.017444444444444446, blade);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{52, 1}}));
  Skip(*s, 125, 31);
  // A generator stuck at 0 gives up after its tries and takes the lowest
  // free direction: 1, 2, 3, then 0 again.
  const int points[4][2] = {{kX + 66, 340}, {kX + 100, 406}, {kX + 66, 472}, {kX, 306}};
  // Cuts come on frames 32, 36, 40 and 44, and a record's number is half its frame, so these are
  // records 16, 18, 20 and 22. Direction 0 is free again for the fourth, because the three before
  // it are 1, 2 and 3.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s->work[(16 + 2 * i) * 4 + 1], points[i][0]) << i;
    EXPECT_EQ(s->work[(16 + 2 * i) * 4 + 2], points[i][1]) << i;
  }
  calls = Frame(*s, 125);
  EXPECT_EQ(BlendParams(calls, 2).front(), 188);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{76, 1}}));
  Skip(*s, 150, 126);
  calls = Frame(*s, 150);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", blade).at(0), kX, 406, 1.0, 0.0, blade);
  EXPECT_TRUE(Flashes(calls, system.whiteScreen).empty());
  Skip(*s, 170, 151);
  calls = Frame(*s, 170);
  auto blades = DrawsOf(calls, "DrawImageRotated", blade);
  // A second copy of the blade is drawn from here, and the closing cut goes through the anchor
  // itself at 90 degrees, not through one of the eight points around it.
  ASSERT_EQ(blades.size(), 2u);
  ExpectRotated(blades[0], kX, 406, 1.2, 0.0, blade);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[1]).at(0), kX, 406, 2.0, 90 * 0.017444444444444446,
                s->image[1]);
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{255, 1}}));
  EXPECT_EQ(Plays(calls), 2);
}

// ---- Spell 121 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, GaleRollsStreakLinesAndHitInOrderThenRaisesSixWhirlwinds) {
  auto s = Cast(121);
  Skip(*s, 30);
  ScriptRandom({30, 2, 10, 4, 5, 100});
  auto calls = Frame(*s, 30);
  // The first four rolls make the streak: y 250 + 30, height 8 + 2, length 40 + 10 and its speed.
  // Then come three lines with two rolls each, and last the hit with 440 and 200. The first line
  // takes 5 and 100, giving x -120 + 5 and y 250 + 100.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{230, 8, 80, 24, 30, 230, 30, 230, 30, 230, 440, 200}));
  auto bands = Only(calls, "DrawImageStretched");
  ASSERT_EQ(bands.size(), 4u);
  EXPECT_EQ(bands[0].args, (std::vector<std::string>{"-100", "280", "-50", "290", H(s->image[4]), "1"}));
  EXPECT_EQ(bands[1].args, (std::vector<std::string>{"-115", "350", "45", "353", H(s->image[4]), "1"}));
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{100, 0}}));
  ScriptRandom({});
  bands = Only(Frame(*s, 31), "DrawImageStretched");
  // The streak's left edge moves 10 while its width goes from 50 to 100, so it stretches as it
  // flies.
  EXPECT_EQ(bands.at(0).args, (std::vector<std::string>{"-90", "280", "10", "290", H(s->image[4]), "1"}));
  // The flash loses 18 a frame, 100 - 90 = 10, on the fifth frame after it began.
  EXPECT_EQ(Flashes(Frame(*s, 35), system.whiteScreen), (std::vector<std::pair<int, int>>{{10, 0}}));
  Skip(*s, 150, 36);
  calls = Frame(*s, 150);
  const auto quads = Only(calls, "DrawImageQuad");
  ASSERT_EQ(quads.size(), 6u);
  for (int e = 0; e < 6; ++e) {
    auto [x, y] = Centre(quads[e]);
    EXPECT_NEAR(x, 80 * e + 60, 1) << e;
    EXPECT_NEAR(y, 360, 1) << e;
  }
  // Each whirlwind loses 12 a frame from 255: whirlwind 0 is eleven frames
  // old. The flash comes last.
  const auto adds = BlendParams(calls, 2);
  // Without this check a shorter list would make end() - 7 point before its beginning.
  ASSERT_GE(adds.size(), 7u);
  EXPECT_EQ(std::vector<int>(adds.end() - 7, adds.end()), (std::vector<int>{135, 159, 183, 207, 231, 255, 105}));
  EXPECT_EQ(Flashes(calls, system.whiteScreen), (std::vector<std::pair<int, int>>{{105, 0}}));
}

// ---- Spell 122 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, PetalsRollInTheirOrderFlutterEveryFifthAgeAndTheWindTakesThem) {
  auto s = Cast(122);
  Skip(*s, 30);
  // age 3, x 320 + 10, y 340 + 5, x speed +3, lift 100 + 30, cell 4
  ScriptRandom({2, 1, 10, 1, 5, 1, 3, 100, 4});
  auto calls = Frame(*s, 30);
  std::vector<int> maxima = {5, 1, 60, 1, 40, 1, 4, 120, 5};
  // The first petal rolls its x speed up to 4 and the other 99 up to 8. With nine rolls each that
  // makes 900, and a roll added anywhere would shift all the later petals.
  for (int k = 1; k < 100; ++k) maxima.insert(maxima.end(), {5, 1, 60, 1, 40, 1, 8, 120, 5});
  EXPECT_EQ(RandomMaxima(), maxima);
  ExpectRotated(DrawsOf(calls, "DrawImageRotated", s->image[8]).at(0), 330, 345, 0.8, 0.0, s->image[8]);
  ScriptRandom({});
  ExpectRotated(DrawsOf(Frame(*s, 31), "DrawImageRotated", s->image[8]).at(0), 333, 332, 0.8, 0.0, s->image[8]);
  // The petal reached age 5, so its picture moves on from slot 8 to 9. The lift of 130 raised it
  // 13 on the first frame and 12 on this one, so the climb is already slowing.
  ExpectRotated(DrawsOf(Frame(*s, 32), "DrawImageRotated", s->image[9]).at(0), 336, 320, 0.8, 0.0, s->image[9]);
  EXPECT_EQ(s->work[3], 3);
  Skip(*s, 70, 33);
  Frame(*s, 70);
  EXPECT_EQ(s->work[3], 4);  // from frame 70 the wind adds one a frame
}

TEST_F(EnemySpell110Test, BlossomStreaksAreDrawnWithoutBlending) {
  auto s = Cast(122);
  Skip(*s, 64);
  ScriptRandom({10, 100});
  const auto calls = Frame(*s, 64);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{30, 300, 30, 300, 30, 300}));
  // This keeps SetBlend's first argument, the mode, where Flashes keeps the second, the strength.
  // Mode 0 is no blending.
  int blend = -1;
  int lines = 0;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") blend = c.Int(0);
    if (c.op == "DrawImageStretched") {
      EXPECT_EQ(blend, 0);
      ++lines;
    }
  }
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(Only(calls, "DrawImageStretched")[0].args,
            (std::vector<std::string>{"-110", "250", "50", "253", H(s->image[12]), "1"}));
  EXPECT_EQ(Plays(calls), 1);
}

// ---- Spell 123 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, FocusGathersOnTheEnemySlotTheScriptNamed) {
  battle.targetSlot = 3;  // not the caster's slot: drawn there all the same
  auto s = Cast(123);
  // The spell's whole effect is the raised spirit: power is 0, so it must not also do damage or
  // heal.
  EXPECT_EQ(s->buff[BuffSpirit], 20);
  EXPECT_EQ(s->power, 0);
  EXPECT_EQ(s->gaugeAfter, 0);
  Skip(*s, 30);
  auto draws = Only(Frame(*s, 30), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], 530, 210, 8.5, 0.0, s->image[0]);
  Skip(*s, 60, 31);
  auto calls = Frame(*s, 60);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[1], 530, 210, 0.7, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{150, 195}));
  Skip(*s, 70, 61);
  EXPECT_EQ(Only(Frame(*s, 70), "DrawImageRotated").size(), 1u);
}

// ---- Spells 124 and 129 ---------------------------------------------------------------------

TEST_F(EnemySpell110Test, WindRingsTurnByTheirRollInRadiansUnderTheirGlows) {
  // Both spells share one play and differ in the tint of their glow and in whether the screen is
  // dimmed, so one table drives the same checks for each.
  struct Case {
    int no;
    bool dim;
    std::vector<std::string> tint;
  };
  const Case cases[] = {{124, true, {"0", "0", "255"}}, {129, false, {"255", "0", "0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    Skip(*s, 30);
    ScriptRandom({200});
    auto calls = Frame(*s, 30);
    EXPECT_EQ(RandomMaxima(), (std::vector<int>{359}));
    // The roll of up to 359 goes to the drawing as it is, with no factor from degrees to radians,
    // so 200 must arrive as 200.0. The ring keeps this angle on 31 while its scale grows by 0.5.
    ExpectRotated(Only(calls, "DrawImageRotated").at(0), 320, 240, 0.5, 200.0, s->image[0]);
    EXPECT_EQ(BlendParams(calls, 1), c.dim ? std::vector<int>{17} : std::vector<int>{});
    ScriptRandom({});
    EXPECT_EQ(RandomMaxima().size(), 0u);
    calls = Frame(*s, 31);  // odd: no ring set
    EXPECT_TRUE(RandomMaxima().empty());
    ExpectRotated(Only(calls, "DrawImageRotated").at(0), 320, 240, 1.0, 200.0, s->image[0]);
    Skip(*s, 105, 32);
    calls = Frame(*s, 105);
    EXPECT_EQ(Only(calls, "SetBrightness").at(0).args, c.tint);
    EXPECT_EQ(BlendParams(calls, 2).at(0), 85);  // the glow keeps the dim's law
    // Rings live to age 40: those of frames 66-90 remain.
    EXPECT_EQ(Only(calls, "DrawImageRotated").size(), 13u);
  }
}

// ---- Spell 125 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, SparksFallInAColumnAndSealsSpinFlatAboveTheTarget) {
  auto s = Cast(125);
  EXPECT_EQ(Plays(Frame(*s, 20)), 1);
  Skip(*s, 30, 21);
  ScriptRandom({1, 40, 0, 40, 7, 4});
  auto calls = Frame(*s, 30);
  // A spark rolls sign and size for x, then for y, then two more. Its height is taken about y 106,
  // which is 300 above the anchor: sign 0 with 40 gives 66.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 40, 1, 40, 7, 4}));
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), kX + 40, 66, 1.0, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{247}));
  Skip(*s, 32, 31);
  ScriptRandom({0, 0, 0, 0, 0, 0, 1, 10, 0, 0});
  calls = Frame(*s, 32);
  // A spark and a seal are set on this frame, the spark first, so its six rolls come before the
  // seal's four. The seal's sign 1 and 10 put it at 106 + 10 = 116.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 40, 1, 40, 7, 4, 1, 40, 359, 20}));
  const auto seals = Only(calls, "DrawImageQuad");
  ASSERT_EQ(seals.size(), 1u);
  auto [x, y] = Centre(seals[0]);
  EXPECT_NEAR(x, kX, 1);
  EXPECT_NEAR(y, 116, 1);
}

// ---- Spell 126 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, AllyWarCryIsTheWarCryWithoutSound) {
  battle.targetSlot = 1;
  auto cry = Cast(126);
  auto own = Cast(109);
  EXPECT_EQ(cry->lastSound, -1);
  for (int f = 0; f <= 70; ++f) {
    // The script is restarted before each spell's frame. Otherwise the second spell would go on
    // where the first stopped, and the two plays could differ by their rolls alone.
    ScriptRandom({});
    auto a = Frame(*cry, f);
    ScriptRandom({});
    auto b = Frame(*own, f);
    EXPECT_EQ(Plays(a), 0);
    // Just the counts and blend laws are compared. The two cries are aimed at different enemy
    // slots, so their places need not agree; the place is checked on its own at the end.
    ASSERT_EQ(Only(a, "DrawImageRotated").size(), Only(b, "DrawImageRotated").size()) << f;
    ASSERT_EQ(Only(a, "DrawImageStretched").size(), Only(b, "DrawImageStretched").size()) << f;
    EXPECT_EQ(BlendParams(a, 2), BlendParams(b, 2)) << f;
  }
  ScriptRandom({});
  Skip(*cry, 30);
  ExpectRotated(Only(Frame(*cry, 30), "DrawImageRotated").at(0), 260, 200, 0.5, 0.0, cry->image[0]);
}

// ---- Spell 127 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, TwoSlashesCrossAndTheSecondTrioStartsTurned) {
  auto s = Cast(127);
  Skip(*s, 30);
  ExpectRotated(Only(Frame(*s, 30), "DrawImageRotated").at(0), kX - 28, 218, 1.0, 0.0, s->image[0]);
  Skip(*s, 44, 31);
  const auto draws = Only(Frame(*s, 44), "DrawImageRotated");
  // Two blades and two trios. The first trio is as far on as the one in spell 111 on frame 44, at
  // scale 1.6 and turn 1.0, while the second stands at its starting scales.
  ASSERT_EQ(draws.size(), 8u);
  ExpectRotated(draws[0], kX - 28, 638, 1.0, 0.0, s->image[0]);
  // The first slash's trio is centred 28 left of and above the anchor, the second's 20 right of
  // and below it, so the two do not cover each other.
  ExpectRotated(draws[1], kX - 28, 378, 1.6, 1.0, s->image[1]);
  ExpectRotated(draws[4], kX + 20, 466, 1.0, 0.0, s->image[0]);
  // The second trio's first two pictures start turned by -1.0 and 1.0, where the first trio's
  // start at 0, so the two hits do not look alike.
  ExpectRotated(draws[5], kX + 20, 426, 0.4, -1.0, s->image[1]);
  ExpectRotated(draws[6], kX + 20, 426, 0.3, 1.0, s->image[1]);
  ExpectRotated(draws[7], kX + 20, 426, 0.2, 0.0, s->image[2]);
}

// ---- Spell 128 ------------------------------------------------------------------------------

TEST_F(EnemySpell110Test, DivingBladeSoundsBeforeTheDimAndStrikesOnFrame35) {
  auto s = Cast(128);
  Skip(*s, 25);
  EXPECT_EQ(Plays(Frame(*s, 25)), 1);
  Skip(*s, 35, 26);
  const auto calls = Frame(*s, 35);
  const auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], kX, 200, 1.4, 1.57, s->image[0]);
  ExpectRotated(draws[1], kX, 80, 1.0, 1.57, s->image[1]);
  // Both strike pictures lie on the anchor at the same scale. The second is turned by 1.57
  // radians, about a quarter turn, so the pair forms a cross.
  ExpectRotated(draws[2], kX, 406, 3.0, 0.0, s->image[2]);
  ExpectRotated(draws[3], kX, 406, 3.0, 1.57, s->image[3]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{200, 50, 255, 255, 120}));
  EXPECT_EQ(Plays(calls), 1);
}

}  // namespace enemy_spells110_test
