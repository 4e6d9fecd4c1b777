/*
 * Starts and stops the floor's music, and a scene's own piece, whose handle StartEventMusic stores
 * in a work entry for the later stop and release calls to find.
 */
#include "events/event_music.h"

#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/overlays.h"
#include "kit/kit.h"
#include "shell/system.h"

namespace script {

void StopFloorMusic(const CEvent& e) { StopSound(e.eventList->dungeon->floorMusic); }

void PlayFloorMusic(const CEvent& e, int playType, int fromStart) {
  PlaySoundHandle(e.eventList->dungeon->floorMusic, playType, fromStart);
}

void StartEventMusic(const CEvent& e, const EventMusic& music) {
  // A handle with nowhere to be kept could never be stopped.
  if (music.entry < 0 || music.entry >= kSystemWorkSize) return;
  const int handle = LoadSoundFile(music.piece, music.buffers, -1);
  SetWork(e, music.entry, handle);
  PlaySoundHandle(handle, music.playType, music.fromStart);
}

void StopEventMusic(const CEvent& e, int entry) { StopSound(WorkValue(e, entry)); }

void ReleaseEventMusic(const CEvent& e, int entry) {
  // Read once up front, because the stop and the release both need the handle that the last line
  // wipes from the entry.
  const int handle = WorkValue(e, entry);
  StopSound(handle);
  ReleaseSound(handle);
  SetWork(e, entry, 0);
}

}  // namespace script
