// Floor 7's warp maze as its rows say: tiles 709-759, each with its landing.
#pragma once

#include <variant>

#include "events/floor_members.h"

namespace floor7 {

inline constexpr int kFirstWarp = 709;
inline constexpr int kLastWarp = 759;

struct WarpLanding {
  int x;
  int y;
};

inline WarpLanding WarpOf(int eventNo) {
  const script::MemberRow* row = script::FindMember(script::FloorMembers(7), eventNo);
  const auto* tile = row != nullptr ? std::get_if<script::TeleportTile>(&row->member) : nullptr;
  return tile != nullptr ? WarpLanding{tile->x, tile->y} : WarpLanding{-1, -1};
}

}  // namespace floor7
