// Floor 29's members of the shared templates: the stairs, six pairs of
// teleport tiles, the relay point and its twin, the 21 forced-step tiles
// and twelve chests.
#include "events/floor_members.h"

using namespace script;

namespace floor29_members {

// The event number alone tells the 21 forced-step tiles apart, as their rows carry no settings.
// Teleport tiles hold their destination: 2903 sends to (23, 47) and its partner 2904 to (3, 3). No
// tile here arms another, unlike the first pair of floor 26. The skill-point chests repeat their
// amount in the text, so 368000 in 2938 has to be changed in both places. 2900 must not get a row,
// because CreateFloor29Script looks here first and would then never reach its class.
constexpr MemberRow kRows[] = {
    {2901, Stairs{.to = {.floor = 28, .x = 25, .y = 2}}},
    {2902, Stairs{.to = {.floor = 30, .x = 24, .y = 1, .up = 1}}},
    {2903, TeleportTile{.x = 23, .y = 47}},
    {2904, TeleportTile{.x = 3, .y = 3}},
    {2905, TeleportTile{.x = 36, .y = 37}},
    {2906, TeleportTile{.x = 4, .y = 12}},
    {2907, TeleportTile{.x = 32, .y = 44}},
    {2908, TeleportTile{.x = 2, .y = 38}},
    {2909, TeleportTile{.x = 42, .y = 7}},
    {2910, TeleportTile{.x = 12, .y = 43}},
    {2911, TeleportTile{.x = 42, .y = 45}},
    {2912, TeleportTile{.x = 17, .y = 47}},
    {2913, TeleportTile{.x = 29, .y = 49}},
    {2914, TeleportTile{.x = 23, .y = 11}},
    {2915, RelayPoint{}},
    {2916, RelayTwin{}},
    {2917, ForcedStepTile{}},
    {2918, ForcedStepTile{}},
    {2919, ForcedStepTile{}},
    {2920, ForcedStepTile{}},
    {2921, ForcedStepTile{}},
    {2922, ForcedStepTile{}},
    {2923, ForcedStepTile{}},
    {2924, ForcedStepTile{}},
    {2925, ForcedStepTile{}},
    {2926, ForcedStepTile{}},
    {2927, ForcedStepTile{}},
    {2928, ForcedStepTile{}},
    {2929, ForcedStepTile{}},
    {2930, ForcedStepTile{}},
    {2931, ForcedStepTile{}},
    {2932, ForcedStepTile{}},
    {2933, ForcedStepTile{}},
    {2934, ForcedStepTile{}},
    {2935, ForcedStepTile{}},
    {2936, ForcedStepTile{}},
    {2937, ForcedStepTile{}},
    {2938, Chest{.skillPts = 368000, .text = "SkillPts.368000獲得！", .chestY = kChestHigh}},
    {2939, Chest{.skillPts = 448000, .text = "SkillPts.448000獲得！", .chestY = kChestHigh}},
    {2940, Chest{.skillPts = 300000, .text = "SkillPts.300000獲得！", .chestY = kChestHigh}},
    {2941, Chest{.skillPts = 560000, .text = "SkillPts.560000獲得！", .chestY = kChestHigh}},
    {2942, Chest{.item = 138, .chestY = kChestHigh}},
    {2943, Chest{.item = 135, .chestY = kChestHigh}},
    {2944, Chest{.item = 121, .chestY = kChestHigh}},
    {2945, Chest{.item = 101, .chestY = kChestHigh}},
    {2946, Chest{.item = 126, .chestY = kChestHigh}},
    {2947, Chest{.item = 140, .chestY = kChestHigh}},
    {2948, Chest{.item = 142, .chestY = kChestHigh}},
    {2949, Chest{.item = 136, .chestY = kChestHigh}},
};
// This is the name by which other files reach the rows, which are themselves private to this one.
// It copies nothing and follows the array's length by itself.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor29_members
