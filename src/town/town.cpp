#include "town/town.h"

void CTown::LoadResources() {}

int CTown::Run() { return 0; }

void CTown::RunLoadMenu() {}

void CTown::DrawLoadMenu() {}
