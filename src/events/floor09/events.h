// The event scripts of floor 9: one class per event, created by the floor's
// switch (events/floor09.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent900 : public CEvent {
 public:
  explicit CEvent900(CEventList* list);
  int Run() override;
};

class CEvent906 : public CEvent {
 public:
  explicit CEvent906(CEventList* list);
  int Run() override;
};

class CEvent907 : public CEvent {
 public:
  explicit CEvent907(CEventList* list);
  int Run() override;
};

class CEvent908 : public CEvent {
 public:
  explicit CEvent908(CEventList* list);
  int Run() override;
};

class CEvent918 : public CEvent {
 public:
  explicit CEvent918(CEventList* list);
  int Run() override;
};

