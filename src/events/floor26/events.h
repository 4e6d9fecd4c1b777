// The event scripts of floor 26 with steps of their own: one class per event,
// created by the floor's switch (events/floor26.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2600 : public CEvent {
 public:
  explicit CEvent2600(CEventList* list);
  int Run() override;
};

class CEvent2625 : public CEvent {
 public:
  explicit CEvent2625(CEventList* list);
  int Run() override;
};
