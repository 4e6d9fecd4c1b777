// The events that recur on every floor with only their values changed. A
// member is a class whose constructor calls the template's loader and whose
// Run calls the template with its constants:
//
//   constexpr Chest kChest = {118, 1, 8, 0, "入手！", ChestLow};
//   CEvent118::CEvent118(CEventList* list) { LoadChest(*this, list); }
//   int CEvent118::Run() { return RunChest(*this, kChest); }
//
// The scripted battle with recruit and the story scene are scene tables
// (events/scene.h) with the battle, join-notice and exit-slide steps.
#pragma once

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

inline constexpr int ChestLow = 75;   // the chest's y on most floors
inline constexpr int ChestHigh = 35;  // and where it stands higher
inline constexpr int PointsChest = -1;  // the item of a chest of skill points

struct Chest {
  int eventNo;
  int floor;     // whose name the footer shows
  int item;      // the item gained, or PointsChest for skill points
  int skillPts;  // the points gained by a chest without an item
  // After the item's name in 「」: "獲得！" (or "入手！"); a skill-point chest's
  // whole notice: "SkillPts300獲得！".
  const char* text;
  int chestY;
};

// Characters 0 and 1 and the chest into slots 1-3.
void LoadChest(CEvent& e, CEventList* list);
// One frame of a chest: the find, the choice, the opening with its gain, or
// the chest left closed (still armed).
int RunChest(CEvent& e, const Chest& chest);

struct Stairs {
  int floor;  // the floor left
  FloorChange to;  // to.up: stairs up, whose arrival cell is looked up at once
};
// The stairs load nothing.
void LoadStairs(CEvent& e, CEventList* list);
// One frame of the stairs: the question, the floor change under the cover,
// the uncover on the new floor. Stairs stay armed either way.
int RunStairs(CEvent& e, const Stairs& stairs);

// ---- Relay point and relay twin ----------------------------------------------
//
// The relay point flashes blue, tells that a restart point is set and, once
// its notice is closed, is done and arms its twin, the next event number on
// the same cell with the same symbol. The twin does nothing for one frame; it
// keeps the relay symbol on the automap and is what runs on later visits. The
// town's gate lists a floor's restart point once its relay point is done.
//
//   member  floor  cell      twin
//   203     2      (38, 17)  204
//   302     3      (24, 4)   303
//   404     4      (21, 47)  405
//   406     4      (28, 47)  407
//   502     5      (24, 31)  503
struct RelayPoint {
  int eventNo;  // the relay point; eventNo + 1 is its twin
  int floor;    // whose name the footer shows
};
inline constexpr int RelayFlashFrames = 24;
// Relay points and twins load nothing.
void LoadRelay(CEvent& e, CEventList* list);
int RunRelayPoint(CEvent& e, const RelayPoint& relay);
// One frame of the view and footer of `floor`, then the end; no state written.
int RunRelayTwin(CEvent& e, int floor);

// ---- Scripted battles ---------------------------------------------------------
//
// Each is a fixed conversation around the battle hand-off; a member differs
// in its number, its floor's name, and where noted its battle and lines. A
// lost battle deletes the script before it writes anything, so the event
// stays armed.

// The glowing butterfly (characters 0, 1, 4; battle 24, "bgm3/戦闘03.OGG" or
// the mid-boss piece); done after the victory, with the TP check.
//
//   member  floor  cell
//   133     1      (floor 1's table)
//   227     2      (29, 37)
//   322 426 522 614 772 815 916 1020 on floors 3-10
struct Butterfly {
  int eventNo;
  int floor;
};
void LoadButterfly(CEvent& e, CEventList* list);
int RunButterfly(CEvent& e, const Butterfly& butterfly);

// One of Zobrelle's four insects (characters 0, 1, 3; battle 12); done after
// the victory, without the TP check. The music differs: 130, 312 and 416 play
// "bgm3/戦闘03.OGG" under music set 0, 224 the mid-boss piece under both.
//
//   member  floor  music under set 0
//   130     1      "bgm3/戦闘03.OGG"
//   224     2      the mid-boss piece
//   312     3      "bgm3/戦闘03.OGG"
//   416     4      "bgm3/戦闘03.OGG"
struct QuestBattle {
  int eventNo;
  int floor;
  ScriptBattle battle;
};
void LoadQuestBattle(CEvent& e, CEventList* list);
int RunQuestBattle(CEvent& e, const QuestBattle& quest);

// A crest's guardian (characters 0, 1, 4 in slots 1-3): steps 0, 10, 20 talk
// and hand off, 30 waits, 40 pauses, 50-80 talk; done with the TP check. The
// lines name the crest and the floor of its circles, so each member gives its
// seven pages' lines; the portraits and speakers are the template's.
//
//   member  floor  battle  crest's circles on floor
//   415     4      11      3
//   508     5      14      5
//   605     6      15      5
//   2111 2209 2406 2505 on floors 21-25 (their own battles and music)
inline constexpr int GuardianPages = 7;
struct GuardianBattle {
  int eventNo;
  int floor;
  ScriptBattle battle;
  const Page* pages;  // GuardianPages pages, made with GuardianPage
};
// Page i (steps 0, 10, 20, 50, 60, 70, 80) with the template's portraits.
constexpr Page GuardianPage(int index, int count, Lines line) {
  constexpr int kLeft[GuardianPages] = {1, 1, 2, 2, 2, 1, 1};
  constexpr int kRight[GuardianPages] = {0, 3, 3, 0, 3, 3, 3};
  constexpr int kSpeaker[GuardianPages] = {L, R, L, L, R, L, R};
  return {kLeft[index], kRight[index], kSpeaker[index], count, line, LinePitch};
}
void LoadGuardianBattle(CEvent& e, CEventList* list);
int RunGuardianBattle(CEvent& e, const GuardianBattle& guardian);

// A battle without words, from the first frame: the hand-off, 60 frames of
// wait, 40 after the victory, then done with the TP check. A member may name
// the events whose victories together earn an achievement star, tested in
// order after its own state is written.
//
//   members: 428 527 528 529 816 1036 1241 1242 1817 1932-1935 2032-2036,
//   each with its own battle; all of them name the same eighteen for star 3.
struct ForcedBattle {
  int eventNo;
  int floor;
  ScriptBattle battle;
  const int* starEvents = nullptr;  // all done: star `star` earned
  int starEventCount = 0;
  int star = -1;
};
void LoadForcedBattle(CEvent& e, CEventList* list);
int RunForcedBattle(CEvent& e, const ForcedBattle& battle);

// ---- Scrapbook note -------------------------------------------------------------
//
// Characters 0 and 1 find one of Kolvenna's five scrapbooks; the note is
// done. Event 226 counts the five.
//
//   member  floor
//   132     1
//   220     2
//   315 417 515 on floors 3-5
struct ScrapbookNote {
  int eventNo;
  int floor;
};
void LoadScrapbookNote(CEvent& e, CEventList* list);
int RunScrapbookNote(CEvent& e, const ScrapbookNote& note);

}  // namespace script
