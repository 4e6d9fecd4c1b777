// The event scripts of floor 8: one class per event, created by the floor's
// switch (events/floor08.cpp).
#pragma once

#include "dungeon/event.h"

// Gives floor 8's seven switch-made events one shape: a constructor taking the event list and a
// Run that overrides CEvent's, so that each can be returned as a std::unique_ptr<CEvent>. The list
// is only forward-declared, since a pointer needs no complete type.
class CEventList;

class CEvent800 : public CEvent {
 public:
  explicit CEvent800(CEventList* list);
  int Run() override;
};

class CEvent803 : public CEvent {
 public:
  explicit CEvent803(CEventList* list);
  int Run() override;
};

class CEvent804 : public CEvent {
 public:
  explicit CEvent804(CEventList* list);
  int Run() override;
};

class CEvent805 : public CEvent {
 public:
  explicit CEvent805(CEventList* list);
  int Run() override;
};

class CEvent806 : public CEvent {
 public:
  explicit CEvent806(CEventList* list);
  int Run() override;
};

class CEvent810 : public CEvent {
 public:
  explicit CEvent810(CEventList* list);
  int Run() override;
};

class CEvent811 : public CEvent {
 public:
  explicit CEvent811(CEventList* list);
  int Run() override;
};

