// The event scripts of floor 3: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent300 : public CEvent {
 public:
  explicit CEvent300(CEventList* list);
  int Run() override;
};

class CEvent304 : public CEvent {
 public:
  explicit CEvent304(CEventList* list);
  int Run() override;
};

class CEvent309 : public CEvent {
 public:
  explicit CEvent309(CEventList* list);
  int Run() override;
};

class CEvent313 : public CEvent {
 public:
  explicit CEvent313(CEventList* list);
  int Run() override;
};

class CEvent314 : public CEvent {
 public:
  explicit CEvent314(CEventList* list);
  int Run() override;
};

