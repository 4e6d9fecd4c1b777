// Enemy spells 100-109 frame by frame: the kit calls of chosen frames against
// the figures of each play, with scripted rolls where a play rolls.
#include <cmath>
#include <memory>

#include "enemy_spell_fixture.h"

namespace enemy_spells_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::Call;
using spelltest::Only;

using spelltest::BlendParams;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Plays;

// ---- The dims -------------------------------------------------------------------------------

// The alpha of the black screen on a frame, -1 when it is not drawn.
using spelltest::DimAlpha;

// Each checked frame gets a cast of its own, played from 0 up to the frame before, and the black
// screen's alpha is then read from the kit calls. The standard dim climbs 17 a frame from 30, so
// 37 gives 8 * 17 = 136, and 38 goes straight to the held 170. A fall counts from its own start:
// spell 108 holds 170 on 100, has 153 on 101 and reaches 0 on 110.
TEST_F(EnemySpellTest, DimsRiseHoldAndFallOnTheirFrames) {
  struct Case {
    int no;
    std::vector<std::pair<int, int>> frames;  // frame, alpha (-1 not drawn)
  };
  // Alphas below zero are real expectations here, apart from -1. Spell 105 keeps subtracting after
  // its dim has run out: 128 - 12 * (100 - 45) = -532, and the screen is still drawn with it.
  const Case cases[] = {
      // The standard dim of a play that ends on 120.
      {104, {{29, -1}, {30, 17}, {37, 136}, {38, 170}, {109, 170}, {110, 170}, {111, 153}, {119, 17}, {120, 0}}},
      // Spell 105's own: 13 a frame, 128, then 12 a frame down from 45.
      {105, {{30, 13}, {37, 104}, {38, 128}, {44, 128}, {45, 128}, {46, 116}, {55, 8}, {56, -4}, {100, -532}}},
      // No fade-out.
      {106, {{30, 17}, {38, 170}, {120, 170}}},
      // The low dim.
      {107, {{30, 13}, {37, 104}, {38, 128}, {90, 128}}},
      {109, {{29, -1}, {30, 13}, {70, 128}}},
      {108, {{99, 170}, {100, 170}, {101, 153}, {110, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    for (auto [frame, alpha] : c.frames) {
      for (int f = 0; f < frame; ++f) s->Play(f);
      EXPECT_EQ(DimAlpha(Frame(*s, frame), system.blackScreen), alpha) << "frame " << frame;
      // Frame has already advanced this play to the checked frame, so the next pair, which counts
      // from 0 again, needs a fresh cast.
      s = Cast(c.no);
    }
  }
}

// ---- Spell 100: three drifting copies per member ------------------------------------------

TEST_F(EnemySpellTest, ColdMistDriftsOverTheOccupiedSlotsOnly) {
  // Emptying slots 1 and 3 leaves members 0 and 2, so the second member's copies stand two slots
  // of 114 to the right, which is the 228 in the expected x.
  party.formation[1] = kEmptySlot;
  party.formation[3] = kEmptySlot;
  auto s = Cast(100);
  const int img = s->image[0];
  auto calls = Frame(*s, 30);
  EXPECT_TRUE(Only(calls, "DrawImageRotated").empty());
  EXPECT_EQ(Plays(calls), 2);
  calls = Frame(*s, 31);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 31 + 190, 380, 1.0, 0.0, img);
  ExpectRotated(draws[1], 31 + 228 + 190, 380, 1.0, 0.0, img);
  // The three copies come in one after another, each with its own rate: 5 * (f - 30), 6 * (f - 35)
  // and 8 * (f - 40). Frame 31 therefore shows only the first at 5, frame 41 shows 55, 36 and 8,
  // and frame 80 shows 250, 270 and 320.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{5, 5}));
  calls = Frame(*s, 41);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 6u);
  ExpectRotated(draws[0], 41 + 190, 380, 1.0, 0.0, img);
  // Draws are grouped by member, three copies each, so index 4 is the second member's second copy.
  // That copy drifts left as the frame grows, while the first and third drift right.
  ExpectRotated(draws[1], 295 - 41, 400, 1.0, 0.0, img);
  ExpectRotated(draws[2], 41 + 178, 416, 1.0, 0.0, img);
  ExpectRotated(draws[4], 295 - 41 + 228, 400, 1.0, 0.0, img);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{55, 36, 8, 55, 36, 8}));
  int result = 0;
  // Frames 42 to 79 are not played: the expected blends depend on the frame number alone. The
  // result turns 1 on this last frame.
  calls = Frame(*s, 80, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{250, 270, 320, 250, 270, 320}));
}

// An empty front must not shorten the play or silence it. Both spells still run to their last
// frame, report the end there and on no earlier frame, and make the same number of sounds, but
// draw no sprite.
TEST_F(EnemySpellTest, WithNobodyInFrontTheMistOnlySounds) {
  for (int& f : party.formation) f = kEmptySlot;
  for (int no : {100, 101}) {
    auto s = Cast(no);
    int sounds = 0;
    int result = 0;
    const int last = no == 100 ? 80 : 90;
    for (int f = 0; f <= last; ++f) {
      const auto calls = Frame(*s, f, &result);
      EXPECT_TRUE(Only(calls, "DrawImageRotated").empty()) << no << " frame " << f;
      sounds += Plays(calls);
      EXPECT_EQ(result, f == last ? 1 : 0);
    }
    EXPECT_EQ(sounds, no == 100 ? 2 : 3);
  }
}

// ---- Spell 101: flip-books jittered by a fresh roll per sprite ----------------------------

TEST_F(EnemySpellTest, SlowingSporesTurnTheirPagesAtTheirSlotsPoints) {
  party.formation[0] = kEmptySlot;
  party.formation[2] = kEmptySlot;
  party.formation[3] = kEmptySlot;  // only slot 1 stands
  auto s = Cast(101);
  EXPECT_EQ(Plays(Frame(*s, 20)), 1);  // before anything is drawn
  // A frame to check, the rolls fed to it and the sprites they must give. Each sprite takes one
  // roll up to 6, subtracted from its x, and the rolls are listed in draw order: on 50 the roll 3
  // belongs to the second sprite, whose x becomes 376 - 3.
  struct Case {
    int frame;
    std::vector<int> rolls;
    std::vector<std::array<int, 3>> sprites;  // x, y, image slot
  };
  // The books open on 30, 40 and 50 and turn a page every 8 frames: on 50 the first shows page (50
  // - 30) / 8 = 2. At age 40 the division would give 5, but the last page, 4, is still shown, and
  // on the next frame the book is gone. The book that opens on 50 is drawn before the one that
  // opens on 40, hence the order of the rows.
  const Case cases[] = {
      {30, {4}, {{114 + 230 - 4, 391, 0}}},
      {37, {0}, {{344, 391, 0}}},
      {38, {6}, {{338, 391, 1}}},
      {40, {1, 2}, {{343, 391, 1}, {114 + 248 - 2, 408, 5}}},
      {50, {0, 3, 0}, {{344, 391, 2}, {114 + 262 - 3, 399, 0}, {362, 408, 6}}},
      {70, {0, 0, 0}, {{344, 391, 4}, {376, 399, 2}, {362, 408, 8}}},
      {71, {0, 0}, {{376, 399, 2}, {362, 408, 8}}},
      {80, {0, 0}, {{376, 399, 3}, {362, 408, 9}}},
      {90, {5}, {{376 - 5, 399, 4}}},
  };
  int f = 21;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    for (; f < c.frame; ++f) s->Play(f);
    ScriptRandom(c.rolls);
    const auto draws = Only(Frame(*s, c.frame), "DrawImageRotated");
    // Scripting the rolls also starts the record of maxima afresh, so this sees the checked
    // frame's rolls only: one per sprite, none for a book that is closed.
    EXPECT_EQ(RandomMaxima(), std::vector<int>(c.rolls.size(), 6));
    ASSERT_EQ(draws.size(), c.sprites.size());
    for (size_t i = 0; i < draws.size(); ++i)
      ExpectRotated(draws[i], c.sprites[i][0], c.sprites[i][1], 0.66, 0.0, s->image[c.sprites[i][2]]);
    // The checked frame has been played by Frame, so the loop resumes one later and no frame runs
    // twice.
    f = c.frame + 1;
  }
}

// ---- Spells 102 and 103: leaves spawned every third frame ---------------------------------

TEST_F(EnemySpellTest, LeavesSpawnEveryThirdFrameAndSpinAsTheyAge) {
  auto s = Cast(102);
  const int img = s->image[0];
  for (int f = 0; f < 30; ++f) s->Play(f);
  // Coin 1 adds, coin 0 subtracts; x rolls first.
  ScriptRandom({1, 40, 0, 10});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 100, 1, 40}));
  auto draws = Only(calls, "DrawImageRotatedAt");
  ASSERT_EQ(draws.size(), 1u);
  // The first leaf starts from x 0 and y 430: coin 1 adds 40 and coin 0 takes 10 away, giving (40,
  // 420). By frame 33 the x it starts from has moved on to 30, while y still starts from 430.
  EXPECT_EQ(draws[0].Int(0), 40);
  EXPECT_EQ(draws[0].Int(1), 420);
  EXPECT_EQ(draws[0].Int(2), 0);
  EXPECT_EQ(draws[0].Int(3), 0);
  // A leaf is already age 1 on the frame that spawns it, so its first scale is 1.3 - 0.03 * 1 =
  // 1.27 and its first blend 8 * 1.
  EXPECT_NEAR(draws[0].Real(4), 1.27, 1e-9);
  EXPECT_NEAR(draws[0].Real(5), 0.2, 1e-9);
  EXPECT_EQ(draws[0].args.at(6), H(img));
  EXPECT_EQ(Plays(calls), 2);
  ScriptRandom({});
  s->Play(31);
  s->Play(32);
  ScriptRandom({0, 100, 1, 40});
  calls = Frame(*s, 33);
  draws = Only(calls, "DrawImageRotatedAt");
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_NEAR(draws[0].Real(4), 1.3 - 0.03 * 4, 1e-9);  // record 0 at age 4
  EXPECT_EQ(draws[1].Int(0), 30 - 100);
  EXPECT_EQ(draws[1].Int(1), 470);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{32, 8}));
  // Record 0 stops spinning at age 40 (frame 69) and is never freed.
  ScriptRandom({});
  // Spawns on 30, 33 and so on up to 69 make 14 records. Record 0 leaves the spinning draws on 69
  // but still sets its blend first, 8 * 40 = 320, and its age then steps to 41.
  for (int f = 34; f < 69; ++f) s->Play(f);
  calls = Frame(*s, 69);
  draws = Only(calls, "DrawImageRotatedAt");
  EXPECT_EQ(draws.size(), 13u);  // records 1-13 of the 14 spawned
  EXPECT_EQ(BlendParams(calls, 2).front(), 320);
  EXPECT_EQ(s->work[0], 41);
}

TEST_F(EnemySpellTest, FallingLeavesBecomeLengtheningStreaks) {
  auto s = Cast(103);
  const int img = s->image[0];
  for (int f = 0; f < 30; ++f) s->Play(f);
  ScriptRandom({1, 10, 0, 5});
  const auto spawn = Only(Frame(*s, 30), "DrawImageRotatedAt");
  ASSERT_EQ(spawn.size(), 1u);
  EXPECT_EQ(spawn[0].Int(0), 10);
  EXPECT_EQ(spawn[0].Int(1), 35);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{1, 40, 1, 40}));
  ScriptRandom({});
  int sounds = 0;
  for (int f = 31; f < 69; ++f) sounds += Plays(Frame(*s, f));
  const auto calls69 = Frame(*s, 69);  // record 0 at age 40
  sounds += Plays(calls69);
  auto streaks = Only(calls69, "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 1u);
  // At age 40 the streak has no height yet: both edges lie on the leaf's y of 35, five pixels to
  // either side of x 10. One frame later the top has dropped 15 and the bottom 45, so it falls and
  // lengthens together. Record 1, spawned three frames later, is not a streak on 70 yet.
  EXPECT_EQ((std::vector<int>{streaks[0].Int(0), streaks[0].Int(1), streaks[0].Int(2), streaks[0].Int(3)}),
            (std::vector<int>{5, 35, 15, 35}));
  EXPECT_EQ(streaks[0].args.at(4), H(img));
  const auto calls = Frame(*s, 70);
  streaks = Only(calls, "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 1u);
  EXPECT_EQ((std::vector<int>{streaks[0].Int(0), streaks[0].Int(1), streaks[0].Int(2), streaks[0].Int(3)}),
            (std::vector<int>{5, 50, 15, 80}));
  EXPECT_EQ(BlendParams(calls, 2).front(), 8 * 41);
  sounds += Plays(calls);
  for (int f = 71; f <= 120; ++f) sounds += Plays(Frame(*s, f));
  EXPECT_EQ(sounds, 2 * 5);  // sounds 1 and 2 on 60, 70, 80, 90 and 100
}

// ---- Spell 104: the tackle at the party slot anchor ---------------------------------------

TEST_F(EnemySpellTest, TackleShrinksThenGrowsOnTheTargetWithAnOpaqueFlash) {
  auto s = Cast(104);
  // The anchor of party slot 2: 114 a slot, plus 242, gives the 470 that the later tests write out
  // directly.
  const int x = 114 * 2 + 242;
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], x, 406, 3.8, 0.0, s->image[0]);
  ExpectRotated(draws[1], x, 406, 5.4, 1.0, s->image[0]);
  ExpectRotated(draws[2], x, 406, 4.0, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(Plays(calls), 2);
  for (int f = 31; f < 69; ++f) s->Play(f);
  calls = Frame(*s, 69);
  // The fades are not held at zero. After 39 steps the three blends are -291, -135 and -57, and
  // the pictures are still drawn with them until 70 replaces them with the growing pair.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255 - 14 * 39, 255 - 10 * 39, 255 - 8 * 39}));
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[2], x, 406, 4.0 - 0.07 * 39, 0.0, s->image[1]);
  calls = Frame(*s, 70);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], x, 406, 0.5, 0.0, s->image[1]);
  ExpectRotated(draws[1], x, 406, 0.2, 0.0, s->image[1]);
  const auto flash = Only(calls, "DrawImage");
  ASSERT_EQ(flash.size(), 2u);  // the dim, then the flash
  EXPECT_EQ(flash[1].args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "0"}));
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{170, 180}));
  EXPECT_EQ(Plays(calls), 3);
  for (int f = 71; f < 81; ++f) s->Play(f);
  // The flash loses 15 a frame from 180: 180 - 15 * 11 = 15 on 81. On 82 it would reach 0 and is
  // no longer drawn, which leaves the dim as the only DrawImage.
  EXPECT_EQ(BlendParams(Frame(*s, 81), 1).back(), 15);
  EXPECT_EQ(Only(Frame(*s, 82), "DrawImage").size(), 1u);
}

// ---- Spell 105: its glow, white-out and the three layers ----------------------------------

TEST_F(EnemySpellTest, SpiritBlastGlowsBlueAndWhitensOut) {
  auto s = Cast(105);
  for (int f = 0; f < 45; ++f) s->Play(f);
  auto calls = Frame(*s, 45);
  const auto bright = Only(calls, "SetBrightness");
  ASSERT_EQ(bright.size(), 2u);
  // Only the glow is tinted blue. The second call puts full brightness back, without which the
  // layers drawn after it would be blue as well.
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"0", "0", "255"}));
  EXPECT_EQ(bright[1].args, (std::vector<std::string>{"255", "255", "255"}));
  // The glow at 0, the core at 255, the rings at 128, the two tilted pairs.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{0, 255, 128, 255 - 12 * 16, 255 - 20 * 16}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 10u);
  const int x = 470;
  ExpectRotated(draws[1], x, 406, 0.5, 4.5, s->image[1]);
  ExpectRotated(draws[3], x, 406, 0.2 + 0.05 * 15, 0.3 * 45, s->image[2]);
  ExpectRotated(draws[6], x, 406, 2.0 + 0.8 * 15, 0.5233333333333334, s->image[3]);
  ExpectRotated(draws[7], x, 406, 2.0 + 0.8 * 15, 0.5233333333333334, s->image[3]);
  ExpectRotated(draws[9], x, 406, 2.5 + 1.2 * 15, -0.5233333333333334, s->image[3]);
  EXPECT_EQ(Plays(calls), 2);
  for (int f = 46; f < 80; ++f) s->Play(f);
  calls = Frame(*s, 80);
  EXPECT_EQ(BlendParams(calls, 2).at(1), 0);  // the white-out starts from nothing
  EXPECT_EQ(BlendParams(Frame(*s, 81), 2).at(1), 13);
}

// ---- Spell 106: the slowing spin, the blow and its sparks ---------------------------------

TEST_F(EnemySpellTest, CrushingBlowSpinsToRestThenScattersTintedSparks) {
  auto s = Cast(106);
  const int x = 470;
  for (int f = 0; f < 30; ++f) s->Play(f);
  auto draws = Only(Frame(*s, 30), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  // The angle is (80 - f) to the power 1.7, in degrees: 50 to that power on 30, a single degree on
  // 79 and 0 on 80. The spin thus slows until it stops just as the blow starts.
  ExpectRotated(draws[0], x, 406, 0.6, std::pow(50, 1.7) * 0.017444444444444446, s->image[4]);
  for (int f = 31; f < 79; ++f) s->Play(f);
  ExpectRotated(Only(Frame(*s, 79), "DrawImageRotated")[0], x, 406, 0.6, 0.017444444444444446, s->image[4]);
  ExpectRotated(Only(Frame(*s, 80), "DrawImageRotated")[0], x, 406, 0.6, 0.0, s->image[4]);
  for (int f = 81; f < 90; ++f) s->Play(f);
  // The first spark's rolls: age, +24, -48, y, dx, the coin, dy, colour; the
  // other 29 roll 0.
  std::vector<int> rolls = {2, 10, 4, 5, 3, 1, 6, 4};
  ScriptRandom(rolls);
  auto calls = Frame(*s, 90);
  std::vector<int> maxima;
  // All 30 sparks are rolled on frame 90, eight rolls each in a fixed order. A roll added, dropped
  // or moved would shift the script for every later spark.
  for (int k = 0; k < 30; ++k) maxima.insert(maxima.end(), {6, 24, 48, 32, 10, 1, 12, 5});
  EXPECT_EQ(RandomMaxima(), maxima);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 6u);
  ExpectRotated(draws[2], x, 406, 1.0, 0.0, s->image[2]);
  ExpectRotated(draws[3], x, 374, 1.0, 0.0, s->image[2]);
  ExpectRotated(draws[5], x, 374, 1.5, 0.0, s->image[2]);
  const auto sparks = Only(calls, "DrawImage");
  ASSERT_EQ(sparks.size(), 1u + 30u + 1u);  // the dim, the sparks, the flash
  EXPECT_EQ(sparks[1].args, (std::vector<std::string>{H(x + 10 - 4), "411", H(s->image[3]), "1"}));
  const auto bright = Only(calls, "SetBrightness");
  // One call for each of the 30 sparks and a last one back to full brightness. The second spark
  // shows the tint of colour roll 0.
  ASSERT_EQ(bright.size(), 31u);
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"255", "128", "255"}));
  EXPECT_EQ(bright[1].args, (std::vector<std::string>{"255", "180", "180"}));
  EXPECT_EQ(bright[30].args, (std::vector<std::string>{"255", "255", "255"}));
  const auto blends = BlendParams(calls, 2);
  EXPECT_EQ(blends[0], 60);
  EXPECT_EQ(blends[5], 500 - 25 * 2);  // after the core and the four rings
  EXPECT_EQ(blends.back(), 255);       // the flash
  EXPECT_EQ(Plays(calls), 2);
  ScriptRandom({});
  calls = Frame(*s, 91);
  // Since frame 90 the first spark has moved 5 left and 10 up, from (x + 6, 411) to (x + 1, 401).
  // Frame 91 rolls nothing, so the motion comes from what the record kept.
  EXPECT_EQ(Only(calls, "DrawImage")[1].args[0], H(x + 6 - 5));
  EXPECT_EQ(Only(calls, "DrawImage")[1].args[1], "401");
  EXPECT_TRUE(RandomMaxima().empty());
  for (int f = 92; f < 101; ++f) s->Play(f);
  EXPECT_EQ(Only(Frame(*s, 100), "DrawImage").size(), 32u);
  EXPECT_EQ(Only(Frame(*s, 101), "DrawImage").size(), 31u);
}

// ---- Spell 107: strikes from every side ---------------------------------------------------

TEST_F(EnemySpellTest, ClawsCrossTheTargetAlongTheirAngles) {
  auto s = Cast(107);
  for (int f = 0; f < 30; ++f) s->Play(f);
  // x = 20 negated by the coin, y = 30 kept, angle 90 degrees.
  ScriptRandom({20, 1, 30, 0, 90});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{70, 1, 70, 1, 360}));
  EXPECT_EQ(Plays(calls), 4);
  const int px = 470 - 20, py = 406 + 30;
  const double a = 90 * 0.017444444444444446;
  // Age 1: a flash at 120, the claw 500 pixels before the point.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{120, 255}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  // The offsets are cut toward zero before they are added. The angle comes to 1.57, whose sine is
  // just under 1, so -499.99 becomes -499 and the claw stands at py - 499, while the tiny cosine
  // part vanishes.
  ExpectRotated(draws[0], px + static_cast<int>(std::cos(a) * 100 * -5), py + static_cast<int>(std::sin(a) * 100 * -5),
                1.0, a, s->image[0]);
  EXPECT_EQ(draws[0].Int(0), px);
  EXPECT_EQ(draws[0].Int(1), py - 499);
  ScriptRandom({});
  for (int f = 31; f < 33; ++f) s->Play(f);
  calls = Frame(*s, 33);  // age 4
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[1], px, py, 0.8, 0.0, s->image[2]);
  ExpectRotated(draws[3], px, py, 1.0, a + 90.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{30, 255, 600, 255}));
  // Records 0-10 on frames 30, 34, ... 70; each lives 20 frames.
  ScriptRandom({});
  int sounds = 0;
  for (int f = 34; f <= 90; ++f) sounds += Plays(Frame(*s, f));
  // Record 0 sounded on 30, before the count began, so ten strikes of four sounds remain. A record
  // takes four ints with its age first; record 10 stops at 21, and record 11 was never spawned and
  // keeps 0.
  EXPECT_EQ(sounds, 4 * 10);
  EXPECT_EQ(s->work[4 * 10], 21);
  EXPECT_EQ(s->work[4 * 11], 0);
}

// ---- Spell 108: flames, streaks and five tongues under a red glow -------------------------

TEST_F(EnemySpellTest, BlazingBreathSpawnsByFrameAndStretchesItsTongues) {
  auto s = Cast(108);
  for (int f = 0; f < 30; ++f) s->Play(f);
  ScriptRandom({100, 4, 40, 10, 10, 50, 0, 0, 0, 0});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{200, 8, 80, 24, 30, 200, 30, 200, 30, 200}));
  auto stretched = Only(calls, "DrawImageStretched");
  ASSERT_EQ(stretched.size(), 1u + 3u + 1u);
  auto rect = [](const Call& c) { return std::vector<int>{c.Int(0), c.Int(1), c.Int(2), c.Int(3)}; };
  // The flame's rolls add to fixed bases: y 280 + 100 = 380, width 40 + 40 = 80, height 6 + 10 =
  // 16. The script's last four rolls are 0 and show the bases of the second and third streaks.
  EXPECT_EQ(rect(stretched[0]), (std::vector<int>{-100, 380, -100 + 80, 396}));
  EXPECT_EQ(rect(stretched[1]), (std::vector<int>{30 - 140, 330, 50, 333}));
  EXPECT_EQ(rect(stretched[2]), (std::vector<int>{20 - 140, 280, 40, 283}));
  EXPECT_EQ(rect(stretched[4]), (std::vector<int>{-100, 340, 110, 410}));
  const auto glow = Only(calls, "DrawImage");
  EXPECT_EQ(glow.back().args, (std::vector<std::string>{"0", "0", H(system.grayScreen), "0"}));
  EXPECT_EQ(BlendParams(calls, 2).back(), 0);
  ScriptRandom({});
  for (int f = 31; f < 36; ++f) s->Play(f);
  calls = Frame(*s, 36);
  stretched = Only(calls, "DrawImageStretched");
  // By 36 seven frames have each spawned one flame and three streaks, and the second tongue has
  // just started. They are drawn in that order, so the tongues begin at index 28.
  ASSERT_EQ(stretched.size(), 7u + 21u + 2u);
  // Flame 0 at age 7 has moved 6 steps of 12.
  EXPECT_EQ(rect(stretched[0]), (std::vector<int>{-100 + 6 * 12, 380, -28 + 80 * 7, 396}));
  EXPECT_EQ(rect(stretched[28]), (std::vector<int>{-76, 328, 200, 422}));
  EXPECT_EQ(rect(stretched[29]), (std::vector<int>{-100, 350, 110, 280}));
  for (int f = 37; f < 54; ++f) s->Play(f);
  calls = Frame(*s, 54);
  stretched = Only(calls, "DrawImageStretched");
  // Tongues at 54: q = 576, 324, 144, 36, 0.
  const std::vector<std::vector<int>> tongues = {
      {-4, 340 - 192, 1440 + 110, 458}, {-28, 674, 810 + 110, 172}, {-152, 216, 422, 478},
      {-76, 452, 97 + 110, 358},        {-100, 340, 110, 410}};
  // The tongues start six frames apart from 30, and q is the square of a tongue's age. The first,
  // at age 24, has its top at 340 - 576 / 3 = 148 and its right edge at 110 + 576 * 2.5 = 1550,
  // while its left edge moves just 4 a frame, to -4.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rect(stretched[stretched.size() - 5 + i]), tongues[i]) << i;
  for (int f = 55; f < 100; ++f) s->Play(f);
  EXPECT_EQ(BlendParams(Frame(*s, 100), 2).back(), 140);
  EXPECT_EQ(BlendParams(Frame(*s, 101), 2).back(), 126);
  // Flames take six ints each from 0 and streaks three each from 3000. Spawning on 30 to 79 fills
  // 50 flames and 150 streaks, so the next record of either kind must still be 0.
  EXPECT_EQ(s->work[6 * 49], 21);      // flame 49, the last, spawned on 79
  EXPECT_EQ(s->work[6 * 50], 0);       // flame 50 never
  EXPECT_EQ(s->work[3000 + 3 * 149], 21);
  EXPECT_EQ(s->work[3000 + 3 * 150], 0);
}

// ---- Spell 109: the war cry at the enemy anchor -------------------------------------------

TEST_F(EnemySpellTest, WarCryGrowsOnTheCasterUnderARedTint) {
  battle.targetSlot = 0;  // its own slot
  battle.enemyPos[0] = {300, 150};
  auto s = Cast(109);
  for (int f = 0; f < 30; ++f) s->Play(f);
  ScriptRandom({3, 10, 20, 5, 2, 10, 1});
  auto calls = Frame(*s, 30);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{10, 30, 60, 30, 4, 20, 4}));
  const auto bright = Only(calls, "SetBrightness");
  ASSERT_EQ(bright.size(), 2u);
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"255", "180", "180"}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], 300, 150, 0.5, 0.0, s->image[0]);
  const auto streaks = Only(calls, "DrawImageStretched");
  ASSERT_EQ(streaks.size(), 1u);
  // The streak's rolls give x 300 + 10 - 20 = 290 and y 150 + 5 = 155. At age 3 its ends have
  // risen 3 * 20 and 3 * 6, and its blend has lost 15 * 3.
  EXPECT_EQ((std::vector<int>{streaks[0].Int(0), streaks[0].Int(1), streaks[0].Int(2), streaks[0].Int(3)}),
            (std::vector<int>{290, 155 - 60, 295, 155 - 18}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 255 - 45}));
  EXPECT_EQ(Plays(calls), 4);
  ScriptRandom({});  // records spawned with age 0 never show
  for (int f = 31; f < 58; ++f) s->Play(f);
  calls = Frame(*s, 58);
  draws = Only(calls, "DrawImageRotated");
  // A new copy starts every fourth frame, so by 58 there are eight. Copy 6 is four frames old and
  // has grown by 0.2 * 4; copy 7 is new, at 0.5.
  ASSERT_EQ(draws.size(), 8u);  // copies 0-6 and copy 7
  ExpectRotated(draws[6], 300, 150, 0.5 + 0.2 * 4, 0.0, s->image[0]);
  ExpectRotated(draws[7], 300, 150, 0.5, 0.0, s->image[0]);
  EXPECT_EQ(Only(calls, "DrawImageStretched").size(), 1u);
  EXPECT_EQ(Only(Frame(*s, 67), "DrawImageRotated").size(), 7u);
}

// With animations off the plays run 30..last in one displayed frame and
// roll as they would on screen.
TEST_F(EnemySpellTest, UnseenRunsRollAsOnScreen) {
  battle.showAnimation = 0;
  battle.phase = PhaseAction;
  struct Case {
    int no;
    size_t rolls;  // RandomUpTo calls of frames 30 (twice) to the last
  };
  // Rolls per spawn times spawns, with frame 30 counted twice. Spell 107 strikes 11 times from 30
  // to 70, and the second run of 30 makes 12. Spell 106 rolls only on 90, so its 30 sparks are
  // counted once.
  const Case cases[] = {
      {102, 4 * 32}, {107, 5 * 12}, {108, 10 * 51}, {109, 7 * 32}, {106, 8 * 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    battle.currentSpell = Make(c.no);
    battle.actionStage = StageAnimate;
    battle.actionFrame = 0;
    ScriptRandom({});
    // The loop stands in for the battle's own: it draws, then advances the frame while the stage
    // is still the animation. The guard ends a play that never leaves that stage.
    for (int guard = 0; guard < 100 && battle.actionStage == StageAnimate; ++guard) {
      battle.DrawAction();
      if (battle.actionStage == StageAnimate) ++battle.actionFrame;
    }
    EXPECT_EQ(RandomMaxima().size(), c.rolls);
    battle.currentSpell.reset();
  }
}

}  // namespace enemy_spells_test
