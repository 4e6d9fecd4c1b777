// The event scripts of floor 11 with steps of their own, created by the
// floor's switch (events/floor11.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1123 : public CEvent {
 public:
  explicit CEvent1123(CEventList* list);
  int Run() override;
};

class CEvent1124 : public CEvent {
 public:
  explicit CEvent1124(CEventList* list);
  int Run() override;
};

class CEvent1125 : public CEvent {
 public:
  explicit CEvent1125(CEventList* list);
  int Run() override;
};
