// The event scripts of floor 19 with steps of their own: one class per event,
// created by the floor's switch (events/floor19.cpp) after its members' rows.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1900 : public CEvent {
 public:
  explicit CEvent1900(CEventList* list);
  int Run() override;
};

