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

class CEvent501 : public CEvent {
 public:
  explicit CEvent501(CEventList* list);
  int Run() override;
};

class CEvent502 : public CEvent {
 public:
  explicit CEvent502(CEventList* list);
  int Run() override;
};

class CEvent503 : public CEvent {
 public:
  explicit CEvent503(CEventList* list);
  int Run() override;
};

class CEvent504 : public CEvent {
 public:
  explicit CEvent504(CEventList* list);
  int Run() override;
};

class CEvent505 : public CEvent {
 public:
  explicit CEvent505(CEventList* list);
  int Run() override;
};

class CEvent506 : public CEvent {
 public:
  explicit CEvent506(CEventList* list);
  int Run() override;
};

class CEvent507 : public CEvent {
 public:
  explicit CEvent507(CEventList* list);
  int Run() override;
};

class CEvent508 : public CEvent {
 public:
  explicit CEvent508(CEventList* list);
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

class CEvent513 : public CEvent {
 public:
  explicit CEvent513(CEventList* list);
  int Run() override;
};

class CEvent514 : public CEvent {
 public:
  explicit CEvent514(CEventList* list);
  int Run() override;
};

class CEvent515 : public CEvent {
 public:
  explicit CEvent515(CEventList* list);
  int Run() override;
};

class CEvent516 : public CEvent {
 public:
  explicit CEvent516(CEventList* list);
  int Run() override;
};

class CEvent517 : public CEvent {
 public:
  explicit CEvent517(CEventList* list);
  int Run() override;
};

class CEvent518 : public CEvent {
 public:
  explicit CEvent518(CEventList* list);
  int Run() override;
};

class CEvent519 : public CEvent {
 public:
  explicit CEvent519(CEventList* list);
  int Run() override;
};

class CEvent520 : public CEvent {
 public:
  explicit CEvent520(CEventList* list);
  int Run() override;
};

class CEvent521 : public CEvent {
 public:
  explicit CEvent521(CEventList* list);
  int Run() override;
};

class CEvent522 : public CEvent {
 public:
  explicit CEvent522(CEventList* list);
  int Run() override;
};

class CEvent523 : public CEvent {
 public:
  explicit CEvent523(CEventList* list);
  int Run() override;
};

class CEvent524 : public CEvent {
 public:
  explicit CEvent524(CEventList* list);
  int Run() override;
};

class CEvent525 : public CEvent {
 public:
  explicit CEvent525(CEventList* list);
  int Run() override;
};

class CEvent526 : public CEvent {
 public:
  explicit CEvent526(CEventList* list);
  int Run() override;
};

class CEvent527 : public CEvent {
 public:
  explicit CEvent527(CEventList* list);
  int Run() override;
};

class CEvent528 : public CEvent {
 public:
  explicit CEvent528(CEventList* list);
  int Run() override;
};

class CEvent529 : public CEvent {
 public:
  explicit CEvent529(CEventList* list);
  int Run() override;
};
