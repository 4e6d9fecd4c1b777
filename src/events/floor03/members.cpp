// Floor 3's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor03/story.h"
#include "events/floor_members.h"
#include "events/floor_steps3.h"
#include "events/members.h"
#include "events/scene.h"

using namespace script;

namespace floor03_members {

constexpr MemberRow kRows[] = {
    // the stairs down to floor 2, landing beside its stairs up.
    {301, Stairs{.to = {.floor = 2, .x = 12, .y = 18}}},
    // the magic circle past the arrival becomes a restart point.
    {302, RelayPoint{}},
    // the relay point's twin, which keeps its mark on the map.
    {303, RelayTwin{}},
    // stairs up to floor 4; taking them counts floor 4 as reached.
    {305, Stairs{.to = {.floor = 4, .x = 27, .y = 3, .up = 1, .raiseDeepest = 1}}},
    // stairs up to floor 4; taking them counts floor 4 as reached.
    {306, Stairs{.to = {.floor = 4, .x = 22, .y = 49, .up = 1, .raiseDeepest = 1}}},
    // stairs up to floor 4; taking them counts floor 4 as reached.
    {307, Stairs{.to = {.floor = 4, .x = 27, .y = 49, .up = 1, .raiseDeepest = 1}}},
    // the first of Bolinzer's four dolls.
    {308, DollBattle{.battleId = 6}},
    // the circle below the crest of the blue moon, to its twin above.
    {310, SealedCircle{.guards = {floor3::kCrestGuard, 1}, .x = 44, .y = 28, .refusal = {floor3::kCrestRefusal, 2}}},
    // the circle above the crest of the blue moon, to its twin below.
    {311, SealedCircle{.guards = {floor3::kCrestGuard, 1}, .x = 44, .y = 30, .refusal = {floor3::kCrestRefusal, 2}}},
    // Zobrelle's insect of this floor.
    {312, QuestBattle{.battle = {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}}},
    // the third of Kolvenna's scrapbooks.
    {315, ScrapbookNote{}},
    // a chest of skill points.
    {316, Chest{.skillPts = 1000, .text = "SkillPts1000獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {317, Chest{.item = 53, .chestY = kChestHigh}},
    // a chest high in its niche.
    {318, Chest{.item = 63, .chestY = kChestHigh}},
    // a chest high in its niche.
    {319, Chest{.item = 4, .chestY = kChestHigh}},
    // a chest of skill points.
    {320, Chest{.skillPts = 800, .text = "SkillPts800獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {321, Chest{.item = 5, .chestY = kChestHigh}},
    // one of the ten glowing butterflies.
    {322, Butterfly{}},
    // a switch that says nothing; it opens the teleport tile 523 of
    // floor 5.
    {323, FloorSwitch{.target = 523, .targetState = EventArmed, .last = kSideEventSwitchPage}},
    // a shard that smells of sake.
    {324, ShardNote{}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor03_members
