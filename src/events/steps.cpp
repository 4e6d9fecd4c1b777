/*
 * Draws and advances the frames that event scripts are built from, and carries out what they
 * change in the dungeon, party and event list. A script's place is e.step plus e.frameCounter: a
 * step function counts, draws and returns nonzero when its step is over, and the caller then moves
 * on, usually with GoTo. Blend mode and brightness are drawing state shared by whatever is drawn
 * next, so a helper that changes them ends by setting no blend and full brightness. A script ends
 * through EndDungeonScript, EndTownScript or BattleWaitStep, which stop the event list and
 * activate what follows.
 */
#include "events/steps.h"

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_names.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/equip.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"

namespace script {

namespace {

using kit::kWhite;
using kit::kTransparent;
constexpr int kOpaque = 0;
constexpr int kDimmed = 170;
constexpr int kFull = 255;
constexpr int kPortraitY = 30;
constexpr int kBalloonAlpha = 200;
constexpr int kBalloonY = 200;
constexpr int kExitSlideFrames = 12;
constexpr int kExitSlidePerFrame = 30;
constexpr int kBlendNone = 0;
constexpr int kBlendAlpha = 1;
constexpr int kBlendAdd = 2;
constexpr int kBlendMultiply = 4;
constexpr int kPanelX = 0;
constexpr int kPanelY = 350;

// A slot outside the array gives handle 0, the value LoadPictures also puts in slot 0, so a page
// may name a slot that does not exist without reading past the array.
int Slot(const CEvent& e, int slot) {
  return slot >= 0 && slot < kEventHandleSlots ? e.image[slot] : 0;
}

CSystem& System(const CEvent& e) { return *e.eventList->system; }
CDungeon& Dungeon(const CEvent& e) { return *e.eventList->dungeon; }

// Clamps a coordinate to 0..kMapSize - 1, so a move past the edge stops on the last cell.
int OnGrid(int v) { return v < 0 ? 0 : v >= kMapSize ? kMapSize - 1 : v; }

void DrawPanel(CEvent& e) {
  CParty& party = *e.eventList->party;
  party.DrawPanelBase(kPanelX, kPanelY);
  for (int i = 0; i < kFrontSlots; ++i) party.DrawPanelSlot(i, 184 + 114 * i, 356);
}

}  // namespace

// ---- Pictures ------------------------------------------------------------------

void LoadPictures(CEvent& e, CEventList* list, std::initializer_list<Picture> pictures) {
  // Pictures fill the slots from 1 upward in list order, and pages refer to them by those numbers.
  // Reordering the list therefore changes who appears on every page.
  e.eventList = list;
  e.step = 0;
  e.frameCounter = 0;
  e.image[0] = 0;
  int slot = 0;
  for (const Picture& p : pictures) {
    // Pictures beyond the last slot are dropped, and lastImage then names the last slot filled.
    if (slot + 1 >= kEventHandleSlots) break;
    ++slot;
    // A chara of 0 or more selects a standing picture; a negative one means the picture comes from
    // its path.
    e.image[slot] = p.chara >= 0 ? list->LoadStandPicture(p.chara) : LoadImageFile(p.path, 0);
  }
  e.lastImage = slot;
  // Every scene's frame shows the party's panel, and most a balloon: a scene
  // started from the town's main menu may be the first to show them.
  if (list->party) list->party->PreparePanel();
  if (list->system) PrepareImage(list->system->balloon);
}

// ---- Frame layers -----------------------------------------------------------

namespace {

// The view is split in two so that the arrival banner can be drawn above the floor but beneath the
// background frame.
void DrawViewUnder(CEvent& e) {
  CDungeon& d = Dungeon(e);
  DrawImage(0, 0, System(e).wallPaper, kOpaque);
  d.DrawFloor();
  d.DrawSymbolsAndParty();
  DrawImage(0, 0, d.floorGround, kTransparent);
}

void DrawViewOver(CEvent& e) {
  CDungeon& d = Dungeon(e);
  DrawImage(0, 0, d.backGround, kTransparent);
  DrawTextFormat(74, 360, kWhite, "%.1f％", d.encounterGauge);
}

}  // namespace

void DrawDungeonView(CEvent& e) {
  DrawViewUnder(e);
  DrawViewOver(e);
}

// The banner's motion follows frameCounter, which is not advanced here; the caller has to count.
void DrawDungeonViewWithBanner(CEvent& e, int slotA, int slotB) {
  DrawViewUnder(e);
  DrawArrivalBanner(e, slotA, slotB, e.frameCounter);
  DrawViewOver(e);
}

// The floor number comes from the dungeon but the name from the argument, so the two can differ.
void DrawDungeonFooter(CEvent& e, int nameFloor) {
  DrawPanel(e);
  DrawTextFormat(512, 14, kWhite, "%dF", Dungeon(e).floor);
  DrawFloorName(nameFloor);
}

void DrawDungeonFooterNameAt(CEvent& e, int nameFloor, int nameX) {
  DrawPanel(e);
  DrawTextFormat(512, 14, kWhite, "%dF", Dungeon(e).floor);
  // A floor without a row in the name table still gets its panel and number, only no name.
  if (nameFloor < 1 || nameFloor > kLastFloor) return;
  DrawTextFormat(nameX, kFloorNameY, kWhite, "%s", kFloorNameRows[nameFloor].text);
}

// Returns 0 when no transition is running, otherwise whatever the transition's own step returns.
int StepTransitionIfRunning(CEvent& e) {
  CSystem& system = System(e);
  return system.transitionMode != TransitionNone ? system.StepTransition() : 0;
}

// The transition's result is dropped and 0 returned, so a script can return this call directly
// while it is still running.
int FinishDungeonFrame(CEvent& e, int nameFloor) {
  DrawDungeonFooter(e, nameFloor);
  StepTransitionIfRunning(e);
  return 0;
}

void DrawTownView(CEvent& e, int basePicture, int screenPicture, int screenY) {
  DrawImage(0, 0, System(e).wallPaper, kOpaque);
  SetBlend(kBlendMultiply, 0);
  DrawImage(0, 0, basePicture, kOpaque);
  // Multiply applies to the base picture alone; without this reset the screen picture would be
  // multiplied too.
  SetBlend(kBlendNone, 0);
  DrawImage(0, screenY, screenPicture, kTransparent);
}

void DrawTownFooter(CEvent& e) { DrawPanel(e); }

// ---- Counter and buttons ----------------------------------------------------

void CountUp(CEvent& e, int bound) {
  // A counter already above the bound is left as it is, not pulled down to it.
  if (e.frameCounter < bound) ++e.frameCounter;
}

void CountDown(CEvent& e) {
  if (e.frameCounter > 0) --e.frameCounter;
}

void GoTo(CEvent& e, int step, int counter) {
  e.step = step;
  e.frameCounter = counter;
}

int DecidePressed(const CEvent& e) { return e.eventList->keyInput->IsTriggered(ButtonDecide); }
int CancelPressed(const CEvent& e) { return e.eventList->keyInput->IsTriggered(ButtonCancel); }

// ---- Dialogue -----------------------------------------------------------------

void DrawLines(const Page& page) {
  // Text sits in the speaker's column, entry 0 for the left and 1 for the right.
  const int x = kLineX[page.speaker == R ? 1 : 0];
  for (int i = 0; i < kMaxLines; ++i) {
    if (page.line[i] == nullptr) continue;
    DrawTextFormat(x, kFirstLineY + page.pitch * i, kWhite, "%s", page.line[i]);
  }
}

// Counting comes before drawing, so a page entered with counter 0 is first drawn at 1. The press
// counts even while the portraits still slide, and the caller must then move the step on.
int DialogueStep(CEvent& e, const Page& page) {
  CountUp(e, kDialogueSlide);
  e.DrawDialogueFrame(page.left, page.right, page.speaker, &System(e));
  DrawLines(page);
  return DecidePressed(e);
}

// Only pictures and speaker matter, not the text. With counter 12, going from left 1, right 2,
// speaker L to the same three keeps 12, while a change of speaker gives 0 and starts the slide
// again.
int SlideRuleCounter(const Page& from, const Page& to, int counter) {
  const bool same = from.left == to.left && from.right == to.right && from.speaker == to.speaker;
  return same ? counter : 0;
}

// The speaker is drawn at full brightness and the listener dimmed, 16 pixels further out: x 356
// instead of 340 on the right, -16 instead of 0 on the left. The right portrait is drawn last in
// both cases, so it lies on top where they overlap.
void DrawSettledPortraits(const CEvent& e, int left, int right, int speaker) {
  if (speaker == L) {
    DrawImage(0, kPortraitY, Slot(e, left), kTransparent);
    SetBrightness(kDimmed, kDimmed, kDimmed);
    DrawImage(356, kPortraitY, Slot(e, right), kTransparent);
    SetBrightness(kFull, kFull, kFull);
  } else {
    SetBrightness(kDimmed, kDimmed, kDimmed);
    DrawImage(-16, kPortraitY, Slot(e, left), kTransparent);
    SetBrightness(kFull, kFull, kFull);
    DrawImage(340, kPortraitY, Slot(e, right), kTransparent);
  }
}

void DrawSettledBalloon(const CEvent& e, int speaker) {
  SetBlend(kBlendAlpha, kBalloonAlpha);
  if (speaker == L) {
    DrawImage(168, kBalloonY, System(e).balloon, kTransparent);
  } else {
    // One balloon picture serves both sides; it is mirrored for the right speaker.
    DrawImageMirrored(88, kBalloonY, System(e).balloon, kTransparent);
  }
  SetBlend(kBlendNone, 0);
}

void DrawSettledPage(const CEvent& e, const Page& page) {
  DrawSettledPortraits(e, page.left, page.right, page.speaker);
  DrawSettledBalloon(e, page.speaker);
  DrawLines(page);
}

// The settled page with the portraits' x given by the caller, for movements the slide does not
// cover. Brightness, balloon and text match DrawSettledPage.
void DrawPageAt(const CEvent& e, const Page& page, int leftX, int rightX) {
  if (page.speaker == L) {
    DrawImage(leftX, kPortraitY, Slot(e, page.left), kTransparent);
    SetBrightness(kDimmed, kDimmed, kDimmed);
    DrawImage(rightX, kPortraitY, Slot(e, page.right), kTransparent);
    SetBrightness(kFull, kFull, kFull);
  } else {
    SetBrightness(kDimmed, kDimmed, kDimmed);
    DrawImage(leftX, kPortraitY, Slot(e, page.left), kTransparent);
    SetBrightness(kFull, kFull, kFull);
    DrawImage(rightX, kPortraitY, Slot(e, page.right), kTransparent);
  }
  DrawSettledBalloon(e, page.speaker);
  DrawLines(page);
}

void DrawHeldPage(CEvent& e, const Page& page) {
  // Below the slide's end the dialogue frame is drawn without counting up first, so portraits
  // caught in mid-slide stay where they were.
  if (e.frameCounter >= kDialogueSlide) {
    DrawSettledPage(e, page);
    return;
  }
  e.DrawDialogueFrame(page.left, page.right, page.speaker, &System(e));
  DrawLines(page);
}

// The right portrait moves from x 370 at count 1 to 700 at count 12, and a press is ignored until
// then. Enter with a counter of 12 or less: CountUp never lowers it, and the end is tested for
// equality.
int ExitSlideStep(CEvent& e, const Page& page) {
  CountUp(e, kExitSlideFrames);
  SetBrightness(kDimmed, kDimmed, kDimmed);
  DrawImage(-16, kPortraitY, Slot(e, page.left), kTransparent);
  SetBrightness(kFull, kFull, kFull);
  DrawImage(340 + kExitSlidePerFrame * e.frameCounter, kPortraitY, Slot(e, page.right), kTransparent);
  DrawSettledBalloon(e, R);
  // The page is rebuilt with speaker R so that the text matches the balloon whatever speaker the
  // page names.
  DrawLines(Page{page.left, page.right, R, page.line, page.pitch});
  return e.frameCounter == kExitSlideFrames && DecidePressed(e);
}

// A positive perFrame moves the picture left: startX 640 and perFrame 20 give x 440 at count 10.
// The caller does the counting.
void DrawSlidingPicture(const CEvent& e, int slot, int startX, int perFrame, int y,
                        int transparent) {
  DrawImage(startX - perFrame * e.frameCounter, y, Slot(e, slot), transparent);
}

// ---- Choices and notices ------------------------------------------------------

void DrawChoice(const CEvent& e, const ChoiceForm& form, int counter) {
  // The counter is not limited here, so the caller must stop it where the boxes should rest. The
  // labels are offset from the same x and travel with them.
  const int x = form.startX + form.perFrame * counter;
  const int box = System(e).lChoices;
  DrawImage(x, form.y1, box, kTransparent);
  DrawTextFormat(x + form.labelDx, form.y1 + form.labelDy, kWhite, "%s", form.first);
  DrawImage(x, form.y2, box, kTransparent);
  DrawTextFormat(x + form.labelDx, form.y2 + form.labelDy, kWhite, "%s", form.second);
}

int ChoiceMade(const CEvent& e) {
  // Decide is tested first, so it wins when both buttons are pressed on one frame.
  if (DecidePressed(e)) return kChoiceFirst;
  if (CancelPressed(e)) return kChoiceSecond;
  return kChoiceNone;
}

void DrawNotice(const CEvent& e, const NoticePlace& at, const char* text) {
  DrawImage(at.boxX, at.boxY, System(e).lllChoices, kTransparent);
  DrawTextFormat(at.textX, at.textY, kWhite, "%s", text);
}

void DrawItemNotice(const CEvent& e, const NoticePlace& at, int item, const char* suffix) {
  const CEquip* equip = e.eventList->party->equip;
  // The item number is checked before it indexes the name table, and a missing table is allowed
  // for.
  const char* name = equip != nullptr && item >= 0 && item < kItemCount ? equip->name[item] : "";
  DrawImage(at.boxX, at.boxY, System(e).lllChoices, kTransparent);
  DrawTextFormat(at.textX, at.textY, kWhite, "「%s」%s", name, suffix);
}

// The counter serves as the gate here, not as a slide, so the page beneath is drawn settled. A
// press before the gate is ignored rather than remembered.
int JoinNoticeStep(CEvent& e, const Page& before, const char* text, int gate) {
  CountUp(e, gate);
  DrawSettledPage(e, before);
  DrawNotice(e, kOverDialogue, text);
  return e.frameCounter >= gate && DecidePressed(e);
}

// ---- Pauses, holds, overlays --------------------------------------------------

int PauseStep(CEvent& e, int bound) {
  // With a bound of 30 and a counter of 0 this first returns 1 on the 30th call, and keeps doing
  // so until the caller moves on.
  CountUp(e, bound);
  return e.frameCounter >= bound;
}

int HoldStep(CEvent& e) {
  // Counting one past kCoverFrames makes the equality below hold for a single frame, so whatever
  // the caller does on it happens once, even if the step is kept.
  CountUp(e, kCoverFrames + 1);
  return e.frameCounter == kCoverFrames;
}

void DrawOverlay(int picture, int blendMode, int param, int transparent) {
  SetBlend(blendMode, param);
  DrawImage(0, 0, picture, transparent);
  SetBlend(kBlendNone, 0);
}

void DrawFadingWhiteFlash(const CEvent& e, int entry) {
  constexpr int kStart = 255;
  constexpr int kFall = 5;
  if (entry < 0 || entry >= kSystemWorkSize) return;
  // The count rises before drawing, so an entry starting at 0 gives strengths 250, 245 and so on,
  // reaching 0 at count 51. The entry must be set back to 0 before another flash.
  const int count = ++System(e).work[entry];
  DrawOverlay(System(e).whiteScreen, kBlendAdd, kStart - kFall * count, kTransparent);
}

void DrawWhiteFade(const CEvent& e) {
  // The strength passes 255 at count 37, since 7 × 36 is 252 and 7 × 37 is 259.
  DrawOverlay(System(e).whiteScreen, kBlendAdd, 7 * e.frameCounter, kOpaque);
}

void DrawTintedFlash(const CEvent& e, int r, int g, int b, int param, int mirrored) {
  // Brightness tints the gray picture, so one image serves flashes of any colour.
  SetBrightness(r, g, b);
  SetBlend(kBlendAdd, param);
  if (mirrored) {
    DrawImageMirrored(0, 0, System(e).grayScreen, kTransparent);
  } else {
    DrawImage(0, 0, System(e).grayScreen, kTransparent);
  }
  SetBlend(kBlendNone, 0);
  SetBrightness(kFull, kFull, kFull);
}

void DrawMessageNotice(const CEvent& e, int alpha, const Lines& lines, int noneParam) {
  SetBlend(kBlendAlpha, alpha);
  DrawImage(80, 140, System(e).messageBox, kTransparent);
  for (int i = 0; i < kMaxLines; ++i) {
    // As in DrawLines, a null line leaves its row empty.
    if (lines[i] != nullptr) DrawTextFormat(90, 150 + kLinePitch * i, kWhite, "%s", lines[i]);
  }
  SetBlend(kBlendNone, noneParam);
}

void DrawArrivalBanner(const CEvent& e, int slotA, int slotB, int c) {
  // Both pictures slide and fade in over the first second, stand, then fade
  // out; the blend runs far past 255 and below 0 and is held by the kit.
  constexpr int kSlideFrames = 60;
  // The two halves meet at count 60, where both slides reach x 0. The blend there is 1200 - 480 =
  // 720, so the pictures stay solid until it drops to 248 at count 119, and it reaches 0 at 150.
  if (c < kSlideFrames) {
    SetBlend(kBlendAlpha, 4 * c);
    DrawImage(2 * c - 120, 0, Slot(e, slotA), kTransparent);
    DrawImage(180 - 3 * c, 218, Slot(e, slotB), kTransparent);
  } else {
    SetBlend(kBlendAlpha, 1200 - 8 * c);
    DrawImage(0, 0, Slot(e, slotA), kTransparent);
    DrawImage(0, 218, Slot(e, slotB), kTransparent);
  }
  SetBlend(kBlendNone, 0);
}

// ---- Battles ------------------------------------------------------------------

void HandOffBattle(CEvent& e, const ScriptBattle& battle) {
  // Prepares the battle and starts the transition, but does not activate the battle;
  // BattleWaitStep does that later. Call it once per battle, as each call loads and starts the
  // music again.
  CBattle& b = *e.eventList->battle;
  // The old handle is released before it is overwritten, since nothing here could release it
  // afterwards.
  ReleaseSound(b.eventMusic);
  const char* music = e.eventList->party->musicSet == 0 ? battle.music : battle.otherMusic;
  b.eventMusic = LoadSoundFile(music, 3, -1);
  StopSound(Dungeon(e).floorMusic);
  PlaySoundHandle(b.eventMusic, 3, 1);
  b.battleId = battle.battleId;
  System(e).transitionMode = TransitionBattle;
}

int BattleWaitStep(CEvent& e) {
  CountUp(e, kBattleWaitFrames);
  if (e.frameCounter < kBattleWaitFrames) return 0;
  // Event list and battle change over on the same frame, so the script must not run further steps
  // after a return of 1.
  e.eventList->running = 0;
  e.eventList->battle->active = 1;
  return 1;
}

// ---- Floors and moves ---------------------------------------------------------

void ChangeFloor(CEvent& e, const FloorChange& to) {
  CDungeon& d = Dungeon(e);
  // This runs before floor, x and y change, so it still sees the place being left.
  d.WriteObservMap();
  if (to.up) d.cellChecked = 0;
  d.floor = to.floor;
  d.x = OnGrid(to.x);
  d.y = OnGrid(to.y);
  d.ReleaseFloor();
  d.LoadFloor(to.floor);
  // Reveal comes after the load so that it works on the new floor, at the clamped position.
  d.Reveal(d.x, d.y);
  CParty& party = *e.eventList->party;
  // The record only ever rises; going to a shallower floor leaves it alone.
  if (to.raiseDeepest && party.deepestFloor < to.floor) party.deepestFloor = to.floor;
}

// For moves within the current floor: nothing is loaded or saved, and the target is clamped to the
// map.
void MoveParty(CEvent& e, int x, int y) {
  CDungeon& d = Dungeon(e);
  d.x = OnGrid(x);
  d.y = OnGrid(y);
  d.Reveal(d.x, d.y);
}

void StepParty(CEvent& e, int cells) {
  // Facing 0 to 3 changes x by -1, y by +1, x by +1 and y by -1, and any other value falls back to
  // FacingDown. Walls are not tested here. From x 1, facing 0 with 3 cells gives -2, which
  // MoveParty clamps to 0.
  const CDungeon& d = Dungeon(e);
  static constexpr int kDx[4] = {-1, 0, 1, 0};
  static constexpr int kDy[4] = {0, 1, 0, -1};
  const int f = d.facing >= 0 && d.facing < 4 ? d.facing : FacingDown;
  MoveParty(e, d.x + kDx[f] * cells, d.y + kDy[f] * cells);
}

// ---- Party --------------------------------------------------------------------

void JoinChara(CEventList& list, int chara) {
  if (chara < 0 || chara >= kCharaCount) return;
  CParty& party = *list.party;
  // Someone already in the party is left untouched, so a repeated call cannot reload them and lose
  // their progress.
  if (party.joined[chara] != 0) return;
  party.joined[chara] = 1;
  party.LoadChara(chara, kDataSlot);
  party.Chara(chara).Recalculate(0);
  // Experience is set after loading, so the loaded data cannot replace it.
  party.Chara(chara).exp = party.JoinExp();
}

void JoinCharaWithPresets(CEventList& list, int chara, const JoinPresets& presets) {
  // The joined test is repeated because JoinChara does not report whether it did anything; without
  // it the presets would overwrite a member who had joined earlier.
  if (chara < 0 || chara >= kCharaCount || list.party->joined[chara] != 0) return;
  JoinChara(list, chara);
  CChara& c = list.party->Chara(chara);
  c.recoveryRate = presets.recoveryRate;
  for (int i = 0; i < 6; ++i) c.resist[i] = presets.resist[i];
  c.poisonResist = presets.poisonResist;
  c.paralysisResist = presets.paralysisResist;
  c.silenceResist = presets.silenceResist;
  c.deathResist = presets.deathResist;
  c.debuffResist = presets.debuffResist;
  c.maxTp = presets.maxTp;
  // The new member starts with full TP under the preset maximum.
  c.tp = presets.maxTp;
}

void GainItem(CParty& party, int item) {
  if (item < 0 || item >= kItemCount) return;
  // The item is marked as seen even when the count is already at its limit and nothing is added.
  party.itemSeen[item] = 1;
  if (party.itemOwned[item] < kItemCountMax) ++party.itemOwned[item];
}

void GainSkillPts(CParty& party, int amount) { party.AddSkillPts(amount); }

// ---- Event states and the end -------------------------------------------------

void SetState(CEventList& list, int eventNo, int state) {
  // Numbers outside the table are ignored here and read as EventOff in StateOf, so neither touches
  // memory beyond it.
  if (eventNo >= 0 && eventNo < kEventCount) list.eventState[eventNo] = state;
}

void SetStates(CEventList& list, std::initializer_list<int> eventNos, int state) {
  for (int n : eventNos) SetState(list, n, state);
}

int StateOf(const CEventList& list, int eventNo) {
  return eventNo >= 0 && eventNo < kEventCount ? list.eventState[eventNo] : EventOff;
}

// An empty list counts as all done.
bool AllDone(const CEventList& list, std::span<const int> eventNos) {
  for (int n : eventNos) {
    if (StateOf(list, n) != EventDone) return false;
  }
  return true;
}

// The script stops and the dungeon takes control again, in ModeTpCheck if asked for, otherwise in
// the mode it already had. The constant 1 lets a script return this call as its own end.
int EndDungeonScript(CEvent& e, int tpCheck) {
  e.eventList->running = 0;
  CDungeon& d = Dungeon(e);
  d.active = 1;
  if (tpCheck) d.mode = ModeTpCheck;
  return 1;
}

int EndTownScript(CEvent& e) {
  e.eventList->running = 0;
  e.eventList->town->SetActive(1);
  return 1;
}

}  // namespace script
