// The event scripts of floor 30 with steps of their own: one class per event,
// created by the floor's switch (events/floor30.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent3000 : public CEvent {
 public:
  explicit CEvent3000(CEventList* list);
  int Run() override;
};

class CEvent3010 : public CEvent {
 public:
  explicit CEvent3010(CEventList* list);
  int Run() override;
};

class CEvent3011 : public CEvent {
 public:
  explicit CEvent3011(CEventList* list);
  int Run() override;
};

class CEvent3012 : public CEvent {
 public:
  explicit CEvent3012(CEventList* list);
  int Run() override;
};

class CEvent3014 : public CEvent {
 public:
  explicit CEvent3014(CEventList* list);
  int Run() override;
};

class CEvent3015 : public CEvent {
 public:
  explicit CEvent3015(CEventList* list);
  int Run() override;
};

class CEvent3016 : public CEvent {
 public:
  explicit CEvent3016(CEventList* list);
  int Run() override;
};
