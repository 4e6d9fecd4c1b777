// Floor 12's members of the shared templates: stairs, the colour switches,
// the master switch and the barriers, the relay point, the sake shard, the
// chests and the two rematches of the post-game.
#include "events/floor11/colour_switch.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/post_game_battles.h"
#include "events/templates.h"

using namespace script;

namespace floor12_members {

using colour_switch::kBlue;
using colour_switch::kGreen;
using colour_switch::kRed;

// Every such stair leads to floor 11, and x and y are the landing cell there, not the stair's own
// place: Down(23, 24) arrives at x 23, y 24. The up member is left at its default; the stair to
// floor 13 sets it to 1 and is therefore written out in kRows.
constexpr Stairs Down(int x, int y) { return {.to = {.floor = 11, .x = x, .y = y}}; }

// Drubelle reads the master switch, which turns all three colours ON.
constexpr int kDrubelleChara = 1;
constexpr int kAllColours[] = {kRed, kGreen, kBlue};
// Position in the array carries the meaning. The first four pages lead up to the choice, the next
// two follow pressing the switch, and the last is for leaving it alone. Too few entries would
// still compile and leave empty pages at the end.
constexpr Page kMasterPages[kSwitchPageCount] = {
    {1, 0, L, {"あら、また立派なスイッチね。", "こういうのを見ると、", "押したくなっちゃうのよね。"}},
    {1, 2, R, {"ん？　何か書いてあるな。", "どれどれ……"}},
    {1, 2, R, {"このスイッチを押すと、", "赤、緑、青全てのスイッチを", "ON状態に出来るらしいぜ。", "で、どうするんだ？　Calvessa。"}},
    {1, 2, L, {"うーん、どうしよっか…。"}},
    {1, 2, L, {"押しちゃえ。えいっ。"}},
    {1, 2, R, {"よし、これで全部ONだな。", "さっさと先に進もうぜ。"}},
    {1, 2, L, {"やめとこ。"}},
};

// Tiles of one colour come with pass 1 and pass 0, so changing a colour opens some and shuts
// others: with red at 1, 1210 and 1214 match while 1213 and 1220 do not. Both green switches work
// on the same variable. No row here is a red switch; among these rows only the master switch,
// 1229, sets red. Numbers 1221, 1224, 1225, 1231 and 1232 are left out because they have classes
// of their own. The chest texts repeat the skillPts amount by hand, so change both together.
constexpr MemberRow kRows[] = {
    {1203, Down(23, 24)},
    {1204, Down(45, 47)},
    {1205, Down(44, 6)},
    {1206, Down(49, 47)},
    {1207, Down(13, 49)},
    {1208, Down(32, 31)},
    {1209, colour_switch::ColourSwitch(colour_switch::kGreenPages, colour_switch::kGreenVar)},
    {1210, BarrierTile{.variable = kRed, .pass = 1}},
    {1211, BarrierTile{.variable = kGreen, .pass = 1}},
    {1212, colour_switch::ColourSwitch(colour_switch::kBluePages, colour_switch::kBlueVar)},
    {1213, BarrierTile{.variable = kRed, .pass = 0}},
    {1214, BarrierTile{.variable = kRed, .pass = 1}},
    {1215, BarrierTile{.variable = kBlue, .pass = 1}},
    {1216, BarrierTile{.variable = kGreen, .pass = 1}},
    {1217, BarrierTile{.variable = kGreen, .pass = 0}},
    {1218, colour_switch::ColourSwitch(colour_switch::kGreenPages, colour_switch::kGreenVar)},
    {1219, BarrierTile{.variable = kBlue, .pass = 0}},
    {1220, BarrierTile{.variable = kRed, .pass = 0}},
    {1222, FailSafeTerminal{}},
    {1223, FailSafeTerminal{}},
    {1226, Stairs{.to = {.floor = 13, .x = 25, .y = 11, .up = 1}}},
    {1227, RelayPoint{}},
    {1228, RelayTwin{}},
    {1229, SwitchEvent{.pages = kMasterPages, .secondChara = kDrubelleChara, .sets = kAllColours}},
    {1230, ShardNote{}},
    {1233, Chest{.item = 42, .chestY = kChestHigh}},
    {1234, Chest{.skillPts = 10000, .text = "SkillPts.10000獲得！", .chestY = kChestHigh}},
    {1235, Chest{.skillPts = 10000, .text = "SkillPts.10000獲得！", .chestY = kChestHigh}},
    {1236, Chest{.item = 61, .chestY = kChestHigh}},
    {1237, Chest{.item = 64, .chestY = kChestHigh}},
    {1238, Chest{.item = 50, .chestY = kChestHigh}},
    {1239, Chest{.item = 34, .chestY = kChestHigh}},
    {1240, Chest{.item = 65, .chestY = kChestHigh}},
    {1241, PostGameBattle(62)},
    {1242, PostGameBattle(63)},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// A view, not a copy: it stays valid because kRows has static storage.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor12_members
