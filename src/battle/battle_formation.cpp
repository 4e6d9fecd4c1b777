// The enemies a battle meets. The formations are still to come: until they
// are, a battle starts with whatever the caller placed in the enemy slots.
#include "battle/battle.h"

void CBattle::CreateFormation() {}
