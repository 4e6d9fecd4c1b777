// The figures of floors 18-20 as each event gives them when it runs: every
// stair's, tile's, circle's and star gate's landing, every chest's find and
// notice, Wembric's join and every scripted battle with its music under
// both music sets, the boss rushes fight by fight. A row an event (a fight).
#include "../events/figure_table.h"
#include "assets/manifest.h"

namespace floors18_20_figures_test {

using figure_table::ChestRow;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::QuoteRow;
using figure_table::SetStates;

// Holds the expected figures of floors 18 to 20 as constant tables and hands each to a checker
// inherited from the shared figure fixture, so the tests themselves are single calls. A row names
// its event and what should come of it; where the outcome depends on earlier progress, its prepare
// function puts the event states or stars in place. Three landing tables go through one checker,
// while quotes, chests, joins and fights each have their own. GoogleTest builds a new fixture
// object for each test, but the rows of one table share a test, so a row that depends on a state
// sets it itself.
class Floors18To20Figures : public figure_table::FigureTest {};

// The hundreds of an event number give the floor it belongs to, so 1804 leads from 18 to 19 and
// 1801 from 18 to 17. In these six rows looked is 1 where the stairs lead to a lower-numbered
// floor and 0 where they lead to a higher one. The last row leaves the range of this table's own
// floors: 2050 lands on 21.
constexpr LandingRow kStairs[] = {
    {.event = 1801, .floor = 17, .x = 25, .y = 4, .looked = 1},
    {.event = 1804, .floor = 19, .x = 24, .y = 47, .looked = 0},
    {.event = 1901, .floor = 18, .x = 24, .y = 47, .looked = 1},
    {.event = 1902, .floor = 20, .x = 24, .y = 38, .looked = 0},
    {.event = 2001, .floor = 19, .x = 24, .y = 40, .looked = 1},
    {.event = 2050, .floor = 21, .x = 24, .y = 4, .looked = 0},
};

// Tiles keep the party's facing; a circle carries it over once its
// guardian is done and leaves it on the circle before.
constexpr LandingRow kTiles[] = {
    {.event = 1805, .floor = 18, .x = 25, .y = 0, .facing = -1},
    {.event = 1806, .floor = 18, .x = 14, .y = 22, .facing = -1},
    {.event = 1807, .floor = 18, .x = 14, .y = 22, .facing = -1},
    {.event = 1907, .floor = 19, .x = 22, .y = 43, .facing = -1},
    {.event = 1908, .floor = 19, .x = 23, .y = 43, .facing = -1},
    {.event = 1909, .floor = 19, .x = 25, .y = 43, .facing = -1},
    {.event = 1910, .floor = 19, .x = 26, .y = 43, .facing = -1},
    {.event = 1916, .floor = 19, .x = 24, .y = 43, .facing = -1},
    {.event = 1911, .floor = 19, .x = 1, .y = 15, .facing = -1},
    {.event = 1912, .floor = 19, .x = 23, .y = 7, .facing = -1},
    {.event = 1913, .floor = 19, .x = 26, .y = 7, .facing = -1},
    {.event = 1914, .floor = 19, .x = 32, .y = 8, .facing = -1},
    {.event = 1915, .floor = 19, .x = 24, .y = 14, .facing = -1},
    {.event = 2002, .floor = 20, .x = 24, .y = 33, .facing = -1, .prepare = SetStates<1903, EventDone>},
    {.event = 2002, .floor = 20, .x = 24, .y = 34, .facing = -1, .prepare = SetStates<1903, EventArmed>},
    {.event = 2003, .floor = 20, .x = 24, .y = 34, .facing = -1, .prepare = SetStates<1903, EventDone>},
    {.event = 2003, .floor = 20, .x = 24, .y = 33, .facing = -1, .prepare = SetStates<1903, EventArmed>},
    {.event = 2004, .floor = 20, .x = 24, .y = 31, .facing = -1, .prepare = SetStates<1905, EventDone>},
    {.event = 2004, .floor = 20, .x = 24, .y = 32, .facing = -1, .prepare = SetStates<1905, EventArmed>},
    {.event = 2005, .floor = 20, .x = 24, .y = 32, .facing = -1, .prepare = SetStates<1905, EventDone>},
    {.event = 2005, .floor = 20, .x = 24, .y = 31, .facing = -1, .prepare = SetStates<1905, EventArmed>},
    {.event = 2006, .floor = 20, .x = 24, .y = 29, .facing = -1, .prepare = SetStates<1904, EventDone>},
    {.event = 2006, .floor = 20, .x = 24, .y = 30, .facing = -1, .prepare = SetStates<1904, EventArmed>},
    {.event = 2007, .floor = 20, .x = 24, .y = 30, .facing = -1, .prepare = SetStates<1904, EventDone>},
    {.event = 2007, .floor = 20, .x = 24, .y = 29, .facing = -1, .prepare = SetStates<1904, EventArmed>},
    {.event = 2008, .floor = 20, .x = 24, .y = 27, .facing = -1, .prepare = SetStates<1906, EventDone>},
    {.event = 2008, .floor = 20, .x = 24, .y = 28, .facing = -1, .prepare = SetStates<1906, EventArmed>},
    {.event = 2009, .floor = 20, .x = 24, .y = 28, .facing = -1, .prepare = SetStates<1906, EventDone>},
    {.event = 2009, .floor = 20, .x = 24, .y = 27, .facing = -1, .prepare = SetStates<1906, EventArmed>},
    {.event = 2038, .floor = 20, .x = 24, .y = 42, .facing = -1},
    {.event = 2039, .floor = 20, .x = 45, .y = 32, .facing = -1},
};

// The first `N` achievement stars earned.
template <int N>
void Stars(CEventList&, CParty& party) {
  // Entries 0 to 5 are written on each call, the cleared ones too, so stars left by an earlier row
  // can't lift a later one over its threshold: Stars<2> sets 0 and 1 and clears 2 to 5. The count
  // is a template argument because a prepare function receives just the event list and the party,
  // with no room for a number. The event list isn't needed here and so has no name.
  for (int k = 0; k < 6; ++k) party.star[k] = k < N ? 1 : 0;
}

// With its threshold of stars a gate lets the party onto its partner; with
// one fewer it puts the party back (it came facing left, from the right).
constexpr LandingRow kStarGates[] = {
    {.event = 2020, .floor = 20, .x = 37, .y = 6, .facing = -1, .prepare = Stars<2>},
    {.event = 2020, .floor = 20, .x = 38, .y = 5, .facing = -1, .prepare = Stars<1>},
    {.event = 2021, .floor = 20, .x = 37, .y = 5, .facing = -1, .prepare = Stars<2>},
    {.event = 2021, .floor = 20, .x = 38, .y = 6, .facing = -1, .prepare = Stars<1>},
    {.event = 2022, .floor = 20, .x = 24, .y = 13, .facing = -1, .prepare = Stars<2>},
    {.event = 2022, .floor = 20, .x = 25, .y = 12, .facing = -1, .prepare = Stars<1>},
    {.event = 2023, .floor = 20, .x = 24, .y = 12, .facing = -1, .prepare = Stars<2>},
    {.event = 2023, .floor = 20, .x = 25, .y = 13, .facing = -1, .prepare = Stars<1>},
    {.event = 2024, .floor = 20, .x = 27, .y = 23, .facing = -1, .prepare = Stars<2>},
    {.event = 2024, .floor = 20, .x = 28, .y = 22, .facing = -1, .prepare = Stars<1>},
    {.event = 2025, .floor = 20, .x = 27, .y = 22, .facing = -1, .prepare = Stars<2>},
    {.event = 2025, .floor = 20, .x = 28, .y = 23, .facing = -1, .prepare = Stars<1>},
    {.event = 2026, .floor = 20, .x = 25, .y = 23, .facing = -1, .prepare = Stars<3>},
    {.event = 2026, .floor = 20, .x = 26, .y = 22, .facing = -1, .prepare = Stars<2>},
    {.event = 2027, .floor = 20, .x = 25, .y = 22, .facing = -1, .prepare = Stars<3>},
    {.event = 2027, .floor = 20, .x = 26, .y = 23, .facing = -1, .prepare = Stars<2>},
    {.event = 2028, .floor = 20, .x = 23, .y = 23, .facing = -1, .prepare = Stars<4>},
    {.event = 2028, .floor = 20, .x = 24, .y = 22, .facing = -1, .prepare = Stars<3>},
    {.event = 2029, .floor = 20, .x = 23, .y = 22, .facing = -1, .prepare = Stars<4>},
    {.event = 2029, .floor = 20, .x = 24, .y = 23, .facing = -1, .prepare = Stars<3>},
    {.event = 2030, .floor = 20, .x = 21, .y = 23, .facing = -1, .prepare = Stars<5>},
    {.event = 2030, .floor = 20, .x = 22, .y = 22, .facing = -1, .prepare = Stars<4>},
    {.event = 2031, .floor = 20, .x = 21, .y = 22, .facing = -1, .prepare = Stars<5>},
    {.event = 2031, .floor = 20, .x = 22, .y = 23, .facing = -1, .prepare = Stars<4>},
};

// A row gives either an item number or a sum of points, and the rows with points also spell out
// the notice. The sum therefore stands twice in such a row, as in 1808 with 32000 in both places,
// and the two have to change together. The notices are whole literals rather than built from the
// number because their wording isn't uniform: 1926 writes "Skillpts." where the others write
// "SkillPts.". Items may repeat, 23 in 1811 and 1927, 15 in 1814 and 1929, so the event number is
// what tells rows apart.
constexpr ChestRow kChests[] = {
    {.event = 1808, .points = 32000, .notice = "SkillPts.32000獲得！"},
    {.event = 1809, .points = 30000, .notice = "SkillPts.30000獲得！"},
    {.event = 1810, .item = 75},
    {.event = 1811, .item = 23},
    {.event = 1812, .item = 89},
    {.event = 1813, .item = 91},
    {.event = 1814, .item = 15},
    {.event = 1815, .item = 90},
    {.event = 1917, .item = 80},
    {.event = 1918, .item = 76},
    {.event = 1919, .item = 68},
    {.event = 1920, .item = 7},
    {.event = 1921, .item = 93},
    {.event = 1922, .item = 3},
    {.event = 1923, .item = 79},
    {.event = 1924, .item = 40},
    {.event = 1925, .item = 31},
    {.event = 1926, .points = 88000, .notice = "Skillpts.88000獲得！"},
    {.event = 1927, .item = 23},
    {.event = 1928, .points = 70000, .notice = "SkillPts.70000獲得！"},
    {.event = 1929, .item = 15},
    {.event = 1930, .item = 87},
    {.event = 1931, .item = 94},
    {.event = 2012, .item = 95},
    {.event = 2013, .points = 168000, .notice = "SkillPts.168000獲得！"},
    {.event = 2014, .points = 124000, .notice = "SkillPts.124000獲得！"},
    {.event = 2015, .item = 61},
    {.event = 2016, .item = 77},
    {.event = 2017, .item = 85},
    {.event = 2018, .points = 555555, .notice = "SkillPts.555555獲得！"},
};

constexpr JoinRow kJoins[] = {
    {.event = 1816, .chara = 31, .recovery = 6, .resist = {163, 169, 165, 166, 167, 69}, .poison = 15,
     .paralysis = 15, .silence = 15, .death = 15, .debuff = 15, .tp = 2, .notice = "Wembricが仲間に加わった！"},
};

using assets::music::kBossBattle;
using assets::music::kBossBattle2;
using assets::music::kBossBattle3;
using assets::music::kMidBossBattle;
// First-set track of the guardians 1903 to 1906 and of most fights in the first rush, 2037.
// First-set tracks are written as paths in this file, while the second set's names come from the
// asset manifest.
constexpr const char* kFirst03 = "bgm3/戦闘03.OGG";
// First-set track of the single rematches, 1817, 1932 to 1935 and 2032 to 2036, and of most fights
// in the second rush, 2040. In the second set both this track and the one above are paired with
// kMidBossBattle, so a mix-up between the two shows in the first-set column alone.
constexpr const char* kFirst04 = "bgm3/戦闘04.OGG";

// The four barriers of the last battle taken down.
void BarriersDown(CEventList& events, CParty&) {
  // Covers 2046, 2047, 2048 and 2049, both ends included. With these states at 1, event 2019 is
  // expected to start battle 68 instead of 46; the music of the two rows is the same, so the
  // battle number is the one figure that tells them apart. The party isn't touched and its
  // parameter stays unnamed, but it has to be there to match the other prepare functions.
  for (int n = 2046; n <= 2049; ++n) events.eventState[n] = 1;
}

// Rows with a fight number belong to the two rushes and count from 1: 2037 runs to 29 and 2040 to
// 18, in the same order as the battle lists in boss_rush_test.cpp, so fight 3 of 2037 is battle 4,
// the third entry there. Music belongs to the event and fight, not to the battle: battle 53 has
// kFirst04 and kMidBossBattle under 1932, but another first-set track and kBossBattle as fight 12
// of 2040. Looking up a track by battle number alone would give wrong expectations.
constexpr FightRow kFights[] = {
    {.event = 1816, .battleId = 41, .firstSet = "bgm3/戦闘07.OGG", .secondSet = kBossBattle3},
    {.event = 1817, .battleId = 47, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 1903, .battleId = 42, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1904, .battleId = 43, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1905, .battleId = 44, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1906, .battleId = 45, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1932, .battleId = 53, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 1933, .battleId = 54, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 1934, .battleId = 55, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 1935, .battleId = 56, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2032, .battleId = 48, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2033, .battleId = 49, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2034, .battleId = 50, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2035, .battleId = 51, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2036, .battleId = 52, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2041, .battleId = 65, .firstSet = "bgm3/戦闘10.OGG", .secondSet = assets::music::kHiddenBossBattle},
    {.event = 2019, .battleId = 46, .firstSet = "bgm3/戦闘08.OGG", .secondSet = assets::music::kLastBossBattle},
    {.event = 2019, .battleId = 68, .firstSet = "bgm3/戦闘08.OGG", .secondSet = assets::music::kLastBossBattle,
     .prepare = BarriersDown},
    {.event = 2037, .fight = 1, .battleId = 2, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 2, .battleId = 1, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 3, .battleId = 4, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 4, .battleId = 5, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 5, .battleId = 13, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 6, .battleId = 11, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 7, .battleId = 10, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 8, .battleId = 15, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 9, .battleId = 16, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 10, .battleId = 18, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 11, .battleId = 20, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 12, .battleId = 21, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 13, .battleId = 23, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 14, .battleId = 22, .firstSet = "bgm3/戦闘05.OGG", .secondSet = kBossBattle},
    {.event = 2037, .fight = 15, .battleId = 37, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 16, .battleId = 38, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 17, .battleId = 29, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 18, .battleId = 34, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 19, .battleId = 33, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 20, .battleId = 39, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 21, .battleId = 40, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 22, .battleId = 36, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 23, .battleId = 25, .firstSet = "bgm3/戦闘06.OGG", .secondSet = kBossBattle2},
    {.event = 2037, .fight = 24, .battleId = 41, .firstSet = "bgm3/戦闘07.OGG", .secondSet = kBossBattle3},
    {.event = 2037, .fight = 25, .battleId = 42, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 26, .battleId = 43, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 27, .battleId = 44, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 28, .battleId = 45, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 2037, .fight = 29, .battleId = 46, .firstSet = "bgm3/戦闘08.OGG", .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 1, .battleId = 48, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 2, .battleId = 54, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 3, .battleId = 58, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 4, .battleId = 64, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 5, .battleId = 59, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 6, .battleId = 62, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 7, .battleId = 63, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 8, .battleId = 49, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 9, .battleId = 60, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 10, .battleId = 52, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 11, .battleId = 61, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 12, .battleId = 53, .firstSet = "bgm3/戦闘05.OGG", .secondSet = kBossBattle},
    {.event = 2040, .fight = 13, .battleId = 50, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 14, .battleId = 47, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 15, .battleId = 51, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 16, .battleId = 57, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 2040, .fight = 17, .battleId = 56, .firstSet = "bgm3/戦闘06.OGG", .secondSet = kBossBattle2},
    {.event = 2040, .fight = 18, .battleId = 55, .firstSet = "bgm3/戦闘07.OGG", .secondSet = kBossBattle3},
};

// The inscriptions of the star gates, shown whether the way then opens or
// not, and the refusals of the circles while their seal holds.
constexpr QuoteRow kQuotes[] = {
    // floor 20: the sealed circles while their guardian stands
    {.event = 2002, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1903, EventArmed>},
    {.event = 2002, .x = 128, .y = 230, .text = "ここは「カラーの刻印」で\n封印されているようね。",
     .prepare = SetStates<1903, EventArmed>},
    {.event = 2003, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1903, EventArmed>},
    {.event = 2003, .x = 128, .y = 230, .text = "ここは「カラーの刻印」で\n封印されているようね。",
     .prepare = SetStates<1903, EventArmed>},
    {.event = 2004, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1905, EventArmed>},
    {.event = 2004, .x = 128, .y = 230, .text = "ここは「シュロの刻印」で\n封印されているようね。",
     .prepare = SetStates<1905, EventArmed>},
    {.event = 2005, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1905, EventArmed>},
    {.event = 2005, .x = 128, .y = 230, .text = "ここは「シュロの刻印」で\n封印されているようね。",
     .prepare = SetStates<1905, EventArmed>},
    {.event = 2006, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1904, EventArmed>},
    {.event = 2006, .x = 128, .y = 230, .text = "ここは「コナラの刻印」で\n封印されているようね。",
     .prepare = SetStates<1904, EventArmed>},
    {.event = 2007, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1904, EventArmed>},
    {.event = 2007, .x = 128, .y = 230, .text = "ここは「コナラの刻印」で\n封印されているようね。",
     .prepare = SetStates<1904, EventArmed>},
    {.event = 2008, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1906, EventArmed>},
    {.event = 2008, .x = 128, .y = 230, .text = "ここは「アカシアの刻印」で\n封印されているようね。",
     .prepare = SetStates<1906, EventArmed>},
    {.event = 2009, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<1906, EventArmed>},
    {.event = 2009, .x = 128, .y = 230, .text = "ここは「アカシアの刻印」で\n封印されているようね。",
     .prepare = SetStates<1906, EventArmed>},
    // floor 20: the star gates
    {.event = 2020, .x = 90, .y = 150, .text = "二つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2021, .x = 90, .y = 150, .text = "二つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2022, .x = 90, .y = 150, .text = "二つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2023, .x = 90, .y = 150, .text = "二つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2024, .x = 90, .y = 150, .text = "二つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2025, .x = 90, .y = 150, .text = "二つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2026, .x = 90, .y = 150, .text = "三つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2027, .x = 90, .y = 150, .text = "三つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2028, .x = 90, .y = 150, .text = "四つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2029, .x = 90, .y = 150, .text = "四つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2030, .x = 90, .y = 150, .text = "五つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2031, .x = 90, .y = 150, .text = "五つの星を持たぬもの、\nこの先に進む事能わず……"},
};

// The stair rows give no facing, so the field's default in LandingRow stands for the direction in
// the test's name, while the tile and gate rows write -1. A row copied from one table to another
// therefore checks something else unless its facing is added or dropped.
TEST_F(Floors18To20Figures, StairsLandWhereTheirRowsSayFacingDown) { CheckLandings(kStairs); }

// Events 2002 to 2009 take two rows each, one with the guardian done and one with it armed. The
// circles work in pairs whose cells mirror each other: with 1903 done, 2002 lands on (24, 33) and
// 2003 on (24, 34); with 1903 armed the two results swap. The guardians don't follow the circles'
// numbers: 2004 and 2005 depend on 1905, 2006 and 2007 on 1904. The other rows need no prepared
// state.
TEST_F(Floors18To20Figures, TilesAndCirclesLandWhereTheirRowsSay) { CheckLandings(kTiles); }

// Two rows a gate, at the threshold and one star below, so a comparison that is off by one fails
// on one of them. 2026 needs three: Stars<3> lands on (25, 23), its partner's cell, and Stars<2>
// goes back to (26, 22), one to the right of its own cell. Partner 2027 gives the same two columns
// with the y values swapped. The thresholds are two for 2020 to 2025, three for 2026 and 2027,
// four for 2028 and 2029, and five for 2030 and 2031.
TEST_F(Floors18To20Figures, StarGatesLetThroughAtTheirThresholdAndPutBackBelowIt) { CheckLandings(kStarGates); }

// A sealed circle has two rows because its refusal has two texts at different places, the first at
// x 208 and the second at x 128. Both need the guardian armed, since a done one lets the circle
// carry the party. The guardian and the seal named in the second text go together, as do a gate's
// number word and its threshold in kStarGates, so changing a condition means changing the matching
// text too.
TEST_F(Floors18To20Figures, StarGatesAndSealedCirclesDrawTheirLinesWhereTheyStand) { CheckQuotes(kQuotes); }

// Covers both kinds of chest in one pass over floors 18, 19 and 20. A new chest needs just a row:
// the item number alone, or the points together with the full notice text.
TEST_F(Floors18To20Figures, ChestsGiveTheirItemOrPointsWithTheirNotice) { CheckChests(kChests); }

// The presets hold for a first join. When character 31 has already joined, the scene keeps his
// record as it is, a case tested in boss_scene_test.cpp, so this row can't be expected to match
// then.
TEST_F(Floors18To20Figures, WembricJoinsWithHisPresetsAndNotice) { CheckJoins(kJoins); }

// The same table serves single battles and rushes. A rush plays its fights in a fixed order, so a
// fight inserted or removed in the middle shifts the number of each later row: dropping fight 10
// of 2037 would make battle 20 fight 10 instead of 11, and so on down to the last.
TEST_F(Floors18To20Figures, ScriptedBattlesFightTheirBattleToTheirMusic) { CheckFights(kFights); }

}  // namespace floors18_20_figures_test
