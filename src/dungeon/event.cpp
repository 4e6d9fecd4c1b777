#include "dungeon/event.h"

CEvent::~CEvent() {}

int CEvent::Run() { return 0; }
