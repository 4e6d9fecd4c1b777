// The script fixture of floors 26-30: every cell open, a script started on
// its own cell, its rows and cells read from the floors' tables.
#pragma once

#include <string>
#include <utility>

#include "../upper_floors/upper_floors_fixture.h"
#include "dungeon/event_list.h"
#include "events/floor_members.h"
#include "events/members.h"

class EndAreaTest : public UpperFloorTest {
 protected:
  using Cell = std::pair<int, int>;

  Cell CellOf(int eventNo) const {
    const int code = events.eventLocation[eventNo] % 10000;
    return {code / 100, code % 100};
  }
  Cell Party() const { return {dungeon.x, dungeon.y}; }
  // The row of event n on its floor; fails the test when there is none.
  const script::MemberRow& Row(int eventNo) const {
    const script::MemberRow* row = script::FindMember(script::FloorMembers(eventNo / 100), eventNo);
    EXPECT_NE(row, nullptr) << eventNo;
    static const script::MemberRow kNone{-1, script::RelayTwin{}};
    return row != nullptr ? *row : kNone;
  }
  template <typename T>
  const T* RowAs(int eventNo) const {
    return std::get_if<T>(&Row(eventNo).member);
  }
  // The placed events of `floor` on cell c, in rising number.
  std::string EventsOn(int floor, Cell c) const {
    std::string found;
    for (int n = floor * 100; n < floor * 100 + 100; ++n) {
      if (events.eventLocation[n] == floor * 10000 + c.first * 100 + c.second) found += std::to_string(n) + " ";
    }
    return found;
  }
  // Frames with no button until the script ends; the number of the last.
  int RunUntilEnd(int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (ended) return n;
    }
    return -1;
  }
  void Roster(int count) {
    for (int k = 0; k < kCharaCount; ++k) party.joined[k] = k < count ? 1 : 0;
  }
};
