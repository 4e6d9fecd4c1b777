// Enemies: one painted creature per picture on transparency, centred the way
// the battle centres it; the battle prints the names itself. The kind's seed picks
// the body plan, the floor (read from the path) its markings and accent
// colour, and bosses get horns and an aura, so that the kinds of one floor
// differ from each other and a floor's enemies differ from the next floor's.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "paint.h"

namespace assetgen {

using assets::Asset;

namespace {

constexpr float kPi = 3.14159265f;

struct Origin {
  int floor = 0;      // 1-30 for the regular kinds of a floor
  bool boss = false;  // "Enemy_BOSS_" and the later areas' specials
};

// "img/Enemy_12F_name.png" is floor 12; "Enemy_BOSS_" a boss; "img2/Enemy_"
// without either a special of the later areas, drawn as a boss.
Origin OriginOf(const std::string& path) {
  Origin o;
  const std::string::size_type at = path.find("Enemy_");
  if (at == std::string::npos) return o;
  const std::string rest = path.substr(at + 6);
  if (rest.rfind("BOSS_", 0) == 0) {
    o.boss = true;
    return o;
  }
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits > 0 && digits < rest.size() && rest[digits] == 'F') {
    o.floor = std::stoi(rest.substr(0, digits));
  } else {
    o.boss = true;
  }
  return o;
}

// The name shown: the label, else the path's word after its floor or boss part.
std::string NameOf(const Asset& a) {
  if (!a.label.empty()) return a.label;
  std::string word = a.path.substr(a.path.find("Enemy_") + 6);
  const std::string::size_type part = word.find('_');
  if (word.rfind("BOSS_", 0) == 0 || (part != std::string::npos && part > 0 && word[part - 1] == 'F')) {
    word = word.substr(part + 1);
  }
  return word.substr(0, word.rfind('.'));
}

// The body plan a name asks for, else the one of the kind's seed.
int PlanOf(const std::string& name, int seed) {
  static const struct {
    const char* word;
    int plan;
  } kWords[] = {
      {"スライム", 0}, {"ゼリー", 0},   {"ガエル", 0},   {"カエル", 0},   {"ネズミ", 1},   {"イノシシ", 1}, {"獣", 1},   {"狼", 1},
      {"ウルフ", 1},   {"鳥", 2},       {"コウモリ", 2}, {"蝙蝠", 2},     {"バード", 2}, {"司祭", 3},
      {"魔術", 3},     {"メイジ", 3},   {"トレント", 4}, {"茸", 4},       {"木", 4},   {"花", 4},
      {"蛇", 5},       {"ワーム", 5},   {"サーペント", 5}, {"目", 6},     {"眼", 6},   {"アイ", 6},
      {"霊", 6},       {"番人", 7},     {"騎士", 7},     {"ゴーレム", 7}, {"像", 7},   {"兵", 7},
      {"虫", 1},       {"巨人", 7},     {"賢者", 3},     {"竜", 5},       {"樹", 4},
      {"術", 3},       {"従者", 7},
  };
  for (const auto& k : kWords)
    if (name.find(k.word) != std::string::npos) return k.plan;
  return seed % 8;
}

// An accent hue per floor, spread by the golden angle.
Rgba FloorAccent(int floor) {
  float h = std::fmod(floor * 0.618034f + 0.1f, 1.0f) * 6;
  float f = h - std::floor(h);
  switch (static_cast<int>(h)) {
    case 0: return {1, f, 0.2f, 1};
    case 1: return {1 - f, 1, 0.2f, 1};
    case 2: return {0.2f, 1, f, 1};
    case 3: return {0.2f, 1 - f, 1, 1};
    case 4: return {f, 0.2f, 1, 1};
    default: return {1, 0.2f, 1 - f, 1};
  }
}

Sdf UnionAll(const std::vector<Sdf>& parts) {
  Sdf all = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) all = Union(all, parts[i]);
  return all;
}

struct Body {
  std::vector<Sdf> parts;
  std::vector<float> eyes;  // x, y, radius triples
};

// The body plans, in a box of half-size s around (cx, cy).
Body Plan(int plan, float cx, float cy, float s, int seed) {
  Body b;
  auto eye = [&](float x, float y, float r) { b.eyes.insert(b.eyes.end(), {x, y, r}); };
  // Each kind's own proportions within its plan: build and limbs.
  const float bulk = 0.8f + 0.4f * Hash01(seed, 1), reach = 0.8f + 0.4f * Hash01(seed, 2);
  switch (plan) {
    case 0:  // a slime: a dome with a rippled foot
      b.parts.push_back(Ellipse(cx, cy + s * 0.25f, s * 0.85f * bulk, s * 0.6f));
      b.parts.push_back(Ellipse(cx, cy - s * 0.1f, s * 0.55f * bulk, s * 0.6f * reach));
      for (int i = 0; i < 4; ++i) b.parts.push_back(Circle(cx + (i - 1.5f) * s * 0.42f, cy + s * 0.72f, s * 0.2f));
      eye(cx - s * 0.22f, cy, s * 0.1f);
      eye(cx + s * 0.22f, cy, s * 0.1f);
      break;
    case 1:  // a beast on four legs
      b.parts.push_back(Ellipse(cx, cy + s * 0.05f, s * 0.7f * bulk, s * 0.38f * bulk));
      b.parts.push_back(Circle(cx + s * 0.62f, cy - s * 0.3f, s * 0.3f * reach));
      b.parts.push_back(Polygon({cx + s * 0.45f, cy - s * 0.5f, cx + s * 0.55f, cy - s * 0.85f, cx + s * 0.68f, cy - s * 0.55f}));
      for (float lx : {-0.5f, -0.2f, 0.25f, 0.5f}) b.parts.push_back(Segment(cx + lx * s, cy + s * 0.2f, cx + lx * s, cy + s * (0.2f + 0.65f * reach), s * 0.09f * bulk));
      b.parts.push_back(Segment(cx - s * 0.65f, cy, cx - s * 0.95f, cy - s * 0.35f, s * 0.06f));
      eye(cx + s * 0.72f, cy - s * 0.35f, s * 0.07f);
      break;
    case 2:  // a winged flier
      b.parts.push_back(Ellipse(cx, cy, s * 0.28f * bulk, s * 0.42f));
      b.parts.push_back(Circle(cx, cy - s * 0.48f, s * 0.22f));
      for (float side : {-1.0f, 1.0f}) {
        b.parts.push_back(Polygon({cx + side * s * 0.2f, cy - s * 0.2f, cx + side * s * 0.95f, cy - s * 0.75f * reach,
                                   cx + side * s * 0.85f, cy - s * 0.2f, cx + side * s * 0.98f, cy + s * 0.1f,
                                   cx + side * s * 0.25f, cy + s * 0.15f}));
      }
      b.parts.push_back(Polygon({cx - s * 0.08f, cy - s * 0.42f, cx, cy - s * 0.25f, cx + s * 0.08f, cy - s * 0.42f}));
      eye(cx - s * 0.09f, cy - s * 0.52f, s * 0.06f);
      eye(cx + s * 0.09f, cy - s * 0.52f, s * 0.06f);
      break;
    case 3:  // a robed caster with a staff
      b.parts.push_back(Polygon({cx - s * 0.6f, cy + s * 0.9f, cx - s * 0.2f, cy - s * 0.35f, cx + s * 0.2f, cy - s * 0.35f,
                                 cx + s * 0.6f, cy + s * 0.9f}));
      b.parts.push_back(Circle(cx, cy - s * 0.5f, s * 0.28f));
      b.parts.push_back(Polygon({cx - s * 0.3f, cy - s * 0.55f, cx, cy - s * 1.0f, cx + s * 0.3f, cy - s * 0.55f}));
      b.parts.push_back(Segment(cx + s * 0.55f, cy - s * 0.7f, cx + s * 0.7f, cy + s * 0.9f, s * 0.05f));
      b.parts.push_back(Circle(cx + s * 0.54f, cy - s * 0.75f, s * 0.13f));
      eye(cx - s * 0.1f, cy - s * 0.48f, s * 0.06f);
      eye(cx + s * 0.1f, cy - s * 0.48f, s * 0.06f);
      break;
    case 4:  // a walking tree
      b.parts.push_back(RoundRect(cx - s * 0.25f * bulk, cy - s * 0.2f, cx + s * 0.25f * bulk, cy + s * 0.9f, s * 0.08f));
      for (int i = 0; i < 5; ++i) {
        float t = kPi * (0.15f + 0.7f * i / 4);
        b.parts.push_back(Circle(cx - std::cos(t) * s * 0.55f, cy - s * 0.35f - std::sin(t) * s * 0.4f * reach, s * 0.32f * reach));
      }
      for (float side : {-1.0f, 1.0f}) b.parts.push_back(Segment(cx, cy + s * 0.1f, cx + side * s * 0.75f, cy + s * 0.25f, s * 0.07f));
      eye(cx - s * 0.11f, cy + s * 0.05f, s * 0.07f);
      eye(cx + s * 0.11f, cy + s * 0.05f, s * 0.07f);
      break;
    case 5:  // a serpent rising in coils
      for (int i = 0; i < 9; ++i) {
        float t = i / 8.0f;
        float x = cx - s * 0.8f + t * s * 1.3f, y = cy + s * 0.6f - std::sin(t * kPi * 1.5f) * s * 0.25f - t * t * s * 0.9f;
        b.parts.push_back(Circle(x, y, s * (0.2f + 0.06f * std::sin(t * kPi))));
      }
      b.parts.push_back(Ellipse(cx + s * 0.55f, cy - s * 0.45f, s * 0.3f, s * 0.2f));
      eye(cx + s * 0.62f, cy - s * 0.5f, s * 0.06f);
      break;
    case 6:  // a floating eye with tendrils
      b.parts.push_back(Circle(cx, cy - s * 0.2f, s * 0.55f));
      for (int i = 0; i < 5; ++i) {
        float x = cx + (i - 2) * s * 0.22f;
        b.parts.push_back(Segment(x, cy + s * 0.2f, x + s * 0.12f * std::sin(i + seed), cy + s * 0.9f, s * 0.05f));
      }
      eye(cx, cy - s * 0.2f, s * 0.25f);
      break;
    default:  // an armoured giant
      b.parts.push_back(RoundRect(cx - s * 0.5f * bulk, cy - s * 0.45f, cx + s * 0.5f * bulk, cy + s * 0.35f, s * 0.12f));
      b.parts.push_back(RoundRect(cx - s * 0.22f, cy - s * 0.85f, cx + s * 0.22f, cy - s * 0.45f, s * 0.08f));
      for (float side : {-1.0f, 1.0f}) {
        b.parts.push_back(Circle(cx + side * s * 0.55f, cy - s * 0.38f, s * 0.2f));
        b.parts.push_back(Segment(cx + side * s * 0.62f, cy - s * 0.3f, cx + side * s * 0.75f, cy + s * 0.35f, s * 0.13f));
        b.parts.push_back(Segment(cx + side * s * 0.25f, cy + s * 0.3f, cx + side * s * 0.3f, cy + s * 0.9f, s * 0.15f));
      }
      eye(cx - s * 0.09f, cy - s * 0.65f, s * 0.05f);
      eye(cx + s * 0.09f, cy - s * 0.65f, s * 0.05f);
      break;
  }
  return b;
}

}  // namespace

Canvas MakeEnemy(const Asset& a) {
  Canvas c(a.width, a.height);
  const Origin origin = OriginOf(a.path);
  const float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  const float s = std::min(w / 2, h / 2) * 0.86f;
  const float cx = w / 2, cy = h / 2;
  const Rgba main = Hex(a);
  const Rgba accent = origin.boss ? Rgba{1, 0.85f, 0.3f, 1} : FloorAccent(origin.floor);
  const std::string name = NameOf(a);
  const int plan = PlanOf(name, a.seed);

  if (origin.boss) c.Glow(cx, cy, s * 1.1f, WithAlpha(Mix(main, accent, 0.5f), 0.45f), 1.4f);
  c.Fill(Ellipse(cx, cy + s * 0.95f, s * 0.8f, s * 0.12f), Rgba{0, 0, 0, 0.35f});

  Body body = Plan(plan, cx, cy, s, a.seed);
  if (origin.boss && (plan == 0 || plan == 3 || plan == 6 || plan == 7)) {
    // Horns mark the bosses whose head stands on top.
    for (float side : {-1.0f, 1.0f}) {
      body.parts.push_back(Polygon({cx + side * s * 0.18f, cy - s * 0.55f, cx + side * s * 0.55f, cy - s * 1.0f,
                                    cx + side * s * 0.32f, cy - s * 0.5f}));
    }
  }
  const Sdf shape = UnionAll(body.parts);
  const int markings = 2 + origin.floor % 4;
  const Rgba light = Mix(main, kWhite, 0.3f), dark = Scale(main, 0.45f);
  c.Fill(shape, [&](float x, float y) {
    float t = std::clamp((y - (cy - s)) / (2 * s), 0.0f, 1.0f);
    Rgba base = Mix(light, dark, t);
    // The floor's markings: bands across the body in its accent colour.
    float band = std::sin((y - cy) / s * kPi * markings + a.seed) * 0.5f + 0.5f;
    base = Mix(base, Mix(accent, main, 0.5f), 0.25f * std::pow(band, 6.0f));
    float grain = Fractal(x / (s * 0.18f), y / (s * 0.18f), a.seed, 3);
    return Scale(base, 0.8f + 0.4f * grain);
  });
  c.Fill(Outline(shape, std::max(1.0f, s * 0.02f)), Rgba{0.05f, 0.04f, 0.08f, 0.9f});
  for (size_t i = 0; i + 2 < body.eyes.size(); i += 3) {
    float ex = body.eyes[i], ey = body.eyes[i + 1], er = body.eyes[i + 2];
    c.Glow(ex, ey, er * 2.5f, WithAlpha(accent, 0.6f), 1.8f);
    c.Fill(Circle(ex, ey, er), Mix(accent, kWhite, 0.4f));
    c.Fill(Circle(ex, ey, er * 0.45f), Rgba{0.05f, 0.03f, 0.05f, 1});
  }
  return c;
}

}  // namespace assetgen
