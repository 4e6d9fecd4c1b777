// One drawing of each family the spells of characters 5-19 (26-99) draw
// with, traced on chosen frames and checked against figures worked out from
// the plays' laws: the point, scale, angle, blend and brightness of every
// kit call of the family. Where an enemy spell plays the same drawing about
// its own anchor, it stands in the same table.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "spell_fixture.h"

namespace party_families26_test {

using spelltest::Call;
using spelltest::kDeg;

// A draw of a frame with the blend and brightness in force when it was made.
struct Draw {
  int mode = 0, param = 0;
  std::array<int, 3> tint{255, 255, 255};
  std::string op;
  std::vector<double> args;
  // The picture's handle, wherever the draw keeps it.
  int Image() const {
    if (op == "DrawImage") return static_cast<int>(args.at(2));
    if (op == "DrawImageRotatedAt") return static_cast<int>(args.at(6));
    if (op == "DrawImageQuad") return static_cast<int>(args.at(8));
    return static_cast<int>(args.at(4));
  }
  // The figures that place it: the point, scale and angle, the corners or
  // the rectangle; for a full-screen picture its point and transparency.
  std::vector<double> Shape() const {
    if (op == "DrawImage") return {args.at(0), args.at(1), args.at(3)};
    const size_t n = op == "DrawImageRotatedAt" ? 6 : op == "DrawImageQuad" ? 8 : 4;
    return std::vector<double>(args.begin(), args.begin() + static_cast<long>(n));
  }
};

std::vector<Draw> Draws(const std::vector<Call>& calls) {
  std::vector<Draw> out;
  Draw state;
  for (const Call& c : calls) {
    if (c.op == "SetBlend") {
      state.mode = c.Int(0);
      state.param = c.Int(1);
    } else if (c.op == "SetBrightness") {
      state.tint = {c.Int(0), c.Int(1), c.Int(2)};
    } else if (c.op.rfind("DrawImage", 0) == 0) {
      Draw d = state;
      d.op = c.op;
      for (const std::string& a : c.args) d.args.push_back(std::stod(a));
      out.push_back(d);
    }
  }
  return out;
}

// An expected draw: additive `param` unless another mode is named.
struct Want {
  int param;
  std::vector<double> shape;
  int mode = 2;
  std::array<int, 3> tint{255, 255, 255};
};

// The trace keeps nine digits of a real: figures agree to 1e-6.
void ExpectDraws(const std::vector<Draw>& got, const std::vector<Want>& want, double slack = 1e-6) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "draw " << i);
    EXPECT_EQ(got[i].mode, want[i].mode);
    EXPECT_EQ(got[i].param, want[i].param);
    EXPECT_EQ(got[i].tint, want[i].tint);
    const std::vector<double> shape = got[i].Shape();
    ASSERT_EQ(shape.size(), want[i].shape.size());
    for (size_t k = 0; k < shape.size(); ++k) EXPECT_NEAR(shape[k], want[i].shape[k], slack) << "figure " << k;
  }
}

// The target enemy's point, enemy slot 1, for the party's casts on the
// enemies; the member's point of party slot 2, where the enemies' casts land;
// and the caster's point, enemy slot 0.
struct Pt {
  double x, y;
};
constexpr Pt kT = {260, 200};
constexpr Pt kPA = {470, 406};
constexpr Pt kCaster = {120, 180};
// The panel point of party slot 1, where the party's member spells land.
constexpr Pt kP = {356, 406};

class PartyFamilyTest : public SpellTest {
 protected:
  ~PartyFamilyTest() override { kit::test::StopScriptingRandom(); }

  // Spell `no` cast by the party on slot 1, or by enemy slot 0 on party slot 2.
  std::unique_ptr<CSpell> Cast(int no, bool enemy = false) {
    if (enemy) {
      battle.enemy[0].reset();  // a case before may have put one there
      PutEnemy(0);
      battle.actorSide = 1;
      battle.actorSlot = 0;
      battle.targetSlot = 2;
    } else {
      battle.actorSide = 0;
      battle.actorSlot = 0;
      battle.targetSlot = 1;
    }
    return std::unique_ptr<CSpell>(Make(no));
  }

  // The draws of `frame` of a fresh cast whose rolls follow `script` (0 once
  // it is used up), the frames before it played first.
  std::vector<Draw> DrawsOn(CSpell& s, int frame) {
    spelltest::PlayUpTo(s, frame);
    return Draws(Frame(s, frame));
  }

  // Of those, the draws of picture slot `slot`; -1 the white screen, -2 the gray.
  std::vector<Draw> Of(const CSpell& s, const std::vector<Draw>& draws, int slot) const {
    const int image = slot == -1 ? system.whiteScreen : slot == -2 ? system.grayScreen : s.image[slot];
    std::vector<Draw> out;
    for (const Draw& d : draws)
      if (d.Image() == image) out.push_back(d);
    return out;
  }
};

}  // namespace party_families26_test

namespace party_families26_test {

// A frame of one spell, its rolls scripted, and the draws of one picture.
struct Case {
  int spell;
  bool enemy;
  int frame;
  std::vector<int> script;
  int slot;  // -1 the white screen, -2 the gray screen
  std::vector<Want> want;
  int total = -1;  // when set, the draws there are, `want` the first of them
};

class FamilyTable : public PartyFamilyTest {
 public:
  void Run(const std::vector<Case>& cases, double slack = 1e-6) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "spell " << c.spell << " frame " << c.frame << " slot " << c.slot);
      kit::test::ScriptRandom(c.script);
      auto s = Cast(c.spell, c.enemy);
      std::vector<Draw> got = Of(*s, DrawsOn(*s, c.frame), c.slot);
      if (c.total >= 0) {
        ASSERT_EQ(static_cast<int>(got.size()), c.total);
        got.resize(c.want.size());
      }
      ExpectDraws(got, c.want, slack);
    }
  }
};

TEST_F(FamilyTable, WhiteFlashesFollowTheirLawsWithTheirOwnTransparency) {
  Run({
      {47, false, 31, {}, -1, {{100 - 24 * 3, {0, 0, 1}}}},   // the flicker in step with the frame
      {120, true, 31, {}, -1, {{100 - 24 * 3, {0, 0, 1}}}},
      {48, false, 31, {}, -1, {{100 - 18 * 1, {0, 0, 0}}}},   // transparency off
      {51, false, 75, {}, -1, {{200 - 10 * 5, {0, 0, 0}}}},
      {149, true, 75, {}, -1, {{200 - 10 * 5, {0, 0, 0}}}},
      {26, false, 31, {}, -1, {{150 - 30 * 2, {0, 0, 1}}}},  // one per young slash: age 2
      {91, false, 35, {}, -1, {{100 - 5 * 5, {0, 0, 1}}}},
  });
}

TEST_F(FamilyTable, TintedScreensAndVeils) {
  Run({
      {27, false, 40, {}, -2, {{2 * 40 - 60, {0, 0, 0}, 2, {255, 0, 0}}}},          // the red glow rising
      {27, false, 103, {}, -2, {{140 - 14 * 3, {0, 0, 0}, 2, {255, 0, 0}}}},        // and falling
      {31, false, 50, {}, -2, {{8 * 5, {0, 0, 1}, 2, {0, 0, 255}}}},               // blue, over the dimming black
      {31, false, 85, {}, -1, {{13 * 5, {0, 0, 1}}}},                              // the white-out from frame 80
      {87, false, 40, {}, -2, {{170, {0, 0, 1}, 1, {0, 0, 255}}}},                 // the blue veil, alpha
  });
}

TEST_F(FamilyTable, TurnedSpritesUnderABrightnessOfTheirOwn) {
  // Spell 29's rings at the caster's own panel point, tinted (255, 180, 180):
  // ring 0 four frames old, ring 1 new.
  const std::array<int, 3> pink = {255, 180, 180};
  Run({
      {29, false, 34, {}, 0,
       {{255 - 20 * 4, {kP.x, kP.y, 0.5 + 0.2 * 4, 0}, 2, pink}, {255, {kP.x, kP.y, 0.5, 0}, 2, pink}}},
  });
}

TEST_F(FamilyTable, PivotedDrawsTurnAboutThePicturesOwnPoint) {
  // Spell 86 on frame 45: ring 0 fifteen frames in, ring 1 five, and the
  // core; enemy spell 182 draws the same about the member's point.
  auto rings = [](Pt at) {
    return std::vector<Want>{{8 * 15, {at.x, at.y, 120, 76, 0.5 + 0.02 * 15, 0.2 * 45}},
                             {8 * 5, {at.x, at.y, 120, 76, 0.5 + 0.02 * 5, 0.2 * 45 + 1.0}},
                             {8 * 15, {at.x, at.y, 120, 100, 2.0 - 0.1 * 15, 2.0 + 0.14 * 45}}};
  };
  Run({
      {86, false, 45, {}, 0, rings(kT)},
      {182, true, 45, {}, 0, rings(kPA)},
      // Spell 28's twin picture, its point (100, 100) on the caster's panel point.
      {28, false, 40, {}, 0,
       {{255, {kP.x, kP.y, 100, 100, 2 - 0.03 * 10, 0.157 * 40}},
        {255, {kP.x, kP.y, 100, 100, 2 - 0.03 * 10, 0.157 * 40 + 3.14}}}},
      // Spell 53's first orbiter (angle 90, spin 8, reach 3) circles (320,
      // 180) on a pivot beyond its corner, under blend none: kind 0 at the
      // negated angle, kind 1 at the angle; one frame on it reaches 6 and has
      // turned by its spin.
      {53, false, 30, {90, 2, 1, 0}, 0, {{0, {320, 180, -3, -3, 1.05, -90 * kDeg}, 0}}},
      {53, false, 31, {90, 2, 1, 0}, 0, {{0, {320, 180, -6, -6, 1.1, -98 * kDeg}, 0}}},
      {53, false, 30, {90, 2, 1, 1}, 1, {{0, {320, 180, -3, -3, 1.05, 90 * kDeg}, 0}}},
  });
}

// The corners of a matrix quad: (+-w, +-h) turned by `angle`, scaled by
// (sx, sy), moved to (x, y) and truncated.
std::vector<double> Corners(double w, double h, double x, double y, double angle, double sx, double sy) {
  std::vector<double> out;
  const double corners[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  for (const auto& c : corners) {
    out.push_back(std::trunc((c[0] * std::cos(angle) - c[1] * std::sin(angle)) * sx + x));
    out.push_back(std::trunc((c[0] * std::sin(angle) + c[1] * std::cos(angle)) * sy + y));
  }
  return out;
}

TEST_F(FamilyTable, MatrixQuadsTurnScaleAndMove) {
  // Spell 48's first column at age 2, faded once by 12; spell 83's two rings
  // ten frames in, the closing one at sx 4 and the opening one at 0.7.
  const double columnAngle = 2 / 2.4;
  const double ringAngle = 40 * 0.18;
  Run(
      {
          {48, false, 141, {}, 3, {{255 - 12, Corners(100, 100, 60, 240, columnAngle, 0.08 * 2 + 0.33, 0.24 * 2 + 1)}}},
          {83, false, 40, {}, 3,
           {{8 * 10, Corners(200, 200, 320, 340, ringAngle, 4.0, 1.0)},
            {8 * 10, Corners(200, 200, 320, 340, ringAngle, 0.7, 0.175)}}},
      },
      1.0);  // a corner may fall on the other side of a whole pixel
}

TEST_F(FamilyTable, PanelStreaksRiseFromTheRolledPoint) {
  // Spell 29's first streak: age 3, x 356 + 10 - 20, y 406 + 5, slow 5, fast
  // 12, width 7; drawn at once and again one older. The second record rolls
  // age 0 and stays free.
  const std::vector<int> rolls = {3, 10, 20, 5, 1, 2, 3};
  Run({
      {29, false, 30, rolls, 1, {{255 - 15 * 3, {346, 411 - 12 * 3, 353, 411 - 5 * 3}}}},
      {29, false, 31, rolls, 1, {{255 - 15 * 4, {346, 411 - 12 * 4, 353, 411 - 5 * 4}}}},
  });
}

TEST_F(FamilyTable, WindBandsAndLinesStretchAlongTheirSpeeds) {
  // A band at y 150 with speed 10, length 60 and height 10, then three lines:
  // speed 25 at y 80 and two of speed 20 at y 50. Spell 48 fades them from
  // 600 by 10 an age; spell 27 draws them at 255 and then its first sweep.
  const std::vector<int> rolls = {100, 2, 20, 4, 5, 30};
  auto wind = [](int p) {
    return std::vector<Want>{{p, {-100, 150, -40, 160}},
                             {p, {-115, 80, 45, 83}},
                             {p, {-120, 50, 40, 53}},
                             {p, {-120, 50, 40, 53}}};
  };
  std::vector<Want> spell27 = wind(255);
  spell27.push_back({255, {4 * 30 - 220, 210, 110, 2 * 30 + 220}});
  // Enemy spell 121 blows spell 48's winds 200 lower: y 250 + R(230).
  std::vector<Want> spell121 = wind(590);
  for (Want& w : spell121) {
    w.shape[1] += 200;
    w.shape[3] += 200;
  }
  Run({
      {48, false, 30, rolls, 4, wind(590)},
      {121, true, 30, rolls, 4, spell121},
      {27, false, 30, rolls, 0, spell27},
  });
}

TEST_F(FamilyTable, LeafStormLinesKeepTheBlendInForce) {
  // Spell 49's first three lines on frame 64, every roll 0 (speed 20, y 50),
  // under the blend none the backdrop left; enemy spell 122 sets none again
  // and draws them from y 150.
  const std::vector<Want> lines49(3, Want{0, {-120, 50, 40, 53}, 0});
  const std::vector<Want> lines122(3, Want{0, {-120, 150, 40, 153}, 0});
  Run({{49, false, 64, {}, 12, lines49}, {122, true, 64, {}, 12, lines122}});
}

TEST_F(FamilyTable, SlashesAndHitBurstsLayerAtTheirPoint) {
  // Spell 47's first slash: 0 refused twice by the empty history, then
  // direction 3, 66 right of and 66 below the target, drawn 8 lower.
  // Enemy spell 120 strikes the member's point the same way.
  auto slash = [](Pt at, int slot) {
    const double x = at.x + 66, y = at.y + 66 + 8;
    switch (slot) {
      case 0: return std::vector<Want>{{567, {x, y, 0.49, 0.1}}, {560, {x, y, 0.42, -0.1}}};
      case 1: return std::vector<Want>{{376, {x, y, 2, 135 * kDeg}}};
      default: return std::vector<Want>{{450, {x, y, 0.6, 0}}};
    }
  };
  std::vector<Case> cases;
  for (int slot : {0, 1, 2}) {
    cases.push_back({47, false, 32, {0, 0, 3}, slot, slash(kT, slot)});
    cases.push_back({120, true, 32, {0, 0, 3}, slot, slash(kPA, slot)});
  }
  // Spell 46's first burst at (T.x + 15 + 10 - 20, T.y + 15 + 30 - 40), drawn 8 lower.
  cases.push_back({46, false, 60, {10, 20, 30, 40}, 0, {{560, {265, 213, 0.52, 0.1}}, {550, {265, 213, 0.45, -0.1}}}});
  cases.push_back({46, false, 60, {10, 20, 30, 40}, 2, {{440, {265, 213, 0.44, 0}}}});
  Run(cases);
}

TEST_F(FamilyTable, FourPicturesCloseOnAPointAndAFanTurnsThere) {
  auto closing = [](Pt at, int k) {
    return std::vector<Want>{{8 * k, {at.x, at.y, 5 - 0.35 * k, 0}},
                             {8 * k, {at.x, at.y, 5 - 0.35 * k, 3.14}},
                             {8 * k, {at.x, at.y, 10 - 0.6 * k, 3.14}},
                             {8 * k, {at.x, at.y, 16.0 - k, 0}}};
  };
  // Spell 57 at frame 112: its newest burst record (rolled 0, 0: at (80, 40))
  // draws the same picture first, at age 1.
  std::vector<Want> spell57 = {{12, {80, 40, 5 - 0.7, 0}}};
  for (const Want& w : closing({320, 180}, 2)) spell57.push_back(w);
  const int k = 2;
  Run({
      {66, false, 56, {}, 4, closing(kT, 2)},
      {57, false, 112, {}, 2, spell57},
      {66, false, 72, {}, 2,
       {{255 - 8 * k, {kT.x, kT.y, 1, 1.8 - 0.02 * k}},
        {255 - 8 * k, {kT.x, kT.y, 1, 0.9 - 0.05 * k}},
        {255 - 8 * k, {kT.x, kT.y, 1, 1.2 + 0.04 * k}},
        {255 - 8 * k, {kT.x, kT.y, 1, 4.1 - 0.03 * k}},
        {255 - 12 * k, {kT.x, kT.y, 1, 1.4 + 0.02 * k}},
        {255 - 12 * k, {kT.x, kT.y, 1, 3.8 + 0.03 * k}},
        {255 - 12 * k, {kT.x, kT.y, 1, 5.8 - 0.02 * k}},
        {255 - 12 * k, {kT.x, kT.y, 1, 5.1 + 0.02 * k}},
        {255 - 12 * k, {kT.x, kT.y, 1, 0.3 - 0.03 * k}}}},
  });
}

TEST_F(FamilyTable, DriftingSparksGrowFadeAndDrift) {
  // Spell 78: the glow, then sparks 0 and 200 of frame 30; spark 0 rolled dx
  // 2, dy -4, growth 1, fade 25, the rest of the rolls 0 (dx and dy -8,
  // growth 0, fade 20). On frame 31 sparks 1 and 201 join them.
  const std::vector<int> rolls = {10, 4, 1, 5};
  Run({
      {78, false, 30, rolls, 1,
       {{0, {kP.x, kP.y, 0.8, 0}}, {500 - 25, {kP.x, kP.y, 0.16, 0}}, {500 - 20, {kP.x, kP.y, 0.15, 0}}}},
      {78, false, 31, rolls, 1,
       {{10, {kP.x, kP.y, 0.85, 0}},
        {500 - 50, {kP.x + 2, kP.y - 4, 0.17, 0}},
        {500 - 20, {kP.x, kP.y, 0.15, 0}},
        {500 - 40, {kP.x - 8, kP.y - 8, 0.15, 0}},
        {500 - 20, {kP.x, kP.y, 0.15, 0}}}},
  });
}

TEST_F(FamilyTable, DropsFallAndSwellAsTheirRollsSay) {
  // The first drop of a frame: x 100, dx 1, dy 25, growth 1, fade 8; the
  // other three rolled 0: x 40, growth 0, fade 6. Spell 87 rolls a streak
  // before them, spell 96 a column and four sprays.
  std::vector<int> rolls87 = {100, 2, 10, 60, 3, 5, 1, 2};
  std::vector<int> rolls96(3 + 4 * 5, 0);
  rolls96.insert(rolls96.end(), {60, 3, 5, 1, 2});
  const std::vector<Want> drops = {
      {255 - 8, {100, -32, 1.1, 0}}, {255 - 6, {40, -32, 1, 0}}, {255 - 6, {40, -32, 1, 0}}, {255 - 6, {40, -32, 1, 0}}};
  std::vector<Want> later = {{255 - 16, {101, -7, 1.2, 0}}};
  for (int i = 0; i < 3; ++i) later.push_back({255 - 12, {38, -12, 1, 0}});
  // One frame on they have fallen by dy and drifted by dx (the others' dx
  // is -2); frame 31's own four, all rolled 0, follow them.
  for (int i = 0; i < 4; ++i) later.push_back({255 - 6, {40, -32, 1, 0}});
  Run({
      {87, false, 30, rolls87, 1, drops},
      {96, false, 30, rolls96, 2, drops},
      {87, false, 31, rolls87, 1, later},
  });
}

}  // namespace party_families26_test

namespace party_families26_test {

TEST_F(FamilyTable, StarRingsFlyOutAlongTheirHeadings) {
  // Spell 91's left ring at frame 60: star i at trunc(cos(10i deg) 50 + 160),
  // trunc(sin(10i deg) 50 + 80), heading 10i + 90, at scale 0.25 + 0.03.
  // Spell 97's first ring (radius 25, speed 20, heading 10i - 90) one frame
  // after it was thrown: star 0 has flown from (345, 240) by trunc(20 sin(-90 deg)).
  Run({
      {91, false, 60, {}, 3, {{255, {210, 80, 0.28, 90 * kDeg}}, {255, {209, 88, 0.28, 100 * kDeg}}}, 72},
      {97, false, 31, {}, 1, {{255, {345, 221, 0.12 * 2 + 0.01, -90 * kDeg}}}, 36},
  });
}

TEST_F(FamilyTable, SparksShedBySpirallingHeads) {
  // Frame 30: both heads take their first step (speed 0: they stay) and shed
  // four sparks each, records 16-19 and 20-23. The first spark rolled x + 10,
  // y - 20; the rest -30 and -30. Head 0's sparks draw picture 0, head 1's
  // picture 2. Enemy spell 184 sheds them about the member's point.
  const std::vector<int> rolls = {40, 10, 1, 2, 0, 3};
  auto sparks = [](Pt at, bool first) {
    std::vector<Want> out;
    if (first) out.push_back({255, {at.x + 10, at.y - 20, 0.8, 0}});
    while (out.size() < 4) out.push_back({255, {at.x - 30, at.y - 30, 0.8, 0}});
    return out;
  };
  Run({
      {88, false, 30, rolls, 0, sparks(kT, true)},
      {88, false, 30, rolls, 2, sparks(kT, false)},
      {184, true, 30, rolls, 0, sparks(kPA, true)},
      {184, true, 30, rolls, 2, sparks(kPA, false)},
  });
}

TEST_F(FamilyTable, CometsLeaveRisingTrails) {
  // Spell 82's first comet: y 100, dx 25, dy 2 changing by 1; drawn twice
  // where it starts, then its trail (rise 5) at its new point (5, 102).
  Run({
      {82, false, 30, {100, 5, 14, 2, 3}, 0,
       {{255, {-20, 100, 1, 0}}, {255, {-20, 100, 1, 0}}, {255 - 15, {5, 102 - 5, 0.35, 0}}}},
  });
}

TEST_F(FamilyTable, BeamsCrossTheScreenAlongTheirAngle) {
  // Spell 92's first beam, from (-500, 600) at -35 degrees and speed 60: one
  // frame on it has moved by trunc(60 cos) = 49 and trunc(60 sin) = -34.
  const double a = -35 * kDeg;
  Run({
      {92, false, 30, {}, 0, {{255, {-500, 600, 1, a}}}},
      {92, false, 30, {}, 1, {{255 - 25, {-500, 600, 5 - 0.4, a}}}},
      {92, false, 31, {}, 1, {{255 - 50, {-451, 566, 5 - 0.8, a}}}},
  });
}

TEST_F(FamilyTable, RainbowSparksTakeTheirColoursBrightness) {
  // Spell 94's sparks of frame 60 at the member's point: the first rolled
  // colour 3, the rest colour 0.
  const std::vector<int> rolls = {20, 2, 3};
  Run({
      {94, false, 60, rolls, 1,
       {{255 - 5, {kP.x, kP.y, 1, 0}, 2, {175, 255, 100}}, {255 - 5, {kP.x, kP.y, 1, 0}, 2, {255, 100, 100}}},
       150},
  });
}

TEST_F(FamilyTable, IceShardsRiseAndFallBackFromTheirBreak) {
  // Spell 36's first break, at frame 60 at (T.x - 50, T.y + 20): shard 0
  // rolled age 3, vx -6, vy 7; shard 1 age 1, vx 0, vy 4. They are first
  // drawn on the next frame, turned 0.1 f, and climb by vy, one less a frame.
  const std::vector<int> rolls = {2, 6, 1, 3};
  Run({
      {36, false, 61, rolls, 2, {{750 - 25 * 3, {210, 220, 0.8, 0.1 * 61}}}},
      {36, false, 62, rolls, 2, {{750 - 25 * 4, {204, 213, 0.8, 0.1 * 62}}}},
      {36, false, 62, rolls, 3, {{750 - 25 * 2, {210, 216, 0.8, 0.1 * 62}}}},
  });
}

TEST_F(FamilyTable, TheFallingBallsStreaksReachTheirOwnBottomEdge) {
  // Spell 51 at the target; enemy spell 149 at its caster, whose streaks end
  // at the caster's x + 120. The ball starts 219 above its point.
  Run({
      {51, false, 70, {}, 3, {{255, {kT.x - 90, kT.y - 320, kT.x + 90, kT.y + 120}},
                              {255, {kT.x + 90, kT.y - 320, kT.x - 90, kT.y + 120}}}},
      {149, true, 70, {}, 3, {{255, {kCaster.x - 90, kCaster.y - 320, kCaster.x + 90, kCaster.x + 120}},
                              {255, {kCaster.x + 90, kCaster.y - 320, kCaster.x - 90, kCaster.x + 120}}}},
      {149, true, 30, {}, 0, {{0, {kCaster.x, kCaster.y - 219, 2, 0.14 * 30}, 0}}},
  });
}

}  // namespace party_families26_test


namespace party_families26_test {

TEST_F(FamilyTable, BurstsGrowFromTheirStartFrame) {
  // Spell 36's first burst, two frames after frame 60, at (T.x - 30, T.y + 20).
  Run({{36, false, 62, {}, 8, {{255 - 20 * 2, {kT.x - 30, kT.y + 20, 0.3 + 0.3 * 2, 0}}}}});
}

TEST_F(FamilyTable, FirefliesFlyAlongATurningHeading) {
  // The first flier rolled x 100, y 50, heading 90, speed 7, turn -5, size 7;
  // one step later it has moved by trunc(7 sin 90 deg) = 6 and turned to 85.
  // Spell 62 draws it at size / 10, spell 63 at twice that; frame 31's own
  // flier of spell 62 rolled all 0 (speed 5, turn 2, size 3).
  const std::vector<int> rolls = {100, 50, 90, 2, 3, 1, 4};
  Run({
      {62, false, 30, rolls, 0, {{7, {100, 50, 0.7, 90 * kDeg}}}},
      {62, false, 31, rolls, 0, {{14, {100, 56, 0.7, 85 * kDeg}}, {7, {0, 0, 0.3, 0}}}},
      {63, false, 30, rolls, 2, {{7, {100, 50, 1.4, 90 * kDeg}}}},
  });
}

TEST_F(FamilyTable, OrbsSteerAlongTheirTurningHeadings) {
  // Spell 76's six orbs leave the target at 60i degrees and speed 14, turning
  // 6 a frame: one frame on they stand trunc(14 cos) and trunc(14 sin) away.
  const std::vector<std::array<double, 3>> at61 = {{274, 200, 6},   {267, 212, 66},  {254, 212, 126},
                                                   {247, 200, 186}, {253, 188, 246}, {266, 188, 306}};
  std::vector<Want> orbs60, orbs61;
  for (int i = 0; i < 6; ++i) {
    orbs60.push_back({255, {kT.x, kT.y, 1, 60 * i * kDeg}});
    orbs61.push_back({255, {at61[i][0], at61[i][1], 1, at61[i][2] * kDeg}});
  }
  Run({{76, false, 60, {}, 1, orbs60}, {76, false, 61, {}, 1, orbs61}});
}

TEST_F(FamilyTable, ColdStreaksFallFromAboveTheScreen) {
  // Spell 87's first streak: x 100, scale 0.7, dy 50; the next one rolled 0
  // (scale 0.5, dy 40).
  const std::vector<int> rolls = {100, 2, 10};
  Run({
      {87, false, 30, rolls, 0, {{100, {100, -200, 0.7, 0}}}},
      {87, false, 31, rolls, 0, {{100, {100, -150, 0.7, 0}}, {100, {0, -200, 0.5, 0}}}},
  });
}

TEST_F(FamilyTable, EmbersGlowWithAHalo) {
  // Spell 34's first orb at (356 + 20 - 10, 406 - 30 + 10), size 10: its glow
  // gains a whole 1 from size div 10.
  const std::vector<int> rolls = {20, 10, 30, 10, 6};
  Run({
      {34, false, 30, rolls, 0, {{30, {366, 386, 0.1 + 1, 0}}}},
      {34, false, 30, rolls, 1, {{128 - 10, {366, 386, 0.1 + 0.3, 0}}}},
      {34, false, 31, rolls, 0, {{60, {366, 386, 0.2 + 1, 0}}}},
  });
}

TEST_F(FamilyTable, SourcesFadeInUnderAlpha) {
  // Spell 52's first source in the upper-left triangle: x 100, y R(180) + 20.
  const std::vector<int> rolls = {60, 30};
  Run({
      {52, false, 30, rolls, 0, {{25, {100, 50, 1, 0}, 1}}},
      {52, false, 30, rolls, 2, {{200 - 10, {100, 50, 0.3 + 0.06, 0}}}},
  });
}

TEST_F(FamilyTable, SparksDrawnPlainUnderTheirColour) {
  // Spell 32's sparks of frame 90, drawn by their top-left corner: the first
  // rolled age 2, x T.x + 20 - 10, y T.y + 5, colour 2; the other 29 are all
  // age 0 at T in colour 0, and are drawn all the same.
  const std::vector<int> rolls = {2, 20, 10, 5, 3, 1, 6, 2};
  Run({{32, false, 90, rolls, 3,
        {{500 - 18 * 2, {270, 205, 1}, 2, {150, 150, 255}}, {500, {kT.x, kT.y, 1}, 2, {255, 180, 180}}},
        30}});
}

TEST_F(FamilyTable, LeavesFlutterUpFromTheirBatch) {
  // The first leaf of frame 30: age 3, x 320 + 20, y 240 - 10, drifting 3,
  // lift 80, cell 4 (picture 8); one frame on it has moved 3 right and 8 up.
  // Enemy spell 122's first batch has the same points.
  const std::vector<int> rolls = {2, 1, 20, 0, 10, 1, 3, 50, 4};
  Run({
      {49, false, 30, rolls, 8, {{255, {340, 230, 0.8, 0}}}},
      {49, false, 31, rolls, 8, {{255, {343, 222, 0.8, 0}}}},
      {122, true, 30, rolls, 8, {{255, {340, 230, 0.8, 0}}}},
  });
}

}  // namespace party_families26_test

namespace party_families26_test {

TEST_F(FamilyTable, SpinningRingsGrowByTheirRolledGrowth) {
  // Spell 78's ring of frame 30 (after the two sparks' rolls): fade 25,
  // scale 0.3, growth 15, 90 degrees; one frame on 0.45. The spawn of frame
  // 33 lands on record (33 - 30) / 4 = 0 again and starts it afresh with the
  // rolls at 0: fade 20, scale 0.2, 0 degrees. Spell 79's ring at the centre,
  // after its spark's five rolls: fade 10 + 5.
  Run({
      {78, false, 30, {0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 3, 90}, 0, {{300 - 25, {kP.x, kP.y, 0.3, 90 * kDeg}}}},
      {78, false, 31, {0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 3, 90}, 0, {{300 - 50, {kP.x, kP.y, 0.45, 90 * kDeg}}}},
      {78, false, 33, {0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 3, 90}, 0, {{300 - 20, {kP.x, kP.y, 0.2, 0}}}},
      {79, false, 30, {0, 0, 0, 0, 0, 5, 10, 3, 90}, 0, {{300 - 15, {320, 240, 0.3, 90 * kDeg}}}},
  });
}

TEST_F(FamilyTable, SwingGlowsAndSlashGroups) {
  // Spell 81: the first swing glow at (T.x + 8, T.y + 40) on its first frame;
  // slash 1 two frames in, its centre and its sweep both at (T.x + 20, T.y - 40).
  const double x = kT.x + 20, y = kT.y - 40;
  Run({
      {81, false, 30, {}, 0, {{300, {kT.x + 8, kT.y + 40, 1.6, -110 * kDeg}}}},
      {81, false, 47, {}, 1,
       {{300 - 30, {x, y, 2, 0}}, {300 - 30, {x, y, 2.5 + 0.2 * 7, -42 * kDeg}}, {255, {x, y, 1 + 0.5 * 2, 0}}}},
      {81, false, 47, {}, 2, {{300 - 40, {x, y, 0.5 + 0.07 * 2, 0.07 * 2}}, {300 - 36, {x, y, 0.7 + 0.09 * 2, -0.07 * 2}}}},
  });
}

}  // namespace party_families26_test
