#include "dungeon/event_list.h"

void CEventList::LoadStates(int slot) {}

void CEventList::SaveStates(int slot) {}
