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
#include "../shell/trace.h"
#include "kit/kit_test.h"
#include "town/town.h"
// ReadBytes and WriteBytes of the save files' tests.
#include "../savedata/savedata_fixture.h"

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    dir_ = std::make_unique<TempDir>();
    MakeSaveFolders();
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
