// The event scripts of floor 20 with steps of their own: one class per event,
// created by the floor's switch (events/floor20.cpp) after its members' rows.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2000 : public CEvent {
 public:
  explicit CEvent2000(CEventList* list);
  int Run() override;
};

class CEvent2019 : public CEvent {
 public:
  explicit CEvent2019(CEventList* list);
  int Run() override;
};

class CEvent2037 : public CEvent {
 public:
  explicit CEvent2037(CEventList* list);
  int Run() override;
};

class CEvent2040 : public CEvent {
 public:
  explicit CEvent2040(CEventList* list);
  int Run() override;
};

