// Floor 2's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"

using namespace script;

namespace floor02_members {

constexpr MemberRow kRows[] = {
    // the stairs down to floor 1, landing beside its stairs up.
    {201, Stairs{.to = {.floor = 1, .x = 40, .y = 18}}},
    // the reworked magic circle becomes a restart point.
    {203, RelayPoint{}},
    // the relay point's twin, which keeps its mark on the map.
    {204, RelayTwin{}},
    // a chest high in its niche.
    {216, Chest{.item = 38, .chestY = kChestHigh}},
    // a chest in the south-east rooms.
    {217, Chest{.item = 37}},
    // a chest of skill points.
    {218, Chest{.skillPts = 600, .text = "SkillPts.600獲得！"}},
    // a chest in the northern corridors.
    {219, Chest{.item = 55}},
    // the second of Kolvenna's scrapbooks.
    {220, ScrapbookNote{}},
    // the stairs up to floor 3, arriving on floor 3's start scene.
    {222, Stairs{.to = {.floor = 3, .x = 24, .y = 2, .up = 1}}},
    // Zobrelle's insect of this floor, fought to the mid-boss piece
    // whatever the music set.
    {224, QuestBattle{.battle = {12, assets::music::kMidBossBattle, assets::music::kMidBossBattle}}},
    // one of the ten glowing butterflies.
    {227, Butterfly{}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor02_members
