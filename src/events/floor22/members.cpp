// Floor 22's members of the shared templates: stairs, relay point, star gates, teleports, the guardian of the
// kyrus crest and chests.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace event2209 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"この先に、", "なんだか強そうなのがいるわね。"}),
    GuardianPage(1, {"あれはきっと、", "「キュラス」の紋章を守っている", "守護者ね。"}),
    GuardianPage(2, {"また守護者か。", "まとめて吹き飛ばしてやるぜ！"}),
    GuardianPage(3, {"へっ、今度も楽勝だったな。", "もう少し骨のあるやつはいないのか？"}),
    GuardianPage(4, {"「キュラス」の紋章の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"今度の紋章はどこなのよ？"}),
    GuardianPage(6, {"これも二十五層にあるみたいね。", "行けば分かるわ。", "さあ、先へ進みましょう。"}),
};

}  // namespace event2209

// Floor 22: the pair of circles no crest seals; the three circle
// switches open it.
namespace floor22 {

constexpr int kCircleSwitches[] = {2257, 2258, 2259};
constexpr Page kSwitchRefusal[] = {
    kCircleStuck,
    CircleSealed({"うーん…、", "この魔法陣は、刻印とか", "そういうモノで封じられてるワケじゃ", "なさそうね。"}),
    CircleSealed({"このフロアを調べたら", "何か分かるかしら？", "とりあえず、他のところを", "探してみましょ。"}),
};

}  // namespace floor22

namespace floor22_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 21, beside its stairs up.
    {2201, Stairs{.to = {.floor = 21, .x = 24, .y = 46}}},
    // the star gates past the arrival: four stars each way.
    {2203, StarGate{.threshold = 4, .firstLine = "四つの星を持たぬもの、", .x = 24, .y = 44, .bounded = 1}},
    {2204, StarGate{.threshold = 4, .firstLine = "四つの星を持たぬもの、", .x = 24, .y = 45, .bounded = 1}},
    {2205, RodPlacement{}},
    // stairs up to floor 23, onto its arrival.
    {2206, Stairs{.to = {.floor = 23, .x = 24, .y = 5, .up = 1}}},
    // Drubelle's rhododendron.
    {2207, FlowerPickup{.named = FlowerNamed({"これ、シャクナゲじゃない。", "なんでこんな所に咲いてるのよ？"})}},
    {2208, RelayPoint{}},
    {2209, GuardianBattle{.battle = {70, "bgm3/戦闘10.OGG", assets::music::kDeepBossBattle}, .pages = event2209::kPages}},
    // the teleport beside the guardian, back to the relay point; it opens
    // its way back on first use.
    {2210, TeleportTile{.x = 22, .y = 47, .arms = 2211}},
    {2211, TeleportTile{.x = 3, .y = 48}},
    // the pyracantha crest's pair, open once floor 24's guardian is beaten.
    {2212, CrestCircle(kPyracantha, 33, 33)},
    {2213, CrestCircle(kPyracantha, 34, 33)},
    {2214, RelayTwin{}},
    // the iris crest's pair, open once floor 25's guardian is beaten.
    {2215, CrestCircle(kShaga, 41, 46)},
    {2216, CrestCircle(kShaga, 41, 45)},
    {2260, SealedCircle{.guards = floor22::kCircleSwitches, .x = 24, .y = 9, .refusal = floor22::kSwitchRefusal}},
    {2261, SealedCircle{.guards = floor22::kCircleSwitches, .x = 24, .y = 8, .refusal = floor22::kSwitchRefusal}},
    {2262, Chest{.skillPts = 80000, .text = "SkillPts.80000獲得！", .chestY = kChestHigh}},
    {2263, Chest{.skillPts = 80000, .text = "SkillPts.80000獲得！", .chestY = kChestHigh}},
    {2264, Chest{.skillPts = 80000, .text = "SkillPts.80000獲得！", .chestY = kChestHigh}},
    {2265, Chest{.skillPts = 60000, .text = "SkillPts.60000獲得！", .chestY = kChestHigh}},
    {2266, Chest{.skillPts = 60000, .text = "SkillPts.60000獲得！", .chestY = kChestHigh}},
    {2267, Chest{.skillPts = 60000, .text = "SkillPts.60000獲得！", .chestY = kChestHigh}},
    {2268, Chest{.skillPts = 660000, .text = "SkillPts.660000獲得！", .chestY = kChestHigh}},
    {2269, Chest{.item = 125, .chestY = kChestHigh}},
    {2270, Chest{.item = 128, .chestY = kChestHigh}},
    {2271, Chest{.item = 76, .chestY = kChestHigh}},
    {2272, Chest{.item = 122, .chestY = kChestHigh}},
    {2273, Chest{.item = 74, .chestY = kChestHigh}},
    {2274, Chest{.item = 100, .chestY = kChestHigh}},
    {2275, Chest{.item = 103, .chestY = kChestHigh}},
    {2276, Chest{.item = 69, .chestY = kChestHigh}},
    {2277, Chest{.item = 138, .chestY = kChestHigh}},
    {2278, Chest{.item = 79, .chestY = kChestHigh}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor22_members
