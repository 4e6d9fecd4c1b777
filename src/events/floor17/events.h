// The event scripts of floor 17 with steps of their own: one class per
// event, created by the floor's switch (events/floor17.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1700 : public CEvent {
 public:
  explicit CEvent1700(CEventList* list);
  int Run() override;
};
