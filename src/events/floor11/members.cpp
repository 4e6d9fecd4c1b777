// Floor 11's members of the shared templates: stairs, the red switch and
// the barriers, the sake shard and the chests.
#include "events/floor11/colour_switch.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace floor11_members {

using colour_switch::kBlue;
using colour_switch::kGreen;
using colour_switch::kRed;

// Floor 11's ascents raise the deepest floor reached to 12.
constexpr Stairs Up(int x, int y) { return {.to = {.floor = 12, .x = x, .y = y, .up = 1, .raiseDeepest = 12}}; }
// Leaves up and raiseDeepest at their defaults, unlike Up, since going down to floor 10 reaches no
// new depth.
constexpr Stairs Down(int x, int y) { return {.to = {.floor = 10, .x = x, .y = y}}; }

// The numbers 1123 to 1125 are absent because those events have classes of their own.
// CreateFloor11Script asks this table first, so a row with one of these numbers would hide its
// class. The barriers use the same variables 1200 to 1202 as floor 10: the blue tiles 1113 and
// 1117 read what floor 10's switch 1013 toggles, while the red switch 1112 here toggles the
// variable that floor 10's barrier 1010 reads. Red tiles 1118 and 1120 take the opposite pass
// value from 1119.
constexpr MemberRow kRows[] = {
    {1100, Down(26, 25)},
    {1101, Down(16, 40)},
    {1102, Down(29, 19)},
    {1103, Up(23, 24)},
    {1104, Up(44, 46)},
    {1105, Up(44, 6)},
    {1106, Down(34, 22)},
    {1107, Up(48, 48)},
    {1108, Up(13, 48)},
    {1109, Down(1, 49)},
    {1110, Up(32, 31)},
    {1111, Down(32, 37)},
    {1112, colour_switch::ColourSwitch(colour_switch::kRedPages, colour_switch::kRedVar)},
    {1113, BarrierTile{.variable = kBlue, .pass = 1}},
    {1114, BarrierTile{.variable = kGreen, .pass = 1}},
    {1115, BarrierTile{.variable = kGreen, .pass = 1}},
    {1116, BarrierTile{.variable = kGreen, .pass = 1}},
    {1117, BarrierTile{.variable = kBlue, .pass = 1}},
    {1118, BarrierTile{.variable = kRed, .pass = 0}},
    {1119, BarrierTile{.variable = kRed, .pass = 1}},
    {1120, BarrierTile{.variable = kRed, .pass = 0}},
    {1121, FailSafeTerminal{}},
    {1122, ShardNote{}},
    {1126, Chest{.skillPts = 15000, .text = "SkillPts.15000獲得！", .chestY = kChestHigh}},
    {1127, Chest{.skillPts = 8000, .text = "SkillPts.8000獲得！", .chestY = kChestHigh}},
    {1128, Chest{.item = 60, .chestY = kChestHigh}},
    {1129, Chest{.item = 56, .chestY = kChestHigh}},
    {1130, Chest{.item = 63, .chestY = kChestHigh}},
    {1131, Chest{.skillPts = 10000, .text = "SkillPts.10000獲得！", .chestY = kChestHigh}},
    {1132, Chest{.item = 59, .chestY = kChestHigh}},
    {1133, Chest{.item = 10, .chestY = kChestHigh}},
    {1134, Chest{.item = 46, .chestY = kChestHigh}},
    {1135, Chest{.item = 54, .chestY = kChestHigh}},
    {1136, Chest{.item = 37, .chestY = kChestHigh}},
    {1137, Chest{.item = 29, .chestY = kChestHigh}},
    {1138, Chest{.skillPts = 10000, .text = "SkillPts.10000獲得！", .chestY = kChestHigh}},
    {1139, Chest{.skillPts = 10000, .text = "SkillPts.10000獲得！", .chestY = kChestHigh}},
    {1140, Chest{.item = 27, .chestY = kChestHigh}},
    {1141, Chest{.item = 66, .chestY = kChestHigh}},
};
// Declared after kRows and kept for its initialiser; the bool itself isn't read here.
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor11_members
