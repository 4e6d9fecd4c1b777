// The event scripts of floor 27 with steps of their own: one class per event,
// created by the floor's switch (events/floor27.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2700 : public CEvent {
 public:
  explicit CEvent2700(CEventList* list);
  int Run() override;
};

class CEvent2729 : public CEvent {
 public:
  explicit CEvent2729(CEventList* list);
  int Run() override;
};
