// The spans after the rematches and the crests: items 0-99 all found and the
// ending played again for the star of the finds, then floor 20's four
// barriers taken down behind their star gates and the ending once more, its
// last battle strengthened.
#pragma once

#include "chain.h"

namespace whole_game_test {

// Every floor's hops, 1 to 20, as the story's spans walk them, with floor
// 20's star gates open to the stars the party holds.
walk::HopOf EveryFloorHops();

// Floors 1-10: the chests of the items not yet found, and the random battles
// of floors 1 and 5 whose enemies alone drop the others.
void PlayTheLowerFinds(const Scenes& s, walk::Walk& w);
// Floors 11-20: the chests, and the random battles of floor 17.
void PlayTheUpperFinds(const Scenes& s, walk::Walk& w);
// Floor 20: its random battles for the four items only its enemies drop,
// and the ending again.
void PlayTheLastFinds(const Scenes& s, walk::Walk& w);
// From the title to floor 20's restart point, the party the final battle is
// fought by formed at the mansion on the way: Calvessa, Drubelle, Quenlith
// and Tolvanne in front, Hembrel first in reserve.
void EnterFloorTwentyAsTheFinalParty(const Scenes& s, walk::Walk& w);
// Floor 20's four barriers and the ending with the strengthened battle.
void PlayTheBarriers(const Scenes& s, walk::Walk& w);

}  // namespace whole_game_test
