// The figures of floors 3-6 as each event gives them when it runs: every
// stair's, circle's, warp's and tile's landing, every chest's find and
// notice, every join and every scripted battle with its music under both
// music sets, the frogs' item, and the lines the stairs, circles, warps,
// switches, springs and the seal put up. A row an event.
#include "../events/figure_table.h"
#include "assets/manifest.h"

namespace floors3to6_figures_test {

using figure_table::ChestRow;
using figure_table::EventRun;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::Press;
using figure_table::QuoteRow;
using figure_table::SetStates;
using figure_table::SwitchRow;
using figure_table::TextsAt;

// It adds nothing to FigureTest but a suite name of its own. The tables below hold the expected
// figures, and most tests hand one table to the matching check of the base class.
class Floors3To6Figures : public figure_table::FigureTest {};

// The hundreds of the event number are the floor the stair stands on; floor, x and y are where it
// lands. Stairs that lead down have looked = 1 and those that lead up 0: 414 on floor 4 lands on
// floor 5 with 0, 501 on floor 5 lands on floor 4 with 1. The landings of 305, 414 and 513 are
// also the cells on which arrivals_notes_test.cpp starts the arrivals of floors 4, 5 and 6, so a
// change to one belongs in both.
constexpr LandingRow kStairs[] = {
    {.event = 301, .floor = 2, .x = 12, .y = 18, .looked = 1},
    {.event = 305, .floor = 4, .x = 27, .y = 3, .looked = 0},
    {.event = 306, .floor = 4, .x = 22, .y = 49, .looked = 0},
    {.event = 307, .floor = 4, .x = 27, .y = 49, .looked = 0},
    {.event = 401, .floor = 3, .x = 24, .y = 10, .looked = 1},
    {.event = 402, .floor = 3, .x = 22, .y = 39, .looked = 1},
    {.event = 403, .floor = 3, .x = 26, .y = 39, .looked = 1},
    {.event = 414, .floor = 5, .x = 24, .y = 26, .looked = 0},
    {.event = 501, .floor = 4, .x = 27, .y = 9, .looked = 1},
    {.event = 513, .floor = 6, .x = 4, .y = 33, .looked = 0},
    {.event = 514, .floor = 6, .x = 9, .y = 44, .looked = 0},
    {.event = 526, .floor = 6, .x = 32, .y = 6, .looked = 0},
    {.event = 601, .floor = 5, .x = 17, .y = 33, .looked = 1},
    {.event = 602, .floor = 5, .x = 24, .y = 44, .looked = 1},
    {.event = 606, .floor = 7, .x = 28, .y = 14, .looked = 0},
    {.event = 616, .floor = 5, .x = 31, .y = 19, .looked = 1},
};

// A circle whose guardian is done carries the party onto its partner; one
// whose guardian stands leaves it on the circle. The warps of floor 4 wait
// for all four dolls; the trap of floor 6 always throws the party back to the
// arrival; a tile carries it one cell. The party keeps its facing.
constexpr auto kDollsDone = SetStates<308, EventDone, 408, EventDone, 409, EventDone, 410, EventDone>;
// Only 410 still stands. One doll missing is enough to keep both warps of floor 4 shut, so a
// condition that left out 410 would fail here.
constexpr auto kThreeDolls = SetStates<308, EventDone, 408, EventDone, 409, EventDone, 410, EventArmed>;
// A circle or warp has two rows, one for each state of its guardian. With 415 done, 310 lands on
// (44, 28), the cell of 311; with 415 armed it ends on (44, 30), its own cell. The rows of 311 are
// the same two cells the other way round. Each of these rows sets the states it needs itself, so
// none leans on the row before it. The trap 603 and the tiles 523 to 525 have no condition and so
// no prepare.
constexpr LandingRow kMoves[] = {
    {.event = 310, .floor = 3, .x = 44, .y = 28, .facing = -1, .prepare = SetStates<415, EventDone>},
    {.event = 310, .floor = 3, .x = 44, .y = 30, .facing = -1, .prepare = SetStates<415, EventArmed>},
    {.event = 311, .floor = 3, .x = 44, .y = 30, .facing = -1, .prepare = SetStates<415, EventDone>},
    {.event = 311, .floor = 3, .x = 44, .y = 28, .facing = -1, .prepare = SetStates<415, EventArmed>},
    {.event = 504, .floor = 5, .x = 24, .y = 36, .facing = -1, .prepare = SetStates<605, EventDone>},
    {.event = 504, .floor = 5, .x = 24, .y = 34, .facing = -1, .prepare = SetStates<605, EventArmed>},
    {.event = 505, .floor = 5, .x = 24, .y = 34, .facing = -1, .prepare = SetStates<605, EventDone>},
    {.event = 505, .floor = 5, .x = 24, .y = 36, .facing = -1, .prepare = SetStates<605, EventArmed>},
    {.event = 506, .floor = 5, .x = 17, .y = 32, .facing = -1, .prepare = SetStates<508, EventDone>},
    {.event = 506, .floor = 5, .x = 16, .y = 31, .facing = -1, .prepare = SetStates<508, EventArmed>},
    {.event = 507, .floor = 5, .x = 16, .y = 31, .facing = -1, .prepare = SetStates<508, EventDone>},
    {.event = 507, .floor = 5, .x = 17, .y = 32, .facing = -1, .prepare = SetStates<508, EventArmed>},
    {.event = 411, .floor = 4, .x = 27, .y = 7, .facing = -1, .prepare = kDollsDone},
    {.event = 411, .floor = 4, .x = 27, .y = 5, .facing = -1, .prepare = kThreeDolls},
    {.event = 412, .floor = 4, .x = 27, .y = 5, .facing = -1, .prepare = kDollsDone},
    {.event = 412, .floor = 4, .x = 27, .y = 7, .facing = -1, .prepare = kThreeDolls},
    {.event = 603, .floor = 6, .x = 4, .y = 33, .facing = -1},
    {.event = 523, .floor = 5, .x = 33, .y = 18, .facing = -1},
    {.event = 524, .floor = 5, .x = 31, .y = 17, .facing = -1},
    {.event = 525, .floor = 5, .x = 30, .y = 19, .facing = -1},
};

// A chest gives an item or points, never both. The rows with points spell out their notice, whose
// number must match the points field; the rows with an item leave the notice out. Chest 608 is not
// in the table because its notice has to be built from the item's name at run time, which the
// chest test below does.
constexpr ChestRow kChests[] = {
    {.event = 316, .x = 47, .y = 9, .points = 1000, .notice = "SkillPts1000獲得！"},
    {.event = 317, .x = 19, .y = 35, .item = 53},
    {.event = 318, .x = 23, .y = 21, .item = 63},
    {.event = 319, .x = 4, .y = 10, .item = 4},
    {.event = 320, .x = 7, .y = 33, .points = 800, .notice = "SkillPts800獲得！"},
    {.event = 321, .x = 37, .y = 35, .item = 5},
    {.event = 419, .x = 6, .y = 42, .item = 17},
    {.event = 420, .x = 35, .y = 48, .item = 32},
    {.event = 421, .x = 47, .y = 18, .points = 1200, .notice = "SkillPts1200獲得！"},
    {.event = 422, .x = 27, .y = 28, .item = 56},
    {.event = 423, .x = 3, .y = 16, .points = 1200, .notice = "SkillPts1200獲得！"},
    {.event = 424, .x = 9, .y = 18, .points = 1000, .notice = "SkillPts1000獲得！"},
    {.event = 425, .x = 36, .y = 4, .item = 49},
    {.event = 518, .x = 5, .y = 11, .points = 2000, .notice = "SkillPts2000獲得！"},
    {.event = 519, .x = 3, .y = 25, .item = 48},
    {.event = 520, .x = 29, .y = 1, .item = 43},
    {.event = 521, .x = 33, .y = 43, .item = 58},
    {.event = 609, .x = 7, .y = 11, .item = 59},
    {.event = 610, .x = 22, .y = 22, .points = 2400, .notice = "SkillPts2400獲得！"},
    {.event = 611, .x = 43, .y = 21, .item = 62},
    {.event = 612, .x = 35, .y = 33, .points = 3000, .notice = "SkillPts3000獲得！"},
    {.event = 613, .x = 48, .y = 29, .item = 26},
};

// Gorvinel shows herself from the party's 400th battle on. The frogs' last
// event brings Pendrask once the other six are done.
void FourHundredBattles(CEventList&, CParty& party) { party.battleCount = 400; }
// Seven events make up the set: 516, 517, 607, 762, 807, 808 and 809. Each of these three
// constants marks six as done and leaves out the one about to be played, so that event is the last
// of the set. Together they show that Pendrask comes whichever of the three is left to the end. An
// event added to the set has to go into all three.
constexpr auto kFrogsBut516 = SetStates<517, EventDone, 607, EventDone, 762, EventDone, 807, EventDone,
                                        808, EventDone, 809, EventDone>;
constexpr auto kFrogsBut517 = SetStates<516, EventDone, 607, EventDone, 762, EventDone, 807, EventDone,
                                        808, EventDone, 809, EventDone>;
constexpr auto kFrogsBut607 = SetStates<516, EventDone, 517, EventDone, 762, EventDone, 807, EventDone,
                                        808, EventDone, 809, EventDone>;

// Only 314 and 512 name a tp. Four rows need a prepare: 512 wants the battle count, and the three
// frog events want the rest of their set done, since without it they end with no battle and nobody
// joins. The chara number is the index into party.joined, as the tests on 13 and 17 below use it.
constexpr JoinRow kJoins[] = {
    {.event = 314, .chara = 11, .tp = 14, .notice = "Nestivaが仲間に加わった！"},
    {.event = 413, .chara = 10, .notice = "Bolinzerが仲間に加わった！"},
    {.event = 512, .chara = 13, .tp = 25, .notice = "Gorvinelが仲間に加わった！", .prepare = FourHundredBattles},
    {.event = 604, .chara = 15, .notice = "Belvorithが仲間に加わった！"},
    {.event = 516, .chara = 17, .notice = "Pendraskが仲間に加わった！", .prepare = kFrogsBut516},
    {.event = 517, .chara = 17, .notice = "Pendraskが仲間に加わった！", .prepare = kFrogsBut517},
    {.event = 607, .chara = 17, .notice = "Pendraskが仲間に加わった！", .prepare = kFrogsBut607},
};

using assets::music::kBossBattle;
using assets::music::kHiddenBossBattle;
using assets::music::kMidBossBattle;
// The first music set's tracks are written out as paths, while the second set's come from the
// manifest's constants. A track renamed in the first set therefore has to be changed here as well.
constexpr const char* kFirst03 = "bgm3/戦闘03.OGG";
constexpr const char* kFirst04 = "bgm3/戦闘04.OGG";
// Several events may share a battle: the insects 322, 426, 522 and 614 all fight 24, the frog
// events 18, and 312 and 416 both 12. The recruits with a battle appear here as well as in kJoins,
// and with the same prepare, because without it 512 and the frog events would start no battle to
// check. In the second set only 413 plays kBossBattle and only 617 kHiddenBossBattle; the other
// rows play kMidBossBattle.
constexpr FightRow kFights[] = {
    // Dolls, butterflies, guardians and insects.
    {.event = 308, .battleId = 6, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 408, .battleId = 7, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 409, .battleId = 8, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 410, .battleId = 9, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 322, .battleId = 24, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 426, .battleId = 24, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 522, .battleId = 24, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 614, .battleId = 24, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 415, .battleId = 11, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 508, .battleId = 14, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 605, .battleId = 15, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 312, .battleId = 12, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 416, .battleId = 12, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    // Recruits.
    {.event = 314, .battleId = 13, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 413, .battleId = 10, .firstSet = kFirst04, .secondSet = kBossBattle},
    {.event = 512, .battleId = 16, .firstSet = kFirst04, .secondSet = kMidBossBattle, .prepare = FourHundredBattles},
    {.event = 516, .battleId = 18, .firstSet = kFirst04, .secondSet = kMidBossBattle, .prepare = kFrogsBut516},
    {.event = 517, .battleId = 18, .firstSet = kFirst04, .secondSet = kMidBossBattle, .prepare = kFrogsBut517},
    {.event = 607, .battleId = 18, .firstSet = kFirst04, .secondSet = kMidBossBattle, .prepare = kFrogsBut607},
    // The seal, and the rematches after the story.
    {.event = 617, .battleId = 27, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kHiddenBossBattle},
    {.event = 428, .battleId = 64, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 527, .battleId = 57, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 528, .battleId = 58, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 529, .battleId = 59, .firstSet = kFirst04, .secondSet = kMidBossBattle},
};

// Each constant leaves one guardian standing, so that its two circles refuse: 415 holds 310 and
// 311, 605 holds 504 and 505, and 508 holds 506 and 507. The kMoves rows with the same states show
// the party staying where it is.
constexpr auto kCrestAStands = SetStates<415, EventArmed>;
constexpr auto kCrestBStands = SetStates<605, EventArmed>;
constexpr auto kCrestCStands = SetStates<508, EventArmed>;
// A row is one line of text at one place, so an event that puts up several lines has several rows:
// 310 has its first line at y 230 and its second at 247. The stairs that ask about going down are
// those with looked = 1 in kStairs, and those that ask about going up have 0. The circles and
// warps need their guardians standing, since the lines listed are those of a refusal.
constexpr QuoteRow kQuotes[] = {
    {.event = 301, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 401, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 402, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 403, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 501, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 601, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 602, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 616, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 305, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 306, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 307, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 414, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 513, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 514, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 526, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 606, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 302, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 404, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 406, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 502, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 310, .x = 208, .y = 230, .text = "…………。", .prepare = kCrestAStands},
    {.event = 310, .x = 208, .y = 247, .text = "この魔法陣、動かないわ。", .prepare = kCrestAStands},
    {.event = 311, .x = 208, .y = 247, .text = "この魔法陣、動かないわ。", .prepare = kCrestAStands},
    {.event = 504, .x = 208, .y = 247, .text = "この魔法陣、動かないわ。", .prepare = kCrestBStands},
    {.event = 505, .x = 208, .y = 247, .text = "この魔法陣、動かないわ。", .prepare = kCrestBStands},
    {.event = 506, .x = 208, .y = 247, .text = "この魔法陣、動かないわ。", .prepare = kCrestCStands},
    {.event = 507, .x = 208, .y = 247, .text = "この魔法陣、動かないわ。", .prepare = kCrestCStands},
    {.event = 411, .x = 128, .y = 230, .text = "………動かないな。", .prepare = kThreeDolls},
    {.event = 412, .x = 128, .y = 230, .text = "………動かないな。", .prepare = kThreeDolls},
    {.event = 323, .x = 208, .y = 230, .text = "…何も起こらないわね。"},
    {.event = 418, .x = 208, .y = 230, .text = "…何も起こらないわね。"},
    {.event = 427, .x = 208, .y = 230, .text = "…何も起こらないわね。"},
    {.event = 615, .x = 208, .y = 230, .text = "…何も起こらないわね。"},
    {.event = 509, .x = 128, .y = 264, .text = "ＳＰ回復よ。"},
    {.event = 509, .x = 90, .y = 150, .text = "休憩地点！"},
    {.event = 509, .x = 90, .y = 184, .text = "全員のＳＰが回復しました！"},
    {.event = 510, .x = 90, .y = 150, .text = "休憩地点！"},
    {.event = 510, .x = 90, .y = 184, .text = "全員のＳＰが回復しました！"},
    {.event = 511, .x = 90, .y = 150, .text = "休憩地点！"},
    {.event = 511, .x = 90, .y = 184, .text = "全員のＳＰが回復しました！"},
    {.event = 617, .x = 128, .y = 230, .text = "どうする？"},
    {.event = 617, .x = 128, .y = 247, .text = "この封印、解いてみる？"},
};

// Each floor switch is used once; three arm a teleport tile of floor 5 and
// 418 disarms floor 6's trap warp.
constexpr SwitchRow kSwitches[] = {
    {.event = 323, .targets = {523}, .press = Press::Arms},
    {.event = 418, .targets = {603}, .press = Press::Lifts},
    {.event = 427, .targets = {524}, .press = Press::Arms},
    {.event = 615, .targets = {525}, .press = Press::Arms},
};

// Only the stairs up of floor 3 record the floor they lead to.
TEST_F(Floors3To6Figures, StairsLandWhereTheirRowsSayFacingDownAndFloor3sStairsUpRecordFloor4) {
  for (const LandingRow& r : kStairs) {
    SCOPED_TRACE(::testing::Message() << "event " << r.event);
    // Set again for each row, because 305, 306 and 307 raise it to 4 and the next row would start
    // from that.
    party.deepestFloor = 3;
    CheckLanding(r);
    // 414, 513, 514, 526 and 606 also lead up but must leave the 3 alone. For floors 5 and 6 the
    // arrival event records the floor, as arrivals_notes_test.cpp checks.
    EXPECT_EQ(party.deepestFloor, r.event == 305 || r.event == 306 || r.event == 307 ? 4 : 3);
  }
}

TEST_F(Floors3To6Figures, CirclesWarpsAndTilesLandWhereTheirRowsSay) { CheckLandings(kMoves); }

TEST_F(Floors3To6Figures, ChestsGiveTheirItemOrPointsWithTheirNotice) {
  CheckChests(kChests);
  // The chest of item 9 writes the Latin capital of the item's name full-width.
  std::string name = equip.name[9];
  int capitals = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // The bytes of a multi-byte UTF-8 character all lie outside A to Z, whether char is signed or
    // not, so Japanese text in the name is never taken for a capital.
    if (name[i] < 'A' || name[i] > 'Z') continue;
    // The full-width capitals are U+FF21 to U+FF3A, in UTF-8 the bytes EF BC A1 to EF BC BA. For C
    // the last byte is A1 + 2 = A3.
    const char wide[] = {'\xEF', '\xBC', static_cast<char>(0xA1 + (name[i] - 'A')), '\0'};
    // One byte becomes three. The loop then passes over the two new bytes behind i without a
    // match, and it reads the size afresh on each round.
    name.replace(i, 1, wide);
    ++capitals;
  }
  // If the item gets a name with no capital or with several, the test stops here and prints the
  // name, instead of failing later on a notice that does not match.
  ASSERT_EQ(capitals, 1) << equip.name[9];
  const std::string notice = "「" + name + "」獲得！";
  // The row only points into notice, which therefore has to outlive it and stay unchanged until
  // CheckChests returns.
  const ChestRow wide[] = {{.event = 608, .x = 5, .y = 3, .item = 9, .notice = notice.c_str()}};
  CheckChests(wide);
}

// Each frog event gives one item 38 with its own notice, and the event is
// done; before the set is complete nobody comes for the frogs.
TEST_F(Floors3To6Figures, EachFrogEventGivesOneOfItem38) {
  const std::string notice = std::string(equip.name[38]) + "　を手に入れた！";
  for (int event : {516, 517, 607}) {
    SCOPED_TRACE(::testing::Message() << "event " << event);
    // The three events run one after another on the same party, so the gain is measured from the
    // count before each one.
    const int owned = party.itemOwned[38];
    // Cleared for each event, or the mark set by the first would let the other two pass without
    // setting it.
    party.itemSeen[38] = 0;
    const EventRun run = PlayEvent(event, 0, nullptr);
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(run.fights.empty());
    EXPECT_EQ(events.eventState[event], EventDone);
    EXPECT_EQ(party.itemOwned[38] - owned, 1);
    EXPECT_EQ(party.itemSeen[38], 1);
    // Even after the third round only three of the seven events are done, so Pendrask must still
    // stay away.
    EXPECT_EQ(party.joined[17], 0);
    // The whole list is compared, so any other text at this place fails the test too.
    EXPECT_EQ(TextsAt(run, 188, 182), std::vector<std::string>{notice});
  }
}

// Cancel at the seal's question, its two answers on show: the refusal's two
// lines, no battle, and the seal left armed.
TEST_F(Floors3To6Figures, TheSealLeftAloneSaysSoAndStaysArmed) {
  ASSERT_NE(StartOnCell(617), nullptr);
  EventRun run;
  for (int n = 1; n <= 400 && !ended; ++n) {
    // Step 3 is the question. The step is read before the frame is played, so cancel goes in on
    // the very frame that handles the question; on the other steps decide is pressed on every odd
    // frame to turn the pages.
    const bool asked = Script().step == 3;
    const auto calls = Frame(asked ? std::initializer_list<int>{ButtonCancel}
                             : n % 2 ? std::initializer_list<int>{ButtonDecide}
                                     : std::initializer_list<int>{});
    // The texts of all frames are gathered, since the question, its answers and the refusal are
    // not on the screen together.
    for (const std::string& a : ArgsOf(calls, "DrawTextFormat")) run.texts.push_back(TextOfCall(a));
    // Checked on every frame, so a battle that started and was over before the event ended would
    // still be caught.
    EXPECT_EQ(battle.active, 0);
  }
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(figure_table::Drew(run.texts, "解く！…Ｚｷｰ"));
  EXPECT_TRUE(figure_table::Drew(run.texts, "やめる…Ｘｷｰ"));
  const std::vector<std::string> first = TextsAt(run, 208, 230), second = TextsAt(run, 208, 247);
  // back() on an empty vector is undefined, so the test has to stop here if nothing was drawn at
  // these places.
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  // Earlier pages may write to the same two places, so the last text drawn there is the one that
  // counts as the refusal.
  EXPECT_EQ(first.back(), "んー…");
  EXPECT_EQ(second.back(), "やめとこ。");
  EXPECT_EQ(events.eventState[617], EventArmed);
}

// 604 is the one join with no row in kFights; the other six events stand in both tables and need
// changing together.
TEST_F(Floors3To6Figures, JoinsGiveTheirPresetsAndNotices) { CheckJoins(kJoins); }

// One battle short of 400, Gorvinel stays away and her event armed.
TEST_F(Floors3To6Figures, GorvinelWaitsForThe400thBattle) {
  // With the rows prepared by FourHundredBattles this pins the limit from both sides: 399 is too
  // few and 400 is enough. The event ends without being used up, so a later visit can still bring
  // her.
  party.battleCount = 399;
  const EventRun run = PlayEvent(512, 0, nullptr);
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.fights.empty());
  EXPECT_EQ(party.joined[13], 0);
  EXPECT_EQ(events.eventState[512], EventArmed);
}

TEST_F(Floors3To6Figures, ScriptedBattlesFightTheirBattleToTheirMusic) { CheckFights(kFights); }

// For the seal this covers only the question; the lines after a refusal are checked in the test
// that cancels.
TEST_F(Floors3To6Figures, StairsCirclesWarpsSwitchesSpringsAndTheSealPutUpTheirLines) { CheckQuotes(kQuotes); }

TEST_F(Floors3To6Figures, EachSwitchWritesTheEventItsRowNamesAndIsDone) { CheckSwitches(kSwitches); }

}  // namespace floors3to6_figures_test
