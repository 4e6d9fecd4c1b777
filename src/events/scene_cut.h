// Two scenes joined by a cut through a fade kept in the system's work area
// (the black fades of 1403 and 1612): the first scene plays; its last page
// stands while the counter rises to `frames` (step `upStep`), the view alone
// shows while it falls back to 0 (step `downStep`), and the second scene
// plays from its first step with its portraits sliding in. The caller draws
// the footer and the overlay that reads the counter.
#pragma once

#include "events/overlays.h"
#include "events/scene.h"
#include "kit/kit_args.h"

class CEvent;

namespace script {

// The black of such a cut: alpha 6 × the work entry 0, which is opaque from
// 43 up, over a counter that runs 60 frames each way.
inline constexpr int kBlackCutFrames = 60;
inline constexpr WorkOverlay kBlackCut = {.screen = OverlayScreen::Black, .blendMode = kit::kAlpha, .factor = 6,
                                          .entry = 0, .transparent = 1};

struct SceneCut {
  Scene before;
  Scene after;
  int upStep;
  int downStep;
  int entry;   // the counter: this entry of the system's work area
  int frames;  // the counter's top
};

// The view and the current step; kSceneFinished on the frame the second
// scene ends.
int PlaySceneCutStep(CEvent& e, const SceneCut& cut);

}  // namespace script
