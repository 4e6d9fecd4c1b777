// The templates that only the post-game floors (21-25) share: Vardessa's
// control rods, Drubelle's flowers. A member is a row of its floor's table
// (events/members.h).
#pragma once

#include <span>

#include "events/steps.h"
#include "events/templates.h"

class CEvent;
class CEventList;

namespace script {

// ---- Control rod ----------------------------------------------------------------
//
// Character 35 drives one of four rods into a spot of floors 21-24 and
// counts the rods standing: the one going in plus the members already done.
// The fourth rod closes with the talk of the circle it opens (steps
// 100-120), the others with a groan at the chore (300-320). The count lives
// in the last work entry only while the script runs. The floor-21 circle
// 2106/2107 waits for all four.
//
//   members: 2109 (floor 21), 2205 (22), 2305 (23), 2405 (24)
inline constexpr int kRodEvents[] = {2109, 2205, 2305, 2405};
inline constexpr int kRodCountWork = 9999;
inline constexpr int kRodCountStep = 40;
inline constexpr const char* kRodCountLine = "これで%d本目だね。";
struct RodPlacement {};
// Characters 0, 1 and 35.
void LoadRodPlacement(CEvent& e, CEventList* list);
int RunRodPlacement(CEvent& e, int eventNo, const RodPlacement& rod);
// The rod's pages by step, the count's page with an example count, for
// the checked pages.
bool RegisterRodPages(int eventNo);

// ---- Flower pickup ----------------------------------------------------------------
//
// Drubelle finds a flower that carries a little magic and keeps it; only the
// member's own done state lasts, which the flower circles of floor 24 read.
// A member names its flower on the page of step 30 (Calvessa's surprise).
//
//   member  floor  flower
//   2110    21     sunflower
//   2207    22     rhododendron
//   2306    23     fleabane
inline constexpr int kFlowerCalvessaSlot = 1;
inline constexpr int kFlowerDrubelleSlot = 2;
struct FlowerPickup {
  Page named;  // made with FlowerNamed
};
// Calvessa, on the right, names the member's flower.
constexpr Page FlowerNamed(Lines line) { return {kFlowerDrubelleSlot, kFlowerCalvessaSlot, R, line}; }
// Characters 0 and 1.
void LoadFlowerPickup(CEvent& e, CEventList* list);
int RunFlowerPickup(CEvent& e, int eventNo, const FlowerPickup& flower);
bool RegisterFlowerPages(int eventNo, const FlowerPickup& flower);

// ---- Crest-sealed circles ----------------------------------------------------------
//
// The circles of floors 22-25 that a crest seals come in pairs on
// neighbouring cells, each leading onto the other once the guardian that
// holds the crest is beaten; until then they refuse with the crest's name.
// One crest, one guardian, on whatever floor its circles lie.
//
//   crest       guardian  circles
//   ムスカリ    2111      2510 2511
//   キュラス    2209      2512 2513
//   ピラカンサ  2406      2212 2213 2514 2515
//   シャガ      2505      2215 2216 2407 2408 2508 2509
struct CrestSeal {
  std::span<const int> guards;
  std::span<const Page> refusal;
};
inline constexpr int kMuscariGuardian[] = {2111};
inline constexpr int kKyrusGuardian[] = {2209};
inline constexpr int kPyracanthaGuardian[] = {2406};
inline constexpr int kShagaGuardian[] = {2505};
inline constexpr Page kMuscariRefusal[] = {kCircleStuck, CircleSealed({"ここは「ムスカリの刻印」で", "封印されているようね。"})};
inline constexpr Page kKyrusRefusal[] = {kCircleStuck, CircleSealed({"ここは「キュラスの刻印」で", "封印されているようね。"})};
inline constexpr Page kPyracanthaRefusal[] = {kCircleStuck,
                                              CircleSealed({"ここは「ピラカンサの刻印」で", "封印されているようね。"})};
inline constexpr Page kShagaRefusal[] = {kCircleStuck, CircleSealed({"ここは「シャガの刻印」で", "封印されているようね。"})};
inline constexpr CrestSeal kMuscari = {kMuscariGuardian, kMuscariRefusal};
inline constexpr CrestSeal kKyrus = {kKyrusGuardian, kKyrusRefusal};
inline constexpr CrestSeal kPyracantha = {kPyracanthaGuardian, kPyracanthaRefusal};
inline constexpr CrestSeal kShaga = {kShagaGuardian, kShagaRefusal};
// The circle of `crest` leading to (x, y), its partner's cell.
constexpr SealedCircle CrestCircle(const CrestSeal& crest, int x, int y) {
  return {.guards = crest.guards, .x = x, .y = y, .refusal = crest.refusal};
}

// ---- Crystal switch --------------------------------------------------------------
//
// One cell holds a crystal's lit and unlit forms, exactly one of them armed.
// Characters 0 and 1 look at it, say which crystal it is and how it stands,
// and on "頼む" the forms swap: this one off, its partner armed. "やめる"
// changes nothing. A form is never done.
//
//   members  floor  lit forms   unlit forms  partner
//   2217-24  22     2217-2220   2221-2224    4 numbers away
//   2409-14  24     2409-2411   2412-2414    3 numbers away
//
// The floor's gates read the forms (the riddle gates one form each, the
// number gates the lit forms as a sum).
inline constexpr ChoiceForm kCrystalChoice = {620, -40, 300, 324, 12, 2, 5, "頼む…Ｚｷｰ", "やめる…Ｘｷｰ"};
inline constexpr int kCrystalCalvessaSlot = 1;
inline constexpr int kCrystalDrubelleSlot = 2;
// The pages after step 20 are the template's; a floor's crystals share
// Calvessa's first look (step 0).
struct CrystalSwitch {
  int partner;  // the other form on the cell
  Page told;    // step 10: which crystal it is
  Page form;    // step 20: lit or unlit, and the question
  const Page* seen;
};
constexpr Page CrystalSeen(Lines line) { return {kCrystalCalvessaSlot, 0, L, line}; }
// Drubelle, on the right, tells the crystal and its form.
constexpr CrystalSwitch Crystal(const Page& seen, int partner, Lines told, Lines form) {
  return {partner, {kCrystalCalvessaSlot, kCrystalDrubelleSlot, R, told},
          {kCrystalCalvessaSlot, kCrystalDrubelleSlot, R, form}, &seen};
}
// Characters 0 and 1.
void LoadCrystalSwitch(CEvent& e, CEventList* list);
int RunCrystalSwitch(CEvent& e, int eventNo, const CrystalSwitch& crystal);
bool RegisterCrystalPages(int eventNo, const CrystalSwitch& crystal);

// ---- Riddle gate and number gate ----------------------------------------------------
//
// Gates with an inscription (RunInscriptionGate): the riddle gates of floor
// 22 pass while the crystal form they name is armed, to their partner
// gate's cell, and clear the notice's fade at the end; the number gates of
// floor 24 pass while the lit crystals' values (red 1, green 2, blue 4) add
// up to their number, one cell on along the party's facing, and leave the
// fade as it is.
struct RiddleGate {
  const char* inscription;
  int tests;  // the crystal form that must be armed
  int x;
  int y;
};
int RunRiddleGate(CEvent& e, int eventNo, const RiddleGate& gate);

inline constexpr int kNumberGateCrystals[] = {2409, 2410, 2411};  // the lit forms, values 1, 2, 4
struct NumberGate {
  int number;
  const char* firstLine;  // "星に零の魔を注いだ者のみ" and so on
};
// The lit crystals' sum, 0-7.
int CrystalSum(const CEventList& list);
int RunNumberGate(CEvent& e, int eventNo, const NumberGate& gate);

// ---- Flower circle -------------------------------------------------------------------
//
// A circle of floor 24 that lets the party across, one cell on along its
// facing, once Drubelle carries its flower (the pickup is done); else it
// pushes the party back and the party wonders at it. The fade comes first
// and the talk after it on the refusal; on the passage, the glow is told
// first. Pages 110 and 170 name the member's flower.
//
//   member  cell      flower (pickup)
//   2426    (15, 27)  sunflower (2110)
//   2427    (15, 24)  rhododendron (2207)
//   2428    (15, 15)  fleabane (2306)
inline constexpr int kFlowerCircleCalvessa = 1;
inline constexpr int kFlowerCircleDrubelle = 2;
struct FlowerCircle {
  int flower;   // the pickup that must be done
  Page glows;   // step 110: Calvessa sees the flower glow
  Page credit;  // step 170: Drubelle credits the flower
};
constexpr Page FlowerGlows(Lines line) { return {kFlowerCircleDrubelle, kFlowerCircleCalvessa, R, line}; }
constexpr Page FlowerCredit(Lines line) { return {kFlowerCircleDrubelle, kFlowerCircleCalvessa, L, line}; }
// Characters 0, 1 and 4.
void LoadFlowerCircle(CEvent& e, CEventList* list);
int RunFlowerCircle(CEvent& e, int eventNo, const FlowerCircle& circle);
bool RegisterFlowerCirclePages(int eventNo, const FlowerCircle& circle);

// ---- Crest gate and crest guardian (floor 21) ------------------------------------------
//
// The gates before floor 21's stairs: an inscription naming a crest, then
// the fade; the party goes one cell on once the guardian holding that crest
// is beaten, else one cell back. The notice's fade is left as it stands.
//
//   member  crest       guardian
//   2130    ムスカリ    2111
//   2131    ピラカンサ  2406
//   2132    シャガ      2505
//   2133    キュラス    2209
struct CrestGate {
  const char* crestLine;  // "ムスカリの刻印を" and so on
  int guardian;
};
int RunCrestGate(CEvent& e, int eventNo, const CrestGate& gate);

// The four crest guardians of floor 21 (characters 0 and 1): Calvessa feels
// something like the blood-stained crest and picks a fight; after the
// battle Drubelle remarks on the foe and Calvessa moves on. Done with the
// TP check. Floor 30's doors wait for all four.
//
//   member  battle
//   2126    80
//   2127    81
//   2128    82
//   2129    83
inline constexpr int kCrestGuardians[] = {2126, 2127, 2128, 2129};
struct CrestGuardian {
  int battleId;
  Page remark;  // step 90, Drubelle alone: made with GuardianRemark
};
constexpr Page GuardianRemark(Lines line) { return {2, 0, L, line}; }
void LoadCrestGuardian(CEvent& e, CEventList* list);
int RunCrestGuardian(CEvent& e, int eventNo, const CrestGuardian& guardian);
bool RegisterCrestGuardianPages(int eventNo, const CrestGuardian& guardian);

// ---- Rod seal circle (floor 21) ------------------------------------------------------------
//
// The circle in the middle of floor 21 that Vardessa set: once she has
// joined and her four rods stand, it carries the party to the other cell of
// the pair; while the rods are missing she says so, and before she joins
// Calvessa only guesses who set it. Characters 0, 1, 4, 18 and 35.
//
//   member  cell      destination
//   2106    (24, 14)  (24, 13)
//   2107    (24, 13)  (24, 14)
struct RodSealCircle {
  int x;
  int y;
};
void LoadRodSealCircle(CEvent& e, CEventList* list);
int RunRodSealCircle(CEvent& e, int eventNo, const RodSealCircle& circle);
bool RegisterRodSealPages(int eventNo);

// ---- Joins ------------------------------------------------------------------------------
//
// The end of a join scene of floors 21 and 24: the character joins with the
// scene's presets (nothing is read or written for one already joined), the
// scene is done, and the dungeon takes over, with the TP check after a
// battle. Returns 1.
int FinishJoin(CEvent& e, int eventNo, int chara, const JoinPresets& presets, int tpCheck);

// ---- Circle switch -------------------------------------------------------------------
//
// A star on floor 22 that Drubelle pours magic into: an inscription that
// cannot be closed for its first 59 frames, five pages, then the switch is
// done (with the TP check). The three together open the circles 2260/2261.
//
//   members: 2257 2258 2259
struct CircleSwitch {};
inline constexpr int kCircleSwitchWait = 60;
// Characters 0 and 1.
void LoadCircleSwitch(CEvent& e, CEventList* list);
int RunCircleSwitch(CEvent& e, int eventNo, const CircleSwitch& sw);
bool RegisterCircleSwitchPages(int eventNo);

}  // namespace script
