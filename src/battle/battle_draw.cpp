// The battle screen, frame by frame, and the driver of the spell animations:
// DrawAction calls the current spell's Play once a frame after the field and
// the names are drawn, so that the effect draws on top.
#include <algorithm>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/figures.h"
#include "shell/system.h"

namespace {

// PlaySpell compares actionFrame with this for equality, so the cut is tried at frame 30 alone; an
// effect that ends earlier plays in full even with animations off.
constexpr int kCutFrame = 30;
// No spell runs this long; a play that never reports its end is cut here.
constexpr int kCutFrameLimit = 10000;
// The menu offsets below are written for 8 steps: at menuSlide 8 the actor's picture reaches 10 x
// 8 - 80 = 0 and a command row 8i + 40 - 32 = 8i + 8. Changing this number alone would leave them
// short of, or past, their resting places.
constexpr int kSlideFrames = 8;
constexpr int kSlideAlphaStep = 35;  // 8 steps reach 280, which the kit clamps to opaque

constexpr int kStripY = 356;
constexpr int kSlotPitch = 114;
constexpr int kNamePitch = 113;  // the names under the strip sit one pixel closer than the slots

enum BlendMode : int { BlendNone = 0, BlendAlpha = 1, BlendAdd = 2 };

using kit::kWhite;

const char* const kCommandWords[5] = {"攻撃", "スペル", "集中", "キャラ入替", "逃走"};

// These two tables stop at BuffEvasion, while the buff words run on to the resistances.
// DrawLabelList must filter out every index from BuffHeat up before it reads them.
const char* const kListRaised[6] = {"攻撃上昇%d％", "防御上昇%d％", "魔力上昇%d％",
                                    "精神上昇%d％", "敏捷上昇%d％", "回避上昇%d％"};
const char* const kListLowered[6] = {"攻撃減少%d％", "防御減少%d％", "魔力減少%d％",
                                     "精神減少%d％", "敏捷減少%d％", "回避減少%d％"};
// Indexed directly by Buff, so the order must follow that enum; unlike the list tables, these
// cover the resistances too.
const char* const kStatusRaised[kBuffCount] = {"攻撃上昇", "防御上昇", "魔力上昇", "精神上昇",
                                              "敏捷上昇", "回避上昇", "熱強化",   "冷強化",
                                              "風強化",   "自然強化", "魔強化",   "霊強化"};
const char* const kStatusLowered[kBuffCount] = {"攻撃減少", "防御減少", "魔力減少", "精神減少",
                                               "敏捷減少", "回避減少", "熱弱化",   "冷弱化",
                                               "風弱化",   "自然弱化", "魔弱化",   "霊弱化"};

// ElementNone takes the default, so the names of an action without an element are white.
unsigned ElementColour(Element element) {
  switch (element) {
    case ElementHeat: return ColorOf(255, 100, 100);
    case ElementCold: return ColorOf(100, 128, 255);
    case ElementWind: return ColorOf(255, 255, 100);
    case ElementNature: return ColorOf(128, 255, 100);
    case ElementMagic: return ColorOf(200, 100, 255);
    case ElementSpirit: return ColorOf(100, 255, 255);
    default: return ColorOf(255, 255, 255);
  }
}

// The two lines under a party slot (a name, then a word 12 pixels further
// right and 17 lower) slide in from the left and fade in over 8 frames.
void DrawSlidingPair(int x, int y, int frame, unsigned colour, const char* first, const char* second) {
  // At frame 3 the pair stands 12 x 5 = 60 pixels left of its place with alpha 105; at frame 0 it
  // is 96 pixels off and fully transparent.
  if (frame < kSlideFrames) {
    const int shift = 12 * (kSlideFrames - frame);
    SetBlend(BlendAlpha, kSlideAlphaStep * frame);
    DrawTextFormat(x - shift, y, colour, "%s", first);
    DrawTextFormat(x + 12 - shift, y + 17, colour, "%s", second);
    SetBlend(BlendNone, 0);
  } else {
    DrawTextFormat(x, y, colour, "%s", first);
    DrawTextFormat(x + 12, y + 17, colour, "%s", second);
  }
}

}  // namespace

// Drawing also moves the battle on: DrawCommand advances menuSlide, and DrawAction can end a
// spell's play and apply its HP changes. It therefore has to run once per frame; a second call
// would speed up the slides and step the effect twice.
void CBattle::Draw() {
  DrawImage(20, 52, panorama, 1);
  DrawImage(0, 0, backGround, 1);
  switch (phase) {
    case PhaseCharge:
    case PhasePickActor:
    case PhaseEnemyTurn:
      DrawField();
      break;
    case PhaseCommand:
      DrawCommand();
      break;
    case PhaseAction:
      DrawAction();
      break;
    case PhaseVictory:
      DrawResult();
      break;
    case PhaseDefeat:
      DrawGameOver();
      break;
    default:
      break;
  }
}

// ---- Common pieces ---------------------------------------------------------

void CBattle::DrawGauge(int side, int slot, int x, int y) {
  // Side 0 reads the party's gauges and any other value the enemies', the same numbering as
  // actorSide.
  const int g = side == 0 ? partyGauge[slot] : enemyGauge[slot];
  DrawRect(x, y, x + 59, y + 7, ColorOf(0, 0, 0), 1);
  if (g >= kGaugeFull) {
    DrawRect(x + 1, y + 1, x + 58, y + 6, ColorOf(127, 127, 255), 1);
  } else {
    // The inner bar is 58 pixels wide: a gauge of 5000 gives 58 / 2 = 29. The constant must stay a
    // double, since an empty gauge then yields infinity and a width of 0, where an integer
    // division by 0 would be undefined.
    DrawRect(x + 1, y + 1, x + static_cast<int>(58 / (10000.0 / g)), y + 6, kWhite, 1);
  }
}

// A fadeFrame of 0 or more fades out the enemies that the current action killed; a negative one
// draws them all as they are. The killed enemies are still in their slots here, because
// EndResultStage removes them only after the result stage.
void CBattle::DrawEnemies(int fadeFrame) {
  // The frame test has to come first: TargetsParty reads currentSpell, which is null outside an
  // action. The side matters because died is indexed by target slot, so after a hit on the party
  // the same entries speak of members.
  const bool fading = fadeFrame >= 0 && !TargetsParty();
  for (int s = 0; s < kEnemySlots; ++s) {
    const CEnemy* e = enemy[s].get();
    if (e == nullptr) continue;
    const bool dying = fading && died[s] == 1;
    if (dying) {
      // The picture darkens by 4 a frame, from 255 at frame 0 to 3 at frame 63. Brightness, like
      // the blend mode, stays set for later drawing, so it is put back to 255 after each dying
      // enemy.
      const int v = 255 - 4 * fadeFrame;
      SetBrightness(v, v, v);
    }
    DrawImage(enemyPos[s].x - e->width / 2, enemyPos[s].y - e->height / 2, e->image, 1);
    if (dying) SetBrightness(255, 255, 255);
  }
  // The gauges get a loop of their own so that no enemy's picture, drawn later, can cover a
  // neighbour's gauge. A dying enemy's gauge turns transparent at the same pace as its picture
  // darkens.
  for (int s = 0; s < kEnemySlots; ++s) {
    const CEnemy* e = enemy[s].get();
    if (e == nullptr) continue;
    const bool dying = fading && died[s] == 1;
    if (dying) SetBlend(BlendAlpha, 255 - 4 * fadeFrame);
    DrawGauge(1, s, enemyPos[s].x, enemyPos[s].y + e->height / 2);
    if (dying) SetBlend(BlendNone, 0);
  }
}

// The gauges go on last, over the panels. An empty slot still has its panel drawn but gets no
// gauge.
void CBattle::DrawPartyStrip() {
  party->DrawPanelBase(0, 350);
  for (int i = 0; i < kFrontSlots; ++i) party->DrawPanelSlot(i, 184 + kSlotPitch * i, kStripY);
  for (int i = 0; i < kFrontSlots; ++i)
    if (FrontOccupied(i)) DrawGauge(0, i, 187 + kSlotPitch * i, 436);
}

void CBattle::DrawField() {
  DrawEnemies();
  DrawPartyStrip();
}

// Lines stack upwards from the bottom, 22 pixels apart, and the modifiers are walked from last to
// first. With only heat and attack changed, heat takes the lowest line and leaves it blank, and
// the attack label lands one line up, its box at 318 - 22 = 296.
void CBattle::DrawLabelList(const int* buff, const int* ailment) {
  int line = 0;
  // The counter is captured by reference, so each box drawn moves the next one up. The ailment
  // labels pass a 0 that their text has no place for.
  auto box = [&](unsigned colour, const char* format, int value) {
    DrawImage(0, 318 - 22 * line, system->llChoices, 1);
    DrawTextFormat(12, 320 - 22 * line, colour, format, value);
    ++line;
  };
  for (int k = kBuffCount - 1; k >= 0; --k) {
    const int v = buff[k];
    if (v == 0) continue;
    // A resistance's change keeps its line but shows nothing there; the
    // status stage names it when it happens.
    if (k >= BuffHeat) {
      ++line;
      continue;
    }
    if (v > 0) {
      box(ColorOf(160, 160, 255), kListRaised[k], v);
    } else {
      box(ColorOf(255, 160, 160), kListLowered[k], v);
    }
  }
  if (ailment[AilmentPoison] != 0) box(ColorOf(200, 0, 255), "猛毒", 0);
  if (ailment[AilmentParalysis] != 0) box(ColorOf(200, 200, 0), "麻痺", 0);
  if (ailment[AilmentSilence] != 0) box(ColorOf(100, 100, 100), "沈黙", 0);
}

// Rows step 8 pixels right going down, and the chosen one stands out by 16 more. The list comes in
// from 40 pixels further left as menuSlide runs from 0 to 8. The chosen row's box is drawn a
// second time additively to brighten it.
void CBattle::DrawCommandList(int y) {
  for (int i = 0; i < 5; ++i) {
    const int x = 8 * i + 5 * menuSlide - 32 + (i == commandCursor ? 16 : 0);
    const int row = y + 23 * i;
    DrawImage(x, row, system->lChoices, 1);
    if (i == commandCursor) {
      SetBlend(BlendAdd, 200);
      DrawImage(x, row, system->lChoices, 1);
      SetBlend(BlendNone, 0);
    }
    DrawTextFormat(x + 12, row + 2, kWhite, "%s", kCommandWords[i]);
  }
}

// The reverse of DrawCommandList: at menuSlide 0 the rows stand at 8i + 8, exactly where that list
// comes to rest at 8, so the change from one to the other shows no jump as long as the slide
// restarts from 0.
void CBattle::DrawFadingCommandList(int y) {
  SetBlend(BlendAlpha, 255 - kSlideAlphaStep * menuSlide);
  for (int i = 0; i < 5; ++i) {
    const int x = 8 * i + 8 - 5 * menuSlide + (i == commandCursor ? 16 : 0);
    const int row = y + 23 * i;
    DrawImage(x, row, system->lChoices, 1);
    // The highlight has its own strength of 200 and does not follow the fade, so it is dropped at
    // the last step; otherwise a bright bar would remain after the list had gone.
    if (i == commandCursor && menuSlide < kSlideFrames) {
      SetBlend(BlendAdd, 200);
      DrawImage(x, row, system->lChoices, 1);
      // Back to the fading alpha and not to BlendNone, since this row's text and the rows below
      // still have to fade.
      SetBlend(BlendAlpha, 255 - kSlideAlphaStep * menuSlide);
    }
    DrawTextFormat(x + 12, row + 2, kWhite, "%s", kCommandWords[i]);
  }
  SetBlend(BlendNone, 0);
}

void CBattle::DrawSlotFrame(int x, int y) {
  SetBlend(BlendAdd, 255);
  DrawImage(x, y, system->charaInfoFrameSelect, 1);
  SetBlend(BlendNone, 0);
}

// ---- Command screens --------------------------------------------------------

void CBattle::DrawCommand() {
  switch (commandState) {
    case InputMain:
    case InputSpellList:
    case InputFocus:
    case InputSwapOut:
      // The slide advances before anything is drawn, so a state entered with 0 first shows step 1.
      // It holds at 8, and the target, swap-in and message states leave it untouched.
      if (menuSlide < kSlideFrames) ++menuSlide;
      break;
    default:
      break;
  }
  // Member looks the character up through the formation, so the acting slot has to be occupied in
  // every command state, even those that do not use this reference.
  const CChara& actor = Member(actorSlot);
  switch (commandState) {
    case InputMain:
    case InputSpellList:
      DrawEnemies();
      SetBlend(BlendAlpha, kSlideAlphaStep * menuSlide);
      // The picture moves from -70 at step 1 to 0 at step 8, where DrawFadingActor takes over when
      // it leaves again.
      DrawImage(10 * menuSlide - 80, 30, actor.stand, 1);
      SetBlend(BlendNone, 0);
      DrawLabelList(partyBuff[actorSlot], partyAilment[actorSlot]);
      DrawPartyStrip();
      DrawCommandList(kStripY);
      if (commandState == InputSpellList) DrawSpellList();
      break;
    case InputTarget:
      DrawEnemies();
      DrawPartyStrip();
      DrawTargetChoice();
      break;
    case InputFocus:
      DrawEnemies();
      DrawFadingActor(true);
      DrawPartyStrip();
      DrawFadingCommandList(kStripY);
      DrawSlidingPair(160 + kNamePitch * actorSlot, 344, focusTimer, kWhite, actor.name, "集中");
      break;
    case InputSwapOut:
      DrawEnemies();
      // The leaving actor's own labels are left out because the labels of the member under the
      // cursor are drawn below at the same coordinates.
      DrawFadingActor(false);
      DrawPartyStrip();
      DrawSlotFrame(182 + kSlotPitch * swapOutCursor, kStripY);
      DrawFadingCommandList(340);
      DrawTextFormat(300, 322, kWhite, "どのキャラを入れ替えますか？");
      DrawLabelList(partyBuff[swapOutCursor], partyAilment[swapOutCursor]);
      break;
    case InputSwapIn:
    case InputNoMembersLeft:
      DrawEnemies();
      DrawSwapInPanels();
      if (commandState == InputSwapIn) {
        DrawTextFormat(300, 90, kWhite, "誰を戦闘に参加させますか？");
      } else {
        DrawTextFormat(200, 90, kWhite, "戦闘参加キャラがいなくなってしまいます！");
      }
      // The cursor may stand on a reserve slot; modifiers and ailments are kept for the whole
      // formation, not just the front.
      DrawLabelList(partyBuff[swapInCursor], partyAilment[swapInCursor]);
      break;
    case InputNoTp:
      DrawEnemies();
      DrawPartyStrip();
      DrawSlotFrame(182 + kSlotPitch * swapOutCursor, kStripY);
      DrawTextFormat(274, 322, kWhite, "キャラ入替に必要なTPが足りません！");
      break;
    default:
      break;
  }
}

void CBattle::DrawFadingActor(bool withLabels) {
  SetBlend(BlendAlpha, 255 - kSlideAlphaStep * menuSlide);
  DrawImage(-10 * menuSlide, 30, Member(actorSlot).stand, 1);
  // Drawn before the blend is reset, so the labels fade together with the picture.
  if (withLabels) DrawLabelList(partyBuff[actorSlot], partyAilment[actorSlot]);
  SetBlend(BlendNone, 0);
}

// A slot with spell number -1 is empty: it keeps its row and can hold the cursor, but shows no
// text, and the message box above then stays blank.
void CBattle::DrawSpellList() {
  const CChara& actor = Member(actorSlot);
  const unsigned grey = ColorOf(127, 127, 127);
  for (int i = 0; i < kSpellSlots; ++i) {
    const int y = 220 + 23 * i;
    DrawImage(220, y, system->lllChoices, 1);
    DrawImage(540, y, system->choices, 1);
    if (i == spellCursor) {
      SetBlend(BlendAdd, 200);
      DrawImage(220, y, system->lllChoices, 1);
      SetBlend(BlendNone, 0);
    }
    if (actor.spellNo[i] == -1) continue;
    // A cost equal to the SP left still counts as affordable. Grey is only a display hint; nothing
    // here stops the choice.
    const unsigned colour = actor.sp >= actor.spellSp[i] ? kWhite : grey;
    DrawTextFormat(240, y + 2, colour, "%s", actor.spellName[i]);
    DrawTextFormat(550, y + 2, colour, "%d SP", actor.spellSp[i]);
  }
  DrawImage(160, 2, system->messageBox, 1);
  if (actor.spellNo[spellCursor] == -1) return;
  DrawTextFormat(200, 14, kWhite, "%s", actor.spellName[spellCursor]);
  DrawTextFormat(508, 14, kWhite, "消費SP %d", actor.spellSp[spellCursor]);
  for (int k = 0; k < 4; ++k) DrawTextFormat(164, 42 + 17 * k, kWhite, "%s", actor.spellText[spellCursor][k]);
}

// Marks a single target only. Spells that hit a whole side have no one slot to point at, so they
// draw nothing here.
void CBattle::DrawTargetChoice() {
  if (currentSpell == nullptr) return;
  if (currentSpell->targetSide == SideOwn &&
      (currentSpell->scope == ScopeSelf || currentSpell->scope == ScopeOne)) {
    // The frame follows targetSlot for ScopeSelf as well, not actorSlot, so the two have to agree
    // for the mark to stand on the actor.
    DrawSlotFrame(182 + kSlotPitch * targetSlot, kStripY);
    DrawLabelList(partyBuff[targetSlot], partyAilment[targetSlot]);
  } else if (currentSpell->targetSide == SideOpposing && currentSpell->scope == ScopeOne &&
             enemy[targetSlot] != nullptr) {
    const CEnemy& e = *enemy[targetSlot];
    const ScreenPos p = enemyPos[targetSlot];
    SetBlend(BlendAdd, 255);
    // DrawEnemies has already drawn this picture; adding it once more at the same place makes the
    // chosen enemy glow.
    DrawImage(p.x - e.width / 2, p.y - e.height / 2, e.image, 1);
    SetBlend(BlendNone, 0);
    DrawTextFormat(p.x, p.y + e.height / 2 - 17, kWhite, "%s", e.name);
    DrawLabelList(enemyBuff[targetSlot], enemyAilment[targetSlot]);
  }
}

void CBattle::DrawSwapInPanels() {
  party->DrawPanelBase(0, 350);
  for (int i = 0; i < kFrontSlots; ++i) party->DrawPanelSlot(i, 184 + kSlotPitch * i, kStripY);
  // The reserve stands in rows of four going upwards: slot 5 is at x = 184 + 114 = 298 and y = 344
  // - 118 = 226, slot 8 starts the next row at y = 108. The front row sits at 356 and does not fit
  // this formula, hence its own loop.
  for (int i = kFrontSlots; i < kPartySlots; ++i)
    party->DrawPanelSlot(i, 184 + kSlotPitch * (i % 4), 344 - 118 * (i / 4));
  for (int i = 0; i < kFrontSlots; ++i)
    if (FrontOccupied(i)) DrawGauge(0, i, 187 + kSlotPitch * i, 436);
  DrawSlotFrame(182 + kSlotPitch * swapOutCursor, kStripY);
  DrawSlotFrame(182 + kSlotPitch * (swapInCursor % 4), 344 - 118 * (swapInCursor / 4));
}

// ---- Action ---------------------------------------------------------------------

void CBattle::DrawAction() {
  // This stands apart from the switch because PlaySpell may change actionStage to StageResult. The
  // switch then draws the result in the same frame, with actionFrame already back at 0, so the
  // figures appear at once.
  if (actionStage == StageAnimate) {
    DrawField();
    DrawActionNames();
    PlaySpell();
  }
  switch (actionStage) {
    case StageResult:
      DrawEnemies(actionFrame);
      DrawPartyStrip();
      // A spell without power changes no HP and has no figure to show on
      // the frame its play ends.
      if (currentSpell->power != 0) DrawNumbers();
      break;
    case StageStatus:
      DrawField();
      DrawStatusLabels();
      break;
    default:
      break;
  }
}

void CBattle::PlaySpell() {
  // StartResultStage, called when the play reports its end, works out and applies the HP changes.
  // They must be made before DrawNumbers reads damage in this same frame.
  if (currentSpell->Play(actionFrame) == 1) {
    StartResultStage();
    return;
  }
  // With animations off an effect still running at frame 30 loses its
  // pictures and sounds and is run to its end within this display frame,
  // so its timed changes still happen.
  if (actionFrame == kCutFrame && showAnimation == 0) {
    currentSpell->ReleaseHandles();
    while (currentSpell->Play(actionFrame) == 0 && actionFrame < kCutFrameLimit) ++actionFrame;
    // Reached whether the play reported an end or hit the limit. The loop ran actionFrame ahead,
    // and StartResultStage sets it back to 0, from which the result stage counts its frames.
    StartResultStage();
  }
}

void CBattle::DrawActionNames() {
  const unsigned colour = ElementColour(currentSpell->element);
  const int f = actionFrame;
  if (actorSide == 0) {
    // A play can change who stands on the field. Member on an empty slot would index the party
    // with kEmptySlot, so the names are skipped, as they are for an enemy that is gone.
    if (!FrontOccupied(actorSlot)) return;
    DrawSlidingPair(160 + kNamePitch * actorSlot, 344, f, colour, Member(actorSlot).name, currentSpell->name);
    return;
  }
  const CEnemy* e = enemy[actorSlot].get();
  if (e == nullptr) return;
  DrawSlidingPair(enemyPos[actorSlot].x, enemyPos[actorSlot].y + e->height / 2 - 34, f, colour, e->name,
                  currentSpell->name);
}

// Shows what ApplyHpChange left in damage. Negative values are heals and appear in green without
// their sign; a hit for 0 still shows a red 0.
void CBattle::DrawNumbers() {
  const bool partySide = TargetsParty();
  for (int j = 0; j < kTargetSlots; ++j) {
    if (targeted[j] == 0) continue;
    // A member's figure runs up to the next member's, an enemy's to the
    // screen's edge.
    int x = 208 + kNamePitch * j, y = 414;
    // The limit lies two pixels before the next member's figure: slot 0 runs from 208 to 319 and
    // slot 1 starts at 321. The last slot would reach 658, so the screen's edge caps it.
    int right = std::min(x + kNamePitch - 2, kScreenWidth);
    if (!partySide) {
      if (enemy[j] == nullptr) continue;
      x = enemyPos[j].x;
      y = enemyPos[j].y + enemy[j]->height / 2 - 17;
      right = kScreenWidth;
    }
    if (damage[j] >= 0) {
      DrawFigureText(x, y, right, ColorOf(255, 170, 170), "%d", damage[j]);
    } else {
      DrawFigureText(x, y, right, ColorOf(170, 255, 170), "%d", -damage[j]);
    }
  }
}

// Reads the changes that ApplyStatus records on the second frame of the status stage. An effect
// that was resisted leaves no change and so gets no label.
void CBattle::DrawStatusLabels() {
  const bool partySide = TargetsParty();
  const unsigned cured = ColorOf(170, 255, 170);
  for (int j = 0; j < kTargetSlots; ++j) {
    int x = 208 + kNamePitch * j, y = 414;
    if (!partySide) {
      if (enemy[j] == nullptr) continue;
      x = enemyPos[j].x;
      y = enemyPos[j].y;
    }
    int line = 0;
    // Each label drawn moves the next one 15 pixels up, so a unit's labels stack without gaps in
    // the order of the tests below.
    auto label = [&](unsigned colour, const char* text) { DrawTextFormat(x, y - 15 * line++, colour, "%s", text); };
    const int* changed = ailmentChanged[j];
    // The status step marks a unit for death in its ailments, not in the
    // changes: the mark stands from the step until the unit leaves.
    const bool marked = (partySide ? partyAilment[j] : enemyAilment[j])[AilmentDeath] != 0;
    if (changed[AilmentPoison] == 1) label(ColorOf(200, 0, 255), "猛毒");
    if (changed[AilmentPoison] == -1) label(cured, "毒回復");
    if (changed[AilmentParalysis] == 1) label(ColorOf(255, 255, 0), "麻痺");
    if (changed[AilmentParalysis] == -1) label(cured, "麻痺回復");
    // Silence is named for the party alone, as it has no effect on an enemy.
    if (partySide && changed[AilmentSilence] == 1) label(ColorOf(100, 100, 100), "沈黙");
    if (partySide && changed[AilmentSilence] == -1) label(cured, "沈黙回復");
    if (marked) label(partySide ? ColorOf(200, 50, 50) : ColorOf(150, 0, 0), "即死");
    for (int k = 0; k < kBuffCount; ++k) {
      // The entries hold only the direction of a change, so a modifier already at its limit is
      // named again when a spell raises it.
      if (buffChanged[j][k] == 1) label(ColorOf(160, 160, 255), kStatusRaised[k]);
      if (buffChanged[j][k] == -1) label(ColorOf(255, 160, 160), kStatusLowered[k]);
    }
  }
}

// ---- Result and game over ----------------------------------------------------

void CBattle::DrawResult() {
  // The whole screen is a function of this one counter: each piece works out its place and alpha
  // from it and keeps no state. RunVictory counts it to 80 before it takes a key, by which time
  // every piece has settled.
  const int f = resultFrame;
  DrawPartyStrip();
  if (f < 8) {
    DrawImageStretched(0, 89, 80 * f, 92, battleEnd[0], 1);
  } else if (f < 12) {
    // The banner opens around y = 90: a is 10 at frame 8 and 42 at frame 11, giving 48 to 132, so
    // its top already matches the standing picture at 48.
    const int a = static_cast<int>((f - 7) * 10.5);
    DrawImageStretched(0, 90 - a, 640, 90 + a, battleEnd[0], 1);
  } else {
    DrawImage(0, 48, battleEnd[0], 1);
  }
  // Alpha is 0 at frame 25 and passes 255 at frame 33. The later texts use the same ramp with
  // later starts.
  SetBlend(BlendAlpha, kSlideAlphaStep * (f - 25));
  for (int k = 0; k < kDropSlots; ++k) {
    if (dropItem[k] == kNoItem) continue;
    DrawImage(20, 150 + 22 * k, system->lllChoices, 1);
    DrawTextFormat(30, 152 + 22 * k, kWhite, "%s", party->equip->name[dropItem[k]]);
  }
  DrawTextFormat(16, 134, kWhite, "獲得アイテム：");
  // Each row grows as a strip from the left, opens to its height, then
  // stands; rows two and three run 5 and 10 frames later.
  struct Row {
    int start, stripY, openTop, openBottom, standY;
  };
  // The two open values have the row's start built in, because the opening is computed from f and
  // not from t. Row one opens at frame 24 from 348 - 96 = 252 to 96 + 165 = 261. Moving a start by
  // one frame means raising openTop by 4 and lowering openBottom by 4.
  const Row rows[3] = {{16, 256, 348, 165, 245}, {21, 281, 393, 170, 270}, {26, 319, 451, 188, 308}};
  for (const Row& r : rows) {
    const int t = f - r.start;
    if (t >= 1 && t <= 7) {
      DrawImageStretched(0, r.stripY, t * 80, r.stripY + 2, battleEnd[1], 1);
    } else if (t == 8 || t == 9) {
      DrawImageStretched(0, r.openTop - 4 * f, 640, 4 * f + r.openBottom, battleEnd[1], 1);
    } else if (t >= 10) {
      DrawImage(0, r.standY, battleEnd[1], 1);
    }
  }
  // The member boxes slide in together, 30 pixels a frame from -82 at frame 32, and each stops at
  // its own frame. At frame 40 they are all at 158; from 41 the first stands at 183 while the
  // others go on.
  const int standFrom[kFrontSlots] = {41, 46, 50, 53};
  const int standX[kFrontSlots] = {183, 297, 410, 524};
  for (int s = 0; s < kFrontSlots; ++s) {
    if (f < 32 || !FrontOccupied(s)) continue;
    const int x = f < standFrom[s] ? (f - 31) * 30 - 112 : standX[s];
    DrawImage(x, 334, battleEnd[2], 1);
  }
  SetBlend(BlendAlpha, kSlideAlphaStep * (f - 25));
  // Once the player confirms, RunVictory moves the gains to the party and clears them, so the same
  // screen then shows 0 gained and the new total below.
  DrawFigureText(180, 247, kScreenWidth, kWhite, "▼獲得SkillPts 　　%d", gainedSkillPts);
  // Each line of text starts to fade in 9 frames after its row does: 25, 30 and 35 against 16, 21
  // and 26.
  SetBlend(BlendAlpha, kSlideAlphaStep * (f - 30));
  DrawFigureText(208, 272, kScreenWidth, kWhite, "▼所持SkillPts 　　%d", party->skillPts);
  SetBlend(BlendAlpha, kSlideAlphaStep * (f - 35));
  DrawFigureText(180, 310, kScreenWidth, kWhite, "▼獲得EXP　　　　　%d", gainedExp);
  for (int i = 0; i < kFrontSlots; ++i) {
    // The members follow 5 frames apart; slot 3 starts at frame 55 and is opaque by 63.
    SetBlend(BlendAlpha, kSlideAlphaStep * (f - 40 - 5 * i));
    // Each EXP keeps inside its member's box, 110 pixels from standX.
    const int x = 190 + kSlotPitch * i;
    if (FrontOccupied(i)) DrawFigureText(x, 336, x + 100, kWhite, "EXP %d", Member(i).exp);
  }
  SetBlend(BlendNone, 0);
}

void CBattle::DrawGameOver() {
  const int d = defeatFrame;
  // The result screen can be dropped at 120 because the black cover, at 2 x 120 + 15 = 255, hides
  // it completely from then on.
  if (d < 120) DrawResult();
  if (d >= 180) DrawImage(0, 0, gameOver, 0);
  if (defeatState == 1) town->DrawLoadMenu();
  // The cover stays black until frame 179, then drops to 240 at 180, when the game-over picture
  // appears, and reaches 0 at 300. It is drawn last so that it covers the load menu as well.
  SetBlend(BlendAlpha, d < 180 ? 2 * d + 15 : 600 - 2 * d);
  DrawImage(0, 0, system->blackScreen, 0);
  SetBlend(BlendNone, 0);
}
