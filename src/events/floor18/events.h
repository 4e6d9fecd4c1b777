// The event scripts of floor 18 with steps of their own: one class per event,
// created by the floor's switch (events/floor18.cpp) after its members' rows.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1800 : public CEvent {
 public:
  explicit CEvent1800(CEventList* list);
  int Run() override;
};

class CEvent1816 : public CEvent {
 public:
  explicit CEvent1816(CEventList* list);
  int Run() override;
};

