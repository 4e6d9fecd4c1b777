// Floor 9's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/fragment_find.h"
#include "events/members.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

// Floor 9: a crest seal of the post-game, armed by the end of the story.
// Breaking it (battle 66) marks it done; leaving it keeps it armed.
namespace event923 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

constexpr Page kPages[kSealPages] = {
    {kCalvessaSlot, 0, L, {"ん。"}},
    {kCalvessaSlot, 0, L, {"これ、話に聞いてた", "紋章の封印の一つね。", "すごい力を感じるわ。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"どうする？", "この封印、解いてみる？"}},
    {kCalvessaSlot, kHembrelSlot, L, {"もちろん。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"来るぞ、構えろ！"}},
    {kCalvessaSlot, 0, L, {"……何だったの、今の。", "いろんな意味で滅茶苦茶だったわ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"名前からして", "舌を噛みそうな奴だったな。", "誰も覚えられないぜ、あれ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"何の話をしてるのよ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"……あら？"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"あいつを倒したら、", "紋章の封印が", "弱まったみたいね。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"これで封印が", "解けてるといいんだがな。", "後で確かめに行こうぜ。"}},
    {kCalvessaSlot, kHembrelSlot, L, {"んー…", "やめとこ。"}},
};

}  // namespace event923

namespace floor09_members {

constexpr MemberRow kRows[] = {
    {901, Stairs{.to = {.floor = 8, .x = 42, .y = 31}}},
    {902, RelayPoint{}},
    {903, RelayTwin{}},
    {904, RelayPoint{}},
    {905, RelayTwin{}},
    {909, Chest{.item = 64, .chestY = kChestHigh}},
    {910, Chest{.item = 51, .chestY = kChestHigh}},
    {911, Chest{.item = 67, .chestY = kChestHigh}},
    {912, Chest{.item = 45, .chestY = kChestHigh}},
    {913, Chest{.skillPts = 3600, .text = "SkillPts3600獲得！", .chestY = kChestHigh}},
    {914, Chest{.skillPts = 4000, .text = "SkillPts4000獲得！", .chestY = kChestHigh}},
    {915, Stairs{.to = {.floor = 10, .x = 23, .y = 26, .up = 1}}},
    {916, Butterfly{}},
    {917, FragmentFind{}},
    {919, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 31, .y = 18}},
    {920, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 9, .y = 0}},
    {921, TeleportTile{.x = 24, .y = 15, .arms = 922}},
    {922, TeleportTile{.x = 24, .y = 16}},
    // a crest seal of the post-game, armed by the end of the story.
    // Breaking it (battle 66) marks it done; leaving it keeps it armed.
    {923, SealBattle{.battle = {66, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, .pages = event923::kPages}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor09_members
