#include "party/party.h"

int CParty::Load(int slot) { return 0; }
void CParty::LoadChara(int chara, int slot) {}
int CParty::Save(int slot) { return 0; }
int CParty::SaveChara(int chara, int slot) { return 0; }
