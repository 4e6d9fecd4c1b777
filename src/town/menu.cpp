#include "town/menu.h"

int CMenu::Run() { return 0; }
