// Floor 6's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor_members.h"
#include "events/floor_steps3.h"
#include "events/members.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

// Floor 6: the guardian of the crest of the red sun, with its three guards;
// it opens the circles 504 and 505 of floor 5.
namespace event605 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれがきっと、", "「紅陽の紋章」を守っている", "守護者よ。"}),
    GuardianPage(2, {"取り巻きごと", "まとめて片付けてやるぜ！"}),
    GuardianPage(3, {"へっ、", "数だけは多かったな。"}),
    GuardianPage(4, {"「紅陽の紋章」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"これで五層の魔法陣が", "使えるようになったのかしら？"}),
    GuardianPage(6, {"そのはずよ。", "行って確かめてみましょう。"}),
};

}  // namespace event605

// Floor 6: one of the seals the story of floor 1 speaks of. Hembrel asks
// whether to break it; breaking it whitens the screen into a hard battle,
// after which the seal has weakened. Leaving it keeps the event armed.
namespace event617 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

constexpr Page kPages[kSealPages] = {
    {kCalvessaSlot, 0, L, {"……ん？"}},
    {kCalvessaSlot, 0, L, {"これって、", "例の封印の一つね。", "ものすごい力を感じるわ。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"どうする？", "この封印、解いてみる？"}},
    {kCalvessaSlot, kHembrelSlot, L, {"もちろん、解くわよ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"おい、何か来るぜ！"}},
    {kCalvessaSlot, 0, L, {"……今の戦いは、", "いったい何だったの？"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"前に戦ったやつより、", "ずっと強かったぜ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"ま、勝ったんだから", "どうでもいいけどね。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"……あら？"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"封印の力が", "弱まってるみたい。", "さっきの戦いのせいかしら。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"これで壊れてくれてれば", "いいんだがな。", "後でまた確かめに来ようぜ。"}},
    {kCalvessaSlot, kHembrelSlot, L, {"んー…", "やめとこ。"}},
};

}  // namespace event617

namespace floor06_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 5, landing beside the stairs up that lead here.
    {601, Stairs{.to = {.floor = 5, .x = 17, .y = 33}}},
    // stairs down to floor 5, landing beside the stairs up that lead here.
    {602, Stairs{.to = {.floor = 5, .x = 24, .y = 44}}},
    // the guardian of the crest of the red sun, with its three guards;
    // it opens the circles 504 and 505 of floor 5.
    {605, GuardianBattle{.battle = {15, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event605::kPages}},
    // the stairs up to floor 7, onto its arrival.
    {606, Stairs{.to = {.floor = 7, .x = 28, .y = 14, .up = 1}}},
    // Glimova freezes a frog.
    {607, WanderingRecruit{}},
    // a chest high in its niche; its notice writes the T of the shirt full-width.
    {608, Chest{.item = 9, .chestY = kChestHigh, .name = "Ｔシャツ"}},
    // a chest high in its niche.
    {609, Chest{.item = 59, .chestY = kChestHigh}},
    // a chest of skill points.
    {610, Chest{.skillPts = 2400, .text = "SkillPts2400獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {611, Chest{.item = 62, .chestY = kChestHigh}},
    // a chest of skill points.
    {612, Chest{.skillPts = 3000, .text = "SkillPts3000獲得！", .chestY = kChestHigh}},
    // a chest high in its niche.
    {613, Chest{.item = 26, .chestY = kChestHigh}},
    // one of the ten glowing butterflies.
    {614, Butterfly{}},
    // a switch that says nothing; it opens the teleport tile 525 of
    // floor 5.
    {615, FloorSwitch{.target = 525, .targetState = EventArmed, .last = kSideEventSwitchPage}},
    // stairs down to floor 5, landing beside the stairs up that lead here.
    {616, Stairs{.to = {.floor = 5, .x = 31, .y = 19}}},
    // one of the seals the story of floor 1 speaks of. Hembrel asks
    // whether to break it; breaking it whitens the screen into a hard battle,
    // after which the seal has weakened. Leaving it keeps the event armed.
    {617, SealBattle{.battle = {27, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, .pages = event617::kPages}},
    // a second shard that smells of sake.
    {618, ShardNote{}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor06_members
