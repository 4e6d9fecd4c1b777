// Floor 10's members of the shared templates: stairs, relay points and
// their twins, chests and the glowing butterfly.
#include "events/fail_safe.h"
#include "events/floor10/events.h"
#include "events/post_game_battles.h"
#include "events/templates.h"
#include "dungeon/event_list.h"
#include "events/floor_members.h"
#include "events/members.h"
#include "events/scene.h"

using namespace script;

namespace floor10_switches {

// Describes floor 10's shared-template events as data: one table pairs an event number with a
// template row, and a span hands that table to the code that looks numbers up. The two switches
// need spoken pages, so a helper builds a page array per colour and the switch rows point into it.
// Switch rows and barrier rows meet in the colour variables 1200 to 1202: a switch toggles one, a
// barrier tile reads one. During static initialisation the whole table also passes through
// RegisterMemberPages.
constexpr int kCalvessaSlot = 1;
constexpr int kHembrelSlot = 2;
constexpr int kHembrelChara = 4;
constexpr int kRed = 1200;
constexpr int kGreen = 1201;
constexpr int kBlue = 1202;

// The pages of one switch: its colour is named in the second.
constexpr std::array<Page, kSwitchPageCount> SwitchPagesOf(const char* colourLine) {
  // The outer braces open the std::array and the inner ones the array inside it. The order carries
  // meaning: discovery, colour, state and question, hesitation, pressing, the remark after
  // pressing, and leaving. A switch row receives a bare pointer to the first page without a
  // length, so pages can't be dropped or reordered here alone.
  return {{
      {kCalvessaSlot, 0, L, {"あら？", "何かあるわね。"}},
      {kCalvessaSlot, kHembrelSlot, R, {colourLine}},
      {kCalvessaSlot, kHembrelSlot, R, {"現在、このスイッチは", "OFF状態のようね。", "どうする？　スイッチを押す？"}},
      {kCalvessaSlot, kHembrelSlot, L, {"そうねぇ…"}},
      {kCalvessaSlot, kHembrelSlot, L, {"せっかくだし、押してみるわ。", "えいっ。"}},
      {kCalvessaSlot, kHembrelSlot, R, {"これで道が開けると", "いいんだけどね。"}},
      {kCalvessaSlot, kHembrelSlot, L, {"うーん、いいや。", "やめとこ。"}},
  }};
}
constexpr auto kBluePages = SwitchPagesOf("青いスイッチ…みたいね。");
constexpr auto kRedPages = SwitchPagesOf("赤いスイッチ…みたいね。");
// An array of one, because a switch row takes the variables it toggles as a pointer and a count.
constexpr int kBlueVar[] = {kBlue};
constexpr int kRedVar[] = {kRed};

}  // namespace floor10_switches

namespace floor10_members {

// Fields left out of a row take their defaults: 1009 leads up to floor 11 like 1002 to 1006, but
// carries no raiseDeepest. A SkillPts chest states its amount twice, as in 1024 with 12000 in the
// number and in the text, so change both together.
constexpr MemberRow kRows[] = {
    {1001, Stairs{.to = {.floor = 9, .x = 23, .y = 11}}},
    {1002, Stairs{.to = {.floor = 11, .x = 26, .y = 25, .up = 1, .raiseDeepest = 11}}},
    {1003, Stairs{.to = {.floor = 11, .x = 17, .y = 41, .up = 1, .raiseDeepest = 11}}},
    {1004, Stairs{.to = {.floor = 11, .x = 1, .y = 49, .up = 1, .raiseDeepest = 11}}},
    {1005, Stairs{.to = {.floor = 11, .x = 32, .y = 36, .up = 1, .raiseDeepest = 11}}},
    {1006, Stairs{.to = {.floor = 11, .x = 29, .y = 19, .up = 1, .raiseDeepest = 11}}},
    {1007, BarrierTile{.variable = floor10_switches::kBlue, .pass = 1}},
    {1008, BarrierTile{.variable = floor10_switches::kBlue, .pass = 0}},
    {1009, Stairs{.to = {.floor = 11, .x = 34, .y = 24, .up = 1}}},
    {1010, BarrierTile{.variable = floor10_switches::kRed, .pass = 0}},
    {1011, BarrierTile{.variable = floor10_switches::kGreen, .pass = 0}},
    {1012, BarrierTile{.variable = floor10_switches::kGreen, .pass = 0}},
    {1013, SwitchEvent{.pages = floor10_switches::kBluePages.data(), .secondChara = floor10_switches::kHembrelChara, .shows = floor10_switches::kBlue, .toggles = {floor10_switches::kBlueVar, 1}, .carrySlide = 1}},
    {1014, BarrierTile{.variable = floor10_switches::kGreen, .pass = 1}},
    {1015, BarrierTile{.variable = floor10_switches::kBlue, .pass = 0}},
    {1016, SwitchEvent{.pages = floor10_switches::kRedPages.data(), .secondChara = floor10_switches::kHembrelChara, .shows = floor10_switches::kRed, .toggles = {floor10_switches::kRedVar, 1}, .carrySlide = 1}},
    {1017, FailSafeTerminal{}},
    {1020, Butterfly{}},
    {1022, Chest{.item = 74, .chestY = kChestHigh}},
    {1023, Chest{.item = 2, .chestY = kChestHigh}},
    {1024, Chest{.skillPts = 12000, .text = "SkillPts.12000獲得！", .chestY = kChestHigh}},
    {1025, Chest{.item = 22, .chestY = kChestHigh}},
    {1026, Chest{.item = 14, .chestY = kChestHigh}},
    {1027, Chest{.item = 73, .chestY = kChestHigh}},
    {1028, Chest{.item = 18, .chestY = kChestHigh}},
    {1029, Chest{.item = 46, .chestY = kChestHigh}},
    {1030, Chest{.item = 47, .chestY = kChestHigh}},
    {1031, Chest{.skillPts = 6000, .text = "SkillPts.6000獲得！", .chestY = kChestHigh}},
    {1032, Chest{.skillPts = 7200, .text = "SkillPts.7200獲得！", .chestY = kChestHigh}},
    {1033, Chest{.item = 14, .chestY = kChestHigh}},
    {1034, Chest{.item = 26, .chestY = kChestHigh}},
    {1035, Chest{.item = 53, .chestY = kChestHigh}},
    {1036, PostGameBattle(61)},
};
[[maybe_unused]] const bool kChecked = RegisterMemberPages(kRows);
// The span doesn't own the rows; kRows has static storage, so the view stays valid for the whole
// run.
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor10_members
