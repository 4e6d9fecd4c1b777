// Spirits that drop, then rise ever faster, each leaving a mote a frame on a
// trail that climbs and fades: the souls of the death spells and the comets
// that streak across the screen. Every figure that differs is a parameter.
#pragma once

namespace fx {

struct Pool;

// Spirit records {age, x, y, dx, dy, ddy}; the spells roll them in orders of
// their own. Trail motes {age, x, y, rise}, freed again after kTrailLife.
inline constexpr int kSpiritWords = 6, kTrailWords = 4, kTrailLife = 19;

// Rolls a spirit in the order the death spells use: dx = R(dxSpan) -
// dxSpan / 2, dy = R(12) + 6, ddy = -1 - R(2), at (x, y).
void StartSpirit(int* r, int x, int y, int dxSpan);

// Walks every record with an age: additive 255, the picture twice at
// scale + growth x age, then age + 1, x += dx, y += dy, dy += ddy, and a
// trail mote started at the new point.
void DrawSpirits(const Pool& spirits, const Pool& trail, double scale, double growth, int image);

// A mote in the first free record of the trail: rise R(6) + 2.
void StartRisingMote(const Pool& trail, int x, int y);
// Motes of age 1..kTrailLife: additive 255 - 15 age at (x, y - age x rise)
// and the given scale; a mote that outlives kTrailLife is cleared.
void DrawRisingTrail(const Pool& trail, double scale, int image);

}  // namespace fx
