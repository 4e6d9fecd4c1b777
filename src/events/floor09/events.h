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

class CEvent901 : public CEvent {
 public:
  explicit CEvent901(CEventList* list);
  int Run() override;
};

class CEvent902 : public CEvent {
 public:
  explicit CEvent902(CEventList* list);
  int Run() override;
};

class CEvent903 : public CEvent {
 public:
  explicit CEvent903(CEventList* list);
  int Run() override;
};

class CEvent904 : public CEvent {
 public:
  explicit CEvent904(CEventList* list);
  int Run() override;
};

class CEvent905 : public CEvent {
 public:
  explicit CEvent905(CEventList* list);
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

class CEvent909 : public CEvent {
 public:
  explicit CEvent909(CEventList* list);
  int Run() override;
};

class CEvent910 : public CEvent {
 public:
  explicit CEvent910(CEventList* list);
  int Run() override;
};

class CEvent911 : public CEvent {
 public:
  explicit CEvent911(CEventList* list);
  int Run() override;
};

class CEvent912 : public CEvent {
 public:
  explicit CEvent912(CEventList* list);
  int Run() override;
};

class CEvent913 : public CEvent {
 public:
  explicit CEvent913(CEventList* list);
  int Run() override;
};

class CEvent914 : public CEvent {
 public:
  explicit CEvent914(CEventList* list);
  int Run() override;
};

class CEvent915 : public CEvent {
 public:
  explicit CEvent915(CEventList* list);
  int Run() override;
};

class CEvent916 : public CEvent {
 public:
  explicit CEvent916(CEventList* list);
  int Run() override;
};

class CEvent917 : public CEvent {
 public:
  explicit CEvent917(CEventList* list);
  int Run() override;
};

class CEvent918 : public CEvent {
 public:
  explicit CEvent918(CEventList* list);
  int Run() override;
};

class CEvent919 : public CEvent {
 public:
  explicit CEvent919(CEventList* list);
  int Run() override;
};

class CEvent920 : public CEvent {
 public:
  explicit CEvent920(CEventList* list);
  int Run() override;
};

class CEvent921 : public CEvent {
 public:
  explicit CEvent921(CEventList* list);
  int Run() override;
};

class CEvent922 : public CEvent {
 public:
  explicit CEvent922(CEventList* list);
  int Run() override;
};

class CEvent923 : public CEvent {
 public:
  explicit CEvent923(CEventList* list);
  int Run() override;
};
