// The event scripts of floor 12 with steps of their own, created by the
// floor's switch (events/floor12.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1221 : public CEvent {
 public:
  explicit CEvent1221(CEventList* list);
  int Run() override;
};

class CEvent1232 : public CEvent {
 public:
  explicit CEvent1232(CEventList* list);
  int Run() override;
};

class CEvent1224 : public CEvent {
 public:
  explicit CEvent1224(CEventList* list);
  int Run() override;
};

class CEvent1225 : public CEvent {
 public:
  explicit CEvent1225(CEventList* list);
  int Run() override;
};

class CEvent1231 : public CEvent {
 public:
  explicit CEvent1231(CEventList* list);
  int Run() override;
};
