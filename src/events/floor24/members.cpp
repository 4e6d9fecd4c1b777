// Floor 24's members of the shared templates: stairs, relay point, the guardian of the pyracantha crest and
// chests.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace event2406 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"また何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれはきっと、", "「ピラカンサの刻印」を守っている", "守護者ね。"}),
    GuardianPage(2, {"守護者なら遠慮はいらないな。", "さっさと片付けちまおう！"}),
    GuardianPage(3, {"へっ、", "見かけ倒しだったな。"}),
    GuardianPage(4, {"「ピラカンサの刻印」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"で、その紋章はどこなの？"}),
    GuardianPage(6, {"二十五層にあるみたいね。", "上の階層に行けば分かるわ。", "さあ、先へ進むわよ。"}),
};

}  // namespace event2406

// Floor 24: Calvessa's first look at each of the three crystals.
namespace floor24 {

constexpr Page kCrystalSeen = CrystalSeen({"あら、二十二層にあったのと", "同じような玉があるわ。"});

// The circles whose seal the switch 2423 undoes.
constexpr int kCircleSwitch[] = {2423};
constexpr Page kSwitchRefusal[] = {
    {1, 0, L, {"…この魔法陣、動かないわ。"}},
    CircleSealed({"誰かがこの魔法陣に", "細工をしたみたいね。"}),
    CircleSealed({"でも、細工自体は単純よ。", "この階層のどこかに、", "元に戻す仕掛けが", "あるはずだわ。"}),
    {1, 3, L, {"じゃあ、まずは", "それを探すしかないわね。"}},
};

}  // namespace floor24

namespace floor24_members {

constexpr MemberRow kRows[] = {
    // stairs down to floor 23, beside its stairs up.
    {2401, Stairs{.to = {.floor = 23, .x = 7, .y = 31}}},
    // stairs up to floor 25, onto its arrival.
    {2402, Stairs{.to = {.floor = 25, .x = 23, .y = 33, .up = 1}}},
    {2403, RelayPoint{}},
    {2404, RelayTwin{}},
    {2405, RodPlacement{}},
    {2406, GuardianBattle{.battle = {71, "bgm3/戦闘10.OGG", assets::music::kDeepBossBattle}, .pages = event2406::kPages}},
    // the iris crest's pair, open once floor 25's guardian is beaten.
    {2407, CrestCircle(kShaga, 4, 18)},
    {2408, CrestCircle(kShaga, 3, 18)},
    // the red, green and blue crystals, lit forms then unlit ones.
    {2409, Crystal(floor24::kCrystalSeen, 2412, {"こいつにも水晶が", "付いてるけど、", "数字は書いてないな。", "赤い水晶だぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2410, Crystal(floor24::kCrystalSeen, 2413, {"こいつにも水晶が", "付いてるけど、", "数字は書いてないな。", "緑の水晶だぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2411, Crystal(floor24::kCrystalSeen, 2414, {"こいつにも水晶が", "付いてるけど、", "数字は書いてないな。", "青い水晶だぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2412, Crystal(floor24::kCrystalSeen, 2409, {"こいつにも水晶が", "付いてるけど、", "数字は書いてないな。", "赤い水晶だぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    {2413, Crystal(floor24::kCrystalSeen, 2410, {"こいつにも水晶が", "付いてるけど、", "数字は書いてないな。", "緑の水晶だぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    {2414, Crystal(floor24::kCrystalSeen, 2411, {"こいつにも水晶が", "付いてるけど、", "数字は書いてないな。", "青い水晶だぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    // the number gates: each carries the party on while the lit crystals
    // add up to its number.
    {2415, NumberGate{0, "星に零の魔を注いだ者のみ"}},
    {2416, NumberGate{1, "星に一の魔を注いだ者のみ"}},
    {2417, NumberGate{2, "星に二の魔を注いだ者のみ"}},
    {2418, NumberGate{3, "星に三の魔を注いだ者のみ"}},
    {2419, NumberGate{4, "星に四の魔を注いだ者のみ"}},
    {2420, NumberGate{5, "星に五の魔を注いだ者のみ"}},
    {2421, NumberGate{6, "星に六の魔を注いだ者のみ"}},
    {2422, NumberGate{7, "星に七の魔を注いだ者のみ"}},
    {2424, SealedCircle{.guards = floor24::kCircleSwitch, .x = 22, .y = 37, .refusal = floor24::kSwitchRefusal}},
    {2425, SealedCircle{.guards = floor24::kCircleSwitch, .x = 22, .y = 36, .refusal = floor24::kSwitchRefusal}},
    // the circles that let only the flowers' bearer across.
    {2426, FlowerCircle{.flower = 2110,
                        .glows = FlowerGlows({"あんたが拾った「ひまわり」が", "光ってるじゃない。", "魔法陣に反応してるのかしら。"}),
                        .credit = FlowerCredit({"こいつはきっと、", "「ひまわり」の加護ってやつだな。", "拾っておいて正解だったぜ。"})}},
    {2427, FlowerCircle{.flower = 2207,
                        .glows = FlowerGlows({"あんたが拾った「シャクナゲ」が", "光ってるじゃない。", "魔法陣に反応してるのかしら。"}),
                        .credit = FlowerCredit({"こいつはきっと、", "「シャクナゲ」の加護ってやつだな。", "拾っておいて正解だったぜ。"})}},
    {2428, FlowerCircle{.flower = 2306,
                        .glows = FlowerGlows({"あんたが拾った「ハルジオン」が", "光ってるじゃない。", "魔法陣に反応してるのかしら。"}),
                        .credit = FlowerCredit({"こいつはきっと、", "「ハルジオン」の加護ってやつだな。", "拾っておいて正解だったぜ。"})}},
    {2431, Chest{.skillPts = 488000, .text = "SkillPts.488000獲得！", .chestY = kChestHigh}},
    {2432, Chest{.skillPts = 156000, .text = "SkillPts.156000獲得！", .chestY = kChestHigh}},
    {2433, Chest{.item = 87, .chestY = kChestHigh}},
    {2434, Chest{.item = 134, .chestY = kChestHigh}},
    {2435, Chest{.item = 104, .chestY = kChestHigh}},
    {2436, Chest{.item = 123, .chestY = kChestHigh}},
    {2437, Chest{.item = 106, .chestY = kChestHigh}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor24_members
