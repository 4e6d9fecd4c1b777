#include "dungeon/dungeon.h"

int CDungeon::Run() { return 0; }

void CDungeon::ReleaseFloor() {}
