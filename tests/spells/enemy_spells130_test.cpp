// Enemy spells 130-148 frame by frame: the kit calls of chosen frames against
// the figures of each play, the rolls in their order, and spell 143's drain.
#include <cmath>

#include "enemy_spell_fixture.h"

namespace enemy_spells130_test {

using spelltest::BlendParams;
using spelltest::ExpectRotated;
using spelltest::H;
using spelltest::Plays;
using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::Call;
using spelltest::Only;
using spelltest::PlayUpTo;

using spelltest::kDeg;

using spelltest::Rect;

// Plays frames 0..to-1 unrecorded.
// ---- Spell 133: the shot that shrinks onto the target, then the fan -----------------------

TEST_F(EnemySpellTest, MagicShotShrinksOntoTheTargetThenFansItsRays) {
  // Plays run strictly in frame order. PlayUpTo covers 0 to 29, Frame records 30, and the loops
  // between checks step through every frame in between, because a play carries its progress from
  // one frame to the next.
  auto s = Cast(133);
  // Slots lie 114 apart from 242, so slot 2 is at 470. Later tests write that column as the
  // literal 470.
  const int x = 242 + 114 * 2;
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u);
  ExpectRotated(draws[0], x, 406, 5.2, 0.0, s->image[1]);
  EXPECT_TRUE(BlendParams(calls, 2).empty());
  EXPECT_EQ(Plays(calls), 1);
  // From 5.2 on frame 30 to 1.0 on frame 37 is seven steps of 0.6, so the shot reaches its natural
  // size one frame before the burst.
  for (int f = 31; f < 37; ++f) s->Play(f);
  ExpectRotated(Only(Frame(*s, 37), "DrawImageRotated").at(0), x, 406, 1.0, 0.0, s->image[1]);

  // The burst: the pair, the eight rays at their fan angles, the flash.
  calls = Frame(*s, 38);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 10u);
  ExpectRotated(draws[0], x, 406, 0.4, 0.0, s->image[0]);
  ExpectRotated(draws[1], x, 406, 0.3, 0.0, s->image[0]);
  const int degrees[8] = {120, 300, 180, 40, 190, 260, 90, 320};
  const double turns[8] = {0.02, -0.02, 0.024, -0.028, -0.03, -0.02, 0.024, 0.02};
  // The turn is multiplied by the frame number 38, not by the frames since the burst began, so
  // each ray has already moved off its listed angle when it first appears. Ray 0 starts at 120
  // degrees plus 0.76 radians.
  for (int i = 0; i < 8; ++i) ExpectRotated(draws[2 + i], x, 406, 1.0, degrees[i] * kDeg + turns[i] * 38, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 120}));
  const auto flash = Only(calls, "DrawImage");
  ASSERT_EQ(flash.size(), 2u);  // the dim, then the flash
  EXPECT_EQ(flash[1].args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "1"}));
  EXPECT_EQ(Plays(calls), 4);

  for (int f = 39; f < 50; ++f) s->Play(f);
  calls = Frame(*s, 50);  // b = 12
  // Each layer fades at its own rate from 600. After 12 frames, 20 a frame gives 360, 25 gives
  // 300, 22 gives 336 and 30 gives 240. The flash, last in the list, falls by 8 from 120 to 24.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{360, 300, 360, 300, 336, 240, 360, 300, 336, 240, 24}));
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[0], x, 406, 0.4 + 0.08 * 12, 0.06 * 12, s->image[0]);
  ExpectRotated(draws[1], x, 406, 0.3 + 0.1 * 12, -0.06 * 12, s->image[0]);
  // Play returns 0 while the spell runs and 1 on its last frame, here 76.
  for (int f = 51; f < 76; ++f) EXPECT_EQ(s->Play(f), 0);
  int result = 0;
  calls = Frame(*s, 76, &result);
  EXPECT_EQ(result, 1);
  // The flash keeps counting down past zero, 120 - 304 = -184, and the value is passed on without
  // being clamped.
  EXPECT_EQ(BlendParams(calls, 2).back(), 120 - 8 * 38);
}

// ---- Spell 140: the flame chains and the fire rings ---------------------------------------

TEST_F(EnemySpellTest, FlameChainsAddALinkEveryThirdFrame) {
  auto s = Cast(140);
  PlayUpTo(*s, 30);
  auto calls = Frame(*s, 30);
  auto stretched = Only(calls, "DrawImageStretched");
  ASSERT_EQ(stretched.size(), 1u);
  // A link's box follows its age a: half width 20 + 2a, top 10a above the base and bottom a below
  // it. At age 1 around (60, 406) that gives 38, 396, 82, 407, and the later boxes fit the same
  // rule.
  EXPECT_EQ(Rect(stretched[0]), (std::vector<int>{38, 396, 82, 407}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 60, 406, 1.5, 0.0, s->image[1]);
  ExpectRotated(draws[1], 300, 340, 3.0, 3.0, s->image[2]);  // the first ring, add 0
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 220, 0}));
  EXPECT_EQ(Plays(calls), 4);

  s->Play(31);
  s->Play(32);
  calls = Frame(*s, 33);  // link 0 turns 5 and starts link 1, drawn in the same visit
  stretched = Only(calls, "DrawImageStretched");
  ASSERT_EQ(stretched.size(), 2u);
  EXPECT_EQ(Rect(stretched[0]), (std::vector<int>{60 - 28, 406 - 40, 60 + 28, 410}));
  EXPECT_EQ(Rect(stretched[1]), (std::vector<int>{76, 396, 120, 407}));
  // Record 1 holds four ints: age, x, y and length. The age is already 2 although the link was
  // drawn at 1, because it is raised after drawing. Links stand 38 apart, so x is 60 + 38 = 98.
  EXPECT_EQ((std::vector<int>{s->work[4], s->work[5], s->work[6], s->work[7]}), (std::vector<int>{2, 98, 406, 13}));

  // The second ring kind passes scale 0 after two frames and grows below it.
  for (int f = 34; f < 42; ++f) s->Play(f);
  calls = Frame(*s, 42);
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws.back(), 80, 420, 0.1 - 0.07 * 2, 4.2, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2).back(), 600 - 30);

  // Link 0 (length 12) fades from age 13 and is gone after 17 (frame 46).
  for (int f = 43; f < 46; ++f) s->Play(f);
  // Link 0 is drawn at age 17 here, five past its length of 12, so it has lost 5 x 40 and stands
  // at 55. It is the front entry because links are drawn in record order.
  EXPECT_EQ(BlendParams(Frame(*s, 46), 2).front(), 255 - 40 * 5);
  // With link 0 gone the front box belongs to link 1, which is at age 15: half width 50, top 150
  // above 406 and bottom 15 below.
  stretched = Only(Frame(*s, 47), "DrawImageStretched");
  EXPECT_EQ(Rect(stretched.front()), (std::vector<int>{98 - 30 - 20, 406 - 150, 98 + 30 + 20, 421}));

  // Runs to frame 130. One link every third frame gives 34, 31 and 27 links for chains that start
  // on frames 30, 40 and 52, for example (130 - 40) / 3 = 30 as the last index of the second.
  for (int f = 48; f <= 130; ++f) s->Play(f);
  // The three chains by the last frame: records 0-33, 300-330 and 600-626.
  for (auto [first, last] : {std::pair{0, 33}, {300, 330}, {600, 626}}) {
    EXPECT_GT(s->work[4 * last], 0) << last;
    EXPECT_EQ(s->work[4 * (last + 1)], 0) << last;
    // The first link left the screen long ago, yet its age stays above zero, so its record still
    // counts as used.
    EXPECT_GT(s->work[4 * first], 0) << first;
  }
  EXPECT_EQ(s->work[4 * 600 + 3], 16);
  EXPECT_EQ(s->work[4 * 626 + 1], 60 + 38 * 26);

  // Sound 2 on each chain's start, sound 3 every ten frames from 30 to 80.
  auto fresh = Cast(140);
  // A new cast is counted frame by frame, since the play above was already run past its sounds.
  std::vector<int> plays;
  for (int f = 0; f <= 130; ++f) plays.push_back(Plays(Frame(*fresh, f)));
  int total = 0;
  for (int n : plays) total += n;
  // Three chain starts and six of the ten-frame sounds make nine, and frame 30 adds two more of
  // its own. Frame 40 has both a chain start and a ten-frame sound, while 52 has only the start
  // and 80 only the last ten-frame sound.
  EXPECT_EQ(total, 11);
  EXPECT_EQ(plays[30], 4);
  EXPECT_EQ(plays[40], 2);
  EXPECT_EQ(plays[52], 1);
  EXPECT_EQ(plays[80], 1);
}

// ---- Spell 143: the pillar and the drain of 60 SP on its last frame -----------------------

TEST_F(EnemySpellTest, SoulPillarRisesThenDrainsSixtySpOnTheLastFrame) {
  struct Case {
    int sp, after;
  };
  // The cases lie on both sides of the cost: 40 is too little and must stop at 0 rather than go to
  // -20, 60 empties exactly, and 61 leaves 1.
  for (const Case c : {Case{40, 0}, Case{100, 40}, Case{60, 0}, Case{61, 1}}) {
    SCOPED_TRACE(c.sp);
    CChara& target = *party.chara[party.formation[2]];
    // The SP is set anew for each case because the same character is drained every time round the
    // loop.
    target.sp = c.sp;
    auto s = Cast(143);
    PlayUpTo(*s, 60);
    auto calls = Frame(*s, 60);
    auto draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), 3u);
    ExpectRotated(draws[0], 470, 406, 1.7, 6.0, s->image[0]);
    ExpectRotated(draws[2], 470, 406, 5.0, 0.0, s->image[1]);
    EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255 - 120, 255}));
    EXPECT_EQ(Plays(calls), 2);
    // The pillar has risen 14 pixels in one frame, from 406 to 392, with its scale unchanged.
    ExpectRotated(Only(Frame(*s, 61), "DrawImageRotated")[2], 470, 392, 5.0, 0.0, s->image[1]);
    for (int f = 62; f < 90; ++f) s->Play(f);
    // Nothing may be taken before the last frame. Checking after frame 89 separates a single drain
    // at the end from one spread over the play.
    EXPECT_EQ(target.sp, c.sp);
    EXPECT_EQ(s->Play(90), 1);
    EXPECT_EQ(target.sp, c.after);
    EXPECT_EQ(party.chara[party.formation[1]]->sp, 100);  // its neighbour keeps its own
  }
}

// Here the spell runs through the battle's own action stage instead of direct calls to Play, to
// show that leaving out the animation neither loses the drain nor repeats it.
TEST_F(EnemySpellTest, SoulPillarDrainsOnceWithAnimationsOff) {
  battle.showAnimation = 0;
  battle.phase = PhaseAction;
  CChara& target = *party.chara[party.formation[2]];
  target.sp = 100;
  battle.currentSpell = Make(143);
  battle.actionStage = StageAnimate;
  battle.actionFrame = 0;
  // The test advances the frame itself, and only while the stage is still the animation. The guard
  // of 100 ends the loop if the stage never changes, so a failure shows up in the check below
  // instead of hanging.
  for (int guard = 0; guard < 100 && battle.actionStage == StageAnimate; ++guard) {
    battle.DrawAction();
    if (battle.actionStage == StageAnimate) ++battle.actionFrame;
  }
  EXPECT_EQ(battle.actionStage, StageResult);
  // One drain leaves 100 - 60 = 40. A second would have brought it to 0.
  EXPECT_EQ(target.sp, 40);
  battle.currentSpell.reset();
}

// The slot is emptied before the cast, and every character is compared with its earlier SP, so a
// drain that landed on someone outside the slot would also be noticed.
TEST_F(EnemySpellTest, SoulPillarOnAnEmptySlotDrainsNobody) {
  party.formation[2] = kEmptySlot;
  std::vector<int> before;
  for (int k = 0; k < kCharaCount; ++k) before.push_back(party.chara[k]->sp);
  auto s = Cast(143);
  for (int f = 0; f < 90; ++f) s->Play(f);
  EXPECT_EQ(s->Play(90), 1);
  for (int k = 0; k < kCharaCount; ++k) EXPECT_EQ(party.chara[k]->sp, before[k]) << k;
}

// ---- The rolls of every spawning play, in order -------------------------------------------

TEST_F(EnemySpellTest, SpawnFramesRollTheirMaximaInOrder) {
  struct Case {
    int no, frame;
    std::vector<int> maxima;
  };
  std::vector<int> shards;
  // Each shard takes nine rolls in this order, so frame 50 makes 270 in all. One roll added,
  // dropped or moved would shift the meaning of those after it.
  for (int i = 0; i < 30; ++i) shards.insert(shards.end(), {3, 1, 3, 1, 1, 10, 4, 1, 30});
  const Case cases[] = {
      // Slot 2 is a front slot with a member: wave 0 hits it on frame 34.
      {132, 34, {50, 100, 50, 100}},
      {132, 36, {}},
      {135, 32, {480, 280}},
      {135, 33, {}},
      {137, 50, shards},
      // Three motes (direction, x, y), then a spark (x, y, degrees).
      {138, 30, {1, 560, 140, 1, 560, 140, 1, 560, 140, 560, 140, 359}},
      {138, 31, {1, 560, 140, 1, 560, 140, 1, 560, 140}},
      {138, 117, {560, 140, 359}},
      {138, 80, {}},
      {141, 35, {50, 100, 50, 100}},
      {141, 36, {}},
      // A wisp (x, y), then four embers (x, y, end).
      {142, 30, {120, 120, 120, 120, 12, 120, 120, 12, 120, 120, 12, 120, 120, 12}},
      {142, 86, {}},
      {144, 33, {359}},
      {144, 34, {}},
      {145, 30, {1, 60, 140, 60, 140, 359}},
      {145, 68, {1, 60, 140}},
      {145, 69, {1, 60, 140, 60, 140, 359}},
      {145, 70, {}},
      // Doll 0 stands left: y = 20 + R(280 - x), x rolled first as 40.
      {147, 30, {240, 240}},
      {147, 34, {240, 0}},
      {148, 30, {359, 6, 4, 1}},
      // Doll 0 sets off its burst at age 10 (frame 39) after doll 3's spawn.
      {148, 39, {359, 6, 4, 1, 320, 280, 359}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.no << " frame " << c.frame);
    auto s = Cast(c.no);
    // An empty script makes the rolls come out as 0, which fixes the positions that some later
    // maxima depend on.
    ScriptRandom({});
    PlayUpTo(*s, c.frame);
    // Setting the script again clears the recorded maxima, so only the rolls of the chosen frame
    // are compared.
    ScriptRandom({});
    s->Play(c.frame);
    EXPECT_EQ(RandomMaxima(), c.maxima);
  }
}

// ---- Spells 130 and 131: the guards at the enemies' points --------------------------------

TEST_F(EnemySpellTest, IronGuardClosesOnTheCastersOwnPoint) {
  battle.targetSlot = 0;
  // The point is moved to a place of the test's own, so the rings can only be right if they read
  // it from the battle.
  battle.enemyPos[0] = {150, 170};
  auto s = Cast(130);
  struct Case {
    int frame;
    std::vector<double> scales;
  };
  // Rings start on frames 30, 40 and 50 at scales 4.0, 4.3 and 4.6, shrink by 0.1 a frame for 30
  // frames and then rest at 1.0, 1.3 and 1.6. On frame 79 the second already rests while the third
  // is one step short at 1.7.
  const Case cases[] = {{30, {4.0}}, {45, {2.5, 3.8}}, {59, {1.1, 2.4, 3.7}}, {60, {1.0, 2.3, 3.6}},
                        {79, {1.0, 1.3, 1.7}}, {80, {1.0, 1.3, 1.6}}};
  int f = 0;
  int sounds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    // The frame counter carries over from case to case, so each frame up to 80 is played exactly
    // once and no sound is missed or counted twice.
    for (; f < c.frame; ++f) sounds += Plays(Frame(*s, f));
    const auto calls = Frame(*s, c.frame);
    sounds += Plays(calls);
    ++f;
    const auto draws = Only(calls, "DrawImageRotated");
    ASSERT_EQ(draws.size(), c.scales.size());
    for (size_t i = 0; i < draws.size(); ++i) ExpectRotated(draws[i], 150, 170, c.scales[i], 0.0, s->image[0]);
  }
  EXPECT_EQ(sounds, 4);  // sound 0 on 30, 40 and 50, sound 1 on 60
}

// Slots 0 and 2 are filled and slot 1 stays empty. Two rings at each occupied point give four
// draws, and the third draw already belongs to slot 2.
TEST_F(EnemySpellTest, GuardRingsDrawOnlyAtOccupiedSlotsUnderOneFlash) {
  PutEnemy(0);
  PutEnemy(2);
  auto s = Cast(131);
  PlayUpTo(*s, 30);
  auto draws = Only(Frame(*s, 30), "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 120, 180, 5.4, 6.0, s->image[1]);
  ExpectRotated(draws[1], 120, 180, 6.8, -0.13 * 30, s->image[1]);
  ExpectRotated(draws[2], 400, 190, 5.4, 6.0, s->image[1]);
  for (int f = 31; f < 80; ++f) s->Play(f);
  auto calls = Frame(*s, 80);
  draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[3], 400, 190, 1.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 1), (std::vector<int>{170, 750, 750}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{150, 150, 100}));
  EXPECT_EQ(Only(calls, "DrawImage").size(), 2u);  // the dim and one flash
  for (int f = 81; f < 93; ++f) s->Play(f);
  // The single flash falls by 8 a frame from 100 on frame 80, so after 13 frames it has gone below
  // zero to -4 and is still issued.
  EXPECT_EQ(BlendParams(Frame(*s, 93), 2).back(), -4);
}

// ---- Spell 132: the hits start only at occupied front slots -------------------------------

TEST_F(EnemySpellTest, WindBladesHitOnlyOccupiedFrontSlots) {
  // Only slot 2 keeps a member, so every hit that starts must belong to it.
  party.formation[0] = kEmptySlot;
  party.formation[1] = kEmptySlot;
  party.formation[3] = kEmptySlot;
  auto s = Cast(132);
  PlayUpTo(*s, 25);
  EXPECT_EQ(Plays(Frame(*s, 25)), 1);  // before the dim
  for (int f = 26; f < 34; ++f) s->Play(f);
  ScriptRandom({10, 30, 20, 5});
  auto calls = Frame(*s, 34);
  // The four rolls pair up as plus and minus: x gets +10 - 30 and y gets +20 - 5, which puts the
  // hit at (450, 421). The draws then sit 8 lower.
  const int x = 470 + 10 - 30, y = 406 + 20 - 5;
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u + 3u);  // the first sweep, then the hit
  // The sweep starts at -100 and moves 78 a frame, so four frames after frame 30 it is at 212.
  ExpectRotated(draws[0], 78 * 4 - 100, 406, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], x, y + 8, 0.48, 0.1, s->image[1]);
  ExpectRotated(draws[2], x, y + 8, 0.4, -0.1, s->image[1]);
  ExpectRotated(draws[3], x, y + 8, 0.36, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{155, 224, 280, 210}));
  ScriptRandom({});
  for (int f = 35; f <= 70; ++f) s->Play(f);
  // Records hold three ints, with four slots to a wave. Slot 2 of waves 0, 1 and 2 is therefore 2,
  // 6 and 10, and the records of empty slots stay zero.
  for (int r = 0; r < 20; ++r) EXPECT_EQ(s->work[3 * r] > 0, r == 2 || r == 6 || r == 10) << r;
  // The hit leaves frame 34 with age 2 and gains one a frame, so after frame 70 it is at 38.
  EXPECT_EQ(s->work[3 * 2], 70 - 34 + 2);  // ages without bound
}

// ---- Spell 134: the counter w turns the stars quadratically -------------------------------

TEST_F(EnemySpellTest, TwinStarsTurnByTheirCounterAndStrikeThreeTimes) {
  auto s = Cast(134);
  PlayUpTo(*s, 70);
  auto calls = Frame(*s, 70);
  auto draws = Only(calls, "DrawImageRotated");
  // Stars, rings, grown rings (w = 45), the turning pair.
  ASSERT_EQ(draws.size(), 8u);
  // The two stars stand 120 above and below the target's 406.
  ExpectRotated(draws[0], 470, 526, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 470, 286, 1.0, 0.0, s->image[0]);
  // The counter w is 45 on this frame, which is 1 + 2 + ... + 9: its step grows by one a frame, so
  // the turn speeds up instead of running evenly.
  ExpectRotated(draws[4], 470, 526, 0.5 + 0.0025 * 45, 14.0, s->image[2]);
  ExpectRotated(draws[6], 470, 526, 1.0, 0.008722222222222223 * 45, s->image[1]);
  ExpectRotated(draws[7], 470, 286, 1.0, 0.008722222222222223 * 45 + 3.14, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 1600, 1600, 1200}));
  for (int f = 71; f < 85; ++f) s->Play(f);
  calls = Frame(*s, 85);
  draws = Only(calls, "DrawImageRotated");
  // A strike adds four layers after the eight of the stars. Its last layer turns by the frame
  // number, the other checked one by the strike's own age.
  ASSERT_EQ(draws.size(), 8u + 4u);
  ExpectRotated(draws[8], 470, 406, 0.4, 0.0, s->image[3]);
  ExpectRotated(draws[11], 470, 406, 0.2, 0.2 * 85, s->image[2]);
  EXPECT_EQ(Plays(calls), 2);
  for (int f = 86; f < 120; ++f) s->Play(f);
  // The second strike at g = 15 under the third at g = 0, and the strongest flash.
  calls = Frame(*s, 120);
  draws = Only(calls, "DrawImageRotated");
  // The strikes begin on frames 85, 105 and 120. The first is over by now, so only two sets of
  // four follow the stars, the older one drawn first.
  ASSERT_EQ(draws.size(), 8u + 4u + 4u);
  ExpectRotated(draws[8], 470, 406, 0.12 * 15 + 0.4, 1.5, s->image[3]);
  ExpectRotated(draws[11], 470, 406, 0.18 * 15 + 0.2, 0.2 * 120, s->image[2]);
  ExpectRotated(draws[12], 470, 406, 0.4, 0.0, s->image[3]);
  EXPECT_EQ(Plays(calls), 3);
  EXPECT_EQ(BlendParams(calls, 2).back(), 255);
  for (int f = 121; f <= 150; ++f) s->Play(f);
  // 2485 is 1 + 2 + ... + 70, the sum at which the counter comes to rest before the play ends.
  EXPECT_EQ(s->work[0], 2485);
}

// ---- Spell 135: bursts and finale at the upper screen -------------------------------------

TEST_F(EnemySpellTest, BlastChainOpensEachBurstAtAgeEight) {
  auto s = Cast(135);
  PlayUpTo(*s, 32);
  ScriptRandom({100, 50});
  auto calls = Frame(*s, 32);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  // The burst lies at the rolls plus (80, 40), so 100 and 50 give (180, 90).
  ExpectRotated(draws[0], 180, 90, 1.05, 0.0, s->image[0]);
  ExpectRotated(draws[1], 180, 90, 0.7, 3.14, s->image[0]);
  ExpectRotated(draws[2], 180, 90, 4.3, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 1).front(), 11 * 3);
  EXPECT_EQ(Plays(calls), 2);
  ScriptRandom({});
  for (int f = 33; f < 39; ++f) s->Play(f);
  calls = Frame(*s, 39);  // age 8: the open burst and its flash
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[2], 180, 90, 0.4, 0.0, s->image[1]);
  ExpectRotated(draws[3], 180, 90, 1.0, 0.0, s->image[4]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{160, 160, 120, 120}));
  for (int f = 40; f <= 160; ++f) s->Play(f);
  // Eleven bursts fill records 0 to 10, and each age stops at 24 instead of running on as the hits
  // of spell 132 do.
  for (int r = 0; r < 20; ++r) EXPECT_EQ(s->work[3 * r], r <= 10 ? 24 : 0) << r;
}

// ---- Spell 136: the rings' counters -------------------------------------------------------

TEST_F(EnemySpellTest, CollapsingRingsTurnInsideOutOnTheirCounters) {
  auto s = Cast(136);
  PlayUpTo(*s, 150);
  const auto calls = Frame(*s, 150);
  const auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 5u);
  // The scale is a counter divided by 200 and has passed through zero: -2340 gives -11.7. The two
  // rings of the other image share the counter 1770 but divide it by 200 and 300, so they grow at
  // different rates.
  ExpectRotated(draws[0], 320, 180, -2340 / 200.0, 15.0, s->image[0]);
  ExpectRotated(draws[1], 320, 180, -1950 / 200.0, -15.0, s->image[0]);
  ExpectRotated(draws[2], 320, 180, -1560 / 200.0, 15.0, s->image[0]);
  ExpectRotated(draws[3], 320, 180, 1770 / 200.0, -15.0, s->image[1]);
  ExpectRotated(draws[4], 320, 180, 1770 / 300.0, 0.14 * 150, s->image[1]);
  auto s2 = Cast(136);
  PlayUpTo(*s2, 111);
  // After frames 0 to 110 the three counters are still untouched, so the collapse cannot begin
  // before frame 111.
  EXPECT_EQ((std::vector<int>{s2->work[0], s2->work[1], s2->work[2]}), (std::vector<int>{0, 0, 0}));
  const auto flash = Frame(*s2, 111);
  EXPECT_EQ(Only(flash, "DrawImage").size(), 1u);
}

// ---- Spell 137: the blade and its shards ---------------------------------------------------

TEST_F(EnemySpellTest, FallingBladeShattersIntoRolledShards) {
  auto s = Cast(137);
  PlayUpTo(*s, 50);
  // Shard 0: x speed 5 negated, y speed 4 x (0 - 1) kept, size 15, growth 3,
  // spin negated, life 30; the others roll 0.
  ScriptRandom({2, 1, 1, 0, 0, 5, 2, 1, 10});
  auto calls = Frame(*s, 50);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u + 30u);
  ExpectRotated(draws[0], 470, 394, 1.3, 1.57, s->image[0]);
  ExpectRotated(draws[1], 470, 406, 0.8, 0.0, s->image[2]);
  ExpectRotated(draws[3], 470, 406, 0.15, -1 * (3.14 / 36) * -30, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2).at(2), 180);
  ScriptRandom({});
  calls = Frame(*s, 51);
  draws = Only(calls, "DrawImageRotated");
  // One frame moves shard 0 by its speeds (-5, -4) and adds its growth of 3 hundredths. Shard 1
  // rolled zeros and so moves by the base speeds, +3 and -3, from size 0.10 to 0.11. Both turn by
  // the same factor -29 although their rolled lives differ.
  ExpectRotated(draws[3], 465, 402, 0.18, -1 * (3.14 / 36) * -29, s->image[1]);
  ExpectRotated(draws[4], 473, 403, 0.11, (3.14 / 36) * -29, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2).at(2), 174);
  EXPECT_EQ(BlendParams(calls, 2).back(), 112);  // the flash
}

// ---- Spell 138 and 145: motes and sparks --------------------------------------------------

TEST_F(EnemySpellTest, MiasmaMotesDriftBothWaysUnderItsSparks) {
  auto s = Cast(138);
  PlayUpTo(*s, 30);
  // Each mote takes a direction, x and y, counted from (40, 320): rolls 100 and 40 give (140,
  // 360). The last three numbers place the spark at (70, 340) with a turn of 90 degrees.
  ScriptRandom({1, 100, 40, 0, 0, 0, 0, 0, 0, 30, 20, 90});
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 140, 360, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 40, 320, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[3], 70, 340, 0.15, 90 * kDeg, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{3, 3, 3, 235}));
  ScriptRandom({});
  calls = Frame(*s, 31);
  ExpectRotated(Only(calls, "DrawImageRotated")[0], 138, 360, 2.0, 0.0, s->image[0]);  // left 2
  ExpectRotated(Only(calls, "DrawImageRotated")[1], 42, 320, 2.0, 0.0, s->image[0]);   // right 2
}

TEST_F(EnemySpellTest, HazeGathersAtTheTargetsColumn) {
  auto s = Cast(145);
  PlayUpTo(*s, 30);
  // The x rolls reach up to 60 from 30 left of the target, so the haze stays between 440 and 500.
  // Here the mote lands on the right edge and the spark on the left.
  ScriptRandom({0, 60, 140, 0, 0, 10});
  auto calls = Frame(*s, 30);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 470 - 30 + 60, 460, 2.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 440, 320, 0.15, 10 * kDeg, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{5, 235}));
}

TEST_F(EnemySpellTest, MotesAndSparksFillTheirRecordsAndStopAtTheirLastAge) {
  struct Case {
    int no, last;
    int lastMote, moteStop;  // the last mote record used and the age it stops at
    int lastSpark;
  };
  // Spell 138 adds three motes a frame on frames 30 to 79, which ends at record 149. Spell 145
  // adds one a frame on 30 to 69, which ends at 39.
  for (const Case c : {Case{138, 140, 149, 60, 87}, Case{145, 110, 39, 40, 69}}) {
    SCOPED_TRACE(c.no);
    auto s = Cast(c.no);
    ScriptRandom({});
    for (int f = 0; f <= c.last; ++f) s->Play(f);
    EXPECT_EQ(s->work[4 * c.lastMote], c.moteStop);
    EXPECT_EQ(s->work[4 * (c.lastMote + 1)], 0);
    // Sparks have their own records from 5000 on, clear of the motes. Their index follows the
    // frame rather than a running count: for spell 138 the last spark rolls on frame 117, and 117
    // - 30 is 87.
    EXPECT_EQ(s->work[5000 + 4 * c.lastSpark], 11);
    EXPECT_EQ(s->work[5000 + 4 * (c.lastSpark + 1)], 0);
  }
}

// ---- Spells 139, 141, 142, 144, 146, 147 and 148: positions on given frames --------------

TEST_F(EnemySpellTest, SealingSigilTurnsOnceEveryThirtyFrames) {
  auto s = Cast(139);
  PlayUpTo(*s, 45);
  auto calls = Frame(*s, 45);
  // Frame 45 is halfway through a turn of thirty frames, hence the 3.14.
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), 470, 406, 1.45, 3.14, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{105}));
  for (int f = 46; f < 61; ++f) s->Play(f);
  calls = Frame(*s, 61);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 470, 406, 1.6, 0.0, s->image[1]);
  ExpectRotated(draws[1], 470, 406, 1.0, 0.0, s->image[0]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{370, 580}));
}

TEST_F(EnemySpellTest, ThornVinesGrowToTwoAndHitsBurst) {
  auto s = Cast(141);
  PlayUpTo(*s, 35);
  // Rolls combine as in spell 132: 470 + 40 - 10 = 500 and 406 + 0 - 50 = 356, drawn 8 lower at
  // 364.
  ScriptRandom({40, 10, 0, 50});
  auto calls = Frame(*s, 35);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u + 3u);
  ExpectRotated(draws[0], 480, 0, 1.0, 6 * kDeg, s->image[0]);
  ExpectRotated(draws[1], 500, 364, 0.52, 0.1, s->image[1]);
  ExpectRotated(draws[3], 500, 364, 0.44, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{550, 560, 550, 440}));
  EXPECT_EQ(Plays(calls), 3);
  ScriptRandom({});
  for (int f = 36; f < 58; ++f) s->Play(f);
  draws = Only(Frame(*s, 58), "DrawImageRotated");
  ExpectRotated(draws[0], 480, 0, 2.0, 6 * kDeg, s->image[0]);
  ExpectRotated(draws[3], 444, 480, 2.0, -4 * kDeg, s->image[0]);
  // All four vines are out by now, and each of the four slots shows a hit of three layers.
  EXPECT_EQ(draws.size(), 4u + 4u * 3u);
}

TEST_F(EnemySpellTest, WispsRiseOverTheTargetWithTheirEmbers) {
  auto s = Cast(142);
  PlayUpTo(*s, 30);
  ScriptRandom({20, 60, 0, 120, 4});
  auto calls = Frame(*s, 30);
  // The wisp stands at the target plus 60 minus the roll in both directions: 470 + 60 - 20 = 510
  // and 406 + 60 - 60 = 406. Embers use the same rule from the wisp's point.
  const int wx = 470 + 60 - 20, wy = 406;
  auto stretched = Only(calls, "DrawImageStretched");
  ASSERT_EQ(stretched.size(), 1u);
  EXPECT_EQ(Rect(stretched[0]), (std::vector<int>{wx - 11, wy - 55, wx + 11, wy}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 1u + 4u);
  ExpectRotated(draws[0], wx, wy - 72, 1.04, 0.0, s->image[0]);
  ExpectRotated(draws[1], wx + 60, wy - 60 - 1, 0.46, 0.0, s->image[1]);
  // Ember records begin at 100 with four ints each, the last being the end age of 20 plus the
  // roll. The first rolled 4, the second ran out of script and got 0.
  EXPECT_EQ(s->work[100 + 3], 24);
  EXPECT_EQ(s->work[100 + 4 + 3], 20);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{15, 6, 6, 6, 6}));
}

TEST_F(EnemySpellTest, RedWashAndFlaresTakeTheirTurnsAsRadians) {
  auto s = Cast(144);
  PlayUpTo(*s, 30);
  ScriptRandom({200});
  auto calls = Frame(*s, 30);
  const auto bright = Only(calls, "SetBrightness");
  ASSERT_EQ(bright.size(), 2u);
  EXPECT_EQ(bright[0].args, (std::vector<std::string>{"255", "0", "0"}));
  EXPECT_EQ(Only(calls, "DrawImage").at(0).args, (std::vector<std::string>{"0", "0", H(system.grayScreen), "1"}));
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{17, 247}));
  // The rolled 200 is passed as the angle just as it is, without the factor kDeg that other spells
  // apply to their rolls.
  ExpectRotated(Only(calls, "DrawImageRotated").at(0), 320, 240, 0.5, 200.0, s->image[0]);
  EXPECT_EQ(Plays(calls), 5);
  ScriptRandom({});
  for (int f = 31; f <= 110; ++f) s->Play(f);
  for (int r = 0; r < 50; ++r) {
    // Every third record stays zero between used ones, so a scan that stopped at the first zero
    // would miss the later flares.
    const bool used = r <= 30 && r % 3 != 2;
    EXPECT_EQ(s->work[2 * r] > 0, used) << r;
  }
}

TEST_F(EnemySpellTest, FireballFallsOnTheEnemyPointOfTheTargetsNumber) {
  battle.enemyPos[2] = {400, 190};  // no enemy needs to stand there
  auto s = Cast(146);
  PlayUpTo(*s, 30);
  ExpectRotated(Only(Frame(*s, 30), "DrawImageRotated").at(0), 400, 1 + 190 - 220, 2.0, 4.2, s->image[0]);
  for (int f = 31; f < 69; ++f) s->Play(f);
  // The fall is a power of two: 39 frames on, the exponent is 39 x 0.2 = 7.8 and the power about
  // 222.9. Adding 190 - 220 gives 192.9, and the cast drops the fraction to 192. On frame 30 the
  // power was 1, hence the start at -29.
  ExpectRotated(Only(Frame(*s, 69), "DrawImageRotated").at(0), 400,
                static_cast<int>(std::pow(2.0, 7.8) + 190 - 220), 2 - 0.04 * 39, 0.14 * 69, s->image[0]);
  const auto calls = Frame(*s, 70);
  const auto stretched = Only(calls, "DrawImageStretched");
  ASSERT_EQ(stretched.size(), 1u);
  EXPECT_EQ(Rect(stretched[0]), (std::vector<int>{310, -130, 490, 520}));  // bottom: x + 120
  const auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  ExpectRotated(draws[0], 400, 230, 2.0, 0.0, s->image[2]);
  ExpectRotated(draws[2], 400, 190, 0.8, 0.0, s->image[1]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{255, 255, 255, 500, 100}));
  EXPECT_EQ(Plays(calls), 1);
}

TEST_F(EnemySpellTest, DollsStandInTheirTrianglesAndFlashEach) {
  auto s = Cast(147);
  PlayUpTo(*s, 30);
  ScriptRandom({100, 50});
  auto calls = Frame(*s, 30);
  // The second maximum depends on the first roll: x is 40 + 100 = 140, so y may roll up to 280 -
  // 140 = 140. This keeps the doll inside its triangle.
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{240, 140}));
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 2u);
  ExpectRotated(draws[0], 140, 70, 1.0, 0.0, s->image[0]);
  ExpectRotated(draws[1], 140, 70, 0.36, 0.0, s->image[2]);
  EXPECT_EQ(BlendParams(calls, 1).back(), 25);
  // Frames 31 to 33 roll nothing, so this script is still whole when doll 1 appears on frame 34.
  // That doll stands on the right at x = 360 + 100, and its y may roll up to x - 360.
  ScriptRandom({100, 50});
  for (int f = 31; f < 34; ++f) s->Play(f);
  calls = Frame(*s, 34);
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{240, 100}));
  ExpectRotated(Only(calls, "DrawImageRotated").at(2), 460, 70, 1.0, 0.0, s->image[1]);
  ScriptRandom({});
  for (int f = 35; f < 69; ++f) s->Play(f);
  calls = Frame(*s, 69);  // doll 0 at age 40: the shot, the muzzle and a flash
  draws = Only(calls, "DrawImageRotated");
  // The shot and the muzzle sit 20 right of and 20 below the doll's point (140, 70).
  ExpectRotated(draws[1], 160, 90, 1.0, 0.0, s->image[4]);
  ExpectRotated(draws[2], 160, 90, 1.0, 0.0, s->image[3]);
  EXPECT_EQ(BlendParams(calls, 1).at(1), 1800 - 800);
  const auto flashes = Only(calls, "DrawImage");
  ASSERT_EQ(flashes.size(), 2u);
  // The last argument is 0 here, whereas the flash of spell 133 passes 1.
  EXPECT_EQ(flashes[1].args, (std::vector<std::string>{"0", "0", H(system.whiteScreen), "0"}));
}

TEST_F(EnemySpellTest, SpiralDollsTurnAboutTheirImagePoint) {
  auto s = Cast(148);
  PlayUpTo(*s, 30);
  ScriptRandom({90, 2, 3, 1});
  auto calls = Frame(*s, 30);
  auto at = Only(calls, "DrawImageRotatedAt");
  ASSERT_EQ(at.size(), 1u);
  // The doll is always placed at the screen point (320, 180). What moves is the point of the image
  // it turns about, by -5 a frame here, so age 4 gives -20 and the doll swings outwards.
  EXPECT_EQ((std::vector<int>{at[0].Int(0), at[0].Int(1), at[0].Int(2), at[0].Int(3)}),
            (std::vector<int>{320, 180, -5, -5}));
  EXPECT_NEAR(at[0].Real(4), 1.05, 1e-6);
  EXPECT_NEAR(at[0].Real(5), 90 * kDeg, 1e-6);
  EXPECT_EQ(at[0].args.at(6), H(s->image[1]));
  EXPECT_EQ(Plays(calls), 4);
  ScriptRandom({});
  s->Play(31);
  s->Play(32);
  calls = Frame(*s, 33);  // doll 0 at age 4, 3 x 8 degrees on
  at = Only(calls, "DrawImageRotatedAt");
  EXPECT_EQ(at[0].Int(2), -20);
  EXPECT_NEAR(at[0].Real(5), 114 * kDeg, 1e-6);
  for (int f = 34; f < 39; ++f) s->Play(f);
  // Doll 3 spawns first on frame 39, then doll 0 at age 10 sets off burst
  // 0, drawn in the same frame after the dolls.
  ScriptRandom({0, 0, 0, 0, 100, 60, 45});
  calls = Frame(*s, 39);
  auto draws = Only(calls, "DrawImageRotated");
  ASSERT_EQ(draws.size(), 4u);
  ExpectRotated(draws[0], 260, 108, 0.7, 45 * kDeg, s->image[3]);
  ExpectRotated(draws[1], 260, 108, 0.52, 0.1, s->image[2]);
  ExpectRotated(draws[3], 260, 108, 0.44, 0.0, s->image[4]);
  // The first four values belong to the burst's layers and the last to its flash. One frame later
  // they have dropped by 40, 40, 50, 60 and 20.
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{560, 560, 550, 440, 60}));
  ScriptRandom({});
  calls = Frame(*s, 40);
  draws = Only(calls, "DrawImageRotated");
  ExpectRotated(draws[0], 260, 108, 0.9, 45 * kDeg, s->image[3]);
  ExpectRotated(draws[3], 260, 108, 0.68, 0.0, s->image[4]);
  EXPECT_EQ(BlendParams(calls, 2), (std::vector<int>{520, 520, 500, 380, 40}));
}

}  // namespace enemy_spells130_test
