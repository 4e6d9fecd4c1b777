// Floor 7's chests, which the arrivals of the floors above arm again where
// nothing had armed them yet.
#pragma once

class CEventList;

namespace floor7 {

inline constexpr int kFirstChest = 765;
inline constexpr int kLastChest = 771;
// Each chest still off (never armed) becomes armed; open and waiting ones stay.
void ArmUnarmedChests(CEventList& list);

}  // namespace floor7
