// The event scripts of floor 21: one class per event, created by the floor's
// switch (events/floor21.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent2100 : public CEvent {
 public:
  explicit CEvent2100(CEventList* list);
  int Run() override;
};

class CEvent2105 : public CEvent {
 public:
  explicit CEvent2105(CEventList* list);
  int Run() override;
};

class CEvent2108 : public CEvent {
 public:
  explicit CEvent2108(CEventList* list);
  int Run() override;
};

class CEvent2125 : public CEvent {
 public:
  explicit CEvent2125(CEventList* list);
  int Run() override;
};
