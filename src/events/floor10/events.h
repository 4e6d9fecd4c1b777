// The event scripts of floor 10: one class per event, created by the floor's
// switch (events/floor10.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1000 : public CEvent {
 public:
  explicit CEvent1000(CEventList* list);
  int Run() override;
};

class CEvent1018 : public CEvent {
 public:
  explicit CEvent1018(CEventList* list);
  int Run() override;
};

class CEvent1019 : public CEvent {
 public:
  explicit CEvent1019(CEventList* list);
  int Run() override;
};

class CEvent1021 : public CEvent {
 public:
  explicit CEvent1021(CEventList* list);
  int Run() override;
};

