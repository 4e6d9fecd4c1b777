// Base of every event script. Scripts are deleted through this base, whose
// destructor releases what the script loaded.
#pragma once

class CEventList;

inline constexpr int EventHandleSlots = 32;

class CEvent {
 public:
  CEventList* eventList = nullptr;
  int step = 0;
  int frameCounter = 0;
  int image[EventHandleSlots] = {};
  int sound[EventHandleSlots] = {};
  int lastImage = -1;  // nothing loaded until the script says so
  int lastSound = -1;

  virtual ~CEvent();
  // One frame of the script: 0 while it runs, 1 on the frame it has finished.
  virtual int Run();
};
