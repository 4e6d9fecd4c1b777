// The event scripts of floor 2: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

// Declares the scripts that have a class of their own on this floor, all with the same shape. The
// constructor takes the event list and loads the scene's pictures; Run then plays one frame and is
// called again until the script ends. Progress between calls lives in the step and frame counter
// inherited from CEvent. Numbers such as 201 or 224 are rows in members.cpp instead.
class CEventList;

class CEvent200 : public CEvent {
 public:
  explicit CEvent200(CEventList* list);
  int Run() override;
};

class CEvent202 : public CEvent {
 public:
  explicit CEvent202(CEventList* list);
  int Run() override;
};

class CEvent205 : public CEvent {
 public:
  explicit CEvent205(CEventList* list);
  int Run() override;
};

class CEvent206 : public CEvent {
 public:
  explicit CEvent206(CEventList* list);
  int Run() override;
};

class CEvent207 : public CEvent {
 public:
  explicit CEvent207(CEventList* list);
  int Run() override;
};

class CEvent208 : public CEvent {
 public:
  explicit CEvent208(CEventList* list);
  int Run() override;
};

class CEvent209 : public CEvent {
 public:
  explicit CEvent209(CEventList* list);
  int Run() override;
};

class CEvent210 : public CEvent {
 public:
  explicit CEvent210(CEventList* list);
  int Run() override;
};

class CEvent211 : public CEvent {
 public:
  explicit CEvent211(CEventList* list);
  int Run() override;
};

class CEvent212 : public CEvent {
 public:
  explicit CEvent212(CEventList* list);
  int Run() override;
};

class CEvent213 : public CEvent {
 public:
  explicit CEvent213(CEventList* list);
  int Run() override;
};

class CEvent214 : public CEvent {
 public:
  explicit CEvent214(CEventList* list);
  int Run() override;
};

// One step number runs through four stretches: falling dark 0-5, black 10-50, the lifting at 60
// and the talk at 70-90.
class CEvent221 : public CEvent {
 public:
  explicit CEvent221(CEventList* list);
  int Run() override;
};

// Its end arms 225, so that scene cannot start before this one is over.
class CEvent223 : public CEvent {
 public:
  explicit CEvent223(CEventList* list);
  int Run() override;
};

class CEvent225 : public CEvent {
 public:
  explicit CEvent225(CEventList* list);
  int Run() override;
};

class CEvent226 : public CEvent {
 public:
  explicit CEvent226(CEventList* list);
  int Run() override;
};

