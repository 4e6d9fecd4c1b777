// Floor 27's members of the shared templates: the stairs, the relay point
// and its twin, the star gates, the circle switches and sealed circles, two
// one-way teleports and fourteen chests.
#include "events/floor_members.h"

using namespace script;

namespace floor27 {

// These must stay the numbers of the four PatternSwitch rows below, since both sealed circles name
// them as their guards.
constexpr int kCircleSwitches[] = {2707, 2708, 2709, 2710};
// Both circles share these two pages as their refusal.
constexpr Page kRefusal[] = {
    kCircleStuck,
    CircleSealed({"おかしいわね。", "紋章で封じられているようには", "見えないのだけれど……"}),
};
// The words speak of six stars, so they have to change along with kAllStars.
constexpr const char* kStarLine = "六つの星を持たぬもの、";
constexpr int kAllStars = 6;

}  // namespace floor27

namespace floor27_members {

// CreateFloor27Script searches this table before its switch, so a row numbered 2700 or 2729 would
// hide the class of that number. The star gates and the sealed circles come as two neighbouring
// cells each, (26, 8) with (26, 7) and (23, 8) with (23, 7); the rows of a couple share their
// condition and text and should be edited together.
constexpr MemberRow kRows[] = {
    {2701, Stairs{.to = {.floor = 26, .x = 25, .y = 2}}},
    {2702, Stairs{.to = {.floor = 28, .x = 24, .y = 2, .up = 1}}},
    {2703, RelayPoint{}},
    {2704, RelayTwin{}},
    {2705, StarGate{.threshold = floor27::kAllStars, .firstLine = floor27::kStarLine, .x = 26, .y = 8, .bounded = 1}},
    {2706, StarGate{.threshold = floor27::kAllStars, .firstLine = floor27::kStarLine, .x = 26, .y = 7, .bounded = 1}},
    {2707, PatternSwitch{}},
    {2708, PatternSwitch{}},
    {2709, PatternSwitch{}},
    {2710, PatternSwitch{}},
    {2711, TeleportTile{.x = 21, .y = 26}},
    {2712, TeleportTile{.x = 28, .y = 26}},
    {2713, SealedCircle{.guards = floor27::kCircleSwitches, .x = 23, .y = 8, .refusal = floor27::kRefusal}},
    {2714, SealedCircle{.guards = floor27::kCircleSwitches, .x = 23, .y = 7, .refusal = floor27::kRefusal}},
    {2715, Chest{.skillPts = 148000, .text = "SkillPts.148000獲得！", .chestY = kChestHigh}},
    {2716, Chest{.skillPts = 324000, .text = "SkillPts.324000獲得！", .chestY = kChestHigh}},
    {2717, Chest{.skillPts = 158000, .text = "SkillPts.158000獲得！", .chestY = kChestHigh}},
    {2718, Chest{.skillPts = 264000, .text = "SkillPts.264000獲得！", .chestY = kChestHigh}},
    {2719, Chest{.item = 85, .chestY = kChestHigh}},
    {2720, Chest{.item = 105, .chestY = kChestHigh}},
    {2721, Chest{.item = 135, .chestY = kChestHigh}},
    {2722, Chest{.item = 137, .chestY = kChestHigh}},
    {2723, Chest{.item = 125, .chestY = kChestHigh}},
    {2724, Chest{.item = 122, .chestY = kChestHigh}},
    {2725, Chest{.item = 113, .chestY = kChestHigh}},
    {2726, Chest{.item = 123, .chestY = kChestHigh}},
    {2727, Chest{.item = 100, .chestY = kChestHigh}},
    {2728, Chest{.item = 112, .chestY = kChestHigh}},
};
// The registration runs as a side effect of initialising this otherwise unread flag.
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// A view of the static rows above, with its length taken from the array.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor27_members
