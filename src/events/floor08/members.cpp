// Floor 8's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "events/floor08/events.h"
#include "events/post_game_battles.h"
#include "events/templates.h"
#include "events/floor_members.h"
#include "events/members.h"

using namespace script;

namespace frogs {

// Describes floor 8's template-driven events as plain data, which CreateFloor08Script looks up
// before its own switch. The recruit rows name the line arrays together with a count, which must
// match the array: 1 for 807, 2 for 808 and 5 for 809.
constexpr RecruitLines k807[] = {
    {170, {"溶けるから平気ですって！？", "そういう問題じゃないわよ！"}},
};
constexpr RecruitLines k808[] = {
    {170, {"そのうち溶ける！？", "本気で言ってるの！？"}},
    {200, {"言い訳は聞かないわ！", "カエルたちの恨み、思い知りなさい！"}},
};
constexpr RecruitLines k809[] = {
    {170, {"溶ければ元通りですって？", "カエルをなんだと思ってるのよ！"}},
    {270, {"さて、Pendrask。", "私たちに負けたからには、", "この空間の探索を", "手伝ってもらうわよ。"}},
    {280, {"ちょっと、", "そんな決まり知らないわよ！"}},
    {290, {"言ってないもの。", "知らなくて当然よ。"}},
    {310, {"うう……", "なんでこうなるのよ……"}},
};

}  // namespace frogs

namespace floor08_members {

// These numbers and the cases of the floor's switch do not overlap, and together they cover 800 to
// 816 without a gap.
constexpr MemberRow kRows[] = {
    {801, Stairs{.to = {.floor = 7, .x = 24, .y = 1}}},
    {802, Stairs{.to = {.floor = 9, .x = 26, .y = 12, .up = 1}}},
    {807, WanderingRecruit{.own = {frogs::k807, 1}}},
    {808, WanderingRecruit{.own = {frogs::k808, 2}}},
    {809, WanderingRecruit{.own = {frogs::k809, 5}}},
    {812, Chest{.item = 51, .chestY = kChestHigh}},
    {813, Chest{.item = 41, .chestY = kChestHigh}},
    {814, Chest{.item = 44, .chestY = kChestHigh}},
    {815, Butterfly{}},
    {816, PostGameBattle(60)},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// A span owns nothing: it views kRows, which has static storage and so stays valid.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor08_members
