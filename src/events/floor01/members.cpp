// Floor 1's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"

using namespace script;

namespace floor01_members {

constexpr MemberRow kRows[] = {
    // a chest with a sturdy undershirt, which raises maximum TP.
    {118, Chest{.item = 8, .text = "入手！"}},
    // a chest with a healing bell, which speeds recovery.
    {119, Chest{.item = 52}},
    // a chest of 300 skill points.
    {120, Chest{.skillPts = 300, .text = "SkillPts300獲得！"}},
    // a chest with an earring, which strengthens magic.
    {121, Chest{.item = 20}},
    // the stairs up to floor 2, arriving on floor 2's start scene.
    {122, Stairs{.to = {.floor = 2, .x = 39, .y = 17, .up = 1}}},
    // one of the giant insects Zobrelle asked the party to get rid of.
    // It ends like a story, without the TP check of the other battles.
    {130, QuestBattle{.battle = {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}}},
    // Kolvenna's scrapbook lying on the ground.
    {132, ScrapbookNote{}},
    // the first of the ten glowing butterflies.
    {133, Butterfly{}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor01_members
