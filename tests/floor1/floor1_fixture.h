// Floor 1's scripts in the program's wired scenes, driven frame by frame with
// scripted buttons, as the main loop runs them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "../shell/temp_dir.h"
#include "../shell/trace.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/members.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "savedata/new_game.h"
#include "shell/key_input.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

inline constexpr int kDecide = kPadButton1;  // Z
inline constexpr int kCancel = kPadButton2;  // X

// What started: "row n" for a member of a floor's table, else the script's
// class, "CEventN".
inline std::string ScriptName(const CEvent& script) {
  if (const auto* member = dynamic_cast<const script::MemberScript*>(&script)) {
    return "row " + std::to_string(member->EventNo());
  }
  const std::string name = typeid(script).name();
  return name.substr(name.find("CEvent"));
}

class Floor1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    ASSERT_TRUE(savedata::InstallDataFolder());
  }

  void TearDown() override {
    kit::test::ClearInput();
    dir_.reset();
  }

  // Runs body with the scenes of a new game standing on floor 1, every event
  // state off.
  void Play(const std::function<void()>& body) {
    WithScenes(1, [&](const Scenes& s) {
      s_ = &s;
      s.system->gameMode = GameModePlay;
      s.town->SetActive(0);
      s.dungeon->SetPosition(1, 19, 19);
      std::fill(std::begin(ev().eventState), std::end(ev().eventState), EventOff);
      body();
      script_ = nullptr;
      s_ = nullptr;
    });
  }

  CEventList& ev() { return *s_->eventList; }
  CParty& party() { return *s_->party; }
  CDungeon& dungeon() { return *s_->dungeon; }
  CBattle& battle() { return *s_->battle; }
  CSystem& system() { return *s_->system; }
  CEvent& script() { return *script_; }

  // Event n's script, as the dungeon starts it.
  void Start(int eventNo) {
    dungeon().SetActive(0);
    ev().CreateEventScript(eventNo);
    ASSERT_NE(ev().currentEvent, nullptr) << eventNo;
    ev().running = 1;
    script_ = ev().currentEvent.get();
    steps_.clear();
  }

  // Steps onto (x, y) of `floor` as a completed step does and plays what
  // starts there to its end, battles won; the class name of the script, ""
  // for none.
  std::string VisitOn(int floor, int x, int y) {
    dungeon().SetPosition(floor, x, y);
    dungeon().cellChecked = 0;
    dungeon().mode = ModeIdle;
    dungeon().SetActive(1);
    system().transitionMode = TransitionNone;
    kit::test::SetInput(0);
    RunFrame(*s_);
    if (ev().running == 0) return "";
    const std::string name = ScriptName(*ev().currentEvent);
    for (int i = 0; i < 40000 && (ev().running || battle().active); ++i) {
      if (battle().active) {
        battle().active = 0;
        ev().running = 1;
        system().transitionMode = TransitionNone;
        continue;
      }
      kit::test::SetInput(i % 2 ? kDecide : 0);
      RunFrame(*s_);
    }
    EXPECT_EQ(ev().running, 0);
    EXPECT_EQ(ev().currentEvent, nullptr);
    EXPECT_EQ(dungeon().active, 1);
    return name;
  }

  // One frame of the script with these pad bits down; its result.
  int Frame(int bits = 0) {
    kit::test::SetInput(bits);
    s_->keyInput->Update();
    const int result = script_->Run();
    steps_.insert(script_->step);
    return result;
  }

  // One frame in which decide counts as pressed, as a fresh press does,
  // whatever the frame before held.
  int Decide() {
    kit::test::SetInput(kDecide);
    s_->keyInput->Update();
    s_->keyInput->button[ButtonDecide - 1].pushed = 1;
    const int result = script_->Run();
    steps_.insert(script_->step);
    return result;
  }

  // The same for cancel.
  int Cancel() {
    kit::test::SetInput(kCancel);
    s_->keyInput->Update();
    s_->keyInput->button[ButtonCancel - 1].pushed = 1;
    const int result = script_->Run();
    steps_.insert(script_->step);
    return result;
  }

  // The kit calls of one frame, with decide pressed or without a button.
  std::vector<std::string> RecordFrame(bool decide) {
    kit::test::StartRecording();
    if (decide) {
      Decide();
    } else {
      Idle(1);
    }
    return CallsOf(kit::test::StopRecording());
  }

  // Frames without a button; the result of the last.
  int Idle(int frames) {
    int result = 0;
    for (int i = 0; i < frames && result == 0; ++i) result = Frame();
    return result;
  }

  // What a won battle does: the script runs again from its next step.
  void WinBattle() {
    battle().active = 0;
    ev().running = 1;
    system().transitionMode = TransitionNone;
  }

  // Frames from the decide that hands a battle off to the frame on which the
  // battle takes over.
  int FramesToBattle() {
    int frames = 0;
    while (!battle().active && frames < 100) {
      EXPECT_EQ(ev().running, 1);
      Idle(1);
      ++frames;
    }
    EXPECT_EQ(ev().running, 0);
    return frames;
  }

  // Decide on every other frame, battles won, until the script stands on
  // `step` (at the frame it entered it) or ends; 1 once it has ended.
  int AdvanceTo(int step, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      if (battle().active) WinBattle();
      if (script_->step == step) return 0;
      if (Frame(i % 2 ? kDecide : 0) == 1) return 1;
    }
    ADD_FAILURE() << "step " << step << " not reached";
    return 0;
  }

  // The script played to its end; 1 when it ended.
  int RunToEnd() { return AdvanceTo(-1); }

  // The main loop's deletion of the finished script.
  void Delete() {
    ev().currentEvent.reset();
    script_ = nullptr;
  }

  // Every step the script has stood on since it started.
  const std::set<int>& StepsSeen() const { return steps_; }

  std::unique_ptr<TempDir> dir_;
  const Scenes* s_ = nullptr;
  CEvent* script_ = nullptr;
  std::set<int> steps_;
};
