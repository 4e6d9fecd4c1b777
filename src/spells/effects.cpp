/*
 * Gives spells their shared toolkit: filling a spell from its table row, loading its pictures and
 * sounds, finding caster and targets, and drawing and cueing its animation frame by frame.
 * Particles live in pools of int records whose r[0] is the age: 0 means free, and the draw
 * functions show a record from age 1 and then advance it. The Roll and Spawn functions fill the
 * fields that the matching draw function reads, so both must agree on each index. Blend mode and
 * brightness are global drawing state that many helpers leave set, and EndFrame clears the blend
 * at the end of a frame.
 */
#include "spells/effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "battle/battle.h"
#include "battle/single.h"
#include "kit/kit.h"
#include "party/chara_defs.h"
#include "party/party.h"
#include "shell/system.h"
#include "spells/enemy_effects.h"

namespace fx {

// Copies the row's numbers only; pictures, sounds and the work area are set up by the functions
// below.
void Setup(CSpell& s, CBattle* battle, const char* name, const Row& row) {
  s.battle = battle;
  s.name = name;
  s.targetSide = row.targetSide;
  s.scope = row.scope;
  s.spCost = row.spCost;
  s.attackRate = row.attackRate;
  s.magicRate = row.magicRate;
  s.defenseRate = row.defenseRate;
  s.spiritRate = row.spiritRate;
  s.power = row.power;
  s.multiplier = row.multiplier;
  s.accuracy = row.accuracy;
  s.statusPhase = row.statusPhase;
  s.poison = row.poison;
  s.paralysis = row.paralysis;
  s.silence = row.silence;
  s.death = row.death;
  s.fifthAilment = row.spare;
  for (int i = 0; i < kBuffCount; ++i) s.buff[i] = row.buff[i];
  s.element = row.element;
  s.gaugeAfter = row.gaugeAfter;
}

const char* PartySpellName(int n) {
  for (int k = 0; k < 40; ++k) {
    // Each of the 40 blocks covers five consecutive numbers: with a block starting at 10, n = 12
    // gives slot 2. A number in no block, or an entry without a name, yields an empty string
    // rather than null.
    const int slot = n - FirstSpell(k);
    if (slot >= 0 && slot < 5) return kSpellDefs[k][slot].name ? kSpellDefs[k][slot].name : "";
  }
  return "";
}

void ClearWork(CSpell& s, int words) {
  // Every spell made clears its work area: one fill, not a store at a time
  // (which, checked store by store, was a sixth of a test that makes spells).
  std::memset(s.work, 0, sizeof s.work[0] * static_cast<std::size_t>(std::clamp(words, 0, kSpellWorkSize)));
}

void LoadImages(CSpell& s, std::initializer_list<const char*> paths) {
  // With -1 as the last used slot, AddImages starts filling at slot 0.
  s.lastImage = -1;
  AddImages(s, paths);
}

void AddImages(CSpell& s, std::initializer_list<const char*> paths) {
  // lastImage is the index of the last filled slot, so repeated calls append. Paths beyond the
  // table's end are dropped.
  int slot = s.lastImage + 1;
  for (const char* p : paths) {
    if (slot >= kSpellHandleSlots) break;
    s.image[slot++] = LoadImageFile(p, 0);
  }
  s.lastImage = slot - 1;
}

void AddCells(CSpell& s, int sheet, const CellRect* cells, int count) {
  // The sheet must already be loaded into its slot. A bad index passes -1 as the source, yet the
  // cells still take up their slots, which keeps later image numbers in place.
  const int source = sheet >= 0 && sheet < kSpellHandleSlots ? s.image[sheet] : -1;
  int slot = s.lastImage + 1;
  for (int i = 0; i < count && slot < kSpellHandleSlots; ++i) {
    const CellRect& c = cells[i];
    s.image[slot++] = SubImage(c.x, c.y, c.w, c.h, source);
  }
  s.lastImage = slot - 1;
}

void LoadSounds(CSpell& s, std::initializer_list<const char*> paths) {
  // Unlike AddImages this starts at slot 0 on each call, so a second call overwrites the first
  // one's handles. An empty list leaves lastSound at -1.
  int slot = 0;
  for (const char* p : paths) {
    if (slot >= kSpellHandleSlots) break;
    s.sound[slot++] = LoadSoundFile(p, 3, -1);
  }
  s.lastSound = slot - 1;
}

ScreenPos EnemyPoint(const CSpell& s, int slot) {
  if (slot < 0 || slot >= kEnemySlots) slot = 0;  // a slot the battle never hands out
  return s.battle->enemyPos[slot];
}

int TargetSlot(const CSpell& s) { return s.battle->targetSlot; }
int ActorSlot(const CSpell& s) { return s.battle->actorSlot; }
ScreenPos TargetEnemyPoint(const CSpell& s) { return EnemyPoint(s, s.battle->targetSlot); }

// Returns a reference, so it has to settle on somebody: a bad slot falls back to slot 0 and a bad
// index to character 0. The battle's party and that character must exist.
const CChara& Caster(const CSpell& s) {
  const CParty& party = *s.battle->party;
  int slot = s.battle->actorSlot;
  if (slot < 0 || slot >= kPartySlots) slot = 0;
  int k = party.formation[slot];
  if (k < 0 || k >= kCharaCount) k = 0;  // an empty slot never casts
  return *party.chara[k];
}

int CasterLevel(const CSpell& s) { return Caster(s).level; }
int CasterSp(const CSpell& s) { return Caster(s).sp; }

// Computes (level / 33 + 1) * factor * level in single precision and cuts off the fraction. Level
// 33 with factor 2 gives 2 * 66 = 132; level 10 with factor 3 gives 39.09, so 39.
int LevelScaledPoison(int level, int factor) {
  const float q = single::Div(level, 33);
  const float s = single::Add(q, 1);
  const float p = single::Mul(s, factor * level);
  return single::ToInt(single::Trunc(p));
}

// Dividing by 3.14 puts the result slightly high before the cast truncates it: a true half turn
// comes to 180.09 and so to 180.
int Degrees(double radians) { return static_cast<int>(radians * 180 / 3.14); }

void None() { SetBlend(BlendNone, 0); }
void Alpha(int p) { SetBlend(BlendAlpha, p); }
void Add(int p) { SetBlend(BlendAdd, p); }
void Sub(int p) { SetBlend(BlendSub, p); }
void Tint(int r, int g, int b) { SetBrightness(r, g, b); }
void Untint() { SetBrightness(255, 255, 255); }

void Rot(int x, int y, double scale, double angle, int image) {
  DrawImageRotated(x, y, scale, angle, image, 1, 0);
}

void RotAt(int x, int y, int cx, int cy, double scale, double angle, int image) {
  DrawImageRotatedAt(x, y, cx, cy, scale, angle, image, 1, 0);
}

void Stretch(int x1, int y1, int x2, int y2, int image) { DrawImageStretched(x1, y1, x2, y2, image, 1); }

void Plain(int x, int y, int image) { DrawImage(x, y, image, 1); }

// w and h are half the picture's size, since the corners run from -w to w and -h to h around the
// origin. That makes the quad turn about its centre, which then lands on (x, y).
void Quad(int image, float w, float h, float x, float y, float angle, float sx, float sy) {
  Vector3 pos[4] = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
  Matrix transMat, rotMat, scaleMat, trsMat;
  MatrixTranslate(&transMat, x, y, 0.0f);
  MatrixRotateZ(&rotMat, angle);
  MatrixScale(&scaleMat, sx, sy, 1.0f);
  MatrixIdentity(&trsMat);
  // Rotation, scale and translation are multiplied in this order. With unequal sx and sy, swapping
  // the first two would give a different shape.
  MatrixMultiply(&trsMat, &trsMat, &rotMat);
  MatrixMultiply(&trsMat, &trsMat, &scaleMat);
  MatrixMultiply(&trsMat, &trsMat, &transMat);
  for (Vector3& p : pos) TransformVector(&p, &p, &trsMat);
  DrawImageQuad(static_cast<int>(pos[0].x), static_cast<int>(pos[0].y), static_cast<int>(pos[1].x),
                static_cast<int>(pos[1].y), static_cast<int>(pos[2].x), static_cast<int>(pos[2].y),
                static_cast<int>(pos[3].x), static_cast<int>(pos[3].y), image, 1);
}

int ScreenImage(const CSpell& s, Screen which) {
  const CSystem& sys = *s.battle->system;
  switch (which) {
    case Screen::Black:
      return sys.blackScreen;
    case Screen::Gray:
      return sys.grayScreen;
    case Screen::White:
      return sys.whiteScreen;
  }
  return -1;
}

void DrawScreen(const CSpell& s, Screen which, int transparent) {
  DrawImage(0, 0, ScreenImage(s, which), transparent);
}

// Leaves additive blending on for whatever is drawn next; Glow does too, but restores the
// brightness.
void Flash(const CSpell& s, int p, int transparent) {
  Add(p);
  DrawScreen(s, Screen::White, transparent);
}

void Glow(const CSpell& s, int p, int r, int g, int b, int transparent) {
  Tint(r, g, b);
  Add(p);
  DrawScreen(s, Screen::Gray, transparent);
  Untint();
}

// The level climbs up to and including riseEnd, holds, then falls from fallStart. With fallTop 100
// and fallStep 10, three frames into the fall it is 70. Nothing clamps the result, so the row's
// numbers must fit its frames.
int DimLevel(const Dim& d, int frame) {
  if (frame <= d.riseEnd) return d.rise * (frame - d.riseZero);
  if (frame < d.fallStart) return d.hold;
  return d.fallTop - d.fallStep * (frame - d.fallStart);
}

void DrawBackdrop(const CSpell& s, int frame, const Dim& d) {
  if (frame < d.firstFrame) return;
  const bool tinted = d.tint[0] != 255 || d.tint[1] != 255 || d.tint[2] != 255;
  // Brightness is touched only for a real tint, so a white backdrop keeps one the caller has set.
  if (tinted) Tint(d.tint[0], d.tint[1], d.tint[2]);
  SetBlend(d.mode, DimLevel(d, frame));
  DrawScreen(s, d.screen, d.transparent);
  None();
  if (tinted) Untint();
}

void Sound(const CSpell& s, int slot) {
  if (slot < 0 || slot >= kSpellHandleSlots) return;
  PlaySoundHandle(s.sound[slot], 1, 1);
}

void Cue(const CSpell& s, int frame, int at, std::initializer_list<int> slots) {
  if (frame != at) return;
  for (int j : slots) Sound(s, j);
}

void CueEvery(const CSpell& s, int frame, int first, int last, int step, std::initializer_list<int> slots) {
  if (!OnStep(frame, first, last, step)) return;
  for (int j : slots) Sound(s, j);
}

// Claims a record by setting its age to 1; the other fields keep old values until the caller fills
// them. Null means no free record, so callers must test for it. A scan given explicitly must not
// exceed the pool's count.
int* Pool::SpawnFirstFree(int scan) const {
  const int n = scan < 0 ? count : scan;
  for (int i = 0; i < n; ++i) {
    int* r = (*this)[i];
    if (r[0] == 0) {
      r[0] = 1;
      return r;
    }
  }
  return nullptr;
}

int RandomSign() { return RandomUpTo(1) == 1 ? -1 : 1; }

int WithRandomSign(int value) { return RandomUpTo(1) == 1 ? -value : value; }

bool PartySlotFilled(const CSpell& s, int slot) {
  return slot >= 0 && slot < kFrontSlots && s.battle->party->formation[slot] != kEmptySlot;
}

bool EnemyPresent(const CSpell& s, int slot) {
  return slot >= 0 && slot < kEnemySlots && s.battle->enemy[slot] != nullptr;
}

void LiftPenalties(const CSpell& s, int slot, int first, int count) {
  if (slot < 0 || slot >= kPartySlots) return;
  // The range is clipped at both ends, so first and count may reach past the modifiers. Values of
  // 0 and above stay as they are.
  for (int i = first; i < first + count && i < kBuffCount; ++i) {
    if (i >= 0 && s.battle->partyBuff[slot][i] < 0) s.battle->partyBuff[slot][i] = 0;
  }
}

void LiftPartyPenalties(const CSpell& s) {
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (PartySlotFilled(s, slot)) LiftPenalties(s, slot, 0, kBuffCount);
  }
}

void RaiseSlotBuff(const CSpell& s, int slot, int buff, int delta, int cap) {
  if (slot < 0 || slot >= kPartySlots || buff < 0 || buff >= kBuffCount) return;
  int& m = s.battle->partyBuff[slot][buff];
  m += delta;
  if (m > cap) m = cap;
}

void RainbowTint(int k) {
  // The second remainder brings negative k into range: -1 becomes 6, where a single % would index
  // before the table.
  const int* c = kRainbow[((k % 7) + 7) % 7];
  Tint(c[0], c[1], c[2]);
}

// Three layers grow with age a while fading at different speeds: their strengths reach 0 at about
// a = 15, 12 and 8. The first two turn in opposite directions.
void HitTrio(int x, int y, int a, int p, int q) {
  Add(600 - 40 * a);
  Rot(x, y, 0.4 + 0.12 * a, 0.1 * a, p);
  Add(600 - 50 * a);
  Rot(x, y, 0.3 + 0.15 * a, -0.1 * a, p);
  Add(500 - 60 * a);
  Rot(x, y, 0.2 + 0.24 * a, 0.0, q);
}

void RollPanelStreak(int* r, int x0, int y0, const StreakLaw& law) {
  // The starting age is random, which staggers the streaks. A record that rolls 0 is not drawn and
  // counts as free.
  r[0] = RandomUpTo(law.ageMax);
  r[1] = x0 + RandomUpTo(law.xUp);
  // A separate statement fixes the order of the two random draws; inside one expression the
  // compiler could call them in either order.
  r[1] -= RandomUpTo(law.xDown);
  r[2] = RandomUpTo(law.yRange) + y0;
  r[3] = RandomUpTo(law.slowRange) + law.slowMin;
  r[4] = RandomUpTo(law.fastRange) + law.fastMin;
  r[5] = RandomUpTo(law.widthRange) + law.widthMin;
}

void DrawPanelStreaks(const Pool& p, int image, int top, int fade) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(top - fade * a);
    // Both edges move up from r[2], one faster than the other, so the streak lengthens with age.
    // From y 400 with speeds 20 and 5, age 3 spans 340 to 385.
    Stretch(r[1], r[2] - r[4] * a, r[1] + r[5], r[2] - r[3] * a, image);
    ++r[0];
  }
}

void RollEmberAt(int* r, int x0, int y0, const EmberLaw& law) {
  r[0] = 1;
  r[1] = x0 + RandomUpTo(law.xUp);
  r[1] -= RandomUpTo(law.xDown);
  r[2] = y0 - RandomUpTo(law.yDown);
  r[2] += RandomUpTo(law.yUp);
  r[3] = RandomUpTo(law.sizeRange) + law.sizeMin;
}

// Fills records first to first + count - 1 without checking, so they must lie inside the pool.
// Each shard takes the next image slot, which makes the pieces of one picture fly apart.
void BreakIntoShards(const Pool& shards, int first, int x, int y, const ShardRoll& roll) {
  for (int j = 0; j < roll.count; ++j) {
    int* r = shards[first + j];
    r[0] = roll.ageRoll < 0 ? 1 : RandomUpTo(roll.ageRoll) + 1;
    r[1] = x;
    r[2] = y;
    r[3] = WithRandomSign(RandomUpTo(roll.speedRoll));
    r[4] = roll.riseBase + RandomUpTo(roll.riseRoll);
    r[5] = roll.firstImage + j;
  }
}

void DrawShards(const CSpell& s, const Pool& shards, int frame, double scale, double turn, bool byAge, int life,
                int top, int fade) {
  for (int k = 0; k < shards.count; ++k) {
    int* r = shards[k];
    const int age = r[0];
    if (age < 1 || age > life) continue;
    Add(top - fade * age);
    const int slot = r[5] >= 0 && r[5] < kSpellHandleSlots ? r[5] : 0;
    Rot(r[1], r[2], scale, turn * (byAge ? age : frame), s.image[slot]);
    r[0] = age + 1;
    r[1] += r[3];
    r[2] -= r[4];
    // The rise shrinks by 1 per frame, like gravity: a shard starting at 5 climbs 5, 4, 3 and so
    // on, stops, and is back at its starting height after 11 frames.
    r[4] -= 1;
  }
}

void RollBand(int* r, const BandLaw& law) {
  r[0] = 1;
  r[1] = law.x;
  r[2] = RandomUpTo(law.yRange) + law.yMin;
  r[3] = RandomUpTo(law.speedRange) + law.speedMin;
  r[4] = RandomUpTo(law.lengthRange) + law.lengthMin;
  r[5] = RandomUpTo(law.heightRange) + law.heightMin;
}

void RollLine(int* r, int speedMin, int speedRange, int yMin, int yRange) {
  r[0] = 1;
  r[1] = RandomUpTo(speedRange) + speedMin;
  r[2] = RandomUpTo(yRange) + yMin;
}

void DrawBands(const Pool& p, int image, int maxAge, int top, int fade) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    const int a = r[0];
    // A band past maxAge keeps its last age instead of returning to 0, so SpawnFirstFree does not
    // take it again.
    if (a < 1 || a > maxAge) continue;
    if (top != kKeepBlend) Add(top - fade * a);
    // The left edge moves by the stored speed while the width is length times age: length 30 at
    // age 4 is 120 wide.
    Stretch(r[1], r[2], r[1] + r[4] * a, r[2] + r[5], image);
    ++r[0];
    r[1] += r[3];
  }
}

void DrawLines(const Pool& p, int image, int maxAge, int top, int fade, int x1, int x2) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    const int a = r[0];
    if (a < 1 || a > maxAge) continue;
    if (top != kKeepBlend) Add(top - fade * a);
    // Position comes from speed times age, with no stored x. Speed 40 at age 5 with x1 = -100 and
    // x2 = 0 spans 100 to 200.
    Stretch(r[1] * a + x1, r[2], r[1] * a + x2, r[2] + 3, image);
    ++r[0];
  }
}

void Steer(int* r) {
  StepRecord(r);
  // The turn is added after the step, so it first counts in the next one.
  r[3] += r[5];
}

// Four copies shrink onto the point as k grows while getting brighter: at k = 10 the strength is
// 80 and the scales are 1.5, 1.5, 4 and 6. Past about k = 14 the smallest scale turns negative, so
// callers should stop by then.
void Converge(int x, int y, int k, int image) {
  Add(8 * k);
  Rot(x, y, 5 - 0.35 * k, 0.0, image);
  Rot(x, y, 5 - 0.35 * k, 3.14, image);
  Rot(x, y, 10 - 0.6 * k, 3.14, image);
  Rot(x, y, 16 - k, 0.0, image);
}

// Nine rays turn at their own rates, some each way. The first four fade by 8 per step and are gone
// at k = 32; secondFade sets the pace of the other five.
void RayFan(int x, int y, int k, int secondFade, int image) {
  Add(255 - 8 * k);
  for (double a : {1.8 - 0.02 * k, 0.9 - 0.05 * k, 1.2 + 0.04 * k, 4.1 - 0.03 * k}) Rot(x, y, 1.0, a, image);
  Add(255 - secondFade * k);
  for (double a : {1.4 + 0.02 * k, 3.8 + 0.03 * k, 5.8 - 0.02 * k, 5.1 + 0.02 * k, 0.3 - 0.03 * k})
    Rot(x, y, 1.0, a, image);
}

void SpawnDriftSpark(int* r, int x, int y, int spread, int growthMin, int growthRange, int fadeMin, int fadeRange) {
  r[0] = 1;
  r[1] = x;
  r[2] = y;
  // Drawing up to twice the spread and subtracting it gives a drift from -spread to spread.
  r[3] = RandomUpTo(2 * spread) - spread;
  r[4] = RandomUpTo(2 * spread) - spread;
  r[5] = RandomUpTo(growthRange) + growthMin;
  r[6] = RandomUpTo(fadeRange) + fadeMin;
}

void DrawDriftSparks(const Pool& p, int top, double base, int image) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    const int a = r[0];
    if (a < 1) continue;
    Add(top - a * r[6]);
    // Growth is in hundredths of scale per frame: growth 20 at age 5 on base 0.5 draws at 1.5.
    Rot(r[1], r[2], (a * r[5]) / 100.0 + base, 0.0, image);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
  }
}

void SpawnStarRing(const Pool& p, int first, int count, int cx, int cy, int radius, int turn, int speed) {
  for (int i = first; i < first + count && i < p.count; ++i) {
    int* r = p[i];
    // The angle follows the record's index in the pool, not its place in this ring, so 36 records
    // make a full circle wherever first lies.
    const double a = Radians(10 * i);
    r[0] = 1;
    r[1] = static_cast<int>(std::cos(a) * radius + cx);
    r[2] = static_cast<int>(std::sin(a) * radius + cy);
    // The heading is in degrees. A turn of 0 points a star straight out from the centre, 180 back
    // towards it.
    r[3] = 10 * i + turn;
    r[4] = speed;
  }
}

void DrawFliers(const Pool& p, double base, double grow, int image) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    if (r[0] < 1) continue;
    Add(255);
    Rot(r[1], r[2], base + grow * r[0], Radians(r[3]), image);
    ++r[0];
    StepRecord(r);
  }
}

void SpawnRain(int* r, const RainLaw& law) {
  r[0] = 1;
  r[1] = RandomUpTo(law.xRange) + law.xMin;
  r[2] = law.y;
  r[3] = RandomUpTo(4) - 2;
  r[4] = RandomUpTo(law.dyRange) + law.dyMin;
  r[5] = RandomUpTo(law.growthRange) + law.growthMin;
  r[6] = RandomUpTo(law.fadeRange) + law.fadeMin;
}

void DrawRain(const Pool& p, int maxAge, int top, double base, int image) {
  for (int i = 0; i < p.count; ++i) {
    int* r = p[i];
    const int a = r[0];
    if (a < 1 || a > maxAge) continue;
    Add(top - a * r[6]);
    // Growth counts in tenths here, not hundredths as in DrawDriftSparks.
    Rot(r[1], r[2], a * r[5] / 10.0 + base, 0.0, image);
    ++r[0];
    r[1] += r[3];
    r[2] += r[4];
  }
}

int EndFrame(int frame, int last) {
  None();
  // Reports the end on exactly the last frame; a count that skips past it would keep getting 0.
  return frame == last ? 1 : 0;
}

}  // namespace fx
