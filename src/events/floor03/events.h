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

class CEvent301 : public CEvent {
 public:
  explicit CEvent301(CEventList* list);
  int Run() override;
};

class CEvent302 : public CEvent {
 public:
  explicit CEvent302(CEventList* list);
  int Run() override;
};

class CEvent303 : public CEvent {
 public:
  explicit CEvent303(CEventList* list);
  int Run() override;
};

class CEvent304 : public CEvent {
 public:
  explicit CEvent304(CEventList* list);
  int Run() override;
};

class CEvent305 : public CEvent {
 public:
  explicit CEvent305(CEventList* list);
  int Run() override;
};

class CEvent306 : public CEvent {
 public:
  explicit CEvent306(CEventList* list);
  int Run() override;
};

class CEvent307 : public CEvent {
 public:
  explicit CEvent307(CEventList* list);
  int Run() override;
};

class CEvent308 : public CEvent {
 public:
  explicit CEvent308(CEventList* list);
  int Run() override;
};

class CEvent309 : public CEvent {
 public:
  explicit CEvent309(CEventList* list);
  int Run() override;
};

class CEvent310 : public CEvent {
 public:
  explicit CEvent310(CEventList* list);
  int Run() override;
};

class CEvent311 : public CEvent {
 public:
  explicit CEvent311(CEventList* list);
  int Run() override;
};

class CEvent312 : public CEvent {
 public:
  explicit CEvent312(CEventList* list);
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

class CEvent315 : public CEvent {
 public:
  explicit CEvent315(CEventList* list);
  int Run() override;
};

class CEvent316 : public CEvent {
 public:
  explicit CEvent316(CEventList* list);
  int Run() override;
};

class CEvent317 : public CEvent {
 public:
  explicit CEvent317(CEventList* list);
  int Run() override;
};

class CEvent318 : public CEvent {
 public:
  explicit CEvent318(CEventList* list);
  int Run() override;
};

class CEvent319 : public CEvent {
 public:
  explicit CEvent319(CEventList* list);
  int Run() override;
};

class CEvent320 : public CEvent {
 public:
  explicit CEvent320(CEventList* list);
  int Run() override;
};

class CEvent321 : public CEvent {
 public:
  explicit CEvent321(CEventList* list);
  int Run() override;
};

class CEvent322 : public CEvent {
 public:
  explicit CEvent322(CEventList* list);
  int Run() override;
};

class CEvent323 : public CEvent {
 public:
  explicit CEvent323(CEventList* list);
  int Run() override;
};

class CEvent324 : public CEvent {
 public:
  explicit CEvent324(CEventList* list);
  int Run() override;
};
