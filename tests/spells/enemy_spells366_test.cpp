// Enemy spells 366 and 375: the falling motes under 384's pillar of light,
// and the storm of rings and sparkles after 383's inflow. Roll order, the
// figures of their records, the pools' bounds and the plays they share.
#include <memory>
#include <string>
#include <vector>

#include "enemy_spell_fixture.h"

namespace enemy_spells366_test {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;
using spelltest::BlendParams;
using spelltest::Call;
using spelltest::DrawsOf;
using spelltest::ExpectRotated;
using spelltest::PlayUpTo;
using spelltest::SoundSlots;

constexpr int kMotes = 300;  // the motes' records of 366 follow the rays'

int Alive(const CSpell& s, int base, int words, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += s.work[base + words * i] >= 1;
  return n;
}

// The arguments of turned draws, picture handle left out.
std::vector<std::string> Places(const std::vector<Call>& draws) {
  std::vector<std::string> out;
  for (const Call& c : draws) out.push_back(c.args.at(0) + "," + c.args.at(1) + "," + c.args.at(2) + "," + c.args.at(3));
  return out;
}

// A varied script: the same rolls for two plays that roll alike.
std::vector<int> Varied(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back((i * 37 + 11) % 900);
  return v;
}

class EnemySpells366Test : public EnemySpellTest {};

TEST_F(EnemySpells366Test, TheMotesRollAfterTheFirstHaloInTheirOrder) {
  auto s = Cast(366);
  ScriptRandom({1, 1, 10,                 // halo 0: spin 2 negated, angle 10
                2, 20, 30, 1, 2, 30, 4,   // mote 0: life 3, (280, -110), vx 2, vy -50, cell 14
                0, 0, 0, 0, 1, 0, 0});    // mote 1: life 1, (260, -140), vx -1, vy -20, cell 10
  PlayUpTo(*s, 30);
  EXPECT_TRUE(RandomMaxima().empty());
  const auto first = Frame(*s, 30);
  std::vector<int> maxima = {1, 1, 359};
  for (int i = 0; i < 100; ++i) maxima.insert(maxima.end(), {5, 120, 80, 1, 2, 50, 5});
  EXPECT_EQ(RandomMaxima(), maxima);
  EXPECT_EQ((std::vector<int>(s->work, s->work + 3)), (std::vector<int>{2, -2, 10}));
  // Each mote has moved once by the end of frame 30: it falls a tenth of its speed.
  EXPECT_EQ((std::vector<int>(s->work + kMotes, s->work + kMotes + 6)), (std::vector<int>{4, 282, -105, 2, -50, 14}));
  EXPECT_EQ((std::vector<int>(s->work + kMotes + 6, s->work + kMotes + 12)),
            (std::vector<int>{2, 259, -138, -1, -20, 10}));
  EXPECT_EQ(Alive(*s, kMotes, 6, 100), 100);
  ExpectRotated(DrawsOf(first, s->image[16]).at(0), 280, -110, 1.0, 0.0, s->image[16]);
  ExpectRotated(DrawsOf(first, s->image[14]).at(0), 280, -110, 0.8, 0.0, s->image[14]);
  // Mote 0 reaches life 5 on frame 31 and 10 on frame 36: its cell steps to 15, then wraps to 10.
  s->Play(31);
  EXPECT_EQ(s->work[kMotes + 5], 15);
  for (int f = 32; f <= 36; ++f) s->Play(f);
  EXPECT_EQ(s->work[kMotes], 10);
  EXPECT_EQ(s->work[kMotes + 5], 10);
  EXPECT_EQ(s->work[kMotes + 1], 282 + 2 * 6);
  EXPECT_EQ(s->work[kMotes + 2], -105 + 5 * 6);
}

TEST_F(EnemySpells366Test, TheMotesFadeFromFrame120AndTheHalosNumberTwentyFour) {
  auto s = Cast(366);
  ScriptRandom(std::vector<int>(2000, 0));
  PlayUpTo(*s, 100);
  EXPECT_EQ(Alive(*s, 0, 3, 100), 24);
  for (int f = 100; f < 130; ++f) s->Play(f);
  const auto calls = Frame(*s, 130);
  const auto adds = BlendParams(calls, 2);
  // The glow and the cell of each of the hundred motes, after the pillar and the live halos.
  ASSERT_GE(adds.size(), 200u);
  const std::vector<int> last(adds.end() - 2, adds.end());
  EXPECT_EQ(last, (std::vector<int>{128 - 7 * 10, 255 - 13 * 10}));
  // Only the sheet's cells and the glow are drawn of slots 9-16; slots 2-8 hold nothing.
  EXPECT_TRUE(DrawsOf(calls, s->image[9]).empty());
  for (int k = 2; k <= 8; ++k) EXPECT_EQ(s->image[k], -1) << k;
}

TEST_F(EnemySpells366Test, TheCanopyOf366IsThePillarAndRaysOf384) {
  std::vector<std::string> seen[2];
  const int spells[2] = {366, 384};
  for (int k = 0; k < 2; ++k) {
    auto s = Cast(spells[k]);
    ScriptRandom(std::vector<int>(2000, 1));
    PlayUpTo(*s, 60);
    const auto calls = Frame(*s, 60);
    seen[k] = Places(DrawsOf(calls, s->image[0]));
    for (const std::string& p : Places(DrawsOf(calls, s->image[1]))) seen[k].push_back(p);
    kit::test::StopScriptingRandom();
  }
  EXPECT_EQ(seen[0].size(), 2u + 11u);  // the pillar twice and rays 0-10
  EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(EnemySpells366Test, TheMotesOf375AreTheInflowOf383WithItsOwnPicture) {
  std::vector<std::string> seen[2];
  const int spells[2] = {375, 383};
  const int picture[2] = {3, 1};
  for (int k = 0; k < 2; ++k) {
    auto s = Cast(spells[k]);
    ScriptRandom(Varied(420));
    PlayUpTo(*s, 45);
    seen[k] = Places(DrawsOf(Frame(*s, 45), s->image[picture[k]]));
    kit::test::StopScriptingRandom();
  }
  EXPECT_EQ(seen[0].size(), 160u);  // frames 30-45 started ten each, none past life 20
  EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(EnemySpells366Test, TheStormsRingsAndSparklesRollAfterTheClearing) {
  auto s = Cast(375);
  std::vector<int> script(420, 0);
  script.insert(script.end(), {90, 1, 5, 6, 0, 0, 0, 0,  // rings: (90, 2, 20, 10) and (0, 1, 15, 4)
                               100, 200, 6, 0, 0, 0});   // sparkles: (100, 200, 10) and (0, 0, 4)
  ScriptRandom(script);
  PlayUpTo(*s, 70);
  EXPECT_EQ(Alive(*s, 0, 6, 300), 210);
  const size_t before = RandomMaxima().size();
  const auto calls = Frame(*s, 70);
  EXPECT_EQ(std::vector<int>(RandomMaxima().begin() + static_cast<long>(before), RandomMaxima().end()),
            (std::vector<int>{359, 1, 15, 26, 359, 1, 15, 26, 640, 480, 6, 640, 480, 6}));
  EXPECT_EQ(Alive(*s, 0, 6, 100), 2);
  for (int i = 12; i < 600; ++i) ASSERT_EQ(s->work[i], 0) << i;  // the inflow is gone
  ExpectRotated(DrawsOf(calls, s->image[2]).at(0), 320, 240, 1.0, 90 * spelltest::kDeg, s->image[2]);
  ExpectRotated(DrawsOf(calls, s->image[1]).at(0), 320, 240, 0.4, 0.0, s->image[1]);
  // Only size 10 adds a whole one to the sparkle's growth.
  ExpectRotated(DrawsOf(calls, s->image[3]).at(0), 100, 200, 1.15, 0.0, s->image[3]);
  ExpectRotated(DrawsOf(calls, s->image[3]).at(1), 0, 0, 0.15, 0.0, s->image[3]);
  ExpectRotated(DrawsOf(calls, s->image[4]).at(0), 100, 200, 0.4, 0.0, s->image[4]);
  const auto adds = BlendParams(calls, 2);
  EXPECT_EQ(adds, (std::vector<int>{300, 300, 30, 118, 30, 118, 200}));
  EXPECT_EQ(BlendParams(Frame(*s, 71), 2).at(0), 280);  // ring 0 fades by 20
}

TEST_F(EnemySpells366Test, TheStormsPoolsFillAndItsFourthSoundRestartsEachFrame) {
  auto s = Cast(375);
  ScriptRandom(std::vector<int>(3000, 1 << 20));
  int fourth = 0;
  std::vector<std::vector<int>> cues;
  for (int f = 0; f <= 150; ++f) {
    const auto slots = SoundSlots(*s, Frame(*s, f));
    for (int k : slots) fourth += k == 3;
    if (f == 30 || f == 50 || f == 54 || f == 70 || f == 111) cues.push_back(slots);
    if (f == 69) {
      EXPECT_EQ(Alive(*s, 0, 6, 300), 210);
    }
  }
  EXPECT_EQ(cues, (std::vector<std::vector<int>>{{0, 1, 2}, {2}, {2}, {3, 4}, {}}));
  EXPECT_EQ(fourth, 41);
  int rings = 0;
  for (int i = 0; i < 100; ++i) rings += s->work[6 * i] != 0;
  EXPECT_EQ(rings, 100);
  int sparkles = 0;
  for (int i = 0; i < 600; ++i) sparkles += s->work[600 + 4 * i] != 0;
  EXPECT_EQ(sparkles, 102);
}

}  // namespace enemy_spells366_test
