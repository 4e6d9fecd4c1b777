// Floor 22's members of the shared templates: stairs, relay point, star gates, teleports, the guardian of the
// kyrus crest and chests.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace event2209 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"……いるわね。", "この先に、強そうなのが。"}),
    GuardianPage(1, {"あれはきっと、", "「キュラスの刻印」を守っている", "守護者ね。"}),
    GuardianPage(2, {"また守護者か。", "跡形もなく吹き飛ばしてやるぜ！"}),
    GuardianPage(3, {"へっ、大したことなかったな。", "もう少し骨のあるやつはいないのか？"}),
    GuardianPage(4, {"「キュラスの刻印」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"この紋章の魔法陣は、どこなのよ？"}),
    GuardianPage(6, {"二十五層にあるみたいね。", "着いたら探してみればいいわ。", "さあ、先へ進むわよ。"}),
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

// Calvessa's first look at each of the four crystals.
constexpr Page kCrystalSeen = CrystalSeen({"あら、赤く光る玉があるわ。", "これ、何かしら。"});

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
    {2207, FlowerPickup{.named = FlowerNamed({"これ、シャクナゲじゃない。", "なんでこんなところに咲いてるのよ？"})}},
    {2208, RelayPoint{.twin = 2214}},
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
    // the four crystals, lit forms then unlit ones: each swaps for its
    // partner on the same cell.
    {2217, Crystal(floor22::kCrystalSeen, 2221,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「１」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2218, Crystal(floor22::kCrystalSeen, 2222,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「２」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2219, Crystal(floor22::kCrystalSeen, 2223,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「３」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2220, Crystal(floor22::kCrystalSeen, 2224,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「４」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってるな。", "魔力の流れを止めてもいいけど、", "どうする？"})},
    {2221, Crystal(floor22::kCrystalSeen, 2217,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「１」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    {2222, Crystal(floor22::kCrystalSeen, 2218,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「２」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    {2223, Crystal(floor22::kCrystalSeen, 2219,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「３」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    {2224, Crystal(floor22::kCrystalSeen, 2220,
                   {"こいつは魔力のスイッチを", "管理する赤い水晶だな。", "水晶の上に「４」って", "書いてあるぜ。"},
                   {"この水晶には魔力が通ってないな。", "魔力を流してもいいけど、", "どうする？"})},
    // the riddle gates in pairs: each passes to its partner's cell while
    // the crystal form it names is armed.
    {2225, RiddleGate{"第一の星に魔力を通せ……", 2217, 24, 33}},
    {2226, RiddleGate{"第一の星に魔力を通せ……", 2217, 24, 34}},
    {2227, RiddleGate{"第四の星に魔力を通せ……", 2220, 20, 35}},
    {2228, RiddleGate{"第四の星に魔力を通せ……", 2220, 20, 36}},
    {2229, RiddleGate{"第四の星の魔力を断て……", 2224, 28, 35}},
    {2230, RiddleGate{"第四の星の魔力を断て……", 2224, 28, 36}},
    {2231, RiddleGate{"第三の星の魔力を断て……", 2223, 15, 33}},
    {2232, RiddleGate{"第三の星の魔力を断て……", 2223, 14, 33}},
    {2233, RiddleGate{"第一の星の魔力を断て……", 2221, 15, 37}},
    {2234, RiddleGate{"第一の星の魔力を断て……", 2221, 15, 36}},
    {2235, RiddleGate{"第一の星に魔力を通せ……", 2217, 15, 29}},
    {2236, RiddleGate{"第一の星に魔力を通せ……", 2217, 15, 30}},
    {2237, RiddleGate{"第二の星に魔力を通せ……", 2218, 8, 22}},
    {2238, RiddleGate{"第二の星に魔力を通せ……", 2218, 7, 22}},
    {2239, RiddleGate{"第三の星に魔力を通せ……", 2219, 33, 30}},
    {2240, RiddleGate{"第三の星に魔力を通せ……", 2219, 33, 29}},
    {2241, RiddleGate{"第三の星の魔力を断て……", 2223, 33, 37}},
    {2242, RiddleGate{"第三の星の魔力を断て……", 2223, 33, 36}},
    {2243, RiddleGate{"第二の星に魔力を通せ……", 2218, 24, 27}},
    {2244, RiddleGate{"第二の星に魔力を通せ……", 2218, 24, 26}},
    {2245, RiddleGate{"第二の星の魔力を断て……", 2222, 30, 25}},
    {2246, RiddleGate{"第二の星の魔力を断て……", 2222, 30, 24}},
    {2247, RiddleGate{"第四の星の魔力を断て……", 2224, 18, 14}},
    {2248, RiddleGate{"第四の星の魔力を断て……", 2224, 18, 13}},
    {2249, RiddleGate{"第四の星に魔力を注げ……", 2220, 10, 15}},
    {2250, RiddleGate{"第四の星に魔力を注げ……", 2220, 10, 14}},
    {2251, RiddleGate{"第三の星の魔力を断て……", 2223, 30, 19}},
    {2252, RiddleGate{"第三の星の魔力を断て……", 2223, 30, 17}},
    {2253, RiddleGate{"第四の星に魔力を注げ……", 2220, 33, 14}},
    {2254, RiddleGate{"第四の星に魔力を注げ……", 2220, 32, 14}},
    {2255, RiddleGate{"第三の星に魔力を注げ……", 2219, 24, 13}},
    {2256, RiddleGate{"第三の星に魔力を注げ……", 2219, 24, 12}},
    // the stars that together open the circles 2260 and 2261.
    {2257, CircleSwitch{}},
    {2258, CircleSwitch{}},
    {2259, CircleSwitch{}},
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
