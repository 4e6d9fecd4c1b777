// The event scripts of floor 16 with steps of their own: one class per
// event, created by the floor's switch (events/floor16.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1600 : public CEvent {
 public:
  explicit CEvent1600(CEventList* list);
  int Run() override;
};

class CEvent1612 : public CEvent {
 public:
  explicit CEvent1612(CEventList* list);
  int Run() override;
};
