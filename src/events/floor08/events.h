// The event scripts of floor 8: one class per event, created by the floor's
// switch (events/floor08.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent800 : public CEvent {
 public:
  explicit CEvent800(CEventList* list);
  int Run() override;
};

class CEvent801 : public CEvent {
 public:
  explicit CEvent801(CEventList* list);
  int Run() override;
};

class CEvent802 : public CEvent {
 public:
  explicit CEvent802(CEventList* list);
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

class CEvent807 : public CEvent {
 public:
  explicit CEvent807(CEventList* list);
  int Run() override;
};

class CEvent808 : public CEvent {
 public:
  explicit CEvent808(CEventList* list);
  int Run() override;
};

class CEvent809 : public CEvent {
 public:
  explicit CEvent809(CEventList* list);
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

class CEvent812 : public CEvent {
 public:
  explicit CEvent812(CEventList* list);
  int Run() override;
};

class CEvent813 : public CEvent {
 public:
  explicit CEvent813(CEventList* list);
  int Run() override;
};

class CEvent814 : public CEvent {
 public:
  explicit CEvent814(CEventList* list);
  int Run() override;
};

class CEvent815 : public CEvent {
 public:
  explicit CEvent815(CEventList* list);
  int Run() override;
};

class CEvent816 : public CEvent {
 public:
  explicit CEvent816(CEventList* list);
  int Run() override;
};
