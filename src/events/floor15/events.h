// The event scripts of floor 15 with steps of their own: one class per
// event, created by the floor's switch (events/floor15.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1500 : public CEvent {
 public:
  explicit CEvent1500(CEventList* list);
  int Run() override;
};

class CEvent1505 : public CEvent {
 public:
  explicit CEvent1505(CEventList* list);
  int Run() override;
};
