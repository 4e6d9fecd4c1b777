// An event's own music, played in place of the floor's for the length of a
// scene. Its handle lives in an entry of the system's work area rather than
// in the script, so that a later step, or the scene's last frame, can stop
// and release whatever is playing without knowing which piece it was.
//
//   constexpr EventMusic kMeetingTheme = {.entry = 2, .piece = "bgm/...", .buffers = 3,
//                                         .playType = kit::kLooped, .fromStart = 1};
//   step 460, on decide:  StopFloorMusic(*this);
//   step 500, on decide:  StartEventMusic(*this, kMeetingTheme);
//   step 990, on decide:  ReleaseEventMusic(*this, kMeetingTheme.entry);
//   the end:              ReleaseEventMusic(...); PlayFloorMusic(*this, kit::kLooped, 1);
#pragma once

class CEvent;

namespace script {

struct EventMusic {
  int entry = 0;                // the work entry that holds the handle
  const char* piece = nullptr;  // loaded with (piece, buffers, -1)
  int buffers = 3;
  int playType = 3;   // kit::kLooped
  int fromStart = 1;  // 1: from the top
};

// The dungeon's floor music stopped; the battle plays it again after a won
// fight, and a scene's end may do so with PlayFloorMusic.
void StopFloorMusic(const CEvent& e);
void PlayFloorMusic(const CEvent& e, int playType, int fromStart);

// The piece loaded into its work entry and played. The entry is expected to
// be free (0): a scene releases its piece before it loads the next.
void StartEventMusic(const CEvent& e, const EventMusic& music);
// Stopped; the handle stays, to be played again or released.
void StopEventMusic(const CEvent& e, int entry);
// Stopped, released and the entry set to 0, so that a second release or a
// later scene never meets a handle that is gone.
void ReleaseEventMusic(const CEvent& e, int entry);

}  // namespace script
