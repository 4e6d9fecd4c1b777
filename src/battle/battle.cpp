#include "battle/battle.h"

int CBattle::Run() { return 0; }
