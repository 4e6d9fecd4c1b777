// The event scripts of floor 22: one class per event, created by the floor's
// switch (events/floor22.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2200 : public CEvent {
 public:
  explicit CEvent2200(CEventList* list);
  int Run() override;
};
