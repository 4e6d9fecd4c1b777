// The portrait slots the shared event templates load their two speakers into.
#pragma once

namespace script::portraits {

inline constexpr int kCalvessaSlot = 1;
inline constexpr int kDrubelleSlot = 2;

}  // namespace script::portraits
