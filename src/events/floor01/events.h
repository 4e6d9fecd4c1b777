// The event scripts of floor 1: one class per event, each defined in its own file
// (eventN.cpp beside this header) and created by the floor's switch.
#pragma once

#include "dungeon/event.h"

// A forward declaration is enough, since the constructors only take a pointer.
class CEventList;

// The classes in this header add no data of their own. In the scripts that play scenes, the place
// in the script is the inherited step and frameCounter, so Run can be called frame after frame and
// pick up where it left off.
class CEvent110 : public CEvent {
 public:
  explicit CEvent110(CEventList* list);
  int Run() override;
};

class CEvent111 : public CEvent {
 public:
  explicit CEvent111(CEventList* list);
  int Run() override;
};

class CEvent112 : public CEvent {
 public:
  explicit CEvent112(CEventList* list);
  int Run() override;
};

class CEvent113 : public CEvent {
 public:
  explicit CEvent113(CEventList* list);
  int Run() override;
};

class CEvent114 : public CEvent {
 public:
  explicit CEvent114(CEventList* list);
  int Run() override;
};

class CEvent115 : public CEvent {
 public:
  explicit CEvent115(CEventList* list);
  int Run() override;
};

class CEvent116 : public CEvent {
 public:
  explicit CEvent116(CEventList* list);
  int Run() override;
};

class CEvent117 : public CEvent {
 public:
  explicit CEvent117(CEventList* list);
  int Run() override;
};

// Numbers 118 to 122 have no class here; they are rows of floor01_members::kRows, played by shared
// templates.
class CEvent123 : public CEvent {
 public:
  explicit CEvent123(CEventList* list);
  int Run() override;
};

class CEvent124 : public CEvent {
 public:
  explicit CEvent124(CEventList* list);
  int Run() override;
};

class CEvent125 : public CEvent {
 public:
  explicit CEvent125(CEventList* list);
  int Run() override;
};

class CEvent126 : public CEvent {
 public:
  explicit CEvent126(CEventList* list);
  int Run() override;
};

class CEvent127 : public CEvent {
 public:
  explicit CEvent127(CEventList* list);
  int Run() override;
};

class CEvent128 : public CEvent {
 public:
  explicit CEvent128(CEventList* list);
  int Run() override;
};

class CEvent129 : public CEvent {
 public:
  explicit CEvent129(CEventList* list);
  int Run() override;
};

// Run lays the darkness between the dungeon view and the talk, so faces and text are drawn on top
// of it.
class CEvent131 : public CEvent {
 public:
  explicit CEvent131(CEventList* list);
  int Run() override;
};

// Its ending arms 135, so the battle follows this scene.
class CEvent134 : public CEvent {
 public:
  explicit CEvent134(CEventList* list);
  int Run() override;
};

// Two scenes, split at step 70 by the battle.
class CEvent135 : public CEvent {
 public:
  explicit CEvent135(CEventList* list);
  int Run() override;
};

// Three scenes in a row; the ending changes the party as well as the event's state.
class CEvent136 : public CEvent {
 public:
  explicit CEvent136(CEventList* list);
  int Run() override;
};
