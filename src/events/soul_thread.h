// The four scenes of the drifting souls (918 on floor 9, 1021 on floor 10,
// 1123 and 1124 on floor 11): whichever ends last opens floor 14's sequel.
#pragma once

class CEvent;
class CEventList;

namespace script {

inline constexpr int kSoulThread[] = {918, 1021, 1123, 1124};
inline constexpr int kSoulThreadSequel = 1406;
// Arms the sequel when all four scenes are done.
void ArmSoulThreadSequel(CEventList& list);

// A sighting of the souls keyed to one character's battles. Its first frame
// only chooses: past kSightingBattles battles the full scene, else the short
// one, which changes nothing and plays again on the next visit. The full
// scene ends done and arms the sequel when it is the last of the four. Where
// it has a flash, the page before `flashStep` hands over to the flash on its
// press: the page stays while the white fades, counting down in the system's
// work entry `flashWork`, and the scene goes on at flashStep + 10. The flash
// is drawn after the footer on every frame of the script.
//
//   event  key character  flash
//   1021   9              step 320
//   1123   4              step 320
//   1124   5              -
struct Scene;
inline constexpr int kSightingBattles = 200;
struct SoulSighting {
  int eventNo;
  int keyChara;
  const Scene* shortScene;
  const Scene* fullScene;
  int flashStep = -1;  // -1: no flash
  int flashWork = 1;
  int flashFrames = 40;
  int flashPerCount = 6;
};
int RunSoulSighting(CEvent& e, const SoulSighting& sighting);

}  // namespace script
