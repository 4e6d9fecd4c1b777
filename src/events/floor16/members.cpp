// Floor 16's members of the shared templates: the stairs, the relay point and
// its twin, the four blocks, eleven chests and the six circles of the Lily
// crest, whose guardian stands on floor 15.
#include "dungeon/event_list.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace floor16_members {

constexpr int kLily[] = {1527};
constexpr Page kLilyRefusal[] = {kCircleStuck, CircleSealed({"ここは「リリーの刻印」で", "封印されているようね。"})};

// A block pushes the party back for as long as it is armed: its orb's end
// writes it done, after which nothing starts on its cell, so the barrier's
// passing value is never met while the block runs.
constexpr BarrierTile BlockOf(int eventNo) { return {.variable = eventNo, .pass = EventDone}; }

// The orbs' pages: slot 1 Calvessa, 2 Drubelle, 3 the one who touches the orb.
constexpr int kCalvessa = 1;
constexpr int kDrubelle = 2;
constexpr int kToucher = 3;

constexpr Page kOrb1608[] = {
    {kDrubelle, 0, L, {"おっ、青く光る玉があるぜ。"}},
    {kDrubelle, kCalvessa, R, {"青く光る玉……。", "触っても大丈夫なの？"}},
    {kToucher, kCalvessa, L, {"私が確かめてみるわ。", "……えいっ。"}},
    {kToucher, kCalvessa, R, {"玉が消えちゃったわ。", "どうなったのかしら？"}},
    {kToucher, kCalvessa, L, {"どこかで何かが", "動いた気がするわね。"}},
    {kToucher, kDrubelle, R, {"通せんぼしてたブロックが", "消えたのかもな。", "見に行ってみようぜ。"}},
};
constexpr Page kOrb1609[] = {
    {kDrubelle, 0, L, {"おっ、青く光る玉だぜ。"}},
    {kDrubelle, kCalvessa, R, {"ブロックと関係あるのかしら。", "触ってみなさいよ。"}},
    {kDrubelle, kCalvessa, L, {"よし、任せとけ。", "さっさと触っちまおうぜ。", "そらっ。"}},
    {kDrubelle, kCalvessa, R, {"消えたわね。", "ブロックが一つ減ったのかしら。"}},
    {kDrubelle, kCalvessa, L, {"ああ、たぶんな。", "どこかで道が開いたはずだぜ。"}},
    {kDrubelle, kCalvessa, R, {"残りはいくつあるのかしら。", "面倒ねえ。"}},
    {kDrubelle, kCalvessa, L, {"文句を言うなよ。", "地道に探すしかないぜ。", "ほら、行くぞ。"}},
    {kDrubelle, kCalvessa, R, {"はいはい、分かったわよ。"}},
};
constexpr Page kOrb1610[] = {
    {kDrubelle, 0, L, {"青く光る玉を見つけたぜ。"}},
    {kDrubelle, kCalvessa, R, {"誰が触るの？", "私は遠慮しておくわ。"}},
    {kToucher, kCalvessa, L, {"あたいがやるわ！", "こんなの、あたいにかかれば", "ちょちょいのちょいよ。"}},
    {kToucher, kCalvessa, R, {"消えちゃったわね。", "まあ、よくやったじゃない。"}},
    {kToucher, kCalvessa, L, {"当然よ！", "あたいったら最強なんだから！"}},
    {kToucher, kDrubelle, R, {"はいはい、最強だな。"}},
    {kCalvessa, kDrubelle, L, {"これでブロックが", "一つ消えたはずね。"}},
    {kCalvessa, kDrubelle, R, {"ああ。道が開いたら、", "あの部屋に入ってやろうぜ。", "きっと何かが", "待ってるはずだぜ。"}},
};
constexpr Page kOrb1611[] = {
    {kDrubelle, 0, L, {"見ろよ、青く光る玉だぜ。"}},
    {kDrubelle, kCalvessa, R, {"いかにも怪しい玉ね。", "さっさと済ませるわよ。"}},
    {kToucher, kCalvessa, L, {"あら、綺麗な玉ね。", "私が触れてみても", "いいかしら？"}},
    {kToucher, kCalvessa, R, {"どうぞ。", "……消えたわね。"}},
    {kToucher, kCalvessa, L, {"ふふ、あっけないものね。", "これで道は開けたのかしら。", "楽しみだわ。"}},
    {kToucher, kDrubelle, R, {"どこかのブロックが消えたはずだぜ。", "道が開いたら、", "奥の部屋に行ってみようぜ。"}},
};

constexpr MemberRow kRows[] = {
    // the stairs down to floor 15, landing beside its stairs up.
    {1601, Stairs{.to = {.floor = 15, .x = 23, .y = 21}}},
    // the relay point south of the arrival.
    {1602, RelayPoint{}},
    // its twin, which keeps its mark on the map.
    {1603, RelayTwin{}},
    // the four blocks before the boss's room, lifted by the orbs 1608-1611.
    {1604, BlockOf(1604)},
    {1605, BlockOf(1605)},
    {1606, BlockOf(1606)},
    {1607, BlockOf(1607)},
    // the four blue orbs, each lifting its block.
    {1608, BlueOrb{.block = 1604, .thirdChara = 9, .pages = kOrb1608}},
    {1609, BlueOrb{.block = 1605, .pages = kOrb1609}},
    {1610, BlueOrb{.block = 1606, .thirdChara = 7, .pages = kOrb1610}},
    {1611, BlueOrb{.block = 1607, .thirdChara = 22, .pages = kOrb1611}},
    // the stairs up to floor 17's arrival cell.
    {1613, Stairs{.to = {.floor = 17, .x = 25, .y = 25, .up = 1}}},
    {1614, Chest{.item = 88, .chestY = kChestHigh}},
    {1615, Chest{.item = 74, .chestY = kChestHigh}},
    {1616, Chest{.item = 86, .chestY = kChestHigh}},
    {1617, Chest{.item = 19, .chestY = kChestHigh}},
    {1618, Chest{.item = 35, .chestY = kChestHigh}},
    {1619, Chest{.skillPts = 24000, .text = "SkillPts.24000獲得！", .chestY = kChestHigh}},
    {1620, Chest{.skillPts = 28000, .text = "SkillPts.28000獲得！", .chestY = kChestHigh}},
    {1621, Chest{.item = 82, .chestY = kChestHigh}},
    {1622, Chest{.item = 11, .chestY = kChestHigh}},
    {1623, Chest{.item = 50, .chestY = kChestHigh}},
    {1624, Chest{.item = 84, .chestY = kChestHigh}},
    // the circles of the Lily crest, each landing on its partner's cell.
    {1625, SealedCircle{.guards = kLily, .x = 14, .y = 47, .refusal = kLilyRefusal}},
    {1626, SealedCircle{.guards = kLily, .x = 13, .y = 47, .refusal = kLilyRefusal}},
    {1627, SealedCircle{.guards = kLily, .x = 49, .y = 46, .refusal = kLilyRefusal}},
    {1628, SealedCircle{.guards = kLily, .x = 49, .y = 45, .refusal = kLilyRefusal}},
    {1629, SealedCircle{.guards = kLily, .x = 28, .y = 3, .refusal = kLilyRefusal}},
    {1630, SealedCircle{.guards = kLily, .x = 28, .y = 2, .refusal = kLilyRefusal}},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor16_members
