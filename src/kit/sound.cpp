// Sound playback. Placeholder until the mixer lands: every load fails, so the
// game runs silent.
#include "kit/kit.h"
#include "kit/kit_internal.h"

int SetSoundLoadMode(int) { return 0; }
int LoadSoundFile(const char*, int, int) { return -1; }
int PlaySoundHandle(int, int, int) { return 0; }
int StopSound(int) { return 0; }
int IsSoundPlaying(int) { return -1; }
int ReleaseSound(int) { return 0; }

namespace kit::detail {
void SoundStart(bool) {}
void SoundPump() {}
void SoundStop() {}
}  // namespace kit::detail
