// The event scripts of floor 4: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent400 : public CEvent {
 public:
  explicit CEvent400(CEventList* list);
  int Run() override;
};

class CEvent413 : public CEvent {
 public:
  explicit CEvent413(CEventList* list);
  int Run() override;
};

