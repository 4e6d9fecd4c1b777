// The event scripts of floor 6: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent600 : public CEvent {
 public:
  explicit CEvent600(CEventList* list);
  int Run() override;
};

class CEvent603 : public CEvent {
 public:
  explicit CEvent603(CEventList* list);
  int Run() override;
};

class CEvent604 : public CEvent {
 public:
  explicit CEvent604(CEventList* list);
  int Run() override;
};

