// The event scripts of floor 24: one class per event, created by the floor's
// switch (events/floor24.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2400 : public CEvent {
 public:
  explicit CEvent2400(CEventList* list);
  int Run() override;
};

class CEvent2423 : public CEvent {
 public:
  explicit CEvent2423(CEventList* list);
  int Run() override;
};

class CEvent2429 : public CEvent {
 public:
  explicit CEvent2429(CEventList* list);
  int Run() override;
};

class CEvent2430 : public CEvent {
 public:
  explicit CEvent2430(CEventList* list);
  int Run() override;
};
