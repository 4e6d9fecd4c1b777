// The event scripts of floor 10: one class per event, created by the floor's
// switch (events/floor10.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent1000 : public CEvent {
 public:
  explicit CEvent1000(CEventList* list);
  int Run() override;
};

class CEvent1001 : public CEvent {
 public:
  explicit CEvent1001(CEventList* list);
  int Run() override;
};

class CEvent1002 : public CEvent {
 public:
  explicit CEvent1002(CEventList* list);
  int Run() override;
};

class CEvent1003 : public CEvent {
 public:
  explicit CEvent1003(CEventList* list);
  int Run() override;
};

class CEvent1004 : public CEvent {
 public:
  explicit CEvent1004(CEventList* list);
  int Run() override;
};

class CEvent1005 : public CEvent {
 public:
  explicit CEvent1005(CEventList* list);
  int Run() override;
};

class CEvent1006 : public CEvent {
 public:
  explicit CEvent1006(CEventList* list);
  int Run() override;
};

class CEvent1007 : public CEvent {
 public:
  explicit CEvent1007(CEventList* list);
  int Run() override;
};

class CEvent1008 : public CEvent {
 public:
  explicit CEvent1008(CEventList* list);
  int Run() override;
};

class CEvent1009 : public CEvent {
 public:
  explicit CEvent1009(CEventList* list);
  int Run() override;
};

class CEvent1010 : public CEvent {
 public:
  explicit CEvent1010(CEventList* list);
  int Run() override;
};

class CEvent1011 : public CEvent {
 public:
  explicit CEvent1011(CEventList* list);
  int Run() override;
};

class CEvent1012 : public CEvent {
 public:
  explicit CEvent1012(CEventList* list);
  int Run() override;
};

class CEvent1013 : public CEvent {
 public:
  explicit CEvent1013(CEventList* list);
  int Run() override;
};

class CEvent1014 : public CEvent {
 public:
  explicit CEvent1014(CEventList* list);
  int Run() override;
};

class CEvent1015 : public CEvent {
 public:
  explicit CEvent1015(CEventList* list);
  int Run() override;
};

class CEvent1016 : public CEvent {
 public:
  explicit CEvent1016(CEventList* list);
  int Run() override;
};

class CEvent1017 : public CEvent {
 public:
  explicit CEvent1017(CEventList* list);
  int Run() override;
};

class CEvent1018 : public CEvent {
 public:
  explicit CEvent1018(CEventList* list);
  int Run() override;
};

class CEvent1019 : public CEvent {
 public:
  explicit CEvent1019(CEventList* list);
  int Run() override;
};

class CEvent1020 : public CEvent {
 public:
  explicit CEvent1020(CEventList* list);
  int Run() override;
};

class CEvent1021 : public CEvent {
 public:
  explicit CEvent1021(CEventList* list);
  int Run() override;
};

class CEvent1022 : public CEvent {
 public:
  explicit CEvent1022(CEventList* list);
  int Run() override;
};

class CEvent1023 : public CEvent {
 public:
  explicit CEvent1023(CEventList* list);
  int Run() override;
};

class CEvent1024 : public CEvent {
 public:
  explicit CEvent1024(CEventList* list);
  int Run() override;
};

class CEvent1025 : public CEvent {
 public:
  explicit CEvent1025(CEventList* list);
  int Run() override;
};

class CEvent1026 : public CEvent {
 public:
  explicit CEvent1026(CEventList* list);
  int Run() override;
};

class CEvent1027 : public CEvent {
 public:
  explicit CEvent1027(CEventList* list);
  int Run() override;
};

class CEvent1028 : public CEvent {
 public:
  explicit CEvent1028(CEventList* list);
  int Run() override;
};

class CEvent1029 : public CEvent {
 public:
  explicit CEvent1029(CEventList* list);
  int Run() override;
};

class CEvent1030 : public CEvent {
 public:
  explicit CEvent1030(CEventList* list);
  int Run() override;
};

class CEvent1031 : public CEvent {
 public:
  explicit CEvent1031(CEventList* list);
  int Run() override;
};

class CEvent1032 : public CEvent {
 public:
  explicit CEvent1032(CEventList* list);
  int Run() override;
};

class CEvent1033 : public CEvent {
 public:
  explicit CEvent1033(CEventList* list);
  int Run() override;
};

class CEvent1034 : public CEvent {
 public:
  explicit CEvent1034(CEventList* list);
  int Run() override;
};

class CEvent1035 : public CEvent {
 public:
  explicit CEvent1035(CEventList* list);
  int Run() override;
};

class CEvent1036 : public CEvent {
 public:
  explicit CEvent1036(CEventList* list);
  int Run() override;
};
