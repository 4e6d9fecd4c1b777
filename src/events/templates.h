// The events that recur on every floor with only their values changed. A
// member is a row of its floor's table (events/members.h) naming its
// template and its values; the template's loader and runner play it, with
// the row's event number, from which the floor follows:
//
//   {118, Chest{.item = 8, .text = "入手！"}},
//
// A script with steps of its own may call a template's runner too, with its
// own number. The scripted battle with recruit and the story scene are scene
// tables (events/scene.h) with the battle, join-notice and exit-slide steps.
#pragma once

#include <span>

#include "events/steps.h"

class CEvent;
class CEventList;
class CParty;

namespace script {

inline constexpr int kChestLow = 75;   // the chest's y on most floors
inline constexpr int kChestHigh = 35;  // and where it stands higher
inline constexpr int kSkillPointsItem = -1;  // the item of a chest of skill points

struct Chest {
  int item = kSkillPointsItem;  // the item gained, or kSkillPointsItem for skill points
  int skillPts = 0;             // the points gained by a chest without an item
  // After the item's name in 「」: "獲得！" (or "入手！"); a skill-point chest's
  // whole notice: "SkillPts300獲得！".
  const char* text = "獲得！";
  int chestY = kChestLow;
  // The item's name as the notice writes it, where it differs from the item
  // table's; null: the table's.
  const char* name = nullptr;
};

// Characters 0 and 1 and the chest into slots 1-3.
void LoadChest(CEvent& e, CEventList* list);
// One frame of a chest: the find, the choice, the opening with its gain, or
// the chest left closed (still armed).
int RunChest(CEvent& e, int eventNo, const Chest& chest);

struct Stairs {
  FloorChange to;  // to.up: stairs up, whose arrival cell is looked up at once
};
// The stairs load nothing.
void LoadStairs(CEvent& e, CEventList* list);
// One frame of the stairs: the question, the floor change under the cover,
// the uncover on the new floor. Stairs stay armed either way.
int RunStairs(CEvent& e, int eventNo, const Stairs& stairs);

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
//   1227    12     (32, 45)  1228
//   1302    13     (25, 19)  1303
//   1404 1502 1602 1774 on floors 14-17, each with the next number
struct RelayPoint {
  int twin = -1;  // the twin's number where it is not the next one (2208's is 2214)
};
inline constexpr int kRelayFlashFrames = 24;
// Relay points and twins load nothing.
void LoadRelay(CEvent& e, CEventList* list);
int RunRelayPoint(CEvent& e, int eventNo, const RelayPoint& relay);
// One frame of the view and footer of `floor`, then the end; no state written.
int RunRelayTwin(CEvent& e, int eventNo);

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
};
void LoadButterfly(CEvent& e, CEventList* list);
int RunButterfly(CEvent& e, int eventNo, const Butterfly& butterfly);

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
  ScriptBattle battle;
};
void LoadQuestBattle(CEvent& e, CEventList* list);
int RunQuestBattle(CEvent& e, int eventNo, const QuestBattle& quest);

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
//   1420 1421 1526 1527 on floors 14-15, battles 37-40, the last one's
//   circles on floor 16
//   1903-1906   19  42-45   20 (the seal guardians; the last one won arms 2000)
inline constexpr int kGuardianPageCount = 7;
struct GuardianBattle {
  ScriptBattle battle;
  const Page* pages;  // kGuardianPageCount pages, made with GuardianPage
  // A guardian of a group: once every event of `group` is done (its own
  // state written first), `armsWhenGroupDone` is armed.
  std::span<const int> group = {};
  int armsWhenGroupDone = -1;
};
// Page i (steps 0, 10, 20, 50, 60, 70, 80) with the template's portraits.
constexpr Page GuardianPage(int index, Lines line) {
  constexpr int kLeft[kGuardianPageCount] = {1, 1, 2, 2, 2, 1, 1};
  constexpr int kRight[kGuardianPageCount] = {0, 3, 3, 0, 3, 3, 3};
  constexpr int kSpeaker[kGuardianPageCount] = {L, R, L, L, R, L, R};
  return {kLeft[index], kRight[index], kSpeaker[index], line};
}
void LoadGuardianBattle(CEvent& e, CEventList* list);
int RunGuardianBattle(CEvent& e, int eventNo, const GuardianBattle& guardian);

// A battle without words, from the first frame: the hand-off, 60 frames of
// wait, 40 after the victory, then done with the TP check. A member may name
// the events whose victories together earn an achievement star, tested in
// order after its own state is written.
//
//   members: 428 527 528 529 816 1036 1241 1242 1817 1932-1935 2032-2036,
//   each with its own battle; all of them name the same eighteen for star 3.
struct ForcedBattle {
  ScriptBattle battle;
  std::span<const int> starEvents{};  // all done: star `star` earned
  int star = -1;
  bool shown = true;  // false: no one stands in the scene, so no portrait is loaded
};
void LoadForcedBattle(CEvent& e, CEventList* list);
int RunForcedBattle(CEvent& e, int eventNo, const ForcedBattle& battle);

// One of Bolinzer's four dolls (characters 0 and 1 in slots 1-2): the same
// five pages around the hand-off in every member, each fighting its own
// formation; done after the victory, with the TP check. Warps 411 and 412
// open once all four are done.
//
//   member  floor  battle
//   308     3      6
//   408     4      7
//   409     4      8
//   410     4      9
struct DollBattle {
  int battleId;
};
void LoadDollBattle(CEvent& e, CEventList* list);
int RunDollBattle(CEvent& e, int eventNo, const DollBattle& doll);

// A wandering recruit (characters 0, 1, 7, 17 in slots 1-4): Glimova freezes
// a frog and the party gets item 38; the event is done. The one that
// completes the set of seven goes on into Pendrask's battle and join.
//
//   members: 516 517 (floor 5), 607 (floor 6), 762 (floor 7), 807-809 (floor 8)
inline constexpr int kWanderingSet[] = {516, 517, 607, 762, 807, 808, 809};
inline constexpr int kFrogItem = 38;
inline constexpr int kFrogNoticeGate = 30;
// A page of the recruit that a member words its own way: the lines of its
// step (100-310); portraits and speaker stay the template's.
//
//   member  own lines at steps
//   807     170
//   808     170 200
//   809     170 270 280 290 310 (the join notice stands over 310's)
struct RecruitLines {
  int step;
  Lines line;
};
struct WanderingRecruit {
  std::span<const RecruitLines> own{};
};
// Adds a member's own recruit lines to the checked pages; true, for a
// constant that runs it at start-up.
bool RegisterRecruitLines(int eventNo, const RecruitLines* own, int count);
void LoadWanderingRecruit(CEvent& e, CEventList* list);
int RunWanderingRecruit(CEvent& e, int eventNo, const WanderingRecruit& recruit);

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
};
void LoadScrapbookNote(CEvent& e, CEventList* list);
int RunScrapbookNote(CEvent& e, int eventNo, const ScrapbookNote& note);

// ---- Shard note -------------------------------------------------------------------
//
// Characters 0 and 1 find a shard smelling of sake; ten pages, the fourth
// carrying its counter into the fifth, and the note is done. Event 1412
// counts the six.
//
//   member  floor
//   324     3
//   618     6
//   774 917 1122 1230 on floors 7-12
struct ShardNote {
};
void LoadShardNote(CEvent& e, CEventList* list);
int RunShardNote(CEvent& e, int eventNo, const ShardNote& note);

// ---- Moves within a floor ---------------------------------------------------
//
// A white fade around a move: the counter rises to 40 (white from 37 on, the
// kit holding 7 × counter at 255), the party is set down and its cell
// revealed, the counter falls back to 0 and the script ends. Facing, cell
// check, gauge and floor stay as they are, so an event on the landing cell
// starts only after the party steps off and back on. None of these templates
// writes its own state: each works again on every visit.
inline constexpr int kMoveFadeFrames = 40;
// Moves and barriers load nothing.
void LoadMoveScript(CEvent& e, CEventList* list);

// Teleport tile (steps 0 up, 10 the move, 20 down; 81 frames). `arms` is set
// to 1 on every frame of the rise where a member opens its partner tile.
//
//   members: 523-525 (floor 5), 709-759 and 921-922 (floors 7 and 9, the warp
//   tiles), 1319 (floor 13, back beside the teleporter), 1702-1772, 2307-2315, 2506, 2507 and 2516-2523 (2508-2515 are
//   sealed circles), 2605-2624, 2711-2712, 2903-2914, each with its own
//   destination. The riddle gates 2225-2256 and the number gates 2415-2422
//   are gates of their own (a notice, then the move or the push-back), and
//   2707-2710 are the circle switches of floor 27's sealed circles.
struct TeleportTile {
  int x;  // the destination on the same floor
  int y;
  int arms = -1;    // an event armed while the white rises, or -1
  int reveal = 1;   // 0: the landing cell is not marked explored
};
int RunTeleportTile(CEvent& e, int eventNo, const TeleportTile& tile);

// Forced-step tile: the teleport tile's frames, the party carried one cell on
// along its facing (floors 28 and 29).
int RunForcedStepTile(CEvent& e, int eventNo);

// Sealed circle and warp: step 0 tests that every guard event is done; if so
// the fade and move of steps 10-30 (82 frames), else the refusal pages from
// step 100 in tens, the last one ending the script; a page whose speaker and
// portraits stay keeps the counter. The circles load
// characters 0, 1 and 4 and refuse with kCircleStuck and CircleSealed; the
// floor-4 warps load 0, 1 and 2 and say their own three pages; 412 does not
// reveal its landing cell.
//
//   member  floor  guards                 destination  third portrait
//   310     3      415                    (44, 28)     4
//   311     3      415                    (44, 30)     4
//   411     4      308 408 409 410        (27, 7)      2
//   412     4      308 408 409 410        (27, 5)      2 (no reveal)
//   504     5      605                    (24, 36)     4
//   505     5      605                    (24, 34)     4
//   506     5      508                    (17, 32)     4
//   507     5      508                    (16, 31)     4
//   2713    27     2707 2708 2709 2710    (23, 8)      4
//   2714    27     2707 2708 2709 2710    (23, 7)      4
//   1516-1525 on floor 15 and 1625-1630 on floor 16, each onto its partner's
//   cell, guarded by one of 1420, 1421, 1526, 1527
struct SealedCircle {
  std::span<const int> guards{};  // events that must all be done
  int x;
  int y;
  std::span<const Page> refusal{};  // steps 100, 110, ...
  int reveal = 1;
  int thirdChara = 4;  // the portrait of slot 3
};
inline constexpr Page kCircleStuck = {1, 0, L, {"…………。", "この魔法陣、動かないわ。"}};
// The second refusal page of a circle: character 4 on the right names the seal.
constexpr Page CircleSealed(Lines line) { return {1, 3, R, line}; }
void LoadSealedCircle(CEvent& e, CEventList* list, int thirdChara);
int RunSealedCircle(CEvent& e, int eventNo, const SealedCircle& circle);
// Steps 10, 20 and 30 of the circles' white fade, the move a teleport to
// (x, y) of the same floor; 1 on the frame the script ends.
int FadeTeleportStep(CEvent& e, int x, int y);

// Barrier tile: on its first frame it lets the party stay when its variable
// holds the passing value and ends; otherwise the fade sends the party one
// cell back against its facing (82 frames).
//
//   members: 1113-1120 (floor 11), 1210-1220 (floor 12) on the red, green and
//   blue variables 1200-1202, each with its passing value; floor 16's blocks
//   1604-1607 on their own states, which pass at done: a block runs only
//   while armed, so it pushes back until its orb writes it done
struct BarrierTile {
  int variable;  // an event number used as a switch
  int pass;      // the value that lets the party through
};
int RunBarrierTile(CEvent& e, int eventNo, const BarrierTile& barrier);

// Star gate: a notice (its first line names the threshold) closed by decide,
// then the fade; with enough stars the party goes to the destination,
// otherwise one cell back against its facing. The notice fades in with the
// system's work entry 0, which the gate never resets. The bounded gate
// counts only star entries from 1 to 9, the plain gate every entry above 0.
//
//   member  floor  threshold  destination  bounded
//   2020    20     2          (37, 6)      yes
//   2021    20     2          (37, 5)      no
//   2022-2031 on floor 20, 2102-2103, 2203-2204, 2705-2706: their own values
struct StarGate {
  int threshold;
  const char* firstLine;  // "二つの星を持たぬもの、" and so on
  int x;
  int y;
  int bounded = 0;  // 1: only star entries 1-9 count
};
int RunStarGate(CEvent& e, int eventNo, const StarGate& gate);
// The stars a gate counts: with `bounded`, the entries from 1 to 9, else
// every entry above 0.
int CountStars(const CParty& party, int bounded);

// The frames of a gate with an inscription: the notice, closed by decide,
// then the fade over a move: to (x, y), or one cell on along the party's
// facing, when the gate lets the party pass; else one cell back. A gate
// that clears the notice's fade count leaves the next notice to fade in
// from nothing. Star gates, the riddle and number gates of floors 22 and 24
// (events/templates_post_game.h) and floor 30's doors.
struct GateWay {
  bool passes;
  int x = 0;
  int y = 0;
  bool forward = false;
  bool clearsNotice = false;
};
int RunInscriptionGate(CEvent& e, int eventNo, const Lines& inscription, const GateWay& way);

// ---- Switches -------------------------------------------------------------------

// Switch event (floors 10-12): characters 0 and a second character talk,
// the second one reads the switch's state, and a press-or-leave choice
// follows. On pressing, the toggled variables flip (1 to 0, any other value
// to 1) and the set ones become 1;
// leaving changes nothing. The switch stays armed.
//
//   member  floor  second  shows  toggles  sets
//   1013    10     4       1202   1202     -     (both with step 10's slide
//   1016    10     4       1200   1200     -      carried into step 20)
//   1112    11     4       1200   1200     -
//   1209    12     4       1201   1201     -
//   1212    12     4       1202   1202     -
//   1218    12     4       1201   1201     -
//   1229    12     1       -      -        1200 1201 1202
//   1304-1310 13   1       1311-1317 (each its own bit, with state pages,
//                          its own choice, values other than 0 and 1 kept
//                          and step 10's slide carried into step 20)
inline constexpr int kSwitchPageCount = 7;
inline constexpr int kSwitchStatePages = 3;  // while the variable shows 0, 1, any other value
inline constexpr ChoiceForm kSwitchChoice = {620, -40, 300, 324, 12, 2, 5, "押す…Ｚｷｰ", "やめる…Ｘｷｰ"};
struct SwitchEvent {
  // Steps 0, 10, 20, 30, 100, 110 and 200; where `shows` names a variable,
  // the second line of step 20 is its state.
  const Page* pages;
  int secondChara = 4;  // the portrait of slot 2, who reads the switch
  int shows = -1;
  std::span<const int> toggles{};
  std::span<const int> sets{};
  // Where given, step 20 says statePages[0], [1] or [2] as `shows` holds 0,
  // 1 or any other value, in place of the second page with its state line.
  const Page* statePages = nullptr;
  const ChoiceForm* choice = &kSwitchChoice;
  // 1: a toggled variable holding neither 0 nor 1 is left as it is.
  int keepOther = 0;
  // 1: step 20 goes on with the counter step 10 left, so portraits that a
  // press cut short finish their slide; else step 20 shows them at rest.
  int carrySlide = 0;
};
void LoadSwitchEvent(CEvent& e, CEventList* list, int secondChara);
int RunSwitchEvent(CEvent& e, int eventNo, const SwitchEvent& sw);

// Floor switch (floors 3-6): nine pages in which character 0 presses a
// switch over character 1's doubts, with no choice; the last page is the
// member's. The switch is then done and its target written.
//
//   member  floor  target  state written
//   323     3      523     1
//   418     4      603     2 (the trap warp disarmed)
//   427     4      524     1
//   615     6      525     1
struct FloorSwitch {
  int target;
  int targetState;
  Page last;  // step 80: character 0 speaks
};
void LoadFloorSwitch(CEvent& e, CEventList* list);
int RunFloorSwitch(CEvent& e, int eventNo, const FloorSwitch& sw);

// ---- A meeting that ends in a vanishing flash ---------------------------------------
//
// A scene whose one step (`flashStep`) draws, after the footer, a white
// flash that fades as it counts in the system's work entry `flashWork`; at
// the end the event is done, `arms` is armed and the count is back at 0.
//
//   member  floor  flash step  arms
//   764     7      130         -
//   811     8      130         906
struct Scene;
struct VanishingMeeting {
  int eventNo;
  int floor;
  int flashStep;
  int flashWork;
  int arms = -1;
};
int RunVanishingMeeting(CEvent& e, const Scene& scene, const VanishingMeeting& meeting);

// ---- Crest seal -------------------------------------------------------------------
//
// One of the seals whose states floor 1's event 128 counts (characters 0, 1,
// 4 and the seal picture in slots 1-4). Character 0 finds the seal, which
// slides in (step 1); character 4 asks whether to break it (step 3). Breaking
// it whitens the screen (step 11) into a battle; after it the seal is done,
// with the TP check. Leaving it (step 30) keeps the event armed. Steps move by
// one, and step 18 does not exist.
//
//   member  floor  battle
//   617     6      27
//   923     9      66
inline constexpr int kSealPages = 12;
struct SealBattle {
  ScriptBattle battle;
  // Steps 0, 2, 3, 10, 12, 15, 16, 17, 19, 20, 21 and 30.
  const Page* pages;
};
void LoadSealBattle(CEvent& e, CEventList* list);
int RunSealBattle(CEvent& e, int eventNo, const SealBattle& seal);

}  // namespace script
