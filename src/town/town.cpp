#include "town/town.h"

#include "party/party.h"

void CTown::LoadResources() {}

int CTown::Run() { return 0; }

void CTown::RestoreFormation() {
  for (int slot = 0; slot < PartySlots; ++slot) {
    const int k = menuState[SavedFormation + slot];
    party->formation[slot] = k;
    if (k < 0 || k >= CharaCount) continue;
    CChara& c = party->Chara(k);
    c.hp = c.maxHp;
    c.sp = c.maxSp;
    c.tp = c.maxTp;
  }
}
