// The event scripts of floor 29 with steps of their own: one class per event,
// created by the floor's switch (events/floor29.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2900 : public CEvent {
 public:
  explicit CEvent2900(CEventList* list);
  int Run() override;
};
