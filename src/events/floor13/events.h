// The event scripts of floor 13 with steps of their own, created by the
// floor's switch (events/floor13.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1300 : public CEvent {
 public:
  explicit CEvent1300(CEventList* list);
  int Run() override;
};

class CEvent1333 : public CEvent {
 public:
  explicit CEvent1333(CEventList* list);
  int Run() override;
};
