// The four scenes of the drifting souls (918 on floor 9, 1021 on floor 10,
// 1123 and 1124 on floor 11): whichever ends last opens floor 14's sequel.
#pragma once

class CEventList;

namespace script {

inline constexpr int kSoulThread[] = {918, 1021, 1123, 1124};
inline constexpr int kSoulThreadSequel = 1406;
// Arms the sequel when all four scenes are done.
void ArmSoulThreadSequel(CEventList& list);

}  // namespace script
