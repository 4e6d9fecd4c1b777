// The event scripts of floor 6: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent600 : public CEvent {
 public:
  explicit CEvent600(CEventList* list);
  int Run() override;
};

class CEvent601 : public CEvent {
 public:
  explicit CEvent601(CEventList* list);
  int Run() override;
};

class CEvent602 : public CEvent {
 public:
  explicit CEvent602(CEventList* list);
  int Run() override;
};

class CEvent603 : public CEvent {
 public:
  explicit CEvent603(CEventList* list);
  int Run() override;
};

class CEvent604 : public CEvent {
 public:
  explicit CEvent604(CEventList* list);
  int Run() override;
};

class CEvent605 : public CEvent {
 public:
  explicit CEvent605(CEventList* list);
  int Run() override;
};

class CEvent606 : public CEvent {
 public:
  explicit CEvent606(CEventList* list);
  int Run() override;
};

class CEvent607 : public CEvent {
 public:
  explicit CEvent607(CEventList* list);
  int Run() override;
};

class CEvent608 : public CEvent {
 public:
  explicit CEvent608(CEventList* list);
  int Run() override;
};

class CEvent609 : public CEvent {
 public:
  explicit CEvent609(CEventList* list);
  int Run() override;
};

class CEvent610 : public CEvent {
 public:
  explicit CEvent610(CEventList* list);
  int Run() override;
};

class CEvent611 : public CEvent {
 public:
  explicit CEvent611(CEventList* list);
  int Run() override;
};

class CEvent612 : public CEvent {
 public:
  explicit CEvent612(CEventList* list);
  int Run() override;
};

class CEvent613 : public CEvent {
 public:
  explicit CEvent613(CEventList* list);
  int Run() override;
};

class CEvent614 : public CEvent {
 public:
  explicit CEvent614(CEventList* list);
  int Run() override;
};

class CEvent615 : public CEvent {
 public:
  explicit CEvent615(CEventList* list);
  int Run() override;
};

class CEvent616 : public CEvent {
 public:
  explicit CEvent616(CEventList* list);
  int Run() override;
};

class CEvent617 : public CEvent {
 public:
  explicit CEvent617(CEventList* list);
  int Run() override;
};

class CEvent618 : public CEvent {
 public:
  explicit CEvent618(CEventList* list);
  int Run() override;
};
