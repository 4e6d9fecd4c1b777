// The figures of floor 1 as each event gives them when it runs: every
// chest's find and notice, the stairs' landing, every join with its presets
// and notice, every scripted battle with its music under both music sets and
// the pause after it, and the texts of the prompts the party answers. A row
// an event.
#include <string>

#include "../events/figure_table.h"
#include "assets/manifest.h"

namespace floor1_figures_test {

using figure_table::ChestRow;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::QuoteRow;
using figure_table::SetStates;

class Floor1Figures : public figure_table::FigureTest {};

// Up to floor 2's start scene, which the stairs leave to be looked up at once.
constexpr LandingRow kStairs[] = {
    {.event = 122, .floor = 2, .x = 39, .y = 17, .looked = 0},
};

// Chest 118's notice ends in 入手！ rather than 獲得！; its row is built
// with the item's name in the test below.
constexpr ChestRow kChests[] = {
    {.event = 119, .x = 39, .y = 14, .item = 52},
    {.event = 120, .x = 26, .y = 13, .points = 300, .notice = "SkillPts300獲得！"},
    {.event = 121, .x = 22, .y = 27, .item = 20},
};

constexpr JoinRow kJoins[] = {
    {.event = 113, .chara = 5, .notice = "Pirrowが仲間に加わった！"},
    {.event = 116, .chara = 6, .notice = "Dasthea が仲間に加わった！"},
    {.event = 125, .chara = 8, .notice = "Ondrala が仲間に加わった！"},
    {.event = 136, .chara = 37, .recovery = 20, .resist = {90, 91, 143, 127, 76, 88}, .poison = 30,
     .paralysis = 30, .silence = 30, .death = 10, .debuff = 30, .tp = 18, .notice = "Tullivarが仲間に加わった！"},
};

// The crest check fights only once all four crest seals are broken.
constexpr figure_table::Prepare kSealsBroken = SetStates<127, EventDone, 617, EventDone, 923, EventDone, 2041, EventDone>;

using assets::music::kHiddenBossBattle;
using assets::music::kMidBossBattle;
constexpr FightRow kFights[] = {
    {.event = 113, .battleId = 1, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 116, .battleId = 2, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 127, .battleId = 3, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kHiddenBossBattle},
    {.event = 128, .battleId = 67, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kHiddenBossBattle,
     .prepare = kSealsBroken},
    {.event = 130, .battleId = 12, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 133, .battleId = 24, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 135, .battleId = 28, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
};

// The prompts at their resting places; the crest seal's boxes are still
// sliding when decide answers them, so they are held wherever drawn.
constexpr QuoteRow kQuotes[] = {
    {.event = 118, .x = 432, .y = 302, .text = "開ける…Ｚｷｰ"},
    {.event = 118, .x = 432, .y = 326, .text = "やめる…Ｘｷｰ"},
    {.event = 119, .x = 432, .y = 302, .text = "開ける…Ｚｷｰ"},
    {.event = 119, .x = 432, .y = 326, .text = "やめる…Ｘｷｰ"},
    {.event = 120, .x = 432, .y = 302, .text = "開ける…Ｚｷｰ"},
    {.event = 120, .x = 432, .y = 326, .text = "やめる…Ｘｷｰ"},
    {.event = 121, .x = 432, .y = 302, .text = "開ける…Ｚｷｰ"},
    {.event = 121, .x = 432, .y = 326, .text = "やめる…Ｘｷｰ"},
    {.event = 122, .x = 182, .y = 162, .text = "上の階層に移動しますか？"},
    {.event = 122, .x = 390, .y = 192, .text = "する…Ｚｷｰ"},
    {.event = 122, .x = 390, .y = 214, .text = "しない…Ｘｷｰ"},
    {.event = 125, .x = 188, .y = 182, .text = "数時間後……"},
    {.event = 127, .text = "解く！…Ｚｷｰ"},
    {.event = 127, .text = "やめる…Ｘｷｰ"},
};

TEST_F(Floor1Figures, TheStairsLandOnFloorTwosStartCellFacingDown) { CheckLandings(kStairs); }

TEST_F(Floor1Figures, ChestsGiveTheirItemOrPointsWithTheirNotice) {
  CheckChests(kChests);
  const std::string notice = std::string("「") + equip.name[8] + "」入手！";
  const ChestRow undershirt[] = {{.event = 118, .x = 36, .y = 6, .item = 8, .notice = notice.c_str()}};
  CheckChests(undershirt);
}

TEST_F(Floor1Figures, JoinsGiveTheirPresetsAndNotices) { CheckJoins(kJoins); }

TEST_F(Floor1Figures, ScriptedBattlesFightTheirBattleToTheirMusic) { CheckFights(kFights); }

TEST_F(Floor1Figures, PromptsAskInTheirOwnWords) { CheckQuotes(kQuotes); }

}  // namespace floor1_figures_test
