// The event scripts of floor 4: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent400 : public CEvent {
 public:
  explicit CEvent400(CEventList* list);
  int Run() override;
};

class CEvent401 : public CEvent {
 public:
  explicit CEvent401(CEventList* list);
  int Run() override;
};

class CEvent402 : public CEvent {
 public:
  explicit CEvent402(CEventList* list);
  int Run() override;
};

class CEvent403 : public CEvent {
 public:
  explicit CEvent403(CEventList* list);
  int Run() override;
};

class CEvent404 : public CEvent {
 public:
  explicit CEvent404(CEventList* list);
  int Run() override;
};

class CEvent405 : public CEvent {
 public:
  explicit CEvent405(CEventList* list);
  int Run() override;
};

class CEvent406 : public CEvent {
 public:
  explicit CEvent406(CEventList* list);
  int Run() override;
};

class CEvent407 : public CEvent {
 public:
  explicit CEvent407(CEventList* list);
  int Run() override;
};

class CEvent408 : public CEvent {
 public:
  explicit CEvent408(CEventList* list);
  int Run() override;
};

class CEvent409 : public CEvent {
 public:
  explicit CEvent409(CEventList* list);
  int Run() override;
};

class CEvent410 : public CEvent {
 public:
  explicit CEvent410(CEventList* list);
  int Run() override;
};

class CEvent411 : public CEvent {
 public:
  explicit CEvent411(CEventList* list);
  int Run() override;
};

class CEvent412 : public CEvent {
 public:
  explicit CEvent412(CEventList* list);
  int Run() override;
};

class CEvent413 : public CEvent {
 public:
  explicit CEvent413(CEventList* list);
  int Run() override;
};

class CEvent414 : public CEvent {
 public:
  explicit CEvent414(CEventList* list);
  int Run() override;
};

class CEvent415 : public CEvent {
 public:
  explicit CEvent415(CEventList* list);
  int Run() override;
};

class CEvent416 : public CEvent {
 public:
  explicit CEvent416(CEventList* list);
  int Run() override;
};

class CEvent417 : public CEvent {
 public:
  explicit CEvent417(CEventList* list);
  int Run() override;
};

class CEvent418 : public CEvent {
 public:
  explicit CEvent418(CEventList* list);
  int Run() override;
};

class CEvent419 : public CEvent {
 public:
  explicit CEvent419(CEventList* list);
  int Run() override;
};

class CEvent420 : public CEvent {
 public:
  explicit CEvent420(CEventList* list);
  int Run() override;
};

class CEvent421 : public CEvent {
 public:
  explicit CEvent421(CEventList* list);
  int Run() override;
};

class CEvent422 : public CEvent {
 public:
  explicit CEvent422(CEventList* list);
  int Run() override;
};

class CEvent423 : public CEvent {
 public:
  explicit CEvent423(CEventList* list);
  int Run() override;
};

class CEvent424 : public CEvent {
 public:
  explicit CEvent424(CEventList* list);
  int Run() override;
};

class CEvent425 : public CEvent {
 public:
  explicit CEvent425(CEventList* list);
  int Run() override;
};

class CEvent426 : public CEvent {
 public:
  explicit CEvent426(CEventList* list);
  int Run() override;
};

class CEvent427 : public CEvent {
 public:
  explicit CEvent427(CEventList* list);
  int Run() override;
};

class CEvent428 : public CEvent {
 public:
  explicit CEvent428(CEventList* list);
  int Run() override;
};
