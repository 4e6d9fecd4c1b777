// The event scripts of floor 28 with steps of their own: one class per event,
// created by the floor's switch (events/floor28.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2800 : public CEvent {
 public:
  explicit CEvent2800(CEventList* list);
  int Run() override;
};
