// The event scripts of floor 5: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent500 : public CEvent {
 public:
  explicit CEvent500(CEventList* list);
  int Run() override;
};

class CEvent509 : public CEvent {
 public:
  explicit CEvent509(CEventList* list);
  int Run() override;
};

class CEvent510 : public CEvent {
 public:
  explicit CEvent510(CEventList* list);
  int Run() override;
};

class CEvent511 : public CEvent {
 public:
  explicit CEvent511(CEventList* list);
  int Run() override;
};

class CEvent512 : public CEvent {
 public:
  explicit CEvent512(CEventList* list);
  int Run() override;
};

