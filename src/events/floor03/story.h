// What the scripts of floor 3 share: the refusal of the two circles that the
// crest of the blue moon seals.
#pragma once

#include "events/templates.h"

namespace floor3 {

inline constexpr int kCrestGuard[] = {415};
inline constexpr script::Page kCrestRefusal[] = {
    script::kCircleStuck,
    script::CircleSealed({"ここは「蒼月の紋章」で", "封印されているみたいね。"}),
};

}  // namespace floor3
