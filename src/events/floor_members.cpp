/*
 * Finds a floor's member rows by floor number, for code that doesn't name the floor's namespace
 * itself.
 */
#include "events/floor_members.h"

namespace script {

std::span<const MemberRow> FloorMembers(int floor) {
  // The order is the lookup: floor n must stand at index n - 1. The array is local, but the
  // returned span views the floor's own rows and outlives it.
  const std::span<const MemberRow> tables[] = {
      floor01_members::kMembers,
      floor02_members::kMembers,
      floor03_members::kMembers,
      floor04_members::kMembers,
      floor05_members::kMembers,
      floor06_members::kMembers,
      floor07_members::kMembers,
      floor08_members::kMembers,
      floor09_members::kMembers,
      floor10_members::kMembers,
      floor11_members::kMembers,
      floor12_members::kMembers,
      floor13_members::kMembers,
      floor14_members::kMembers,
      floor15_members::kMembers,
      floor16_members::kMembers,
      floor17_members::kMembers,
      floor18_members::kMembers,
      floor19_members::kMembers,
      floor20_members::kMembers,
      floor21_members::kMembers,
      floor22_members::kMembers,
      floor23_members::kMembers,
      floor24_members::kMembers,
      floor25_members::kMembers,
      floor26_members::kMembers,
      floor27_members::kMembers,
      floor28_members::kMembers,
      floor29_members::kMembers,
      floor30_members::kMembers,
  };
  // The range is tested before indexing: 30 reads tables[29], while 0 or 31 gives an empty span.
  return floor >= 1 && floor <= 30 ? tables[floor - 1] : std::span<const MemberRow>();
}

}  // namespace script
