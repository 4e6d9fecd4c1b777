// Shared brushes of the picture generators: the game's look in one place
// (panels, frames, gradients, labels), so every scene draws them alike.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/manifest.h"
#include "canvas.h"

namespace assetgen {

inline const Rgba kBlack{0, 0, 0, 1};
inline const Rgba kWhite{1, 1, 1, 1};
inline const Rgba kShadow{0, 0, 0, 0.85f};
inline const Rgba kGoldTrim{0.91f, 0.75f, 0.38f, 1};

// The entry's main colour.
inline Rgba Hex(const assets::Asset& a, float alpha = 1.0f) { return FromHex(a.colour, alpha); }

// A horizontal band in `base` across the canvas, brightest in its middle row
// when `centred` (else at its top), fading out over `edge` pixels at both ends.
void FadedBand(Canvas& c, Rgba base, float edge, float opacity, bool centred);

// Fills a shape that lies within the box (x0, y0)-(x1, y1), visiting only the
// box and a margin for the antialiased edge.
template <class Colour>
void FillIn(Canvas& c, const Sdf& shape, const Colour& colour, float x0, float y0, float x1, float y1) {
  constexpr int kMargin = 4;
  c.Fill(shape, colour, static_cast<int>(std::floor(x0)) - kMargin, static_cast<int>(std::floor(y0)) - kMargin,
         static_cast<int>(std::ceil(x1)) + kMargin, static_cast<int>(std::ceil(y1)) + kMargin);
}

// The label of cell i ('|' separates cells).
std::string Cell(const std::string& label, int i);

// A framed panel: a vertical gradient of `base`, a soft highlight along the
// top, a gold rim and a dark outer line; `opacity` of the body.
void Panel(Canvas& c, float x0, float y0, float x1, float y1, Rgba base, float radius = 6,
           float opacity = 0.9f);

// Vertical gradient over the whole canvas, top to bottom.
void Gradient(Canvas& c, Rgba top, Rgba bottom);

// Scattered stars (points with small glows), deterministic per seed.
void Stars(Canvas& c, int count, int seed, float maxY);

// A ridge line of hills or mountains filling downward, with `height` the
// mean height above `baseY` and `rough` the scale of the noise.
void Ridge(Canvas& c, float baseY, float height, float rough, Rgba colour, int seed);

// Lights the pixels at a shape's edge as if the shape were raised `depth`
// pixels, the light coming from (lightX, lightY).
void Emboss(Canvas& c, const Sdf& shape, float depth, float lightX, float lightY, float strength);

// A darkened vignette towards the edges of the canvas.
void Vignette(Canvas& c, float strength);

// Deterministic pseudo-random number in [0, 1) for (seed, i).
float Hash01(int seed, int i);

// Pictures of the forty characters and of the town's people.
Canvas MakeFace(const assets::Asset& a, bool large);
Canvas MakeStand(const assets::Asset& a);
Canvas MakeEmptyFace(const assets::Asset& a);
Canvas MakeCharaSymbol(const assets::Asset& a);

// A character's whole figure in scenes, as in the standing pictures but at any
// size (r is the head's radius) and without the name: folded hands, one hand
// raised, sweeping with a broom, or the arms at the sides.
enum class Pose { Folded, Cheer, Broom, Down };
void DrawFigure(Canvas& c, const assets::Asset& chara, float footX, float footY, float r, Pose pose);
// Only the head and shoulders, centred on the face; eyes shut for a sleeper.
void DrawBustOnly(Canvas& c, const assets::Asset& chara, float cx, float cy, float r, bool asleep);

// Scenery: backdrops, panoramas, the dungeon's tiles and symbols.
Canvas MakeScenery(const assets::Asset& a);

// The crest on floor 1's ground, seen at a slant, with its power seeping out.
Canvas MakeCrest(const assets::Asset& a);

// Enemies: a creature by the kind's seed, marked by the floor in its path.
Canvas MakeEnemy(const assets::Asset& a);

// The ending's four full-screen scenes, told apart by their paths.
Canvas MakeEnding(const assets::Asset& a);

// Spell effects: glows, rings, sparks, beams, orbs, shards, flashes, slashes.
Canvas MakeEffect(const assets::Asset& a);

}  // namespace assetgen
