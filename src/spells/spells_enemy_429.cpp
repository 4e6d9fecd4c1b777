/*
 * Gives enemy spells 429 to 461 their battle data and their frame-by-frame plays. Each row in the
 * first half is a constant that a constructor hands to fx::Setup together with the spell's name.
 * Many spells derive from another spell class and inherit or wrap its Play, so they add little
 * more than a name and a row; the others clear work, load pictures and sounds, and draw for
 * themselves. Play takes the frame number, draws that frame and cues its sounds. Particles and
 * angles stay in work between frames, so the frames must come in order, one call each.
 */
#include "spells/spells_enemy_429.h"

#include "battle/battle.h"
#include "battle/enemy.h"
#include "kit/kit.h"
#include "party/party.h"
#include "spells/effects.h"
#include "spells/enemy_effects.h"
#include "spells/summon_tables.h"

using fx::Add;
using fx::Rot;

namespace spells_enemy_429 {

// clang-format off
constexpr fx::Row kRow429 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 175, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -50}}), .element = ElementHeat, .gaugeAfter = 3000};
// Rows that carry a buff, a paralysis or a death value also set statusPhase to 1, and the purely
// damaging rows leave it out. Keep the two together when adding an effect to a row. The
// initializers must follow the order in which fx::Row declares its fields.
constexpr fx::Row kRow430 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 170, .spiritRate = 50,
                             .power = 100, .multiplier = 170, .accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffMagic, -50}}), .element = ElementCold, .gaugeAfter = 3000};
// The rows that strengthen or heal leave targetSide at its default, while the rows against the
// party name SideOpposing.
constexpr fx::Row kRow431 = {.scope = ScopeAll, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 100}}), .gaugeAfter = 5000};
constexpr fx::Row kRow432 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 50, .defenseRate = 50,
                             .power = 100, .multiplier = 100, .accuracy = 9999999, .statusPhase = 1, .death = 66,
                             .gaugeAfter = 2500};
constexpr fx::Row kRow433 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 150, .defenseRate = 25,
                             .power = 100, .multiplier = 150, .accuracy = 9999999, .element = ElementHeat,
                             .gaugeAfter = 5000};
constexpr fx::Row kRow434 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 200, .spiritRate = 50,
                             .power = 100, .multiplier = 200, .accuracy = 9999999, .statusPhase = 1, .paralysis = 100,
                             .buff = fx::Buffs({{BuffDefense, -30}, {BuffSpirit, -30}}), .element = ElementWind,
                             .gaugeAfter = 3000};
constexpr fx::Row kRow435 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 120, .power = 100,
                             .multiplier = 100, .accuracy = 99999999, .statusPhase = 1, .paralysis = 50,
                             .gaugeAfter = 4000};
constexpr fx::Row kRow436 = {.targetSide = SideOpposing, .scope = ScopeOne, .attackRate = 100, .defenseRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 9999999, .gaugeAfter = 2000};
constexpr fx::Row kRow437 = {.targetSide = SideOpposing, .scope = ScopeOne, .magicRate = 100, .power = 100,
                             .multiplier = 100, .accuracy = 99999999, .gaugeAfter = 4000};
constexpr fx::Row kRow438 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 175, .spiritRate = 50,
                             .power = 100, .multiplier = 300, .accuracy = 99999999, .element = ElementNature,
                             .gaugeAfter = 1000};
// No rate, power or multiplier is set, because the HP loss does not come from this row: Play
// halves the HP itself on its last frame.
constexpr fx::Row kRow439 = {.targetSide = SideOpposing, .scope = ScopeAll, .accuracy = 99999999, .statusPhase = 1,
                             .death = 20, .element = ElementMagic, .gaugeAfter = 2500};
constexpr fx::Row kRow440 = {.scope = ScopeOne, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAgility, 50}}), .gaugeAfter = 5000};
constexpr fx::Row kRow441 = {.scope = ScopeOne, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 10}, {BuffSpirit, 10}}), .gaugeAfter = 5000};
constexpr fx::Row kRow442 = {.targetSide = SideOpposing, .scope = ScopeSpread, .magicRate = 100, .spiritRate = 50,
                             .power = 100, .multiplier = 400, .accuracy = 99999999, .statusPhase = 1, .paralysis = 50,
                             .element = ElementSpirit, .gaugeAfter = 1000};
constexpr fx::Row kRow443 = {.scope = ScopeOne, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}}), .gaugeAfter = 5000};
constexpr fx::Row kRow444 = {.targetSide = SideOpposing, .scope = ScopeSpread, .attackRate = 100, .defenseRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 99999999, .gaugeAfter = 2000};
constexpr fx::Row kRow445 = {.targetSide = SideOpposing, .scope = ScopeAll, .attackRate = 70, .magicRate = 70,
                             .defenseRate = 50, .spiritRate = 50, .power = 100, .multiplier = 100,
                             .accuracy = 9999999, .statusPhase = 1, .death = 1000};
constexpr fx::Row kRow446 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 150, .spiritRate = 50,
                             .power = 100, .multiplier = 250, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, -100}, {BuffDefense, -100}, {BuffMagic, -100},
                                                {BuffSpirit, -100}, {BuffAgility, -100}, {BuffEvasion, -100}}),
                             .element = ElementMagic, .gaugeAfter = 2000};
constexpr fx::Row kRow447 = {.targetSide = SideOpposing, .scope = ScopeAll, .magicRate = 75, .power = 100,
                             .multiplier = 100, .accuracy = 99999999};
// A plain copy, so any change to row 441 changes spell 448 as well. Row 450 has the same two buffs
// but is written out on its own, since its gaugeAfter is 10000 instead of 5000.
constexpr fx::Row kRow448 = kRow441;
constexpr fx::Row kRow449 = {.scope = ScopeOne, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAgility, 200}}), .gaugeAfter = 10000};
constexpr fx::Row kRow450 = {.scope = ScopeOne, .accuracy = 99999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 10}, {BuffSpirit, 10}}), .gaugeAfter = 10000};
// The negative magicRate sets this row and 452 apart from the attack rows, whose rates are
// positive. The sign must be kept when the amount is tuned.
constexpr fx::Row kRow451 = {.scope = ScopeOne, .magicRate = -4000, .power = 100, .multiplier = 100,
                             .accuracy = 99999999, .gaugeAfter = 2500};
constexpr fx::Row kRow452 = {.scope = ScopeOne, .magicRate = -15000, .power = 100, .multiplier = 100,
                             .accuracy = 99999999};
// Neither a rate nor an ailment is given here; the gauges and the paralysis are written directly
// by CSpell453::Play.
constexpr fx::Row kRow453 = {.targetSide = SideOpposing, .scope = ScopeAll, .power = 100, .multiplier = 100,
                             .accuracy = 99999999};
constexpr fx::Row kRow454 = {.accuracy = 999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffAttack, 50}, {BuffDefense, 50}, {BuffMagic, 50}, {BuffSpirit, 50}})};
constexpr fx::Row kRow455 = {.accuracy = 9999999, .statusPhase = 1,
                             .buff = fx::Buffs({{BuffDefense, 15}, {BuffSpirit, 15}})};
// The orders: every enemy on the field, the commander included.
constexpr fx::Row Order(std::initializer_list<std::pair<int, int>> buffs) {
  // Rows 456 to 461 differ in their buffs alone, so a change to the scope, the accuracy or
  // gaugeAfter here reaches all six.
  return {.scope = ScopeAll, .accuracy = 9999999, .statusPhase = 1, .buff = fx::Buffs(buffs), .gaugeAfter = 5000};
}
constexpr fx::Row kRow456 = Order({{BuffAttack, 50}});
constexpr fx::Row kRow457 = Order({{BuffDefense, 100}});
constexpr fx::Row kRow458 = Order({{BuffMagic, 50}});
constexpr fx::Row kRow459 = Order({{BuffSpirit, 100}});
// The sum of the four orders before it: attack 50, defense 100, magic 50, spirit 100. The amounts
// are repeated by hand, so retuning one of those orders does not carry over to this one.
constexpr fx::Row kRow460 = Order({{BuffAttack, 50}, {BuffDefense, 100}, {BuffMagic, 50}, {BuffSpirit, 100}});
constexpr fx::Row kRow461 = Order({{BuffAgility, 100}});
// clang-format on

}  // namespace spells_enemy_429

// ---- The plays borrowed whole: only the row is the spell's own ---------------------------

CSpell429::CSpell429(CBattle* b) : CSpell144(b) { fx::Setup(*this, b, "炎獄の杖", spells_enemy_429::kRow429); }
// The base constructor runs before this body, so the Setup call comes last and puts this spell's
// name and row on the object. CSpell394 also takes a sound as an argument, which lets the borrowed
// play sound different here.
CSpell430::CSpell430(CBattle* b) : CSpell394(b, fx::SoundT("_sonic004")) {
  fx::Setup(*this, b, "氷獄の杖", spells_enemy_429::kRow430);
}
CSpell431::CSpell431(CBattle* b) : CSpell131(b) { fx::Setup(*this, b, "石の肌", spells_enemy_429::kRow431); }
// The play is the one of enemy spell 369, so a change to its timing or drawing shows in this spell
// too. The same bond ties 434 to 374 and 444 to 367.
CSpell432::CSpell432(CBattle* b) : CSpell369(b) { fx::Setup(*this, b, "死神の薙ぎ", spells_enemy_429::kRow432); }
CSpell433::CSpell433(CBattle* b) : CSpell172(b) { fx::Setup(*this, b, "炎の剣", spells_enemy_429::kRow433); }
CSpell434::CSpell434(CBattle* b) : CSpell374(b) { fx::Setup(*this, b, "雷嵐", spells_enemy_429::kRow434); }
CSpell435::CSpell435(CBattle* b) : CSpell364(b) { fx::Setup(*this, b, "痺れの大槌", spells_enemy_429::kRow435); }
CSpell436::CSpell436(CBattle* b) : CSpell335(b) { fx::Setup(*this, b, "三段斬り", spells_enemy_429::kRow436); }
CSpell438::CSpell438(CBattle* b) : CSpell349(b) { fx::Setup(*this, b, "大森林", spells_enemy_429::kRow438); }
CSpell442::CSpell442(CBattle* b) : CSpell353(b) { fx::Setup(*this, b, "星降り", spells_enemy_429::kRow442); }
CSpell444::CSpell444(CBattle* b) : CSpell367(b) { fx::Setup(*this, b, "刃の嵐", spells_enemy_429::kRow444); }
CSpell446::CSpell446(CBattle* b) : CSpell348(b) { fx::Setup(*this, b, "虚無の呼び声", spells_enemy_429::kRow446); }
CSpell447::CSpell447(CBattle* b) : CSpell173(b) { fx::Setup(*this, b, "魔力の嵐", spells_enemy_429::kRow447); }
CSpell451::CSpell451(CBattle* b) : CSpell316(b) { fx::Setup(*this, b, "回復の薬", spells_enemy_429::kRow451); }
// Shares both class and play with 451; the stronger effect comes from the row alone, -15000
// against -4000.
CSpell452::CSpell452(CBattle* b) : CSpell316(b) { fx::Setup(*this, b, "大回復の薬", spells_enemy_429::kRow452); }

// ---- Spell 437: a giant blade of light shrinking onto the target's column -------------------

namespace spells_enemy_429 {

constexpr int kLast437 = 90;
// The play is laid out about a point high over the target: the target
// member's column, at the height the boss stands.
constexpr int kLightHeight437 = 160;
// A mote record is {life, x, y, size in tenths, fade per frame}. At the slowest fade of 4 the
// brightness at life 64 is 255 - 64 * 4 = -1, so the life limit does not cut off a mote that is
// still visible.
constexpr int kMoteWords437 = 5, kMotes437 = 50, kMoteLife437 = 64;

}  // namespace spells_enemy_429

// Play skips records whose life is below 1, so work has to be cleared before the first frame for
// the pool to start empty. Play addresses pictures and sounds by their place in these lists, so
// reordering a list changes what is drawn or heard.
CSpell437::CSpell437(CBattle* b) {
  fx::Setup(*this, b, "光の刃", spells_enemy_429::kRow437);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell44_Graph1.png",
                         "img/Spell_Spell26_Graph1.png"});
  fx::LoadSounds(*this, {fx::SoundT("_metalhit001"), fx::SoundT("_slash003"), fx::SoundT("_sonic005"),
                         "wav/freeze07.wav", "wav/chari15_a.wav", "wav/warp02.wav"});
}

// The first 30 frames show the backdrop alone; the blade, the light, the motes, the white flash
// and the sounds all begin on frame 30. The white is drawn last so that it covers the rest.
int CSpell437::Play(int f) {
  using namespace spells_enemy_429;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast437));
  const int ax = fx::TargetPartyPoint(*this).x, ay = kLightHeight437;
  if (f >= 30) {
    const int b = f - 30;
    // Brightness is 255 on frame 30 and reaches 0 on frame 81, while the scale falls from 36 on
    // frame 30 to 0 on frame 90. The picture has therefore faded out before it has shrunk away.
    Add(405 - 5 * f);
    Rot(ax, 240, 36 - 0.6 * b, 0.0, image[0]);
    // One brightness serves the three copies below. It starts at 500, is still 260 on frame 42 and
    // reaches 0 on frame 55, which gives a long hold and then a quick fade. By frame 55 the copies
    // have grown to scales 8, 12.5 and 26.
    Add(1100 - 20 * f);
    Rot(ax, ay + 80, 3 + 0.2 * b, 0.0, image[3]);
    Rot(ax, ay + 80, 5 + 0.3 * b, 0.0, image[3]);
    Rot(ax, ay + 80, 1.0 + b, 0.0, image[3]);
  }
  const fx::Pool motes = fx::MakePool(*this, 0, kMoteWords437, kMotes437);
  // Ten frames with four motes each make 40, which fits in the 50 records. The life word r[0] is
  // not written here, so its start is left to SpawnFirstFree.
  if (f >= 30 && f <= 39) {
    for (int k = 0; k < 4; ++k) {
      int* r = motes.SpawnFirstFree();
      if (r == nullptr) break;
      // Later records sit lower: the record's own number moves it down.
      const int j = static_cast<int>((r - motes[0]) / kMoteWords437);
      r[1] = ax + 200 - RandomUpTo(400);
      // Record 0 starts at 160 - 180 = -20 less the random part, above the top of the screen;
      // record 39 starts at 160 + 585 - 180 = 565 less the random part. The motes thus fill the
      // column from top to bottom as the records are taken in turn.
      r[2] = ay + 15 * j - 180 - RandomUpTo(240);
      r[3] = 5 + RandomUpTo(18);
      r[4] = 4 + RandomUpTo(8);
    }
  }
  for (int i = 0; i < kMotes437; ++i) {
    int* r = motes[i];
    const int life = r[0];
    if (life < 1 || life > kMoteLife437) continue;
    // The position stays as it was at the start and only the life advances. With a fade of 8 a
    // mote is down to 15 at life 30, with a fade of 4 it is still at 135.
    Add(255 - life * r[4]);
    Rot(r[1], r[2], r[3] / 10.0, 0.0, image[1]);
    r[0] = life + 1;
  }
  // The flash starts at 120 and falls by 6 a frame to 6 on frame 49. Frame 50 would give 0, so the
  // range ends just before it.
  if (f >= 30 && f <= 49) {
    Add(300 - 6 * f);
    fx::DrawScreen(*this, fx::Screen::White, 0);
  }
  fx::Cue(*this, f, 30, {0, 1, 2, 3, 4, 5});
  return fx::EndFrame(f, kLast437);
}

// ---- Spell 439: hands rise from every member and each loses half its HP -------------------

namespace spells_enemy_429 {

constexpr int kLast439 = 120;
// Hands {life, x, y, dx, vy, ay}, ten records a front slot; trails {life,
// x, y, rise} from work[1000], freed after their 19th frame.
constexpr int kHandWords439 = 6, kHands439 = 50, kHandsPerSlot439 = 10;
// The hands take 6 * 50 = 300 words from the start of work, well short of the trails at 1000. The
// trails need kTrailBase439 plus 2000 records of fx::kTrailMoteWords, and kSpellWorkSize must
// cover that. Raising either count means checking both limits.
constexpr int kTrailBase439 = 1000, kTrails439 = 2000;

}  // namespace spells_enemy_429

CSpell439::CSpell439(CBattle* b) {
  fx::Setup(*this, b, "破滅の呪い", spells_enemy_429::kRow439);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png", "img/Spell_Spell198_Graph2.png"});
  fx::LoadSounds(*this, {fx::SoundM("-属性-闇02"), fx::SoundT("_power001"), fx::SoundT("_sonic005"),
                         fx::SoundM("-マジカル27")});
}

// Two turning circles, the hands and their trails run over 120 frames, and the HP is changed at
// the very end. The tint is taken off before the hands so that it colours the circles alone.
int CSpell439::Play(int f) {
  using namespace spells_enemy_429;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast439));
  if (f >= 30) {
    fx::Tint(200, 0, 255);
    // Rises from 0 on frame 30 to 174 on frame 59, goes on at 180 on frame 60 and is back to 0 on
    // frame 105. The second circle follows the same curve ten frames later and turns the other
    // way.
    Add(f <= 59 ? 6 * f - 180 : 420 - 4 * f);
    Rot(320, 240, 1.0, 0.1 * f, image[2]);
    if (f >= 40) {
      Add(f <= 69 ? 6 * f - 240 : 460 - 4 * f);
      Rot(320, 240, 1.0, -0.1 * f, image[2]);
    }
    fx::Untint();
  }
  const fx::Pool hands = fx::MakePool(*this, 0, kHandWords439, kHands439);
  const fx::Pool trails = fx::MakePool(*this, kTrailBase439, fx::kTrailMoteWords, kTrails439);
  for (int s = 0; s < kFrontSlots; ++s) {
    // Each held slot starts one hand a frame for ten frames, five frames after the slot before it:
    // slot 0 on frames 30 to 39, slot 2 on frames 40 to 49.
    const int step = f - 30 - 5 * s;
    if (!fx::FrontHolds(*this, s) || step < 0 || step >= kHandsPerSlot439) continue;
    // The record follows from slot and step, so no free search is needed: slot 2 at step 3, on
    // frame 43, takes record 23. The 50 records allow for five front slots; more slots would need
    // a larger kHands439.
    int* r = hands[kHandsPerSlot439 * s + step];
    const ScreenPos p = fx::PartyPoint(s);
    r[0] = 1;
    r[1] = p.x;
    r[2] = p.y;
    r[3] = RandomUpTo(4) - 2;
    r[4] = 6 + RandomUpTo(12);
    r[5] = -1 - RandomUpTo(2);
  }
  fx::DrawTrailingFliers(hands, trails, image[0], 0.0);
  fx::DrawFadingTrail(trails, image[0], 0.35);
  fx::Cue(*this, f, 30, {0, 1, 2, 3});
  // Testing for the last frame alone keeps this to a single halving; a range of frames would halve
  // the HP again on each of them. Slots for which FrontChara gives null are passed over.
  if (f == kLast439) {
    for (int s = 0; s < kFrontSlots; ++s) {
      if (CChara* c = fx::FrontChara(*this, s)) c->hp /= 2;
    }
  }
  return fx::EndFrame(f, kLast439);
}

// ---- Spells 440, 441, 443, 448, 449, 450: the surge on the caster -------------------------

namespace spells_enemy_429 {

constexpr int kLastSurge = 110;
constexpr int kSurgeDimEnd = 100;  // the backdrop is gone ten frames before the play ends

// Shared by the six surge constructors. The streak pool at the start of work is the one thing this
// play keeps between frames, so clearing its size is enough.
void SetUpSurge(CSpell& s, CBattle* b, const char* name, const fx::Row& row) {
  fx::Setup(s, b, name, row);
  fx::ClearWork(s, fx::kSurgeStreaks * fx::kSurgeStreakWords);
  fx::LoadImages(s, {"img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"});
  fx::LoadSounds(s, {fx::SoundM("-マジカル15"), fx::SoundM("-マジカル14")});
}

// The rings are drawn from the frame number alone, while the streaks keep their state in work.
// StartSurgeStreak is called on every frame and gets f to decide by, whereas the drawing of the
// streaks waits for frame 30.
int PlaySurge(CSpell& s, int f) {
  fx::DrawBackdrop(s, f, fx::StandardDim(kSurgeDimEnd));
  const ScreenPos e = fx::TargetEnemyPoint(s);
  fx::Tint(255, 180, 180);
  fx::DrawSurgeRings(f, e.x, e.y, s.image[0]);
  fx::Untint();
  const fx::Pool streaks = fx::MakePool(s, 0, fx::kSurgeStreakWords, fx::kSurgeStreaks);
  fx::StartSurgeStreak(streaks, f, e.x, e.y);
  if (f >= 30) fx::DrawSurgeStreaks(streaks, s.image[1]);
  fx::Cue(s, f, 30, {0});
  fx::Cue(s, f, 50, {1});
  return fx::EndFrame(f, kLastSurge);
}

}  // namespace spells_enemy_429

// These six spells differ in name and row only; a change to SetUpSurge or PlaySurge reaches them
// all.
CSpell440::CSpell440(CBattle* b) { spells_enemy_429::SetUpSurge(*this, b, "加速", spells_enemy_429::kRow440); }
int CSpell440::Play(int f) { return spells_enemy_429::PlaySurge(*this, f); }
CSpell441::CSpell441(CBattle* b) { spells_enemy_429::SetUpSurge(*this, b, "耐性", spells_enemy_429::kRow441); }
int CSpell441::Play(int f) { return spells_enemy_429::PlaySurge(*this, f); }
CSpell443::CSpell443(CBattle* b) { spells_enemy_429::SetUpSurge(*this, b, "狂戦士化", spells_enemy_429::kRow443); }
int CSpell443::Play(int f) { return spells_enemy_429::PlaySurge(*this, f); }
CSpell448::CSpell448(CBattle* b) { spells_enemy_429::SetUpSurge(*this, b, "大いなる耐性", spells_enemy_429::kRow448); }
int CSpell448::Play(int f) { return spells_enemy_429::PlaySurge(*this, f); }
CSpell449::CSpell449(CBattle* b) { spells_enemy_429::SetUpSurge(*this, b, "神速", spells_enemy_429::kRow449); }
int CSpell449::Play(int f) { return spells_enemy_429::PlaySurge(*this, f); }
CSpell450::CSpell450(CBattle* b) { spells_enemy_429::SetUpSurge(*this, b, "不死身", spells_enemy_429::kRow450); }
int CSpell450::Play(int f) { return spells_enemy_429::PlaySurge(*this, f); }

// ---- Spell 445: the staff of destruction ---------------------------------------------------

namespace spells_enemy_429 {
constexpr int kLast445 = 150;
}

CSpell445::CSpell445(CBattle* b) {
  fx::Setup(*this, b, "破壊の杖", spells_enemy_429::kRow445);
  fx::ClearWork(*this, kSpellWorkSize);
  fx::LoadImages(*this, {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                         "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                         "img/Spell_Spell346_Graph2.png"});
  fx::LoadSounds(*this, {"wav/01.wav", fx::SoundM("-マジカル15"), fx::SoundT("_sonic004"), fx::SoundT("_mind001"),
                         "wav/power07.wav", "wav/00.wav", fx::SoundM("-マジカル13")});
}

// The picture is left entirely to DrawStaffOfRuin, which gets just the spell and the frame; this
// method adds the sounds and the end of the play. Sounds 3 and 0 repeat from frame 30, every 2
// frames up to 116 and every 5 frames up to 85.
int CSpell445::Play(int f) {
  DrawStaffOfRuin(*this, f);
  fx::Cue(*this, f, 30, {0, 1, 2});
  fx::CueEvery(*this, f, 30, 116, 2, {3});
  fx::CueEvery(*this, f, 30, 85, 5, {0});
  fx::Cue(*this, f, 50, {5});  // sound 4 is loaded and never played
  fx::Cue(*this, f, 100, {6, 6, 6});
  return fx::EndFrame(f, spells_enemy_429::kLast445);
}

// ---- Spell 453: the time stop ---------------------------------------------------------------

namespace spells_enemy_429 {

constexpr int kLast453 = 110;
// Twenty copies of the turning picture, copy i where the head was i frames
// before: work[i] holds its angle in whole degrees.
constexpr int kTrail453 = 20;
// The highest gauge value still below full, so a member who was ready loses the turn but almost
// none of the charge.
constexpr int kHeldGauge453 = kGaugeFull - 1;
constexpr int kStopSteps453 = 25;

}  // namespace spells_enemy_429

CSpell453::CSpell453(CBattle* b) {
  fx::Setup(*this, b, "時間停止", spells_enemy_429::kRow453);
  fx::ClearWork(*this, spells_enemy_429::kTrail453);
  fx::LoadImages(*this, {"img2/Spell_Spell261_Graph0.png", "img/Spell_Spell16_Graph1.png"});
}

int CSpell453::Play(int f) {
  using namespace spells_enemy_429;
  fx::DrawBackdrop(*this, f, fx::StandardDim(kLast453));
  // Spreads the copies from 0 back to -114 degrees, 6 apart. That is also the head's first step,
  // (90 - 30) / 10 = 6, so the trail looks as if the picture had been turning before it appeared.
  if (f == 30) {
    for (int i = 0; i < kTrail453; ++i) work[i] = -6 * i;
  }
  if (f >= 30) {
    // Runs from the oldest copy to the head for two reasons: the head, at brightness 200, is drawn
    // over the tail, which ends at 10, and work[i - 1] is read before it changes. Counting upward
    // would spread the head's new angle through the whole trail.
    for (int i = kTrail453 - 1; i >= 0; --i) {
      Add(200 - 10 * i);
      // The angle is drawn before it is advanced. Integer division gives the head steps of 6 on
      // frame 30, 5 on frames 31 to 40 and so on down to 1 on 71 to 80, so it stops at 156
      // degrees. It rests through frame 99, as -9 / 10 is 0, and turns back by 1 a frame from 100.
      Rot(320, 240, 1.5, fx::Radians(work[i]), image[0]);
      // The head slows a degree every ten frames, stands, then turns back.
      work[i] = i > 0 ? work[i - 1] : work[0] + (90 - f) / 10;
    }
  }
  // Grows from 0 on frame 90 to 240 on frame 110, so the flash is at its strongest on the frame
  // that stops the party.
  if (f >= 90) fx::Flash(*this, 12 * (f - 90), 1);
  if (f == kLast453) {
    for (int s = 0; s < kFrontSlots; ++s) {
      if (!fx::FrontHolds(*this, s)) continue;
      // Gauges below full are left alone, and only a full one is pulled back. The paralysis count
      // on the next line is set for every held slot and replaces whatever count was there.
      if (battle->partyGauge[s] >= kGaugeFull) battle->partyGauge[s] = kHeldGauge453;
      battle->partyAilment[s][AilmentParalysis] = kStopSteps453;
    }
  }
  return fx::EndFrame(f, kLast453);
}

// ---- Spells 454 and 455: a new form in slot 0, minions in the empty slots ----------------

CSpell454::CSpell454(CBattle* b) : CSpell321(b) { fx::Setup(*this, b, "転生", spells_enemy_429::kRow454); }
// The base CSpell321 is still constructed first, but its Play is replaced by the shared routine,
// which is told what to bring in by the table kNewForm454. Spell 455 does the same with CSpell191
// and kMinions455.
int CSpell454::Play(int f) { return PlayReplacement(*this, f, summons::kNewForm454); }

CSpell455::CSpell455(CBattle* b) : CSpell191(b) { fx::Setup(*this, b, "配下召喚", spells_enemy_429::kRow455); }
int CSpell455::Play(int f) {
  return PlayMinionCall(*this, f, summons::kMinions455);
}

// ---- Spells 456-461: the commander's orders ---------------------------------------------------

CSpell456::CSpell456(CBattle* b) : CSpell151(b) { fx::Setup(*this, b, "攻撃命令", spells_enemy_429::kRow456); }
CSpell457::CSpell457(CBattle* b) : CSpell151(b) { fx::Setup(*this, b, "防御命令", spells_enemy_429::kRow457); }
CSpell458::CSpell458(CBattle* b) : CSpell151(b) { fx::Setup(*this, b, "魔攻命令", spells_enemy_429::kRow458); }
CSpell459::CSpell459(CBattle* b) : CSpell151(b) { fx::Setup(*this, b, "魔防命令", spells_enemy_429::kRow459); }
CSpell460::CSpell460(CBattle* b) : CSpell151(b) { fx::Setup(*this, b, "総攻撃命令", spells_enemy_429::kRow460); }
CSpell461::CSpell461(CBattle* b) : CSpell151(b) { fx::Setup(*this, b, "突撃命令", spells_enemy_429::kRow461); }

// The last order also readies every ally at once.
int CSpell461::Play(int f) {
  // The base play runs first and its result is kept, so that the gauges can be filled without
  // altering when the play ends.
  const int end = CSpell151::Play(f);
  // This must be a frame the base play really reaches, or the gauges would stay as they were. The
  // exact match makes the filling happen once.
  if (f == fx::kBlessingLast) {
    for (int k = 0; k < kEnemySlots; ++k) {
      // The acting slot is passed over, so the commander does not ready itself, and empty slots
      // keep their gauge. With the commander in slot 0 and enemies in 2 and 3, just those two are
      // filled.
      if (k != battle->actorSlot && fx::EnemyPresent(*this, k)) battle->enemyGauge[k] = kGaugeFull;
    }
  }
  return end;
}
