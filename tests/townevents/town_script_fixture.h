// A game in play with one of the town's scripts running, as the town's
// trigger leaves it, in a fresh game folder; frames run through the main loop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/temp_dir.h"
#include "../shell/trace.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

inline constexpr int kDecide = kPadButton1;  // Z
inline constexpr int kCancel = kPadButton2;  // X
// A handle the kit does not know, so that calls on the town's music can be
// told apart in a recording.
inline constexpr int kTownMusicMark = 987654;

class TownScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    MakeSaveFolders();
  }
  void TearDown() override {
    kit::test::ClearInput();
    dir_.reset();
  }

  // Runs `body` with the scenes wired, the town handing over to the script
  // that `make` builds, and the screen at rest.
  void Play(const std::function<std::unique_ptr<CEvent>(CEventList*)>& make,
            const std::function<void(const Scenes&)>& body) {
    WithScenes(1, [&](const Scenes& s) {
      scenes_ = &s;
      s.system->gameMode = GameModePlay;
      s.system->transitionMode = TransitionNone;
      s.system->transitionFrame = 0;
      s.town->SetTownMusic(kTownMusicMark);
      s.town->SetActive(0);
      s.eventList->currentEvent = make(s.eventList);
      s.eventList->running = 1;
      body(s);
      scenes_ = nullptr;
    });
  }

  // n frames of the main loop with the pad bits held down.
  void Frames(int n, int bits = 0) {
    kit::test::SetInput(bits);
    for (int i = 0; i < n; ++i) ASSERT_EQ(RunFrame(*scenes_), 1);
  }
  // One fresh press: the buttons count as released from the last frame on,
  // so that this frame's press is a first one.
  void Press(int bits) {
    kit::test::SetInput(0);
    scenes_->keyInput->Update();  // reads the released state
    Frames(1, bits);
    kit::test::SetInput(0);
  }
  // The running script, null once it has ended.
  CEvent* Script() const {
    const CEventList& events = *scenes_->eventList;
    return events.running == 1 ? events.currentEvent.get() : nullptr;
  }
  int Step() const { return Script() != nullptr ? Script()->step : -1; }
  int Counter() const { return Script() != nullptr ? Script()->frameCounter : -1; }

  // The calls of one frame with the bits down, without their results.
  std::vector<std::string> RecordFrame(int bits = 0) {
    kit::test::StartRecording();
    Frames(1, bits);
    return CallsOf(kit::test::StopRecording());
  }

  // The calls of a frame with a fresh press.
  std::vector<std::string> RecordPress(int bits) {
    kit::test::SetInput(0);
    scenes_->keyInput->Update();
    return RecordFrame(bits);
  }

  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  static bool Has(const std::vector<std::string>& calls, const std::string& prefix) {
    for (const std::string& c : calls) {
      if (c.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  std::unique_ptr<TempDir> dir_;
  const Scenes* scenes_ = nullptr;
};
