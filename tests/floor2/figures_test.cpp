// The figures of floor 2 as each event gives them when it runs: both
// stairs' landings and the ice bridge's, every chest's find and notice,
// every join and every scripted battle with its music under both music sets,
// and the lines the stairs, the relay point and the culprit's spell put up. A
// row an event.
#include "../events/figure_table.h"
#include "assets/manifest.h"

namespace floor2_figures_test {

using figure_table::ChestRow;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::QuoteRow;
using figure_table::SetStates;

class Floor2Figures : public figure_table::FigureTest {};

constexpr LandingRow kStairs[] = {
    {.event = 201, .floor = 1, .x = 40, .y = 18, .looked = 1},
    {.event = 222, .floor = 3, .x = 24, .y = 2, .looked = 0},
};

// The collapsed passage: Glimova's ice carries the party two cells on; without
// her it stays where it stood.
void GlimovaJoined(CEventList&, CParty& party) { party.joined[7] = 1; }
void GlimovaAway(CEventList&, CParty& party) { party.joined[7] = 0; }

constexpr LandingRow kBridge[] = {
    {.event = 213, .floor = 2, .x = 10, .y = 22, .facing = -1, .prepare = GlimovaJoined},
    {.event = 213, .floor = 2, .x = 10, .y = 20, .facing = -1, .prepare = GlimovaAway},
};

constexpr ChestRow kChests[] = {
    {.event = 216, .x = 34, .y = 19, .item = 38},
    {.event = 217, .x = 39, .y = 29, .item = 37},
    {.event = 218, .x = 9, .y = 32, .points = 600, .notice = "SkillPts.600獲得！"},
    {.event = 219, .x = 20, .y = 14, .item = 55},
};

// Zobrelle waits for the four insects; Kolvenna for her five scrapbooks.
constexpr auto kInsectsDone = SetStates<130, EventDone, 224, EventDone, 312, EventDone, 416, EventDone>;
constexpr auto kScrapbooksFound =
    SetStates<132, EventDone, 220, EventDone, 315, EventDone, 417, EventDone, 515, EventDone>;

constexpr JoinRow kJoins[] = {
    {.event = 210, .chara = 7, .notice = "Glimova が仲間に加えられた！"},
    {.event = 214, .chara = 9, .notice = "Vestrane が仲間に加わった！"},
    {.event = 225, .chara = 12, .tp = 15, .notice = "Zobrelleが仲間に加わった！", .prepare = kInsectsDone},
    {.event = 226, .chara = 14, .tp = 14, .notice = "Kolvennaが仲間に加わった！", .prepare = kScrapbooksFound},
};

using assets::music::kBossBattle;
using assets::music::kMidBossBattle;
constexpr FightRow kFights[] = {
    {.event = 210, .battleId = 4, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 214, .battleId = 5, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kBossBattle},
    // The insect of this floor has no piece of the first set.
    {.event = 224, .battleId = 12, .firstSet = kMidBossBattle, .secondSet = kMidBossBattle},
    {.event = 227, .battleId = 24, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
};

constexpr QuoteRow kQuotes[] = {
    {.event = 201, .x = 182, .y = 162, .text = "下の階層に移動しますか？"},
    {.event = 201, .x = 70 + 40 * 8, .y = 192, .text = "する…Ｚｷｰ"},
    {.event = 201, .x = 70 + 40 * 8, .y = 214, .text = "しない…Ｘｷｰ"},
    {.event = 222, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 203, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 203, .x = 90, .y = 184, .text = "これ以降の冒険では、このポイントから探索を"},
    {.event = 203, .x = 90, .y = 201, .text = "再開することが可能になります。"},
    {.event = 207, .x = 90, .y = 150, .text = "Glimovaのスペル攻撃！"},
    {.event = 207, .x = 90, .y = 167, .text = "全員のＴＰが減少しました！"},
    {.event = 208, .x = 90, .y = 150, .text = "Glimovaのスペル攻撃！"},
    {.event = 208, .x = 90, .y = 167, .text = "全員のＴＰが減少しました！"},
};

TEST_F(Floor2Figures, StairsLandWhereTheirRowsSayFacingDown) { CheckLandings(kStairs); }

TEST_F(Floor2Figures, TheIceBridgeCarriesThePartyOnlyWithGlimova) { CheckLandings(kBridge); }

TEST_F(Floor2Figures, ChestsGiveTheirItemOrPointsWithTheirNotice) { CheckChests(kChests); }

TEST_F(Floor2Figures, JoinsGiveTheirPresetsAndNotices) { CheckJoins(kJoins); }

// With one insect or one scrapbook still out, nobody joins and the event
// stays armed.
TEST_F(Floor2Figures, ZobrelleAndKolvennaWaitForTheirLastFind) {
  constexpr figure_table::Prepare kOneShort[] = {
      SetStates<130, EventDone, 224, EventDone, 312, EventDone, 416, EventArmed>,
      SetStates<132, EventDone, 220, EventDone, 315, EventDone, 417, EventDone, 515, EventArmed>,
  };
  constexpr int kEvents[] = {225, 226}, kCharas[] = {12, 14};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(::testing::Message() << "event " << kEvents[i]);
    const figure_table::EventRun run = PlayEvent(kEvents[i], 0, kOneShort[i]);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(party.joined[kCharas[i]], 0);
    EXPECT_EQ(events.eventState[kEvents[i]], EventArmed);
  }
}

TEST_F(Floor2Figures, ScriptedBattlesFightTheirBattleToTheirMusic) { CheckFights(kFights); }

TEST_F(Floor2Figures, StairsTheRelayPointAndTheSpellPutUpTheirLines) { CheckQuotes(kQuotes); }

}  // namespace floor2_figures_test
