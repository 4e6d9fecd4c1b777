// The pieces every spell effect is built from. Each helper takes every
// constant as a parameter, so one helper serves all the spells that differ
// only in figures.
//
// How a spell class is written
// ----------------------------
// One class per spell number, `CSpellN : CSpell`, declared in its block's
// light header (src/spells/spells_char0.h, ...) with nothing but a constructor
// taking the battle and `Play`. The pattern: `CSpell7` in spells_char1.cpp,
// its row `kRow7` (a Row naming only what differs from zero) and `kLast7`
// beside it. The constructor stores the row (Setup), clears the work it
// uses, loads its pictures and sounds; Play draws frame f with the helpers
// below and returns EndFrame's 1 on the last frame.
//
// Play is first called with frame 0 and then with every next frame; with
// animations off the battle releases the handles after frame 30 and runs
// frames 30..last in one display frame, so state that must survive lives in
// `work` and every timed change is keyed on its frame only. Particle pools
// are records in `work` (fx::Pool); the walk that draws and moves them is
// written out in each spell because its laws differ.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "battle/spell.h"
#include "spells/sound_sets.h"

class CChara;

namespace fx {

// ---- The thirty parameter words ----------------------------------------------------

// Written with designated initializers naming only what differs from zero,
// in this order: {.targetSide = SideOpposing, .scope = ScopeOne, .spCost = 16, ...}.
struct Row {
  SpellSide targetSide = SideOwn;
  SpellScope scope = ScopeSelf;
  int spCost = 0, attackRate = 0, magicRate = 0, defenseRate = 0,
      spiritRate = 0, power = 0, multiplier = 0, accuracy = 0, statusPhase = 0, poison = 0,
      paralysis = 0, silence = 0, death = 0, spare = 0;
  std::array<int, kBuffCount> buff{};
  Element element = ElementNone;
  int gaugeAfter = 0;
};

// The modifier deltas of a row by Buff name: Buffs({{BuffDefense, 50}, {BuffSpirit, 50}}).
constexpr std::array<int, kBuffCount> Buffs(std::initializer_list<std::pair<int, int>> deltas) {
  std::array<int, kBuffCount> b{};
  for (const auto& d : deltas) b[d.first] = d.second;
  return b;
}

// Stores the battle, the display name and the thirty words.
void Setup(CSpell& s, CBattle* battle, const char* name, const Row& row);

// The display name of party spell n: the name its caster's spell list shows.
const char* PartySpellName(int n);

// Zeroes work[0..words).
void ClearWork(CSpell& s, int words);

// Fills image slots from 0 with LoadImageFile (path, 0) and sets lastImage.
void LoadImages(CSpell& s, std::initializer_list<const char*> paths);
// Fills sound slots from 0 with LoadSoundFile (path, 3, -1) and sets lastSound.
void LoadSounds(CSpell& s, std::initializer_list<const char*> paths);

// Pictures after the ones already loaded, for constructors that mix files
// with cells cut from a sheet: LoadImages, then AddCells, then AddImages.
void AddImages(CSpell& s, std::initializer_list<const char*> paths);
// A cell of a sheet: its rectangle in the sheet's picture.
struct CellRect {
  int x, y, w, h;
};
// Six 40 x 40 cells along the top of a sheet: the sparks of the flower plays.
inline constexpr CellRect kTopRowCells[6] = {{0, 0, 40, 40},   {40, 0, 40, 40},  {80, 0, 40, 40},
                                             {120, 0, 40, 40}, {160, 0, 40, 40}, {200, 0, 40, 40}};
// Cuts each cell with SubImage from the picture in slot `sheet`, into the
// next slots, and sets lastImage.
template <std::size_t N>
void AddCells(CSpell& s, int sheet, const CellRect (&cells)[N]) {
  AddCells(s, sheet, cells, static_cast<int>(N));
}
void AddCells(CSpell& s, int sheet, const CellRect* cells, int count);

// Sounds of the two outside sets: fx::SoundM("-マジカル13"), fx::SoundT("_slash003")
// give the file from the one table in sound_sets.h.

// ---- The caster and the anchors ------------------------------------------------------

// The point on which enemy slot k's picture is centred.
ScreenPos EnemyPoint(const CSpell& s, int slot);
// The battle's chosen target slot and acting slot.
int TargetSlot(const CSpell& s);
int ActorSlot(const CSpell& s);
// The target enemy's point: the enemy anchor of the target slot.
ScreenPos TargetEnemyPoint(const CSpell& s);
// The point over front party slot k's panel box: (x0 + pitch k, y).
constexpr ScreenPos PartyPoint(int slot, int x0 = 242, int pitch = 114, int y = 406) {
  return {x0 + pitch * slot, y};
}
// The character record in the caster's formation slot (party casters).
const CChara& Caster(const CSpell& s);
int CasterLevel(const CSpell& s);
int CasterSp(const CSpell& s);
// trunc(factor x level x (level / 33 + 1)), each step rounded to single
// precision: the poison strength of the spells that scale with the caster.
int LevelScaledPoison(int level, int factor);

// ---- Angles ----------------------------------------------------------------------------

// Degrees become radians through 3.14 / 180, not pi / 180.
inline constexpr double kDegree = 0.017444444444444446;
inline constexpr double Radians(double degrees) { return degrees * kDegree; }
// Back to whole degrees: truncated.
int Degrees(double radians);

// ---- Blend, brightness and the plain draws --------------------------------------------

enum BlendMode : int { BlendNone = 0, BlendAlpha = 1, BlendAdd = 2, BlendSub = 3 };

// The kit clamps the parameter, which the laws rely on: pass them unbounded.
void None();
void Alpha(int p);
void Add(int p);
void Sub(int p);
void Tint(int r, int g, int b);
void Untint();  // (255, 255, 255)

// Transparency on and no turn, as nearly every draw of the effects has it.
void Rot(int x, int y, double scale, double angle, int image);
void RotAt(int x, int y, int cx, int cy, double scale, double angle, int image);
void Stretch(int x1, int y1, int x2, int y2, int image);
void Plain(int x, int y, int image);

// A square picture turned by `angle`, then scaled by (sx, sy), then moved to
// (x, y), through the kit's matrices; corners (-w,-h) (w,-h) (w,h) (-w,h)
// truncated to ints, transparency on.
void Quad(int image, float w, float h, float x, float y, float angle, float sx, float sy);
inline void Quad(int image, float half, float x, float y, float angle, float sx, float sy) {
  Quad(image, half, half, x, y, angle, sx, sy);
}

// ---- The system's full-screen pictures ---------------------------------------------------

enum class Screen { Black, Gray, White };
int ScreenImage(const CSpell& s, Screen which);

// A full-screen picture at (0, 0) with the blend already set.
void DrawScreen(const CSpell& s, Screen which, int transparent);
// White flash or white-out: whiteScreen additive at p.
void Flash(const CSpell& s, int p, int transparent);
// Tinted glow: grayScreen additive at p under brightness (r, g, b), then neutral.
void Glow(const CSpell& s, int p, int r, int g, int b, int transparent = 1);

// ---- The darkening backdrop ---------------------------------------------------------------

inline constexpr int kNoFall = 1 << 30;

// Parameter by frame: rise x (f - 29) up to riseEnd, then hold, and from
// fallStart on fallTop - fallStep x (f - fallStart). Nothing is drawn before
// firstFrame.
struct Dim {
  int rise = 17;
  int riseEnd = 37;
  int hold = 170;
  int fallStart = kNoFall;
  int fallTop = 170;
  int fallStep = 17;
  int firstFrame = 30;
  int transparent = 1;
  Screen screen = Screen::Black;
  int mode = BlendAlpha;
  int tint[3] = {255, 255, 255};  // set before the draw and reset after when not neutral
  int riseZero = 29;              // the rise is rise x (f - riseZero)
};

// 17 a frame to 136, 170, falling 17 a frame from `fallStart` (the default,
// last - 10, reaches 0 on the last frame).
constexpr Dim StandardDim(int last) {
  Dim d;
  d.fallStart = last - 10;
  return d;
}
constexpr Dim StandardDimFallingFrom(int fallStart) {
  Dim d;
  d.fallStart = fallStart;
  return d;
}
// 13 a frame to 104, then 128 to the end.
constexpr Dim LowDim() {
  Dim d;
  d.rise = 13;
  d.hold = 128;
  return d;
}
// 17 a frame, then 170 to the end.
constexpr Dim HoldDim() { return Dim{}; }
// 12 a frame to frame 39, then 128, drawn from frame 0 on, without transparency.
constexpr Dim EarlyOpaqueDim() {
  Dim d;
  d.rise = 12;
  d.riseEnd = 39;
  d.hold = 128;
  d.firstFrame = 0;
  d.transparent = 0;
  return d;
}

int DimLevel(const Dim& d, int frame);
// Draws the backdrop of `frame` and sets the blend to none after it.
void DrawBackdrop(const CSpell& s, int frame, const Dim& d);

// ---- Sounds on their frames ------------------------------------------------------------

// Plays sound slot j (1, 1).
void Sound(const CSpell& s, int slot);
// Plays the slots, in order, when frame == at.
void Cue(const CSpell& s, int frame, int at, std::initializer_list<int> slots);
// Plays the slots on every step-th frame from first to last.
void CueEvery(const CSpell& s, int frame, int first, int last, int step, std::initializer_list<int> slots);
// frame is one of first, first + step, ... last.
constexpr bool OnStep(int frame, int first, int last, int step) {
  return frame >= first && frame <= last && (frame - first) % step == 0;
}

// ---- Particle pools -------------------------------------------------------------------------

// Records of `size` words from work[base]; word 0 of a record is its age, 0 free.
struct Pool {
  int* work;
  int base;
  int size;
  int count;
  int* operator[](int i) const { return work + base + size * i; }
  // The first record whose age is 0 among the first `scan` (all by default),
  // its age set to 1; nullptr when none is free.
  int* SpawnFirstFree(int scan = -1) const;
};
inline Pool MakePool(CSpell& s, int base, int size, int count) { return {s.work, base, size, count}; }

// A random sign: -1 when RandomUpTo(1) gives 1, else +1.
int RandomSign();
// value, negated when RandomUpTo(1) then gives 1 (value rolled first).
int WithRandomSign(int value);

// ---- Figures several blocks share ----------------------------------------------------------

// Whether front party slot k holds a member, and enemy slot k an enemy: the
// slots a spread or all play repeats its effect on.
bool PartySlotFilled(const CSpell& s, int slot);
bool EnemyPresent(const CSpell& s, int slot);
// Sets the negative modifiers first..first + count - 1 of party slot `slot` to 0.
void LiftPenalties(const CSpell& s, int slot, int first, int count);
// Sets every negative modifier of the occupied front party slots to 0.
void LiftPartyPenalties(const CSpell& s);
// Adds delta to modifier `buff` of party slot `slot`, then caps it at `cap`.
void RaiseSlotBuff(const CSpell& s, int slot, int buff, int delta, int cap);

// The seven colours of the rainbow tint; k outside 0-6 is taken mod 7.
inline constexpr int kRainbow[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                       {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
void RainbowTint(int k);

// The eight-ray fan's base angles in degrees, in drawing order.
inline constexpr int kFanDegrees[8] = {120, 300, 180, 40, 190, 260, 90, 320};

// The hit trio at (x, y) for a hit of age a: p twice, turning both ways, then q.
void HitTrio(int x, int y, int a, int p, int q);

// Streaks rising from a party panel: age 0..ageMax rolled (0 leaves the
// record free), x = x0 + RandomUpTo(xUp) - RandomUpTo(xDown), y = y0 +
// RandomUpTo(yRange), then slow, fast and width, each min + RandomUpTo(range);
// rolled in that order.
struct StreakLaw {
  int ageMax, xUp, xDown, yRange, slowMin, slowRange, fastMin, fastRange, widthMin, widthRange;
};
void RollPanelStreak(int* r, int x0, int y0, const StreakLaw& law);
// The streaks of the self spells: ages 0-10, x -60..+30, y 0..30 below the point.
inline constexpr StreakLaw kPanelStreakLaw = {10, 30, 60, 30, 4, 4, 10, 20, 4, 4};
// Each record of age 1 or more, additive top - fade x age, stretched from
// (x, y - fast x age) to (x + width, y - slow x age); then age + 1.
void DrawPanelStreaks(const Pool& p, int image, int top, int fade);

// Embers: age 1, x = x0 + RandomUpTo(xUp) - RandomUpTo(xDown), y = y0 -
// RandomUpTo(yDown) + RandomUpTo(yUp), size sizeMin + RandomUpTo(sizeRange).
struct EmberLaw {
  int xUp, xDown, yDown, yUp, sizeMin, sizeRange;
};
void RollEmberAt(int* r, int x0, int y0, const EmberLaw& law);

// Ice shards: age, x, y, x speed, rise, image slot; each flies up, falls
// back and fades over `life` frames. One break fills `count` records from
// `first`: age 1 + R(ageRoll) (1 when ageRoll is negative), x speed
// R(speedRoll) with a random sign, rise riseBase + R(riseRoll), image slots
// firstImage onward.
struct ShardRoll {
  int ageRoll, speedRoll, riseBase, riseRoll, firstImage;
  int count = 6;
};
inline constexpr int kShardWords = 6;
void BreakIntoShards(const Pool& shards, int first, int x, int y, const ShardRoll& roll);
// Ages 1..life: additive top - fade x age, turned draw of the shard's picture
// at turn x frame (turn x its age when `byAge`); then it moves, its rise one less.
void DrawShards(const CSpell& s, const Pool& shards, int frame, double scale, double turn, bool byAge,
                int life = 30, int top = 750, int fade = 25);
// The six pieces of the shared ice sheet, cut at spans of their own.
inline constexpr CellRect kIceCells[6] = {{0, 0, 73, 76},    {73, 0, 135, 76}, {111, 0, 67, 76},
                                          {178, 0, 102, 76}, {208, 0, 72, 76}, {239, 0, 33, 76}};

// Wind bands racing right: age 1, x, y = yMin + R(yRange), speed, length and
// height likewise, rolled in that order.
struct BandLaw {
  int x, yMin, yRange, speedMin, speedRange, lengthMin, lengthRange, heightMin, heightRange;
};
inline constexpr BandLaw kWindBands = {-100, 50, 300, 8, 8, 40, 80, 6, 24};
void RollBand(int* r, const BandLaw& law);
// Thin lines: age 1, speed = speedMin + R(speedRange), y = yMin + R(yRange).
void RollLine(int* r, int speedMin, int speedRange, int yMin, int yRange);
// Bands of ages 1..maxAge stretched from (x, y) to (x + length x age, y +
// height), lines from (speed x age + x1, y) to (speed x age + x2, y + 3);
// each under additive top - fade x age, or under the blend in force when
// top is kKeepBlend; then age + 1 (and a band moves by its speed).
inline constexpr int kKeepBlend = -1 << 30;
void DrawBands(const Pool& p, int image, int maxAge, int top, int fade);
void DrawLines(const Pool& p, int image, int maxAge, int top, int fade, int x1 = -140, int x2 = 20);

// A record laid out age, x, y, heading (whole degrees), speed, turn steps
// along its heading (fx::StepRecord), then the heading turns.
void Steer(int* r);
// Four pictures shrinking onto (x, y) at step k: additive 8k, scales 5 -
// 0.35k (turned 0 and 3.14), 10 - 0.6k (3.14) and 16 - k (0).
void Converge(int x, int y, int k, int image);
// Nine rays turning at (x, y) at step k: four under additive 255 - 8k, five
// under 255 - secondFade x k.
void RayFan(int x, int y, int k, int secondFade, int image);

// Drifting sparks: age, x, y, dx, dy, growth, fade. A spawn at (x, y) rolls
// dx and dy as R(2 spread) - spread, then growth and fade, each min + R(range).
void SpawnDriftSpark(int* r, int x, int y, int spread, int growthMin, int growthRange, int fadeMin, int fadeRange);
inline constexpr int kDriftSparkWords = 7;
// Sparks of age 1 or more: additive top - age x fade, scale age x growth /
// 100 + base; then they age and drift.
void DrawDriftSparks(const Pool& p, int top, double base, int image);

// A ring of `count` stars from record `first` about (cx, cy): record i sits
// at trunc(cos(10i deg) radius + c) and flies at 10i + turn degrees.
void SpawnStarRing(const Pool& p, int first, int count, int cx, int cy, int radius, int turn, int speed);
// Every flier (age, x, y, angle, speed) of age 1 or more: additive 255,
// turned along its angle at scale base + grow x age; then it ages and steps
// straight along its angle (fx::StepRecord).
void DrawFliers(const Pool& p, double base, double grow, int image);

// Rain: age, x, y, dx, dy, growth, fade. A drop starts at (xMin + R(xRange),
// y) and rolls dx = R(4) - 2, then dy, growth and fade, each min + R(range).
struct RainLaw {
  int xMin, xRange, y, dyMin, dyRange, growthMin, growthRange, fadeMin, fadeRange;
};
void SpawnRain(int* r, const RainLaw& law);
// Ages 1..maxAge: additive top - age x fade, scale age x growth / 10 + base;
// then it ages and falls.
void DrawRain(const Pool& p, int maxAge, int top, double base, int image);

// ---- The end of a frame --------------------------------------------------------------------

// Blend none, and 1 exactly on the last frame.
int EndFrame(int frame, int last);

}  // namespace fx
