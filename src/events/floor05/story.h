// What the scripts of floor 5 share: the refusals of the circles that the
// crests of the red sun and the green wind seal, and the rest at the springs.
#pragma once

#include "events/scene.h"
#include "events/templates.h"

class CEvent;

namespace floor5 {

inline constexpr int kRedSunGuard[] = {605};
inline constexpr int kGreenWindGuard[] = {508};
inline constexpr script::Page kRedSunRefusal[] = {
    script::kCircleStuck,
    script::CircleSealed({"ここは「紅陽の紋章」で", "封印されているみたいね。"}),
};
inline constexpr script::Page kGreenWindRefusal[] = {
    script::kCircleStuck,
    script::CircleSealed({"ここは「翠風の紋章」で", "封印されているみたいね。"}),
};

inline constexpr int kSpringFlashFrames = 24;
// A spring's visit: the talk of `talk` up to its last page, whose decide
// refills every member's SP; the blue flash at `flashStep`, the rest notice
// ten steps on. kSceneFinished on the decide that closes the notice.
int RunSpring(CEvent& e, const script::Scene& talk, int flashStep);
// The script frame's end for a spring: the footer, and the flash over all.
void FinishSpringFrame(CEvent& e, int flashStep);

}  // namespace floor5
