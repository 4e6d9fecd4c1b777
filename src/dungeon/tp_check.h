// The TP check, run by the dungeon after a random battle and by the camp menu
// after a rest: members at 0 TP leave the formation one by one, each with a
// notice that slides in and waits for decide; with no one left in front the
// party has to go home.
#pragma once

class CParty;
class CSystem;
struct FarewellLines;

enum TpCheckOutcome {
  TpCheckGoesOn,       // the check runs again next frame
  TpCheckFrontStands,  // every slot looked at and someone is left in front: the check is over
  TpCheckGoesHome,     // decide on the empty front's notice: the caller covers the screen
};

// A formation slot's value that names a character (not empty).
bool IsChara(int slotValue);

// The dungeon's notices slide in and out in this many frames.
inline constexpr int kDungeonTpSlideFrames = 8;

// One frame of the check. `slot`, `stage` and `frame` are the caller's own
// check state; `decide` is this frame's decide button and `slideFrames` the
// length of a notice's slide.
TpCheckOutcome StepTpCheck(CParty& party, int& slot, int& stage, int& frame, bool decide, int slideFrames);

// The check's pictures and texts for this frame: the leaving member's
// standing picture sliding in and out with her notice and farewell, or
// character 0's word that everyone is worn out. The two notices differ in
// the picture under the name line (`nameBox`) and in who says farewell:
// characters below `farewellCount` say `farewells[k]`, the others nothing.
void DrawTpCheckFrame(CParty& party, const CSystem& system, int slot, int stage, int frame, int slideFrames,
                      int nameBox, const FarewellLines* farewells, int farewellCount);

// The two layers of that frame, for a screen that draws something between
// them: the sliding standing picture, then the notice (balloon, name boxes and
// lines) once the slide has come to rest.
void DrawTpCheckStand(CParty& party, int slot, int stage, int frame);
void DrawTpCheckNotice(CParty& party, const CSystem& system, int slot, int stage, int frame, int slideFrames,
                       int nameBox, const FarewellLines* farewells, int farewellCount);
