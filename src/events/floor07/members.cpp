// Floor 7's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "dungeon/event_list.h"
#include "events/floor07/chests.h"
#include "events/floor07/events.h"
#include "events/fragment_find.h"
#include "events/templates.h"
#include "events/floor_members.h"
#include "events/members.h"

using namespace script;

namespace floor7 {

// Only chests still at EventOff are armed. One that is already armed or done keeps its state, so
// an opened chest is not offered again and a repeated call changes nothing more.
void ArmUnarmedChests(CEventList& list) {
  // Both bounds are inclusive, so kLastChest must be the number of the last chest itself and not
  // one past it.
  for (int n = kFirstChest; n <= kLastChest; ++n) {
    if (StateOf(list, n) == EventOff) SetState(list, n, EventArmed);
  }
}

}  // namespace floor7

namespace floor07_members {

// Each row pairs an event number with the template that runs it, and the template's fields hold
// all that differs between events. The numbers skipped between 701 and 774 are those with a class
// of their own in events.h: 704 to 707, 760, 761, 763, 764 and 773. The landings of 709 to 759
// equal those in kWarps, so moving one means editing both tables. Chests 770 and 771 give their
// amount twice, in skillPts and in the text, and the two must agree.
constexpr MemberRow kRows[] = {
    {701, Stairs{.to = {.floor = 6, .x = 48, .y = 10}}},
    {702, RelayPoint{}},
    {703, RelayTwin{}},
    {708, Stairs{.to = {.floor = 8, .x = 24, .y = 1, .up = 1}}},
    {709, TeleportTile{.x = 40, .y = 26}},
    {710, TeleportTile{.x = 6, .y = 0}},
    {711, TeleportTile{.x = 8, .y = 25}},
    {712, TeleportTile{.x = 4, .y = 2}},
    {713, TeleportTile{.x = 23, .y = 45}},
    {714, TeleportTile{.x = 29, .y = 19}},
    {715, TeleportTile{.x = 14, .y = 8}},
    {716, TeleportTile{.x = 8, .y = 7}},
    {717, TeleportTile{.x = 49, .y = 0}},
    {718, TeleportTile{.x = 2, .y = 15}},
    {719, TeleportTile{.x = 13, .y = 15}},
    {720, TeleportTile{.x = 29, .y = 42}},
    {721, TeleportTile{.x = 40, .y = 10}},
    {722, TeleportTile{.x = 18, .y = 10}},
    {723, TeleportTile{.x = 34, .y = 23}},
    {724, TeleportTile{.x = 16, .y = 13}},
    {725, TeleportTile{.x = 40, .y = 24}},
    {726, TeleportTile{.x = 12, .y = 21}},
    {727, TeleportTile{.x = 17, .y = 45}},
    {728, TeleportTile{.x = 19, .y = 33}},
    {729, TeleportTile{.x = 44, .y = 29}},
    {730, TeleportTile{.x = 14, .y = 25}},
    {731, TeleportTile{.x = 36, .y = 21}},
    {732, TeleportTile{.x = 13, .y = 38}},
    {733, TeleportTile{.x = 24, .y = 16}},
    {734, TeleportTile{.x = 24, .y = 16}},
    {735, TeleportTile{.x = 34, .y = 8}},
    {736, TeleportTile{.x = 40, .y = 0}},
    {737, TeleportTile{.x = 13, .y = 15}},
    {738, TeleportTile{.x = 20, .y = 48}},
    {739, TeleportTile{.x = 35, .y = 15}},
    {740, TeleportTile{.x = 35, .y = 15}},
    {741, TeleportTile{.x = 29, .y = 33}},
    {742, TeleportTile{.x = 35, .y = 15}},
    {743, TeleportTile{.x = 40, .y = 33}},
    {744, TeleportTile{.x = 41, .y = 4}},
    {745, TeleportTile{.x = 43, .y = 8}},
    {746, TeleportTile{.x = 32, .y = 13}},
    {747, TeleportTile{.x = 19, .y = 19}},
    {748, TeleportTile{.x = 13, .y = 15}},
    {749, TeleportTile{.x = 13, .y = 15}},
    {750, TeleportTile{.x = 13, .y = 15}},
    {751, TeleportTile{.x = 13, .y = 15}},
    {752, TeleportTile{.x = 13, .y = 15}},
    {753, TeleportTile{.x = 13, .y = 15}},
    {754, TeleportTile{.x = 13, .y = 15}},
    {755, TeleportTile{.x = 13, .y = 15}},
    {756, TeleportTile{.x = 13, .y = 15}},
    {757, TeleportTile{.x = 13, .y = 15}},
    {758, TeleportTile{.x = 13, .y = 15}},
    {759, TeleportTile{.x = 13, .y = 15}},
    // Glimova freezes a frog.
    {762, WanderingRecruit{}},
    {765, Chest{.item = 66, .chestY = kChestHigh}},
    {766, Chest{.item = 70, .chestY = kChestHigh}},
    {767, Chest{.item = 60, .chestY = kChestHigh}},
    {768, Chest{.item = 42, .chestY = kChestHigh}},
    {769, Chest{.item = 13, .chestY = kChestHigh}},
    {770, Chest{.skillPts = 3600, .text = "SkillPts3600獲得！", .chestY = kChestHigh}},
    {771, Chest{.skillPts = 3600, .text = "SkillPts3600獲得！", .chestY = kChestHigh}},
    {772, Butterfly{}},
    {774, FragmentFind{}},
};
// The variable exists for its initializer, which registers the rows' pages during static
// initialization. Nothing in this file reads it, hence the attribute.
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// The span is a view of kRows and takes its length from the array, so a new row needs no separate
// count. It stays valid because kRows has static storage.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor07_members
