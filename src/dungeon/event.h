// Base of every event script. Scripts are deleted through this base, whose
// destructor releases what the script loaded and returns the dungeon to idle.
#pragma once

class CEventList;
class CSystem;

inline constexpr int kEventHandleSlots = 32;

class CEvent {
 public:
  CEventList* eventList = nullptr;
  int step = 0;
  int frameCounter = 0;  // frames in the current step; slides the portraits
  int image[kEventHandleSlots] = {};  // pictures from slot 1 up; slot 0 stays 0
  int sound[kEventHandleSlots] = {};  // sounds from slot 0 up
  int lastImage = 0;  // highest slot filled, inclusive; released on deletion
  int lastSound = -1;

  CEvent() = default;
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;
  virtual ~CEvent();
  // One frame of the script: 0 while it runs, 1 on the frame it has finished.
  virtual int Run();

  // The two portraits of image slots leftSlot and rightSlot and the speech
  // balloon; speaker 0 is the left one, 1 the right one.
  void DrawDialogueFrame(int leftSlot, int rightSlot, int speaker, CSystem* system);
};
