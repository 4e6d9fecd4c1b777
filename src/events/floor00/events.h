// The town's event scripts: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent0 : public CEvent {
 public:
  explicit CEvent0(CEventList* list);
  int Run() override;
};

class CEvent1 : public CEvent {
 public:
  explicit CEvent1(CEventList* list);
  int Run() override;
};

class CEvent2 : public CEvent {
 public:
  explicit CEvent2(CEventList* list);
  int Run() override;
};

class CEvent3 : public CEvent {
 public:
  explicit CEvent3(CEventList* list);
  int Run() override;
};

class CEvent5 : public CEvent {
 public:
  explicit CEvent5(CEventList* list);
  int Run() override;
};

class CEvent6 : public CEvent {
 public:
  explicit CEvent6(CEventList* list);
  int Run() override;
};

class CEvent7 : public CEvent {
 public:
  explicit CEvent7(CEventList* list);
  int Run() override;
};
