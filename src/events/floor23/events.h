// The event scripts of floor 23: one class per event, created by the floor's
// switch (events/floor23.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2300 : public CEvent {
 public:
  explicit CEvent2300(CEventList* list);
  int Run() override;
};
