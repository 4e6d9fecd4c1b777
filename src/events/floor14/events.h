// The event scripts of floor 14 with steps of their own: one class per
// event, created by the floor's switch (events/floor14.cpp).
#pragma once

#include "dungeon/event.h"

// The constructors take the list by pointer, so a forward declaration is enough; a source that
// sets event states includes dungeon/event_list.h itself.
class CEventList;

// The explicit constructor, here and in the classes below, keeps a bare CEventList pointer from
// turning into an event unasked.
class CEvent1400 : public CEvent {
 public:
  explicit CEvent1400(CEventList* list);
  int Run() override;
};

class CEvent1403 : public CEvent {
 public:
  explicit CEvent1403(CEventList* list);
  int Run() override;
};

class CEvent1406 : public CEvent {
 public:
  explicit CEvent1406(CEventList* list);
  int Run() override;
};

class CEvent1407 : public CEvent {
 public:
  explicit CEvent1407(CEventList* list);
  int Run() override;
};

class CEvent1408 : public CEvent {
 public:
  explicit CEvent1408(CEventList* list);
  int Run() override;
};

class CEvent1409 : public CEvent {
 public:
  explicit CEvent1409(CEventList* list);
  int Run() override;
};

class CEvent1410 : public CEvent {
 public:
  explicit CEvent1410(CEventList* list);
  int Run() override;
};

class CEvent1411 : public CEvent {
 public:
  explicit CEvent1411(CEventList* list);
  int Run() override;
};

// Armed by CEvent1411 when its scene ends, and may be run over several visits until the six shards
// are found.
class CEvent1412 : public CEvent {
 public:
  explicit CEvent1412(CEventList* list);
  int Run() override;
};

class CEvent1413 : public CEvent {
 public:
  explicit CEvent1413(CEventList* list);
  int Run() override;
};
