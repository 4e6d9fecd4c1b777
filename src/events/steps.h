// The step kinds every event script is built from: frame layers, dialogue,
// slides, choices, notices, pauses, overlays, battles, floor changes, moves,
// joins, gains, states and the script end. Every position, count and delay is
// a parameter, so one helper serves every script of every floor.
//
// How an event class is written
// -----------------------------
// A member of a shared template is a row of its floor's table
// (events/members.h). Any other event n is a class CEventN derived from CEvent
// (dungeon/event.h), declared in its floor's header (events/floorNN/events.h), defined in its
// own file (events/floorNN/eventN.cpp) and created by the switch of its
// floor's file (events/floorNN.cpp). It adds no fields of its own: all its
// progress lives in `step` and `frameCounter`, what it decides for later in
// the event states and the party.
//
// The constructor stores the manager, loads the pictures into image slots 1
// upward and sets lastImage:
//
//   CEvent110::CEvent110(CEventList* list) {
//     LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(4)});
//   }
//
// Run draws one whole frame and returns 0, or ends the script and returns 1
// at once (a dungeon script's last frame has no footer). A story scene is a
// constant table of steps played by PlaySceneStep (events/scene.h); its
// dialogue is a table of pages, one line per text (a test checks that every
// line fits the balloon). A portrait is named by the slot its character was
// loaded into, so the same character's slot differs from file to file:
//
//   constexpr int kCalvessaSlot = 1;  // Portrait(0), loaded first
//   constexpr SceneStep kSteps[] = {
//       Say(L, kCalvessaSlot, 0, {"……ねえ。", "この「！」って何なの？"}),
//       ...
//   };
//   constexpr Scene kScene = MakeScene(110, kSteps, 1);
//   const bool kChecked = RegisterScene(kScene);
//
//   int CEvent110::Run() {
//     if (PlaySceneStep(*this, kScene) == kSceneFinished) {
//       SetState(*eventList, 110, EventDone);
//       return EndDungeonScript(*this, kNoTpCheck);
//     }
//     return FinishDungeonFrame(*this, 1);
//   }
//
// A step the table cannot express is written in Run as a case of its own
// with the helpers below (each returns 1 when its condition holds and leaves
// `step` to the caller, who moves on with GoTo), and the other steps are
// left to PlaySceneStep. Texts that are content (dialogue lines, item names)
// are always drawn through "%s", never used as a format.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

class CEvent;
class CEventList;
class CParty;

namespace script {

// ---- Pictures of the constructor -------------------------------------------

// What goes into one image slot: a character's standing picture or a file.
struct Picture {
  int chara;         // 0-39, or -1 for a file
  const char* path;  // with chara -1
};
constexpr Picture Portrait(int chara) { return {chara, nullptr}; }
constexpr Picture File(const char* path) { return {-1, path}; }
inline constexpr const char* kChestPicture = "img/Event_TresureBox.png";

// The script's start: eventList, step 0, counter 0, the pictures into slots
// 1, 2, ... in order, lastImage the last slot filled (0 for none).
void LoadPictures(CEvent& e, CEventList* list, std::initializer_list<Picture> pictures);

// ---- Frame layers -----------------------------------------------------------

// The dungeon's view as the dungeon draws it, without its panel: wallpaper,
// floor, symbol rows with the party, floorGround, backGround, then the
// encounter gauge.
void DrawDungeonView(CEvent& e);
// The same with a floor-start scene's arrival banner (pictures of slots a
// and b, by the counter) between floorGround and backGround.
void DrawDungeonViewWithBanner(CEvent& e, int slotA, int slotB);
// The party panel, "%dF" of the dungeon's floor and the name of floor
// nameFloor (the floor left or reached, in a floor change).
void DrawDungeonFooter(CEvent& e, int nameFloor);
// The same footer with the floor's name at x nameX instead of its own place
// (a script that sets its name apart).
void DrawDungeonFooterNameAt(CEvent& e, int nameFloor, int nameX);
// The running transition's frame, when one runs; its result (1 when the
// screen has just been covered), else 0.
int StepTransitionIfRunning(CEvent& e);
// The end of an ordinary frame: footer, transition, return 0.
int FinishDungeonFrame(CEvent& e, int nameFloor);

// The town's screen under a town script: wallpaper, the base picture in
// multiply blend, then the picture of the screen the event plays on, its
// top at `screenY`.
void DrawTownView(CEvent& e, int basePicture, int screenPicture, int screenY = 0);
// The party panel without a floor header.
void DrawTownFooter(CEvent& e);

// ---- Counter and buttons ----------------------------------------------------

// frameCounter + 1 while below bound.
void CountUp(CEvent& e, int bound);
// frameCounter - 1 while above 0.
void CountDown(CEvent& e);
void GoTo(CEvent& e, int step, int counter);
int DecidePressed(const CEvent& e);
int CancelPressed(const CEvent& e);

// ---- Dialogue -----------------------------------------------------------------

inline constexpr int L = 0;  // the left portrait speaks
inline constexpr int R = 1;  // the right one
inline constexpr int kMaxLines = 4;
inline constexpr int kLinePitch = 17;
inline constexpr int kNarrowLinePitch = 15;  // two scenes set their lines closer
inline constexpr int kFirstLineY = 230;
inline constexpr int kLineX[2] = {208, 128};  // by speaker
inline constexpr int kDialogueSlide = 4;      // frames the portraits slide
// The balloon picture is 384 pixels wide and the lines start 40 pixels in;
// with the same margin on the right a line holds 304 pixels, 40 Shift-JIS
// bytes of the 15-pixel font.
inline constexpr int kBalloonLineBytes = 40;

using Lines = std::array<const char*, kMaxLines>;  // null: not drawn

// One page of a conversation: the image slots of the two portraits (0 none),
// the speaker and the lines. The number of lines comes from the lines given,
// and a page of more than kMaxLines does not compile.
struct Page {
  int left = 0;
  int right = 0;
  int speaker = L;
  int count = 0;  // the lines given; a null one leaves its place empty
  Lines line = {};
  int pitch = kLinePitch;

  constexpr Page() = default;
  constexpr Page(int left, int right, int speaker, Lines line, int pitch = kLinePitch)
      : left(left), right(right), speaker(speaker), count(LinesGiven(line)), line(line), pitch(pitch) {}

 private:
  static constexpr int LinesGiven(const Lines& line) {
    int n = 0;
    for (const char* text : line) n += text != nullptr;
    return n;
  }
};

// The page's lines at the speaker's x, pitch apart from y 230.
void DrawLines(const Page& page);
// A dialogue step's layer: counter up to 4, the sliding portraits and the
// balloon, the lines. 1 when decide was pressed (at any counter).
int DialogueStep(CEvent& e, const Page& page);
// The counter the next page starts from: kept where the speaker and both
// portraits stay (nothing moves), else 0 so that the portraits slide again.
int SlideRuleCounter(const Page& from, const Page& to, int counter);

// The dialogue frame at rest, for steps whose counter counts something else.
void DrawSettledPortraits(const CEvent& e, int left, int right, int speaker);
void DrawSettledBalloon(const CEvent& e, int speaker);
// Portraits, balloon and the page's lines.
void DrawSettledPage(const CEvent& e, const Page& page);

// A page whose portraits stand where a step puts them (the speaker bright,
// the listener dimmed), with the balloon at rest and the lines.
void DrawPageAt(const CEvent& e, const Page& page, int leftX, int rightX);
// A page as its dialogue step draws it, the slide held at its end once the
// counter has passed it: for steps that count on over a page.
void DrawHeldPage(CEvent& e, const Page& page);

// The right portrait leaves while it speaks: counter up to 12, the portrait
// at 340 + 30 × counter. 1 on decide at counter 12.
int ExitSlideStep(CEvent& e, const Page& page);

// A picture sliding in from the right: image slot at
// (startX - perFrame × counter, y).
void DrawSlidingPicture(const CEvent& e, int slot, int startX, int perFrame, int y,
                        int transparent);

// ---- Choices and notices ------------------------------------------------------

// Two lChoices boxes with their labels, moving by perFrame a frame from
// startX; decide takes the first, cancel the second.
struct ChoiceForm {
  int startX;
  int perFrame;
  int y1;
  int y2;
  int labelDx;
  int labelDy;
  int bound;  // the counter at which the boxes rest
  const char* first;
  const char* second;
};
inline constexpr ChoiceForm kChestChoice = {620, -40, 300, 324, 12, 2, 5, "開ける…Ｚｷｰ", "やめる…Ｘｷｰ"};
inline constexpr ChoiceForm kStairsChoice = {60, 40, 190, 212, 10, 2, 8, "する…Ｚｷｰ", "しない…Ｘｷｰ"};
inline constexpr int kChoiceNone = 0;
inline constexpr int kChoiceFirst = 1;
inline constexpr int kChoiceSecond = 2;

void DrawChoice(const CEvent& e, const ChoiceForm& form, int counter);
// Decide first, then cancel.
int ChoiceMade(const CEvent& e);

// The lllChoices box with one line of text.
struct NoticePlace {
  int boxX;
  int boxY;
  int textX;
  int textY;
};
inline constexpr NoticePlace kGainNotice = {160, 160, 182, 162};  // gains, questions
inline constexpr NoticePlace kOverDialogue = {160, 180, 188, 182};  // joins, notices over a talk
void DrawNotice(const CEvent& e, const NoticePlace& at, const char* text);
// "「name」" and the suffix, the name from the item table.
void DrawItemNotice(const CEvent& e, const NoticePlace& at, int item, const char* suffix);

inline constexpr int kJoinNoticeGate = 120;
// A join notice over the page before at rest: counter up to gate, 1 on decide
// once the counter has reached gate.
int JoinNoticeStep(CEvent& e, const Page& before, const char* text, int gate);

// ---- Pauses, holds, overlays --------------------------------------------------

// Counter up to bound; 1 on the frame it gets there (and on later frames).
int PauseStep(CEvent& e, int bound);
// A hold under the cover wipe: counter up to 37; 1 on the frame it reaches 36,
// when the screen is covered.
int HoldStep(CEvent& e);

// A full-screen picture at (0, 0) under a blend; the kit holds the parameter
// to 0-255, so ramps may run past either end.
void DrawOverlay(int picture, int blendMode, int param, int transparent);
// The white fade around a move: additive, 7 × counter.
void DrawWhiteFade(const CEvent& e);

// A tinted flash over the whole screen: grayScreen under additive blend
// `param` at brightness (r, g, b), plain or mirrored; blend and brightness
// back to normal afterwards.
void DrawTintedFlash(const CEvent& e, int r, int g, int b, int param, int mirrored);
// The large message box at (80, 140) under alpha `alpha` with up to four
// lines at x 90, y 150 + 17 × i (null lines are skipped, "" drawn empty).
void DrawMessageNotice(const CEvent& e, int alpha, const Lines& lines, int noneParam = 0);

// A white flash that fades as it counts: the system's work entry `entry`
// goes up by 1 and whiteScreen is added at 255 - 5 × that count. The count
// is shared scratch, never reset here, so a flash may start weaker.
void DrawFadingWhiteFlash(const CEvent& e, int entry);

inline constexpr int kArrivalFrames = 180;
// The arrival banner of a floor-start scene at counter c.
void DrawArrivalBanner(const CEvent& e, int slotA, int slotB, int c);

// ---- Battles ------------------------------------------------------------------

// The music of a scripted battle: the first piece while the party's music
// set is 0, the second otherwise.
struct ScriptBattle {
  int battleId;
  const char* music;
  const char* otherMusic;
};
inline constexpr int kBattleWaitFrames = 60;
inline constexpr int kAfterBattleFrames = 40;
// On decide of the last page before the battle: the battle's music, its
// number and the swirl. The counter stays as it is.
void HandOffBattle(CEvent& e, const ScriptBattle& battle);
// The wait under the swirl: counter up to 60; at 60 the battle takes over
// (running 0, the battle active) and it returns 1.
int BattleWaitStep(CEvent& e);

// ---- Floors and moves ---------------------------------------------------------

struct FloorChange {
  int floor;
  int x;
  int y;
  int up = 0;            // stairs up: the arrival cell is looked up at once
  int raiseDeepest = 0;  // the deepest floor reached is raised to this one
};
// At full cover: the floor left's explored map written, the party placed on
// the new floor, the floor loaded and the arrival cell revealed.
void ChangeFloor(CEvent& e, const FloorChange& to);
// The party to a cell of the same floor, held on the grid, revealed.
void MoveParty(CEvent& e, int x, int y);
// The party one cell along its facing (cells 1) or back (cells -1), held on
// the grid, revealed.
void StepParty(CEvent& e, int cells);

// ---- Party --------------------------------------------------------------------

// Character c into the roster with the data folder's starting record, unless
// already joined. The formation is not touched.
void JoinChara(CEventList& list, int chara);
// What a few joins set in the new record after its recalculation.
struct JoinPresets {
  int recoveryRate;
  int resist[6];  // heat, cold, wind, nature, magic, spirit
  int poisonResist;
  int paralysisResist;
  int silenceResist;
  int deathResist;
  int debuffResist;
  int maxTp;  // tp is set to it as well
};
// The join with the presets written; a character already joined is left
// unchanged, presets included.
void JoinCharaWithPresets(CEventList& list, int chara, const JoinPresets& presets);
// The item seen and one more owned; a count holds at 255, what a save keeps.
void GainItem(CParty& party, int item);
// Skill points added, held at the int range instead of wrapping.
void GainSkillPts(CParty& party, int amount);

// ---- Event states and the end -------------------------------------------------

// Event numbers run floor × 100 + k: a script's floor is its number's.
constexpr int FloorOfEvent(int eventNo) { return eventNo / 100; }

void SetState(CEventList& list, int eventNo, int state);
void SetStates(CEventList& list, std::initializer_list<int> eventNos, int state);
int StateOf(const CEventList& list, int eventNo);
// Every event of the list done; true for an empty list.
bool AllDone(const CEventList& list, std::span<const int> eventNos);

inline constexpr int kNoTpCheck = 0;
inline constexpr int kTpCheck = 1;
// running 0, the dungeon active (with the TP-check mode after a battle);
// returns 1, for Run to return at once.
int EndDungeonScript(CEvent& e, int tpCheck);
// running 0, the town active; returns 1.
int EndTownScript(CEvent& e);

}  // namespace script
