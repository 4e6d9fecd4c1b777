// Floor 15's members of the shared templates: the stairs, the relay point and
// its twin, ten chests, ten circles sealed by three crests, the guardians of
// the Aster and Lily crests, and the pair of one-way warps by the arrival.
#include "assets/manifest.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

// The guardian of the Aster crest, which seals the circles 1522-1525.
namespace event1526 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"また何かいるわよ。", "今度は何なの？"}),
    GuardianPage(1, {"あそこにいるのが、", "「アスターの刻印」を守る", "守護者でしょうね。"}),
    GuardianPage(2, {"話が早くて助かるぜ。", "さっさと片付けようぜ！"}),
    GuardianPage(3, {"よし、", "これで終わりだな。"}),
    GuardianPage(4, {"「アスターの刻印」の封印が", "解けたようね。"}),
    GuardianPage(5, {"これで十五層の魔法陣が", "四つ動くってわけね。"}),
    GuardianPage(6, {"残りの魔法陣も", "調べに行くわよ。"}),
};

}  // namespace event1526

// The guardian of the Lily crest: it stands here, but the six circles it
// seals lie on floor 16.
namespace event1527 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"ちょっと、", "道を塞がないでくれる？"}),
    GuardianPage(1, {"気をつけて。", "「リリーの刻印」の守護者よ。", "手強そうだわ。"}),
    GuardianPage(2, {"どいてくれないなら、", "力ずくで通るまでだぜ！"}),
    GuardianPage(3, {"ふう、", "しぶとい奴だったぜ。"}),
    GuardianPage(4, {"「リリーの刻印」が", "消えたわ。"}),
    GuardianPage(5, {"これで十六層の魔法陣が", "動くようになったってこと？"}),
    GuardianPage(6, {"そうよ。", "この紋章は上の階層のものなの。"}),
};

}  // namespace event1527

namespace floor15_members {

constexpr int kCattleya[] = {1421};
constexpr int kDracaena[] = {1420};
constexpr int kAster[] = {1526};
constexpr Page kCattleyaRefusal[] = {kCircleStuck, CircleSealed({"ここは「カトレアの刻印」で", "封印されているようね。"})};
constexpr Page kDracaenaRefusal[] = {kCircleStuck, CircleSealed({"ここは「ドラセナの刻印」で", "封印されているようね。"})};
constexpr Page kAsterRefusal[] = {kCircleStuck, CircleSealed({"ここは「アスターの刻印」で", "封印されているようね。"})};

constexpr MemberRow kRows[] = {
    // the stairs down to floor 14, landing beside its stairs up.
    {1501, Stairs{.to = {.floor = 14, .x = 41, .y = 45}}},
    // the relay point by the arrival.
    {1502, RelayPoint{}},
    // its twin, which keeps its mark on the map.
    {1503, RelayTwin{}},
    // the stairs up to floor 16's arrival cell.
    {1504, Stairs{.to = {.floor = 16, .x = 23, .y = 21, .up = 1}}},
    {1506, Chest{.item = 72, .chestY = kChestHigh}},
    {1507, Chest{.item = 69, .chestY = kChestHigh}},
    {1508, Chest{.skillPts = 20000, .text = "SkillPts.20000獲得！", .chestY = kChestHigh}},
    {1509, Chest{.skillPts = 16000, .text = "SkillPts.16000獲得！", .chestY = kChestHigh}},
    {1510, Chest{.skillPts = 20000, .text = "SkillPts.20000獲得！", .chestY = kChestHigh}},
    {1511, Chest{.item = 58, .chestY = kChestHigh}},
    {1512, Chest{.item = 41, .chestY = kChestHigh}},
    {1513, Chest{.item = 75, .chestY = kChestHigh}},
    {1514, Chest{.item = 30, .chestY = kChestHigh}},
    {1515, Chest{.item = 51, .chestY = kChestHigh}},
    // the sealed circles, each landing on its partner's cell.
    {1516, SealedCircle{.guards = kCattleya, .x = 48, .y = 22, .refusal = kCattleyaRefusal}},
    {1517, SealedCircle{.guards = kCattleya, .x = 48, .y = 23, .refusal = kCattleyaRefusal}},
    {1518, SealedCircle{.guards = kCattleya, .x = 13, .y = 48, .refusal = kCattleyaRefusal}},
    {1519, SealedCircle{.guards = kCattleya, .x = 12, .y = 48, .refusal = kCattleyaRefusal}},
    {1520, SealedCircle{.guards = kDracaena, .x = 27, .y = 39, .refusal = kDracaenaRefusal}},
    {1521, SealedCircle{.guards = kDracaena, .x = 27, .y = 38, .refusal = kDracaenaRefusal}},
    {1522, SealedCircle{.guards = kAster, .x = 19, .y = 27, .refusal = kAsterRefusal}},
    {1523, SealedCircle{.guards = kAster, .x = 19, .y = 26, .refusal = kAsterRefusal}},
    {1524, SealedCircle{.guards = kAster, .x = 15, .y = 11, .refusal = kAsterRefusal}},
    {1525, SealedCircle{.guards = kAster, .x = 14, .y = 11, .refusal = kAsterRefusal}},
    {1526, GuardianBattle{.battle = {39, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event1526::kPages}},
    {1527, GuardianBattle{.battle = {40, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, .pages = event1527::kPages}},
    // the warp out to the far corner, which opens the way back; each lands
    // one row below the other tile.
    {1528, TeleportTile{.x = 44, .y = 47, .arms = 1529}},
    {1529, TeleportTile{.x = 6, .y = 48}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor15_members
