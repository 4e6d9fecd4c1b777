// The span after the crest: floor 20's two boss rushes, each fought through
// to its mask (item 99), which only they give.
#pragma once

#include "../walk.h"

namespace whole_game_test {

// The first rush's 29 fights of the story's fixed battles, then the second
// rush's 18 rematches; home and saved.
void PlayTheBossRushes(const Scenes& s, walk::Walk& w);

}  // namespace whole_game_test
