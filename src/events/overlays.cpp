/*
 * Draws full-screen overlays from a table row and moves the counters that set their strength. The
 * counters sit in the system's work area and are reached through WorkEntry, which turns an
 * out-of-range entry into null so that its callers can do nothing or return 0.
 */
#include "events/overlays.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/steps.h"
#include "shell/system.h"

namespace script {

namespace overlays {

// The entry, or null outside the work area.
int* WorkEntry(const CEvent& e, int entry) {
  if (entry < 0 || entry >= kSystemWorkSize) return nullptr;
  return &e.eventList->system->work[entry];
}

int OverlayPicture(const CEvent& e, const WorkOverlay& o) {
  const CSystem& system = *e.eventList->system;
  switch (o.screen) {
    case OverlayScreen::White:
      return system.whiteScreen;
    case OverlayScreen::Black:
      return system.blackScreen;
    case OverlayScreen::Gray:
      return system.grayScreen;
    case OverlayScreen::Slot:
      // A slot outside the script's image array gives picture 0 instead of reading past the array.
      return o.slot >= 0 && o.slot < kEventHandleSlots ? e.image[o.slot] : 0;
  }
  return 0;
}

bool InRange(const CEvent& e, const WorkOverlay& o) { return e.step >= o.firstStep && e.step <= o.lastStep; }

}  // namespace overlays

void DrawCountedOverlay(const CEvent& e, const WorkOverlay& overlay, int count) {
  if (!overlays::InRange(e, overlay)) return;
  if (overlay.skipAtZero && count == 0) return;
  // Factor 4 with a count of 20 passes a strength of 80; the product is not clamped here.
  DrawOverlay(overlays::OverlayPicture(e, overlay), overlay.blendMode, overlay.factor * count, overlay.transparent);
}

void DrawWorkOverlay(const CEvent& e, const WorkOverlay& overlay) {
  const int* counter = overlays::WorkEntry(e, overlay.entry);
  if (counter != nullptr) DrawCountedOverlay(e, overlay, *counter);
}

int WorkCountUp(const CEvent& e, int entry, int bound) {
  int* counter = overlays::WorkEntry(e, entry);
  if (counter == nullptr) return 0;
  // A counter already above the bound is left there and returned as it is, not pulled down.
  if (*counter < bound) ++*counter;
  return *counter;
}

int WorkCountDown(const CEvent& e, int entry) {
  int* counter = overlays::WorkEntry(e, entry);
  if (counter == nullptr) return 0;
  if (*counter > 0) --*counter;
  return *counter;
}

void SetWork(const CEvent& e, int entry, int value) {
  if (int* counter = overlays::WorkEntry(e, entry)) *counter = value;
}

int WorkValue(const CEvent& e, int entry) {
  const int* counter = overlays::WorkEntry(e, entry);
  return counter != nullptr ? *counter : 0;
}

}  // namespace script
