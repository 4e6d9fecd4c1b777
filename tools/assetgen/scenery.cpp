// Scenery: screen frames, the battle panoramas and floor overlays, the
// dungeon's grid tiles and symbols, the town's scenes and the event pictures.
#include <cmath>
#include <stdexcept>

#include "paint.h"

namespace assetgen {

using assets::Asset;

namespace {

// A screen frame: ornamented panel everywhere except a transparent window.
Canvas Frame(const Asset& a, float wx0, float wy0, float wx1, float wy1) {
  Canvas c(a.width, a.height);
  Rgba base = Hex(a);
  c.Shade([&](float x, float y) {
    float n = Fractal(x / 40.0f, y / 40.0f, 31, 3);
    return Mix(Scale(base, 0.22f), Scale(base, 0.55f), n * (1 - y / a.height * 0.5f));
  });
  c.Clear(static_cast<int>(wx0), static_cast<int>(wy0), static_cast<int>(wx1), static_cast<int>(wy1));
  c.Fill(Outline(RoundRect(wx0 - 2, wy0 - 2, wx1 + 2, wy1 + 2, 3), 1.2f), kGoldTrim);
  c.Fill(Outline(RoundRect(wx0 - 5, wy0 - 5, wx1 + 5, wy1 + 5, 5), 0.5f), WithAlpha(kGoldTrim, 0.5f));
  // A soft inner shadow at the window's edge.
  for (int y = static_cast<int>(wy0); y < static_cast<int>(wy1); ++y) {
    for (int x = static_cast<int>(wx0); x < static_cast<int>(wx1); ++x) {
      float d = std::min(std::min(x - wx0, wx1 - x), std::min(y - wy0, wy1 - y));
      if (d < 10) c.At(x, y) = Rgba{0, 0, 0, 0.45f * (1 - d / 10)};
    }
  }
  return c;
}

Canvas BattleFrame(const Asset& a) { return Frame(a, 20, 52, 620, 342); }

// The dungeon's frame: a header band for the floor number and name, side
// posts, and the dark strip under the party panel; the map shows in between.
Canvas DungeonFrame(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba base = Hex(a);
  c.Fill(RoundRect(-10, -10, 650, 52, 8), [&](float x, float y) {
    return WithAlpha(Mix(Scale(base, 0.7f), Scale(base, 0.25f), y / 52), 0.9f * std::clamp((x - 230) / 120.0f, 0.0f, 1.0f));
  });
  c.Fill(Segment(300, 51, 640, 51, 0.8f), [&](float x, float) { return WithAlpha(kGoldTrim, std::clamp((x - 300) / 80.0f, 0.0f, 1.0f)); });
  c.Fill(RoundRect(-10, 340, 650, 490, 6), [&](float, float y) {
    return WithAlpha(Mix(Scale(base, 0.45f), Scale(base, 0.15f), (y - 340) / 140), 0.95f);
  });
  for (float x : {2.0f, 638.0f}) {
    c.Fill(Segment(x, 0, x, 340, 2), WithAlpha(kGoldTrim, 0.6f));
  }
  return c;
}

// The floor's overlay over the map: a tinted mist at the edges, clear within.
Canvas FloorGround(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba tint = Hex(a);
  c.Shade([&](float x, float y) {
    float dx = (x - 300) / 330, dy = (y - 190) / 220;
    float d = std::sqrt(dx * dx + dy * dy);
    float mist = std::clamp((d - 0.7f) / 0.5f, 0.0f, 1.0f);
    float n = Fractal(x / 70.0f, y / 70.0f, a.seed * 13, 4);
    return WithAlpha(Mix(Scale(tint, 0.25f), Scale(tint, 0.6f), n), mist * (0.55f + 0.35f * n));
  });
  return c;
}

// A landscape behind the battle or an event: sky, two ridges, a ground plane,
// and pillars or trees by the floor's theme.
Canvas Panorama(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba tint = Hex(a);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  int s = a.seed;
  Rgba skyTop = Mix(Scale(tint, 0.25f), FromHex(0x0A1030), 0.5f), skyLow = Mix(tint, kWhite, 0.35f);
  Gradient(c, skyTop, skyLow);
  if (s % 3 == 1) Stars(c, 60, s, h * 0.5f);
  c.Glow(w * (0.2f + 0.6f * Hash01(s, 1)), h * 0.25f, h * 0.5f, WithAlpha(Mix(tint, kWhite, 0.7f), 0.5f), 1.5f);
  Ridge(c, h * 0.62f, h * 0.22f, 110, Mix(Scale(tint, 0.55f), skyLow, 0.45f), s * 3);
  Ridge(c, h * 0.74f, h * 0.12f, 70, Scale(tint, 0.4f), s * 3 + 1);
  float horizon = h * 0.74f;
  for (int y = static_cast<int>(horizon); y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      float t = (y - horizon) / (h - horizon);
      float n = Fractal(x / (20 + 60 * t), y / 12.0f, s * 5, 3);
      c.Blend(x, y, Mix(Scale(tint, 0.35f), Scale(tint, 0.6f + 0.3f * n), t), 0.9f);
    }
  }
  // Pillars (odd floors) or crystal spires (even floors) along the sides.
  for (int i = 0; i < 6; ++i) {
    float x = (i < 3 ? 0.04f + 0.1f * i : 0.66f + 0.1f * (i - 3)) * w + Hash01(s, 10 + i) * 20;
    float top = h * (0.2f + 0.25f * Hash01(s, 20 + i)), base = horizon + 8 + 6 * (i % 3);
    Rgba col = Scale(tint, 0.22f + 0.05f * (i % 3));
    if (s % 2) {
      c.Fill(RoundRect(x - 10, top, x + 10, base, 2), [&](float px, float) { return Mix(col, Scale(col, 2.2f), std::clamp((px - x + 10) / 20, 0.0f, 1.0f) * 0.5f); });
      c.Fill(RoundRect(x - 14, top - 6, x + 14, top + 4, 2), Scale(col, 1.6f));
    } else {
      c.Fill(Polygon({x - 9, base, x, top, x + 9, base}), Mix(col, Hex(a), 0.3f));
      c.Glow(x, top + 10, 14, WithAlpha(Mix(tint, kWhite, 0.6f), 0.5f));
    }
  }
  Vignette(c, 0.45f);
  return c;
}

// The map's tiles: a sheared cell (top edge 48-96, bottom edge 0-48) with a
// stone floor and raised walls on every closed side.
Canvas MapGrid(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba stone = Hex(a);
  for (int k = 0; k < 16; ++k) {
    Canvas t(96, 36);
    Sdf floor = Polygon({48, 0, 96, 0, 48, 36, 0, 36});
    t.Fill(floor, [&](float x, float y) {
      float n = Fractal(x / 9.0f, y / 9.0f, 77, 3);
      return Mix(Scale(stone, 0.55f), Scale(stone, 0.85f), n);
    });
    // Flagstone joints.
    t.Fill(Segment(24, 18, 72, 18, 0.4f), Rgba{0, 0, 0, 0.25f});
    t.Fill(Segment(72, 0, 24, 36, 0.4f), Rgba{0, 0, 0, 0.25f});
    bool up = k & 8, right = k & 4, down = k & 2, left = k & 1;
    Rgba wall = Mix(stone, kWhite, 0.35f), wallDark = Scale(stone, 0.35f);
    if (!up) t.Fill(Segment(49, 1.5f, 95, 1.5f, 1.6f), wall);
    if (!down) t.Fill(Segment(1, 34.5f, 47, 34.5f, 1.6f), wallDark);
    if (!left) t.Fill(Segment(48, 1, 1, 35, 1.6f), wall);
    if (!right) t.Fill(Segment(95, 1, 48, 35, 1.6f), wallDark);
    t.Fill(Outline(floor, 0.3f), Rgba{0, 0, 0, 0.3f});
    c.Draw(t, 0, k * 36);
  }
  return c;
}

Canvas MiniGrid(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba stone = Hex(a);
  for (int k = 0; k < 16; ++k) {
    int y0 = k * 9;
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) c.At(x, y0 + y) = WithAlpha(Scale(stone, 0.5f), 0.85f);
    }
    Rgba wall = Mix(stone, kWhite, 0.5f);
    for (int i = 0; i < 9; ++i) {
      if (!(k & 8)) c.At(i, y0) = wall;
      if (!(k & 2)) c.At(i, y0 + 8) = wall;
      if (!(k & 1)) c.At(0, y0 + i) = wall;
      if (!(k & 4)) c.At(8, y0 + i) = wall;
    }
  }
  return c;
}

Canvas MiniSymbol(const Asset& a) {
  Canvas c(a.width, a.height);
  float cx = a.width / 2.0f, cy = a.height / 2.0f;
  c.Glow(cx, cy, 9, Hex(a, 0.7f));
  if (a.seed == 0) {
    c.Fill(Polygon({cx, cy - 5, cx + 4, cy + 4, cx, cy + 2, cx - 4, cy + 4}), kWhite);
  } else {
    c.Fill(Polygon({cx, cy - 4, cx + 4, cy, cx, cy + 4, cx - 4, cy}), Mix(Hex(a), kWhite, 0.4f));
  }
  return c;
}

// Event symbols are drawn centred on a tile's top-left corner: the picture's
// mark sits where the tile's middle falls, 48 right and 18 down of its centre.
Canvas EventSymbol(const Asset& a) {
  Canvas c(a.width, a.height);
  float cx = a.width / 2.0f + 48, cy = a.height / 2.0f + 18;
  Rgba col = Hex(a);
  int k = a.seed;
  c.Fill(Ellipse(cx, cy + 8, 18, 6), Rgba{0, 0, 0, 0.35f});
  switch (k) {
    case 1:  // something to examine: a hovering sparkle
      c.Glow(cx, cy - 6, 20, WithAlpha(col, 0.8f));
      c.Fill(Polygon({cx, cy - 20, cx + 4, cy - 6, cx, cy + 8, cx - 4, cy - 6}), kWhite);
      c.Fill(Polygon({cx - 12, cy - 6, cx, cy - 9, cx + 12, cy - 6, cx, cy - 3}), kWhite);
      break;
    case 2:
    case 3: {  // stairs up and down
      for (int i = 0; i < 4; ++i) {
        float y = k == 2 ? cy + 6 - i * 5.0f : cy - 10 + i * 5.0f;
        float half = 14 - i * 2.0f;
        c.Fill(RoundRect(cx - half, y - 2, cx + half, y + 2, 1), Mix(col, kWhite, 0.2f * i));
      }
      float tip = k == 2 ? cy - 26.0f : cy + 12.0f, tail = k == 2 ? cy - 14.0f : cy + 2.0f;
      c.Fill(Polygon({cx - 7, tail, cx, tip, cx + 7, tail}), kWhite);
      break;
    }
    case 4:  // a battle: a red orb with crossed blades
      c.Glow(cx, cy - 6, 24, WithAlpha(col, 0.8f));
      c.Fill(Circle(cx, cy - 6, 12), [&](float x, float y) {
        return Mix(Mix(col, kWhite, 0.5f), Scale(col, 0.5f), std::clamp((x - cx + y - cy + 18) / 30, 0.0f, 1.0f));
      });
      c.Fill(Segment(cx - 10, cy - 16, cx + 10, cy + 4, 2), kWhite);
      c.Fill(Segment(cx + 10, cy - 16, cx - 10, cy + 4, 2), kWhite);
      break;
    case 5:  // a relay point: a floating crystal
      c.Glow(cx, cy - 8, 22, WithAlpha(col, 0.6f));
      c.Fill(Polygon({cx, cy - 26, cx + 8, cy - 8, cx, cy + 6, cx - 8, cy - 8}), [&](float x, float) {
        return Mix(Mix(col, kWhite, 0.6f), col, (x - cx + 8) / 16);
      });
      break;
    case 6:  // a warp: a glowing ring on the floor
      c.Fill(Ellipse(cx, cy + 2, 20, 8), WithAlpha(col, 0.35f));
      c.Fill(Outline(Ellipse(cx, cy + 2, 20, 8), 1.2f), Mix(col, kWhite, 0.5f));
      c.Glow(cx, cy - 4, 18, WithAlpha(col, 0.6f));
      break;
    default: {  // barriers: open forms faint, closed forms solid
      bool closed = k % 2 == 0;
      float alpha = closed ? 0.9f : 0.3f;
      c.Fill(Polygon({cx - 22, cy + 8, cx - 2, cy - 20, cx + 24, cy - 20, cx + 4, cy + 8}),
             [&](float, float y) { return WithAlpha(Mix(Mix(col, kWhite, 0.5f), col, (y - cy + 20) / 28), alpha); });
      if (closed) c.Fill(Outline(Polygon({cx - 22, cy + 8, cx - 2, cy - 20, cx + 24, cy - 20, cx + 4, cy + 8}), 0.8f), kWhite);
      break;
    }
  }
  return c;
}

// Drawn with the multiply blend over the wallpaper: warm parchment, lighter
// in the middle.
Canvas TownBase(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba paper = Hex(a);
  c.Shade([&](float x, float y) {
    float n = Fractal(x / 60.0f, y / 60.0f, 41, 4);
    float d = std::hypot((x - 320) / 320, (y - 200) / 280);
    return Mix(Mix(paper, kWhite, 0.4f), Scale(paper, 0.6f), std::clamp(d * 0.7f + n * 0.3f, 0.0f, 1.0f));
  });
  return c;
}

// A town scene: a building against the sky with the place's name; with
// `figurePlate`, a dark plate at the top right under the figures the facility
// prints there (the shrine's EXP, cyan or grey, on a sky too pale for them).
Canvas TownScene(const Asset& a, bool figurePlate) {
  Canvas c(a.width, a.height);
  Rgba tint = Hex(a);
  float w = static_cast<float>(a.width);
  c.Shade([&](float, float y) {
    float t = std::clamp(y / 350.0f, 0.0f, 1.0f);
    Rgba sky = Mix(Mix(tint, kWhite, 0.55f), Mix(tint, FromHex(0x101830), 0.35f), t);
    return WithAlpha(sky, y < 346 ? 0.75f : 0.0f);
  });
  Ridge(c, 300, 40, 90, WithAlpha(Scale(tint, 0.45f), 0.8f), a.seed * 7);
  // The building: a hall with a roof and lit windows, off to the right.
  float bx = 430, by = 170;
  Rgba wall = Mix(tint, FromHex(0x403020), 0.5f);
  c.Fill(RoundRect(bx - 110, by, bx + 110, 345, 2), [&](float, float y) { return Mix(wall, Scale(wall, 0.5f), (y - by) / 175); });
  c.Fill(Polygon({bx - 130, by + 2, bx, by - 70, bx + 130, by + 2}), Scale(tint, 0.35f));
  for (int i = 0; i < 4; ++i) {
    float wx = bx - 80 + i * 53;
    c.Fill(RoundRect(wx - 10, by + 40, wx + 10, by + 80, 8), FromHex(0xFFD890));
    c.Glow(wx, by + 60, 26, Rgba{1, 0.8f, 0.4f, 0.35f});
  }
  c.Fill(RoundRect(bx - 18, 290, bx + 18, 345, 14), Scale(wall, 0.3f));
  for (int y = 346; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) c.At(x, y) = {};
  }
  // The place's name on a plate at the top left.
  int size = 20;
  float tw = static_cast<float>(TextWidth(a.label, size));
  Panel(c, 8, 8, 36 + tw, 40, Scale(tint, 0.6f), 8, 0.85f);
  c.Text(a.label, 22, 14, size, kWhite, Rgba{0, 0, 0, 0.8f}, 1);
  if (figurePlate) Panel(c, 390, 4, w - 40, 46, Scale(tint, 0.25f), 8, 0.85f);
  return c;
}

Canvas MenuBack(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba base = Hex(a);
  c.Shade([&](float x, float y) {
    float n = Fractal(x / 120.0f, y / 120.0f, 51, 4);
    return Mix(Scale(base, 0.2f), Scale(base, 0.6f), n * (1 - y / a.height * 0.5f));
  });
  for (int i = 0; i < 9; ++i) {
    float y = 40.0f + i * 44;
    c.Fill(Segment(0, y, 640, y + 60, 0.5f), Rgba{1, 1, 1, 0.04f});
  }
  Vignette(c, 0.5f);
  return c;
}

// A floor's title card: the number and name on a band across the middle, on
// transparency so the scene shows around it.
Canvas FloorCard(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba tint = Hex(a);
  float w = static_cast<float>(a.width), cy = a.height / 2.0f;
  c.Shade([&](float x, float y) {
    float band = std::exp(-std::pow((y - cy) / 52.0f, 6.0f));
    float edge = std::clamp(std::min(x, w - x) / 140.0f, 0.0f, 1.0f);
    return WithAlpha(Mix(Scale(tint, 0.25f), FromHex(0x05060F), 0.5f), 0.85f * band * edge);
  });
  for (float y : {cy - 50, cy + 50}) {
    c.Fill(Segment(40, y, w - 40, y, 0.7f), [&](float x, float) {
      return WithAlpha(Mix(kGoldTrim, tint, 0.3f), std::sin((x - 40) / (w - 80) * 3.14159f));
    });
  }
  c.TextCentred(Cell(a.label, 0), w / 2, cy - 22, 22, Mix(tint, kWhite, 0.6f), Rgba{0, 0, 0, 0.8f}, 1);
  Canvas glow(a.width, a.height);
  glow.TextCentred(Cell(a.label, 1), w / 2, cy + 14, 30, tint);
  glow.Blur(4);
  c.Draw(glow, 0, 0);
  c.TextCentred(Cell(a.label, 1), w / 2, cy + 14, 30, kWhite, Rgba{0, 0, 0, 0.9f}, 2);
  return c;
}

// An event picture: a framed vignette of light and mist in the event's colour.
Canvas Scene(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba tint = Hex(a);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  c.Shade([&](float x, float y) {
    float n = Fractal(x / 80.0f, y / 80.0f, a.seed, 5);
    float d = std::hypot(x / w - 0.5f, y / h - 0.45f);
    return Mix(Mix(tint, kWhite, 0.3f * n), FromHex(0x060812), std::clamp(d * 1.6f + 0.2f * n, 0.0f, 1.0f));
  });
  for (int i = 0; i < 30; ++i) {
    c.Glow(Hash01(a.seed, i) * w, Hash01(a.seed, i + 50) * h, 4 + 10 * Hash01(a.seed, i + 99), WithAlpha(Mix(tint, kWhite, 0.5f), 0.5f));
  }
  c.Fill(Outline(RoundRect(2, 2, w - 2, h - 2, 4), 1.2f), kGoldTrim);
  return c;
}

}  // namespace

Canvas MakeScenery(const Asset& a) {
  const std::string& k = a.kind;
  if (k == "battleframe") return BattleFrame(a);
  if (k == "dungeonframe") return DungeonFrame(a);
  if (k == "floorground") return FloorGround(a);
  if (k == "panorama") return Panorama(a);
  if (k == "mapgrid") return MapGrid(a);
  if (k == "minigrid") return MiniGrid(a);
  if (k == "minisymbol") return MiniSymbol(a);
  if (k == "eventsymbol") return EventSymbol(a);
  if (k == "townbase") return TownBase(a);
  if (k == "townscene") return TownScene(a, false);
  if (k == "townsceneplate") return TownScene(a, true);
  if (k == "menuback") return MenuBack(a);
  if (k == "floorcard") return FloorCard(a);
  if (k == "scene") return Scene(a);
  if (k == "crest") return MakeCrest(a);
  throw std::runtime_error("no generator for picture kind " + k + " (" + a.path + ")");
}

}  // namespace assetgen
