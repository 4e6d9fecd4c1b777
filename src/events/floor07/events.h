// The event scripts of floor 7: one class per event, created by the floor's
// switch (events/floor07.cpp).
#pragma once

#include "dungeon/event.h"

// Scripts with their own Run code, all of one shape: the constructor loads what the script shows,
// and Run advances it by one frame. Only pointers to the list appear here, so this forward
// declaration is enough.
class CEventList;

class CEvent700 : public CEvent {
 public:
  explicit CEvent700(CEventList* list);
  int Run() override;
};

class CEvent704 : public CEvent {
 public:
  explicit CEvent704(CEventList* list);
  int Run() override;
};

// Shares its frame function with 704, with the two event numbers swapped, so either switch can be
// the second one pressed.
class CEvent705 : public CEvent {
 public:
  explicit CEvent705(CEventList* list);
  int Run() override;
};

class CEvent706 : public CEvent {
 public:
  explicit CEvent706(CEventList* list);
  int Run() override;
};

class CEvent707 : public CEvent {
 public:
  explicit CEvent707(CEventList* list);
  int Run() override;
};

class CEvent760 : public CEvent {
 public:
  explicit CEvent760(CEventList* list);
  int Run() override;
};

class CEvent761 : public CEvent {
 public:
  explicit CEvent761(CEventList* list);
  int Run() override;
};

class CEvent763 : public CEvent {
 public:
  explicit CEvent763(CEventList* list);
  int Run() override;
};

class CEvent764 : public CEvent {
 public:
  explicit CEvent764(CEventList* list);
  int Run() override;
};

class CEvent773 : public CEvent {
 public:
  explicit CEvent773(CEventList* list);
  int Run() override;
};

