/*
 * Animates spirits and the fading motes they shed, both kept as plain int records in pools.
 * DrawSpirits draws and steps the spirits and feeds the trail through StartRisingMote;
 * DrawRisingTrail ages the motes and clears the spent ones.
 */
#include "spells/spirit_trails.h"

#include "kit/kit.h"
#include "spells/effects.h"

namespace fx {

void StartSpirit(int* r, int x, int y, int dxSpan) {
  r[0] = 1;
  r[1] = x;
  r[2] = y;
  r[3] = RandomUpTo(dxSpan) - dxSpan / 2;
  r[4] = RandomUpTo(12) + 6;
  r[5] = -1 - RandomUpTo(2);
}

void DrawSpirits(const Pool& spirits, const Pool& trail, double scale, double growth, int image) {
  for (int i = 0; i < spirits.count; ++i) {
    int* r = spirits[i];
    if (r[0] < 1) continue;
    Add(255);
    const double size = scale + growth * r[0];
    Rot(r[1], r[2], size, 0.0, image);
    Rot(r[1], r[2], size, 0.0, image);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
    r[4] += r[5];
    // The spirit has already moved, so the mote starts where the spirit is drawn next frame;
    // without a free record it is skipped.
    StartRisingMote(trail, r[1], r[2]);
  }
}

void StartRisingMote(const Pool& trail, int x, int y) {
  int* t = trail.SpawnFirstFree();
  if (t == nullptr) return;
  t[1] = x;
  t[2] = y;
  t[3] = RandomUpTo(6) + 2;
}

void DrawRisingTrail(const Pool& trail, double scale, int image) {
  for (int i = 0; i < trail.count; ++i) {
    int* r = trail[i];
    if (r[0] < 1 || r[0] > kTrailLife) continue;
    Add(255 - 15 * r[0]);
    Rot(r[1], r[2] - r[0] * r[3], scale, 0.0, image);
    if (++r[0] > kTrailLife) {
      for (int w = 0; w < kTrailWords; ++w) r[w] = 0;
    }
  }
}

}  // namespace fx
