// The event manager with its dungeon and town in a fresh game folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "../shell/temp_dir.h"
#include "kit/kit_test.h"
#include "town/town.h"
// ReadBytes and WriteBytes of the save files' tests.
#include "../savedata/savedata_fixture.h"

// The operation and arguments of recorded kit calls, without their results.
inline std::vector<std::string> Calls(const std::vector<std::string>& lines) {
  std::vector<std::string> calls;
  for (const std::string& line : lines) calls.push_back(line.substr(0, line.rfind('\t')));
  return calls;
}

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    std::filesystem::create_directories("save/data");
    for (int s = 1; s <= 3; ++s) std::filesystem::create_directories("save/save" + std::to_string(s));
    events_ = std::make_unique<CEventList>();
    events_->SetDungeon(&dungeon_)->SetTown(&town_);
    dungeon_.SetEventList(events_.get());
    town_.SetEventList(events_.get());
  }

  void TearDown() override {
    events_.reset();
    dir_.reset();
  }

  CEventList& events() { return *events_; }

  std::unique_ptr<TempDir> dir_;
  CDungeon dungeon_;
  CTown town_;
  std::unique_ptr<CEventList> events_;
};
