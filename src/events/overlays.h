// Full-screen overlays whose strength follows a counter: flashes, fades to
// black and picture cross-fades that a script draws after its footer. The
// counters live in the system's work area rather than in the script, because
// several scenes let a flash outlive the step that set it off (and a few let
// it outlive the script). One row says what is drawn and how strongly; the
// script only moves the counter.
//
//   constexpr WorkOverlay kFlash = {.screen = OverlayScreen::White, .blendMode = kit::kAdd,
//                                   .factor = 4, .entry = 0, .transparent = 0};
//   ...
//   DrawDungeonFooter(*this, 12);
//   DrawWorkOverlay(*this, kFlash);  // 4 × work[0], blend back to none
//
// The kit holds every blend parameter to 0-255, so a factor may carry the
// strength far past either end: 6 × a counter of 60 is opaque from 43 up.
#pragma once

#include <climits>

class CEvent;

namespace script {

// What covers the screen: one of the system's full-screen pictures, or a
// picture of the script's own image slots (an ending's still).
enum class OverlayScreen : unsigned char { White, Black, Gray, Slot };

inline constexpr int kEveryStep = INT_MAX;

struct WorkOverlay {
  OverlayScreen screen = OverlayScreen::White;
  int blendMode = 0;  // kit::kAlpha or kit::kAdd
  int factor = 1;     // the blend parameter is factor × the counter
  int entry = 0;      // the counter: this entry of the system's work area
  int transparent = 0;
  int slot = 0;  // with OverlayScreen::Slot, the image slot drawn
  // Drawn only while `step` lies in this range (both ends included).
  int firstStep = 0;
  int lastStep = kEveryStep;
  // A counter of 0 draws nothing visible either way; a scene that tests its
  // counter before drawing skips the draw and its blend calls as well.
  int skipAtZero = 0;
};

// The overlay at the strength of its work entry, when `step` is in its range;
// the blend is set back to none after it. An entry outside the work area
// draws nothing.
void DrawWorkOverlay(const CEvent& e, const WorkOverlay& overlay);
// The same at the strength of any counter (the frame counter, a step's own
// count); the row's entry is not read.
void DrawCountedOverlay(const CEvent& e, const WorkOverlay& overlay, int count);
// Every row in order, for a scene that stacks several.
template <int N>
void DrawWorkOverlays(const CEvent& e, const WorkOverlay (&overlays)[N]) {
  for (const WorkOverlay& o : overlays) DrawWorkOverlay(e, o);
}

// The counters an overlay reads move by one a frame and stop at their ends;
// each returns the new value (0 for an entry outside the work area).
int WorkCountUp(const CEvent& e, int entry, int bound);
int WorkCountDown(const CEvent& e, int entry);
// Sets an entry (a flash set off at full strength, a counter cleared at the
// end); an entry outside the work area is left alone.
void SetWork(const CEvent& e, int entry, int value);
int WorkValue(const CEvent& e, int entry);

}  // namespace script
