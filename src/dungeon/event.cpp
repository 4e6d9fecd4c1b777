/*
 * Gives event scripts their shared behaviour: drawing a two-portrait dialogue and cleaning up on
 * deletion. Scripts fill image and sound and must keep lastImage and lastSound current, since the
 * destructor frees only up to those slots. Deleting a script also returns its dungeon to idle, so
 * a non-null eventList and its dungeon must still be alive then.
 */
#include "dungeon/event.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "shell/system.h"

namespace {

using kit::kTransparent;
constexpr int kDimmed = 170;
constexpr int kFull = 255;
constexpr int kPortraitY = 30;
constexpr int kBalloonAlpha = 200;
constexpr int kBalloonY = 200;

// Caps an index of 32 or more at 31 so the release loops stay inside the arrays; -1 passes through
// and releases nothing.
int LastSlot(int last) { return last < kEventHandleSlots ? last : kEventHandleSlots - 1; }

int Handle(const int (&slots)[kEventHandleSlots], int slot) {
  return slot >= 0 && slot < kEventHandleSlots ? slots[slot] : 0;
}

}  // namespace

CEvent::~CEvent() {
  for (int k = 0; k <= LastSlot(lastImage); ++k) ReleaseImage(image[k]);
  for (int k = 0; k <= LastSlot(lastSound); ++k) ReleaseSound(sound[k]);
  // Also after a script that asked for the TP check at its end: no check
  // follows an event.
  if (eventList != nullptr && eventList->dungeon != nullptr) {
    eventList->dungeon->mode = ModeIdle;
    eventList->dungeon->stepFrame = 0;
  }
}

int CEvent::Run() { return 0; }

// At frameCounter 4 the left speaker's portraits stand at 0 and 356, where the right speaker's
// slide begins; that one reaches -16 and 340 at 4, where the left's begins.
void CEvent::DrawDialogueFrame(int leftSlot, int rightSlot, int speaker, CSystem* system) {
  const int c = frameCounter;
  const int left = Handle(image, leftSlot);
  const int right = Handle(image, rightSlot);
  if (speaker == 0) {
    DrawImage(4 * c - 16, kPortraitY, left, kTransparent);
    SetBrightness(kDimmed, kDimmed, kDimmed);
    DrawImage(4 * c + 340, kPortraitY, right, kTransparent);
    SetBrightness(kFull, kFull, kFull);
    SetBlend(1, kBalloonAlpha);
    DrawImage(168, kBalloonY, system->balloon, kTransparent);
  } else if (speaker == 1) {
    SetBrightness(kDimmed, kDimmed, kDimmed);
    DrawImage(-4 * c, kPortraitY, left, kTransparent);
    SetBrightness(kFull, kFull, kFull);
    DrawImage(356 - 4 * c, kPortraitY, right, kTransparent);
    SetBlend(1, kBalloonAlpha);
    DrawImageMirrored(88, kBalloonY, system->balloon, kTransparent);
  } else {
    return;
  }
  SetBlend(0, 0);
}
