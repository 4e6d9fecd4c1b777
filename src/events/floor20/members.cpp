// Floor 20's members of the shared templates, one row each.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/post_game_battles.h"
#include "events/templates.h"
#include "events/templates_floor20.h"

using namespace script;

// The sealed corridor: four pairs of circles on x 24, each pair opened by
// one seal guardian of floor 19.
namespace floor20_circles {

// Describes the floor's ordinary events as data: one table pairs each event number with a
// filled-in template, and the pages and talks above it are the parts too long to write inside a
// row. The rows point at those arrays instead of holding copies of the circles' guards, so the
// arrays have to live as long as the table. Events 2000, 2019, 2037 and 2040 have no row because
// they are classes of their own. At the end the pages are registered and the table is offered to
// the rest of the program as a span.
constexpr int kCalla[] = {1903};
// The guardian numbers do not follow the corridor: going down from y 34, the pairs need 1903,
// 1905, 1904 and 1906.
constexpr int kPalm[] = {1905};
constexpr int kOak[] = {1904};
constexpr int kAcacia[] = {1906};
// The first page is common to the four refusals and the second names the seal. Both circles of a
// pair share one refusal, so the seal named here must be the one their guards belong to.
constexpr Page kCallaRefusal[] = {kCircleStuck, CircleSealed({"ここは「カラーの刻印」で", "封印されているようね。"})};
constexpr Page kPalmRefusal[] = {kCircleStuck, CircleSealed({"ここは「シュロの刻印」で", "封印されているようね。"})};
constexpr Page kOakRefusal[] = {kCircleStuck, CircleSealed({"ここは「コナラの刻印」で", "封印されているようね。"})};
constexpr Page kAcaciaRefusal[] = {kCircleStuck, CircleSealed({"ここは「アカシアの刻印」で", "封印されているようね。"})};

}  // namespace floor20_circles

// Floor 20: the last of the seals the story of floor 1 speaks of.
namespace event2041 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

// The template fixes the number of pages, so their places matter. Going by their words, the first
// three lead up to the question, the next two accept and call the fight, six follow the victory,
// and the last is the answer for leaving the seal alone. Too many pages would fail to compile, but
// a missing one would just leave an empty page at the end.
constexpr Page kPages[kSealPages] = {
    {kCalvessaSlot, 0, L, {"んー……？"}},
    {kCalvessaSlot, 0, L, {"見つけたわ。", "ここにもあの紋章の封印があったのね。", "とんでもない力が眠ってるみたい。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"さて、どうするの？", "この封印、解いてみるのかしら？"}},
    {kCalvessaSlot, kHembrelSlot, L, {"当然、解くわよ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"来るぞ、構えろ！"}},
    {kCalvessaSlot, 0, L, {"今のは何だったの？", "何から何までめちゃくちゃだったわ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"続編が出たり、隠しボスが増えたり、", "まったく話題には事欠かないぜ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"何の話をしてるのよ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"……あら？"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"あれを倒したからかしら。", "紋章の封印の力が", "弱まった気がするわ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"これで封印が解けてれば", "言うことなしなんだがな。", "後で様子を見に来ようぜ。"}},
    {kCalvessaSlot, kHembrelSlot, L, {"うーん……", "やっぱり、やめとくわ。"}},
};

}  // namespace event2041

// Floor 20's four barrier talks: each member's own two pages.
namespace floor20_barriers {

// One slot serves whichever member the talk belongs to, with memberChara telling them apart, so
// the four talks can share the same layout.
constexpr int kMember = kBarrierMemberSlot;
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;

// The member speaks on both pages but changes sides: on the right facing Drubelle in removes, on
// the left facing Calvessa in knows. The flag is the row's event number plus 4, here 2042 and
// 2046, and the table has no rows for 2046 to 2049.
constexpr BarrierTalk kVestrane = {
    .flag = 2046,
    .memberChara = 9,
    .removes = {kDrubelleSlot, kMember, R, {"勇者というより、まるで戦闘民族ね……", "この人たち、本当に大丈夫かしら。"}},
    .knows = {kMember, kCalvessaSlot, L, {"結界なら、あなたたちが自分で解いたわよ。"}},
};
constexpr BarrierTalk kBolinzer = {
    .flag = 2047,
    .memberChara = 10,
    .removes = {kDrubelleSlot, kMember, R,
                {"はあ……", "また、あなたたちの気まぐれに", "付き合わされるのね。", "まあ、退屈しないだけましかしら。"}},
    .knows = {kMember, kCalvessaSlot, L, {"結界なら、この前あなたたちが", "自分で解いたじゃない。"}},
};
constexpr BarrierTalk kIsmerda = {
    .flag = 2048,
    .memberChara = 20,
    .removes = {kDrubelleSlot, kMember, R, {"Kwellithが構わんと", "言うのなら、構わんのだろうが……", "しかし……"}},
    .knows = {kMember, kCalvessaSlot, L, {"結界なら、", "お前たちが自分で解いたはずだ。"}},
};
// Hembrel is the member here and so is drawn through kMember, not through a slot constant of the
// character's own as in the seal event.
constexpr BarrierTalk kHembrel = {
    .flag = 2049,
    .memberChara = 4,
    .removes = {kDrubelleSlot, kMember, R, {"いったい何が変わるのかしら。", "けほっ……嫌な予感しかしないわ。"}},
    .knows = {kMember, kCalvessaSlot, L, {"その結界なら、あなたたちが解いたはずよ。"}},
};

}  // namespace floor20_barriers

namespace floor20_members {

using namespace floor20_circles;

// Some values are written twice and must be changed together. A star gate's threshold is spelled
// out in its firstLine, 3 with 三つ, and a chest's skillPts are repeated in its text, while item
// chests give no text. A gate's x and y are where it leads: 2020 holds (37, 6) and 2021 holds (37,
// 5), so each stands where the other points.
constexpr MemberRow kRows[] = {
    // stairs down to floor 19, beside its stairs up.
    {2001, Stairs{.to = {.floor = 19, .x = 24, .y = 40}}},
    {2002, SealedCircle{.guards = kCalla, .x = 24, .y = 33, .refusal = kCallaRefusal}},
    {2003, SealedCircle{.guards = kCalla, .x = 24, .y = 34, .refusal = kCallaRefusal}},
    {2004, SealedCircle{.guards = kPalm, .x = 24, .y = 31, .refusal = kPalmRefusal}},
    {2005, SealedCircle{.guards = kPalm, .x = 24, .y = 32, .refusal = kPalmRefusal}},
    {2006, SealedCircle{.guards = kOak, .x = 24, .y = 29, .refusal = kOakRefusal}},
    {2007, SealedCircle{.guards = kOak, .x = 24, .y = 30, .refusal = kOakRefusal}},
    {2008, SealedCircle{.guards = kAcacia, .x = 24, .y = 27, .refusal = kAcaciaRefusal}},
    {2009, SealedCircle{.guards = kAcacia, .x = 24, .y = 28, .refusal = kAcaciaRefusal}},
    {2010, RelayPoint{}},
    {2011, RelayTwin{}},
    {2012, Chest{.item = 95, .chestY = kChestHigh}},
    {2013, Chest{.skillPts = 168000, .text = "SkillPts.168000獲得！", .chestY = kChestHigh}},
    {2014, Chest{.skillPts = 124000, .text = "SkillPts.124000獲得！", .chestY = kChestHigh}},
    {2015, Chest{.item = 61, .chestY = kChestHigh}},
    {2016, Chest{.item = 77, .chestY = kChestHigh}},
    {2017, Chest{.item = 85, .chestY = kChestHigh}},
    {2018, Chest{.skillPts = 555555, .text = "SkillPts.555555獲得！", .chestY = kChestHigh}},
    // The star gates come in pairs, each onto the other's cell.
    {2020, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 37, .y = 6, .bounded = 1}},
    {2021, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 37, .y = 5, .bounded = 0}},
    {2022, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 24, .y = 13, .bounded = 0}},
    {2023, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 24, .y = 12, .bounded = 0}},
    {2024, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 27, .y = 23, .bounded = 0}},
    {2025, StarGate{.threshold = 2, .firstLine = "二つの星を持たぬもの、", .x = 27, .y = 22, .bounded = 0}},
    {2026, StarGate{.threshold = 3, .firstLine = "三つの星を持たぬもの、", .x = 25, .y = 23, .bounded = 0}},
    {2027, StarGate{.threshold = 3, .firstLine = "三つの星を持たぬもの、", .x = 25, .y = 22, .bounded = 0}},
    {2028, StarGate{.threshold = 4, .firstLine = "四つの星を持たぬもの、", .x = 23, .y = 23, .bounded = 0}},
    {2029, StarGate{.threshold = 4, .firstLine = "四つの星を持たぬもの、", .x = 23, .y = 22, .bounded = 0}},
    {2030, StarGate{.threshold = 5, .firstLine = "五つの星を持たぬもの、", .x = 21, .y = 23, .bounded = 0}},
    {2031, StarGate{.threshold = 5, .firstLine = "五つの星を持たぬもの、", .x = 21, .y = 22, .bounded = 0}},
    // The rematches of Dasthea, Pendrask, Selvinde, Jorrith and Halvesk.
    {2032, PostGameBattle(48)},
    {2033, PostGameBattle(49)},
    {2034, PostGameBattle(50)},
    {2035, PostGameBattle(51)},
    {2036, PostGameBattle(52)},
    // The warp pair that opens after the ending: the first crossing arms the way back.
    {2038, TeleportTile{.x = 24, .y = 42, .arms = 2039}},
    {2039, TeleportTile{.x = 45, .y = 32}},
    {2041, SealBattle{.battle = {65, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, .pages = event2041::kPages}},
    {2042, floor20_barriers::kVestrane},
    {2043, floor20_barriers::kBolinzer},
    {2044, floor20_barriers::kIsmerda},
    {2045, floor20_barriers::kHembrel},
    // stairs up to floor 21, onto the post-game area's start.
    {2050, Stairs{.to = {.floor = 21, .x = 24, .y = 4, .up = 1}}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// A view that owns nothing; it stays valid because kRows has static storage.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor20_members
