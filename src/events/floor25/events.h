// The event scripts of floor 25: one class per event, created by the floor's
// switch (events/floor25.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2500 : public CEvent {
 public:
  explicit CEvent2500(CEventList* list);
  int Run() override;
};
