// The four pictures of the ending, painted with the cast's own figures: the
// party home in Oboroya at dusk, Zintara carrying the sleeping Ivrelle home
// under the stars, the banquet at the Grauvelt mansion, and the morning the
// shrine is swept. The first stays under the others and under the last fade.
#include <cmath>
#include <stdexcept>

#include "paint.h"

namespace assetgen {

using assets::Asset;

namespace {

const Asset& Chara(const std::string& name) {
  const Asset* a = assets::FindAsset("img/Chara_" + name + "_Stand.png");
  if (a == nullptr) throw std::runtime_error("no standing picture for " + name);
  return *a;
}

struct Member {
  const char* name;
  float x;  // the feet's centre
  float footY;
  float r;  // the head's radius
  Pose pose = Pose::Folded;
};

void DrawMembers(Canvas& c, std::initializer_list<Member> members) {
  for (const Member& m : members) DrawFigure(c, Chara(m.name), m.x, m.footY, m.r, m.pose);
}

// A soft shadow on the ground under a figure.
void GroundShadow(Canvas& c, float x, float y, float r) {
  c.Fill(Ellipse(x, y, r * 2.4f, r * 0.45f), Rgba{0, 0, 0, 0.3f}, static_cast<int>(x - r * 3), static_cast<int>(y - r),
         static_cast<int>(x + r * 3), static_cast<int>(y + r));
}

// A house of the town: walls, a roof and, when lit, warm windows.
void House(Canvas& c, float x, float baseY, float w, float h, Rgba wall, Rgba roof, bool lit) {
  int x0 = static_cast<int>(x - w), x1 = static_cast<int>(x + w), y0 = static_cast<int>(baseY - h * 2), y1 = static_cast<int>(baseY + 1);
  c.Fill(RoundRect(x - w / 2, baseY - h, x + w / 2, baseY + 2, 1), wall, x0, y0, x1, y1);
  c.Fill(Polygon({x - w / 2 - 6, baseY - h + 3, x - w / 2 + 4, baseY - h - h * 0.5f, x + w / 2 - 4, baseY - h - h * 0.5f,
                  x + w / 2 + 6, baseY - h + 3}),
         roof, x0, y0, x1, y1);
  if (!lit) return;
  for (float wx : {x - w * 0.22f, x + w * 0.22f}) {
    c.Fill(RoundRect(wx - 4, baseY - h * 0.7f, wx + 4, baseY - h * 0.35f, 1), FromHex(0xFFD890), x0, y0, x1, y1);
    c.Glow(wx, baseY - h * 0.5f, 14, Rgba{1, 0.75f, 0.35f, 0.3f});
  }
}

// A shrine gate: two posts, the tie beam and the curved top beam.
void Gate(Canvas& c, float x, float baseY, float w, float h, Rgba red) {
  const float x0 = x - w * 0.6f, x1 = x + w * 0.6f, y0 = baseY - h - w * 0.15f, y1 = baseY + w * 0.05f;
  auto fill = [&](const Sdf& shape, Rgba colour) { FillIn(c, shape, colour, x0, y0, x1, y1); };
  for (float side : {-1.0f, 1.0f}) {
    fill(Segment(x + side * w * 0.34f, baseY, x + side * w * 0.31f, baseY - h, w * 0.045f), red);
    fill(RoundRect(x + side * w * 0.34f - w * 0.06f, baseY - w * 0.05f, x + side * w * 0.34f + w * 0.06f, baseY, 2),
         Rgba{0.15f, 0.1f, 0.1f, 1});
  }
  fill(RoundRect(x - w * 0.43f, baseY - h * 0.8f, x + w * 0.43f, baseY - h * 0.8f + w * 0.06f, 2), red);
  fill(Polygon({x - w * 0.56f, baseY - h - w * 0.12f, x, baseY - h - w * 0.04f, x + w * 0.56f, baseY - h - w * 0.12f,
                x + w * 0.5f, baseY - h + w * 0.02f, x - w * 0.5f, baseY - h + w * 0.02f}),
       red);
  fill(Polygon({x - w * 0.58f, baseY - h - w * 0.14f, x, baseY - h - w * 0.07f, x + w * 0.58f, baseY - h - w * 0.14f,
                x + w * 0.56f, baseY - h - w * 0.09f, x, baseY - h - w * 0.02f, x - w * 0.56f, baseY - h - w * 0.09f}),
       Rgba{0.12f, 0.08f, 0.1f, 1});
}

// ---- 1: home in Oboroya at dusk --------------------------------------------

Canvas Home() {
  Canvas c(640, 480);
  Gradient(c, FromHex(0x241E4A), FromHex(0xF2A060));
  Stars(c, 40, 18, 120);
  // The sun low behind the town, and the last of the rift closing high up.
  c.Glow(440, 250, 260, Rgba{1, 0.7f, 0.35f, 0.55f}, 1.5f);
  FillIn(c, Circle(440, 238, 30), Rgba{1, 0.92f, 0.7f, 1}, 410, 208, 470, 268);
  // A jagged crack, widest in its middle, in a violet haze.
  std::vector<float> rift;
  auto riftY = [](int i) { return 70.0f + 14 * std::sin(i * 1.7f); };
  auto riftHalf = [](int i) { return 0.5f + 3.5f * std::sin(i * 3.14159f / 8); };
  for (int i = 0; i <= 8; ++i) rift.insert(rift.end(), {120.0f + i * 28, riftY(i) - riftHalf(i)});
  for (int i = 8; i >= 0; --i) rift.insert(rift.end(), {120.0f + i * 28, riftY(i) + riftHalf(i)});
  c.Glow(232, 72, 150, Rgba{0.7f, 0.5f, 1, 0.3f}, 2.0f);
  Canvas haze(640, 480);
  haze.Fill(Polygon(rift), Rgba{0.8f, 0.6f, 1, 0.9f}, 100, 40, 360, 110);
  haze.Blur(6);
  c.Draw(haze, 0, 0);
  c.Fill(Polygon(rift), Rgba{1, 0.95f, 1, 0.85f}, 100, 40, 360, 110);
  Ridge(c, 262, 46, 140, FromHex(0x6A4868), 181);
  // The shrine's hill on the left with its gate and hall.
  FillIn(c, Ellipse(90, 300, 170, 70), FromHex(0x3E2E48), -80, 230, 260, 370);
  Gate(c, 70, 240, 60, 46, FromHex(0xB83A30));
  House(c, 140, 238, 52, 26, FromHex(0x4A3440), FromHex(0x2A1C2C), false);
  // The town: a row of roofs with lit windows across the valley.
  for (int i = 0; i < 12; ++i) {
    float w = 34 + 16 * Hash01(18, i), h = 20 + 14 * Hash01(18, i + 20);
    float x = 200 + i * 40 + 10 * Hash01(18, i + 40);
    Rgba wall = Mix(FromHex(0x5A3C3A), FromHex(0x7A5444), Hash01(18, i + 60));
    House(c, x, 290 + 6 * Hash01(18, i + 80), w, h, wall, FromHex(0x2E2030), i % 3 != 1);
  }
  // The road from the town down to the viewer.
  c.Shade([](float x, float y) {
    if (y < 296) return Rgba{};
    float t = (y - 296) / 184;
    return Mix(FromHex(0x6A5040), FromHex(0x3A2C28), t);
  });
  c.Fill(Polygon({300, 296, 350, 296, 520, 480, 140, 480}), FromHex(0xA88A68), 0, 290, 640, 480);
  c.Fill(Polygon({300, 296, 350, 296, 520, 480, 140, 480}),
         [](float x, float y) { return Rgba{0, 0, 0, 0.25f * Fractal(x / 14.0f, y / 10.0f, 7, 3)}; }, 0, 290, 640, 480);
  // The party home again: the others behind, Calvessa and Drubelle in front.
  for (const Member& m : {Member{"Hembrel", 190, 402, 14}, Member{"Quenlith", 250, 398, 14},
                          Member{"Tolvanne", 292, 404, 14}, Member{"Kwellith", 470, 400, 14, Pose::Cheer},
                          Member{"Wembric", 410, 404, 14}}) {
    GroundShadow(c, m.x, m.footY, m.r);
    DrawMembers(c, {m});
  }
  GroundShadow(c, 268, 470, 20);
  GroundShadow(c, 372, 472, 20);
  DrawMembers(c, {{"Calvessa", 268, 470, 20}, {"Drubelle", 372, 472, 20, Pose::Cheer}});
  c.Glow(440, 238, 120, Rgba{1, 0.6f, 0.3f, 0.12f}, 1.2f);
  Vignette(c, 0.4f);
  return c;
}

// ---- 2: the two girls go home under the stars -------------------------------

Canvas Homeward() {
  Canvas c(640, 480);
  Gradient(c, FromHex(0x060A24), FromHex(0x283A70));
  Stars(c, 170, 19, 380);
  // The moon Zintara reads by.
  c.Glow(520, 92, 120, Rgba{0.8f, 0.85f, 1, 0.45f}, 1.8f);
  FillIn(c, Circle(520, 92, 40), [](float x, float y) {
    float n = Fractal(x / 16.0f, y / 16.0f, 23, 3);
    return Mix(FromHex(0xFFF8E0), FromHex(0xD8D0B8), n * 0.7f);
  }, 480, 52, 560, 132);
  // The gap in the barrier behind them, a slit of light closing.
  c.Glow(140, 250, 170, Rgba{0.6f, 0.9f, 1, 0.5f}, 1.6f);
  // A thin ellipse's edge is soft well past its tips: a tall box.
  FillIn(c, Ellipse(140, 250, 16, 150), Rgba{0.92f, 0.98f, 1, 0.95f}, 120, 80, 160, 420);
  FillIn(c, Ellipse(140, 250, 6, 130), kWhite, 130, 100, 150, 400);
  Ridge(c, 380, 26, 160, FromHex(0x1C2A48), 191);
  Ridge(c, 432, 18, 90, FromHex(0x12203A), 192);
  // Zintara carries Ivrelle on her back; Ivrelle sleeps on her shoulder.
  const float x = 392, foot = 458, r = 30;
  const float headY = foot - r * 7.75f;
  GroundShadow(c, x, foot, r);
  DrawBustOnly(c, Chara("IvrelleB"), x + r * 1.3f, headY - r * 0.45f, r * 0.92f, true);
  DrawFigure(c, Chara("Zintara"), x, foot, r, Pose::Down);
  // Ivrelle's arms over Zintara's shoulders.
  Rgba sleeve = Mix(FromHex(Chara("IvrelleB").colour), FromHex(0x202040), 0.45f);
  for (float side : {-1.0f, 1.0f}) {
    const float sx = x + side * r * 1.25f, sy = headY + r * 1.35f, hx = x + side * r * 0.45f, hy = headY + r * 2.15f;
    FillIn(c, Segment(sx, sy, hx, hy, r * 0.24f), sleeve, std::min(sx, hx) - r, sy - r, std::max(sx, hx) + r, hy + r);
    FillIn(c, Circle(hx, hy, r * 0.2f), FromHex(0xFFE4D0), hx - r, hy - r, hx + r, hy + r);
  }
  // Fireflies of the barrier's light drifting after them.
  for (int i = 0; i < 18; ++i) {
    c.Glow(120 + 420 * Hash01(19, i + 300), 180 + 260 * Hash01(19, i + 400), 5 + 6 * Hash01(19, i + 500),
           Rgba{0.7f, 0.95f, 1, 0.6f});
  }
  Vignette(c, 0.45f);
  return c;
}

// ---- 3: the banquet at the Grauvelt mansion ---------------------------------

void Goblet(Canvas& c, float x, float y, float s) {
  const Rgba gold = FromHex(0xE8C060);
  auto fill = [&](const Sdf& shape, Rgba colour) { FillIn(c, shape, colour, x - s, y - s * 1.5f, x + s, y + s * 1.4f); };
  fill(Polygon({x - s, y - s * 1.2f, x + s, y - s * 1.2f, x + s * 0.5f, y, x - s * 0.5f, y}), gold);
  fill(Ellipse(x, y - s * 1.2f, s, s * 0.3f), FromHex(0x8A1830));
  fill(Segment(x, y, x, y + s * 1.1f, s * 0.15f), gold);
  fill(Ellipse(x, y + s * 1.2f, s * 0.6f, s * 0.2f), gold);
}

Canvas Banquet() {
  Canvas c(640, 480);
  // The hall: a warm wall, a panelled wainscot, tall windows on the night.
  c.Shade([](float x, float y) {
    float n = Fractal(x / 50.0f, y / 50.0f, 20, 3);
    return Mix(Mix(FromHex(0x8A4030), FromHex(0x5A2420), y / 480), FromHex(0x3A1410), 0.25f * n);
  });
  for (float wx : {110.0f, 530.0f}) {
    const Rgba frame = FromHex(0xD8B070);
    FillIn(c, RoundRect(wx - 50, 60, wx + 50, 250, 50), frame, wx - 50, 60, wx + 50, 250);
    FillIn(c, RoundRect(wx - 44, 66, wx + 44, 244, 44),
           [](float, float y) { return Mix(FromHex(0x101838), FromHex(0x283868), (y - 66) / 180); }, wx - 44, 66, wx + 44, 244);
    c.Glow(wx + 18, 110, 24, Rgba{0.9f, 0.9f, 1, 0.6f});
    FillIn(c, Segment(wx, 66, wx, 244, 2), frame, wx - 2, 66, wx + 2, 244);
    FillIn(c, Segment(wx - 44, 160, wx + 44, 160, 2), frame, wx - 44, 158, wx + 44, 162);
  }
  c.Fill(RoundRect(-4, 268, 644, 480, 0), [](float x, float y) {
    float panel = std::fmod(x, 80.0f) < 3 ? 0.6f : 1.0f;
    return Scale(Mix(FromHex(0x6A3A24), FromHex(0x3A2014), (y - 268) / 212), panel);
  });
  c.Fill(Segment(0, 268, 640, 268, 3), FromHex(0xD8B070));
  // The chandelier's light.
  FillIn(c, Segment(320, 0, 320, 40, 1.5f), FromHex(0xD8B070), 318, 0, 322, 42);
  FillIn(c, Ellipse(320, 46, 60, 10), FromHex(0xD8B070), 260, 36, 380, 56);
  for (int i = 0; i < 7; ++i) {
    float fx = 266 + i * 18.0f;
    FillIn(c, Ellipse(fx, 34, 2.5f, 5), FromHex(0xFFF0B0), fx - 3, 29, fx + 3, 39);
    c.Glow(fx, 34, 16, Rgba{1, 0.85f, 0.5f, 0.5f});
  }
  c.Glow(320, 60, 320, Rgba{1, 0.75f, 0.4f, 0.2f}, 1.4f);
  // The party around the table: Quenlith in the middle with her goblet raised.
  const float foot = 392, r = 22;
  DrawMembers(c, {{"Wembric", 66, foot - 6, r}, {"Kwellith", 146, foot, r, Pose::Cheer}, {"Calvessa", 236, foot + 4, r},
                  {"Drubelle", 410, foot + 4, r, Pose::Cheer}, {"Hembrel", 492, foot, r}});
  DrawMembers(c, {{"Quenlith", 322, foot + 10, r + 2, Pose::Cheer}});
  Goblet(c, 146 + r * 2.25f, foot - r * 8.35f - 6, 7);
  Goblet(c, 410 + r * 2.25f, foot + 4 - r * 8.35f - 6, 7);
  Goblet(c, 322 + (r + 2) * 2.25f, foot + 10 - (r + 2) * 8.35f - 7, 9);
  // Tolvanne serving at the end, by the barrel.
  DrawMembers(c, {{"Tolvanne", 588, foot + 20, r}});
  // The long table, its cloth and the feast.
  c.Fill(RoundRect(-10, 318, 650, 480, 6), [](float x, float y) {
    float fold = 0.06f * std::sin(x / 9.0f) * std::clamp((y - 340) / 60, 0.0f, 1.0f);
    return Mix(FromHex(0xF4F0E8), FromHex(0xC8C0B8), std::clamp((y - 318) / 160 + fold, 0.0f, 1.0f));
  });
  c.Fill(RoundRect(-10, 318, 650, 332, 3), FromHex(0xFFFFFF));
  c.Fill(Segment(-10, 372, 650, 372, 3), FromHex(0xC8A050));
  for (int i = 0; i < 6; ++i) {
    float px = 50 + i * 108.0f;
    c.Fill(Ellipse(px, 336, 30, 8), FromHex(0xE8E8F0), static_cast<int>(px - 40), 320, static_cast<int>(px + 40), 350);
    c.Fill(Ellipse(px, 334, 18, 6), i % 2 ? FromHex(0xB86030) : FromHex(0x70A040), static_cast<int>(px - 40), 320,
           static_cast<int>(px + 40), 350);
    c.Fill(RoundRect(px + 34, 308, px + 42, 334, 3), Mix(FromHex(0x802040), FromHex(0x204080), i % 2), static_cast<int>(px + 20),
           300, static_cast<int>(px + 50), 340);
  }
  // The roast in the middle.
  FillIn(c, Ellipse(322, 330, 44, 12), FromHex(0xE8E8F0), 278, 318, 366, 342);
  FillIn(c, Ellipse(322, 322, 34, 16), [](float x, float y) {
    return Mix(FromHex(0xD08040), FromHex(0x8A4018), std::clamp((y - 310 + x * 0.02f - 6) / 24, 0.0f, 1.0f));
  }, 288, 306, 356, 338);
  c.Glow(322, 314, 18, Rgba{1, 0.9f, 0.7f, 0.35f});
  // The barrel Quenlith threatened to drink.
  FillIn(c, RoundRect(548, 372, 634, 480, 18), [](float x, float) {
    float stave = std::fmod(x - 548, 14.0f) < 1.5f ? 0.6f : 1.0f;
    return Scale(FromHex(0x8A5830), stave * (0.7f + 0.3f * std::cos((x - 591) / 50)));
  }, 548, 372, 634, 480);
  for (float by : {390.0f, 460.0f}) FillIn(c, RoundRect(546, by, 636, by + 7, 3), FromHex(0x3A3038), 546, by, 636, by + 7);
  Vignette(c, 0.4f);
  return c;
}

// ---- 4: the morning the shrine is swept -------------------------------------

Canvas Morning() {
  Canvas c(640, 480);
  Gradient(c, FromHex(0x7AB0E8), FromHex(0xF8E8C8));
  c.Glow(60, 20, 300, Rgba{1, 0.95f, 0.75f, 0.5f}, 1.4f);
  Ridge(c, 250, 50, 130, FromHex(0x88A0B8), 211);
  // Trees around the precinct.
  for (int i = 0; i < 9; ++i) {
    float tx = 20 + i * 78 + 20 * Hash01(21, i), ty = 200 + 30 * Hash01(21, i + 10), tr = 40 + 20 * Hash01(21, i + 20);
    c.Fill(Circle(tx, ty, tr), [&](float x, float y) {
      float n = Fractal(x / 12.0f, y / 12.0f, 21 + i, 3);
      return Mix(FromHex(0x3E7A48), FromHex(0x9AC870), std::clamp(n * 0.8f + (ty - y) / (tr * 3), 0.0f, 1.0f));
    }, static_cast<int>(tx - tr - 1), static_cast<int>(ty - tr - 1), static_cast<int>(tx + tr + 1), static_cast<int>(ty + tr + 1));
  }
  // The hall: a stone base, wooden walls and the sweeping roof.
  FillIn(c, RoundRect(330, 250, 610, 300, 2), FromHex(0xA8A098), 330, 250, 610, 300);
  FillIn(c, RoundRect(350, 170, 590, 254, 1), [](float x, float) {
    return std::fmod(x - 350, 40.0f) < 4 ? FromHex(0x6A3A20) : FromHex(0xC89860);
  }, 350, 170, 590, 254);
  FillIn(c, RoundRect(430, 196, 510, 254, 1), FromHex(0x4A2A18), 430, 196, 510, 254);
  FillIn(c, Polygon({300, 180, 340, 156, 400, 96, 540, 96, 600, 156, 640, 180, 600, 172, 340, 172}), FromHex(0x3C4450), 300,
         96, 640, 180);
  FillIn(c, Segment(340, 96, 600, 96, 4), FromHex(0x2A3038), 336, 92, 604, 100);
  // The sacred rope with its paper streamers.
  FillIn(c, Segment(360, 186, 580, 186, 4), FromHex(0xE8D8A8), 356, 182, 584, 190);
  for (int i = 0; i < 5; ++i) {
    float sx = 380 + i * 45.0f;
    FillIn(c, Polygon({sx - 4, 188, sx + 4, 188, sx + 2, 198, sx + 6, 198, sx + 3, 210, sx - 3, 210, sx - 1, 198, sx - 5, 198}),
           kWhite, sx - 6, 188, sx + 6, 210);
  }
  // The stone-paved ground and the gate.
  c.Shade([](float x, float y) {
    if (y < 296) return Rgba{};
    float n = Fractal(x / 30.0f, y / 16.0f, 212, 3);
    bool joint = std::fmod(x + (static_cast<int>(y / 24) % 2) * 20, 40.0f) < 1.5f || std::fmod(y, 24.0f) < 1.2f;
    return Scale(Mix(FromHex(0xC8C0B0), FromHex(0x988E80), n), joint ? 0.8f : 1.0f);
  });
  Gate(c, 150, 330, 200, 150, FromHex(0xD04030));
  // Fallen petals and leaves to sweep.
  for (int i = 0; i < 70; ++i) {
    float px = 640 * Hash01(213, i), py = 300 + 180 * Hash01(213, i + 100);
    Rgba col = i % 3 ? FromHex(0xF4B8C8) : FromHex(0xD89040);
    c.Fill(Ellipse(px, py, 3, 1.8f), col, static_cast<int>(px - 4), static_cast<int>(py - 3), static_cast<int>(px + 4),
           static_cast<int>(py + 3));
  }
  for (int i = 0; i < 24; ++i) {  // and still falling
    float px = 640 * Hash01(214, i), py = 40 + 240 * Hash01(214, i + 100);
    c.Fill(Ellipse(px, py, 3, 2), FromHex(0xF8C8D8), static_cast<int>(px - 4), static_cast<int>(py - 3), static_cast<int>(px + 4),
           static_cast<int>(py + 3));
  }
  // Everyone at work, or nearly: Drubelle waves instead of sweeping.
  for (const Member& m : {Member{"Wembric", 560, 400, 17, Pose::Broom}, Member{"Quenlith", 250, 410, 17, Pose::Broom},
                          Member{"Drubelle", 470, 452, 21, Pose::Cheer}, Member{"Calvessa", 340, 462, 22, Pose::Broom}}) {
    GroundShadow(c, m.x, m.footY, m.r);
    DrawMembers(c, {m});
  }
  Vignette(c, 0.3f);
  return c;
}

}  // namespace

Canvas MakeEnding(const Asset& a) {
  // The ending's pictures are numbered 18 to 21 after their slots.
  const std::string::size_type at = a.path.rfind("Graph");
  const int n = at == std::string::npos ? -1 : std::atoi(a.path.c_str() + at + 5);
  switch (n) {
    case 18: return Home();
    case 19: return Homeward();
    case 20: return Banquet();
    case 21: return Morning();
    default: throw std::runtime_error("no ending picture " + a.path);
  }
}

}  // namespace assetgen
