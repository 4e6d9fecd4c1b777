// Floor 5's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "events/floor05/story.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/scene.h"
#include "events/templates.h"
#include "events/post_game_battles.h"

using namespace script;

// Floor 5: the guardian of the crest of the green wind, which seals the
// circles 506 and 507 of this floor.
namespace event508 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれがきっと、", "「翠風の紋章」を守っている", "守護者よ。"}),
    GuardianPage(2, {"なら話は早いぜ。", "派手に吹き飛ばしてやる！"}),
    GuardianPage(3, {"へっ、", "歯ごたえのないやつだったな。"}),
    GuardianPage(4, {"「翠風の紋章」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"これで五層の魔法陣が", "使えるようになったのかしら？"}),
    GuardianPage(6, {"そのはずよ。", "行って確かめてみましょう。"}),
};

}  // namespace event508

namespace floor05_members {

constexpr MemberRow kRows[] = {
    // the stairs down to floor 4, landing beside its stairs up.
    {501, Stairs{.to = {.floor = 4, .x = 27, .y = 9}}},
    // a magic circle becomes a restart point.
    {502, RelayPoint{}},
    // the relay point's twin, which keeps its mark on the map.
    {503, RelayTwin{}},
    // a circle sealed by the crest of the red sun, whose guardian waits on floor 6.
    {504, SealedCircle{.guards = {floor5::kRedSunGuard, 1}, .x = 24, .y = 36, .refusal = {floor5::kRedSunRefusal, 2}}},
    // a circle sealed by the crest of the red sun, whose guardian waits on floor 6.
    {505, SealedCircle{.guards = {floor5::kRedSunGuard, 1}, .x = 24, .y = 34, .refusal = {floor5::kRedSunRefusal, 2}}},
    // a circle sealed by the crest of the green wind, whose guardian waits on this floor.
    {506, SealedCircle{.guards = {floor5::kGreenWindGuard, 1}, .x = 17, .y = 32, .refusal = {floor5::kGreenWindRefusal, 2}}},
    // a circle sealed by the crest of the green wind, whose guardian waits on this floor.
    {507, SealedCircle{.guards = {floor5::kGreenWindGuard, 1}, .x = 16, .y = 31, .refusal = {floor5::kGreenWindRefusal, 2}}},
    // the guardian of the crest of the green wind, which seals the
    // circles 506 and 507 of this floor.
    {508, GuardianBattle{.battle = {14, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event508::kPages}},
    // stairs up to floor 6.
    {513, Stairs{.to = {.floor = 6, .x = 4, .y = 33, .up = 1}}},
    // stairs up to floor 6.
    {514, Stairs{.to = {.floor = 6, .x = 9, .y = 44, .up = 1}}},
    // the last of Kolvenna's scrapbooks.
    {515, ScrapbookNote{}},
    // Glimova freezes a frog.
    {516, WanderingRecruit{}},
    // Glimova freezes a frog.
    {517, WanderingRecruit{}},
    // a chest of skill points.
    {518, Chest{.skillPts = 2000, .text = "SkillPts2000獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {519, Chest{.item = 48, .chestY = kChestHigh}},
    // a chest high in its niche.
    {520, Chest{.item = 43, .chestY = kChestHigh}},
    // a chest high in its niche.
    {521, Chest{.item = 58, .chestY = kChestHigh}},
    // one of the ten glowing butterflies.
    {522, Butterfly{}},
    // a teleport tile that switch 323 opened; one way.
    {523, TeleportTile{.x = 33, .y = 18}},
    // a teleport tile that switch 427 opened; one way.
    {524, TeleportTile{.x = 31, .y = 17}},
    // a teleport tile that switch 615 opened; one way.
    {525, TeleportTile{.x = 30, .y = 19}},
    // stairs up to floor 6.
    {526, Stairs{.to = {.floor = 6, .x = 32, .y = 6, .up = 1}}},
    // the rematch with Sevrilla's second version, armed after the ending if she has joined.
    {527, PostGameBattle(57)},
    // the rematch with Glimova's second version, armed after the ending if she has joined.
    {528, PostGameBattle(58)},
    // the rematch with Nestiva's second version, armed after the ending if she has joined.
    {529, PostGameBattle(59)},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor05_members
