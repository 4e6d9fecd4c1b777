// Floor 4's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor04/story.h"
#include "events/floor_members.h"
#include "events/floor_steps3.h"
#include "events/members.h"
#include "events/scene.h"
#include "events/templates.h"
#include "events/post_game_battles.h"

using namespace script;

// Floor 4: the guardian of the crest of the blue moon, which seals floor 3's
// circles.
namespace event415 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれがきっと、", "「蒼月の紋章」を守っている", "守護者よ。"}),
    GuardianPage(2, {"なら話は早いぜ。", "さっさと倒しちまおう！"}),
    GuardianPage(3, {"へっ、", "見かけ倒しだったな。"}),
    GuardianPage(4, {"「蒼月の紋章」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"これで三層の魔法陣が", "使えるようになったのかしら？"}),
    GuardianPage(6, {"そのはずよ。", "行って確かめてみましょう。"}),
};

}  // namespace event415

namespace floor04_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 3, landing beside the stairs up that lead here.
    {401, Stairs{.to = {.floor = 3, .x = 24, .y = 10}}},
    // stairs down to floor 3, landing beside the stairs up that lead here.
    {402, Stairs{.to = {.floor = 3, .x = 22, .y = 39}}},
    // stairs down to floor 3, landing beside the stairs up that lead here.
    {403, Stairs{.to = {.floor = 3, .x = 26, .y = 39}}},
    // a magic circle of the doll hunt becomes a restart point.
    {404, RelayPoint{}},
    // the relay point's twin, which keeps its mark on the map.
    {405, RelayTwin{}},
    // a magic circle of the doll hunt becomes a restart point.
    {406, RelayPoint{}},
    // the relay point's twin, which keeps its mark on the map.
    {407, RelayTwin{}},
    // one of Bolinzer's dolls.
    {408, DollBattle{.battleId = 7}},
    // one of Bolinzer's dolls.
    {409, DollBattle{.battleId = 8}},
    // one of Bolinzer's dolls.
    {410, DollBattle{.battleId = 9}},
    // the warp towards floor 5's stairs that Bolinzer sealed; it moves
    // once her four dolls are beaten.
    {411, SealedCircle{.guards = {floor4::kDolls, 4}, .x = 27, .y = 7, .refusal = {floor4::kDollRefusal, 3}, .thirdChara = 2}},
    // the warp's way back, whose landing is not marked explored.
    {412, SealedCircle{.guards = {floor4::kDolls, 4}, .x = 27, .y = 5, .refusal = {floor4::kDollRefusal, 3}, .reveal = 0, .thirdChara = 2}},
    // the stairs up to floor 5, onto its arrival.
    {414, Stairs{.to = {.floor = 5, .x = 24, .y = 26, .up = 1}}},
    // the guardian of the crest of the blue moon, which seals floor 3's
    // circles.
    {415, GuardianBattle{.battle = {11, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event415::kPages}},
    // Zobrelle's insect of this floor.
    {416, QuestBattle{.battle = {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}}},
    // the fourth of Kolvenna's scrapbooks.
    {417, ScrapbookNote{}},
    // a switch that says nothing; it shuts off the trap warp 603 of
    // floor 6 for good.
    {418, FloorSwitch{.target = 603, .targetState = EventDone, .last = {1, 2, L, {"何も知らせが出ないってことは、", "本筋とは関係ないスイッチね。", "気にせず先へ進みましょ。"}}}},
    // a chest high in its niche.
    {419, Chest{.item = 17, .chestY = kChestHigh}},
    // a chest high in its niche.
    {420, Chest{.item = 32, .chestY = kChestHigh}},
    // a chest of skill points.
    {421, Chest{.skillPts = 1200, .text = "SkillPts1200獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {422, Chest{.item = 56, .chestY = kChestHigh}},
    // a chest of skill points.
    {423, Chest{.skillPts = 1200, .text = "SkillPts1200獲得！", .chestY = kChestHigh}},
    // a chest of skill points.
    {424, Chest{.skillPts = 1000, .text = "SkillPts1000獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {425, Chest{.item = 49, .chestY = kChestHigh}},
    // one of the ten glowing butterflies.
    {426, Butterfly{}},
    // a switch that says nothing; it opens the teleport tile 524 of
    // floor 5.
    {427, FloorSwitch{.target = 524, .targetState = EventArmed, .last = kSideEventSwitchPage}},
    // the rematch with Vestrane's second version and her spirit, armed
    // after the ending if she has joined.
    {428, PostGameBattle(64)},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor04_members
