// The figures of floors 7-10: every event's cell and mark, and as each
// event gives them when it runs, every stair's, tile's, circle's, gate's and
// barrier's landing, every chest's find and notice, every join with its
// presets and notice, every scripted battle with its music under both music
// sets and the pause after it, and the fixed lines of the gates, circles,
// switches, terminal and refusals. A row an event.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "../post_game_figures.h"
#include "assets/manifest.h"
#include "town/town.h"

namespace upper_floors_figures_test {

using figure_table::ChestRow;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::Press;
using figure_table::QuoteRow;
using figure_table::SetStates;
using figure_table::SwitchRow;
using post_game_figures::RelayRow;
using post_game_figures::StairsRow;

// The stairs and relay points are held as the post-game floors hold theirs.
class UpperFloorsFigures : public post_game_figures::PostGameFiguresTest {};

// Every event of these floors on its cell (floor x 10000 + x x 100 + y)
// with the mark the automap draws there while it is armed.
struct PlaceRow {
  // The code packs floor, x and y into decimal digits, two each for x and y, so it can be read
  // straight off: 72814 is floor 7, cell (28, 14), and 102326 is floor 10, cell (23, 26). A
  // one-digit coordinate keeps its leading zero, as in 70402 for floor 7, cell (4, 2).
  int event, code, symbol;
};
// The rows run without a gap over 700-774, 800-816, 900-923 and 1000-1036. A cell may belong to
// two events: 702 and 703, 760 and 761, 902 and 903, 904 and 905, and 1018 and 1019 stand in the
// same place, so a cell alone doesn't name an event. The cells here have to agree with the x and y
// of the stairs, relay and chest tables below; event 765 at 71932, for instance, is the chest at
// (19, 32).
constexpr PlaceRow kPlaces[] = {
    // floor 7
    {700, 72814, SymbolNone}, {701, 72714, SymbolStairsDown}, {702, 72410, SymbolRelay}, {703, 72410, SymbolRelay},
    {704, 71920, SymbolEvent}, {705, 72920, SymbolEvent}, {706, 72407, SymbolWarp}, {707, 72405, SymbolWarp},
    {708, 72400, SymbolStairsUp}, {709, 70600, SymbolWarp}, {710, 74026, SymbolWarp}, {711, 70402, SymbolWarp},
    {712, 70825, SymbolWarp}, {713, 70602, SymbolWarp}, {714, 70802, SymbolWarp}, {715, 70807, SymbolWarp},
    {716, 71408, SymbolWarp}, {717, 70215, SymbolWarp}, {718, 74900, SymbolWarp}, {719, 70221, SymbolWarp},
    {720, 70629, SymbolWarp}, {721, 71810, SymbolWarp}, {722, 74010, SymbolWarp}, {723, 71613, SymbolWarp},
    {724, 73423, SymbolWarp}, {725, 71221, SymbolWarp}, {726, 74024, SymbolWarp}, {727, 71423, SymbolWarp},
    {728, 74536, SymbolWarp}, {729, 71425, SymbolWarp}, {730, 74429, SymbolWarp}, {731, 71338, SymbolWarp},
    {732, 73621, SymbolWarp}, {733, 72040, SymbolWarp}, {734, 72940, SymbolWarp}, {735, 74000, SymbolWarp},
    {736, 73408, SymbolWarp}, {737, 73010, SymbolWarp}, {738, 73536, SymbolWarp}, {739, 74302, SymbolWarp},
    {740, 74610, SymbolWarp}, {741, 74504, SymbolWarp}, {742, 74716, SymbolWarp}, {743, 74104, SymbolWarp},
    {744, 74033, SymbolWarp}, {745, 73213, SymbolWarp}, {746, 74308, SymbolWarp}, {747, 73629, SymbolWarp},
    {748, 70622, SymbolWarp}, {749, 70623, SymbolWarp}, {750, 70624, SymbolWarp}, {751, 70625, SymbolWarp},
    {752, 70626, SymbolWarp}, {753, 70627, SymbolWarp}, {754, 70628, SymbolWarp}, {755, 70630, SymbolWarp},
    {756, 70631, SymbolWarp}, {757, 70632, SymbolWarp}, {758, 70633, SymbolWarp}, {759, 70634, SymbolWarp},
    {760, 70811, SymbolEvent}, {761, 70811, SymbolEvent}, {762, 72802, SymbolEvent}, {763, 72401, SymbolEvent},
    {764, 71038, SymbolEvent}, {765, 71932, SymbolEvent}, {766, 72932, SymbolEvent}, {767, 74031, SymbolEvent},
    {768, 72948, SymbolEvent}, {769, 72342, SymbolEvent}, {770, 71742, SymbolEvent}, {771, 72645, SymbolEvent},
    {772, 71841, SymbolBattle}, {773, 72402, SymbolBattle}, {774, 73245, SymbolEvent},
    // floor 8
    {800, 82401, SymbolNone}, {801, 82400, SymbolStairsDown}, {802, 84131, SymbolStairsUp},
    {803, 80047, SymbolBattle}, {804, 82931, SymbolBattle}, {805, 80622, SymbolBattle}, {806, 81832, SymbolBattle},
    {807, 80910, SymbolEvent}, {808, 82445, SymbolEvent}, {809, 83423, SymbolEvent}, {810, 84302, SymbolEvent},
    {811, 80241, SymbolEvent}, {812, 84900, SymbolEvent}, {813, 81717, SymbolEvent}, {814, 83548, SymbolEvent},
    {815, 83205, SymbolBattle}, {816, 84339, SymbolBattle},
    // floor 9
    {900, 92612, SymbolNone}, {901, 92512, SymbolStairsDown}, {902, 92712, SymbolRelay}, {903, 92712, SymbolRelay},
    {904, 91811, SymbolRelay}, {905, 91811, SymbolRelay}, {906, 92317, SymbolBattle}, {907, 91911, SymbolEvent},
    {908, 92111, SymbolBattle}, {909, 94105, SymbolEvent}, {910, 93121, SymbolEvent}, {911, 92108, SymbolEvent},
    {912, 91615, SymbolEvent}, {913, 94719, SymbolEvent}, {914, 91326, SymbolEvent}, {915, 92411, SymbolStairsUp},
    {916, 94524, SymbolBattle}, {917, 94801, SymbolEvent}, {918, 93618, SymbolEvent}, {919, 90900, SymbolBlueOn},
    {920, 93118, SymbolBlueOn}, {921, 92416, SymbolWarp}, {922, 92415, SymbolWarp}, {923, 92016, SymbolBattle},
    // floor 10
    {1000, 102326, SymbolNone}, {1001, 102325, SymbolStairsDown}, {1002, 102624, SymbolStairsUp},
    {1003, 101740, SymbolStairsUp}, {1004, 100049, SymbolStairsUp}, {1005, 103236, SymbolStairsUp},
    {1006, 102920, SymbolStairsUp}, {1007, 102440, SymbolBlueOn}, {1008, 102640, SymbolBlueOff},
    {1009, 103522, SymbolStairsUp}, {1010, 103531, SymbolRedOff}, {1011, 103527, SymbolGreenOff},
    {1012, 100339, SymbolGreenOff}, {1013, 100042, SymbolEvent}, {1014, 100745, SymbolGreenOn},
    {1015, 101249, SymbolBlueOff}, {1016, 100744, SymbolEvent}, {1017, 104715, SymbolEvent},
    {1018, 103523, SymbolEvent}, {1019, 103523, SymbolBattle}, {1020, 103721, SymbolBattle},
    {1021, 103112, SymbolEvent}, {1022, 101549, SymbolEvent}, {1023, 101644, SymbolEvent},
    {1024, 103243, SymbolEvent}, {1025, 104649, SymbolEvent}, {1026, 104939, SymbolEvent},
    {1027, 104837, SymbolEvent}, {1028, 103931, SymbolEvent}, {1029, 103212, SymbolEvent},
    {1030, 100935, SymbolEvent}, {1031, 101737, SymbolEvent}, {1032, 101020, SymbolEvent},
    {1033, 102520, SymbolEvent}, {1034, 101833, SymbolEvent}, {1035, 102231, SymbolEvent},
    {1036, 102228, SymbolBattle},
};

// Each stairs on its cell, the floor and cell it leads to; the ones up have
// the landing looked up anew, so that the arrival there starts at once.
constexpr StairsRow kStairs[] = {
    {.event = 701, .x = 27, .y = 14, .floor = 6, .toX = 48, .toY = 10},
    {.event = 708, .x = 24, .y = 0, .floor = 8, .toX = 24, .toY = 1, .up = true},
    {.event = 801, .x = 24, .y = 0, .floor = 7, .toX = 24, .toY = 1},
    {.event = 802, .x = 41, .y = 31, .floor = 9, .toX = 26, .toY = 12, .up = true},
    {.event = 901, .x = 25, .y = 12, .floor = 8, .toX = 42, .toY = 31},
    {.event = 915, .x = 24, .y = 11, .floor = 10, .toX = 23, .toY = 26, .up = true},
    {.event = 1001, .x = 23, .y = 25, .floor = 9, .toX = 23, .toY = 11},
    {.event = 1002, .x = 26, .y = 24, .floor = 11, .toX = 26, .toY = 25, .up = true},
    {.event = 1003, .x = 17, .y = 40, .floor = 11, .toX = 17, .toY = 41, .up = true},
    {.event = 1004, .x = 0, .y = 49, .floor = 11, .toX = 1, .toY = 49, .up = true},
    {.event = 1005, .x = 32, .y = 36, .floor = 11, .toX = 32, .toY = 36, .up = true},
    {.event = 1006, .x = 29, .y = 20, .floor = 11, .toX = 29, .toY = 19, .up = true},
    {.event = 1009, .x = 35, .y = 22, .floor = 11, .toX = 34, .toY = 24, .up = true},
};

// The relay points, their twins and where the town's gate sets the party
// down once a point is set, with the gate's entry for it.
constexpr RelayRow kRelays[] = {
    {.event = 702, .twin = 703, .floor = 7, .x = 24, .y = 10},
    {.event = 902, .twin = 903, .floor = 9, .x = 27, .y = 12},
    {.event = 904, .twin = 905, .floor = 9, .x = 18, .y = 11},
};
// Matched to kRelays by index, so the order and the length of the two tables must stay the same:
// the test below walks kRelays and reads this array with the same k. The labels say floor 7, floor
// 9 east and floor 9 west; event 902 at x 27 is the eastern one and event 904 at x 18 the western.
constexpr const char* kRelayEntries[] = {"７階から再開", "９階東から再開", "９階西から再開"};

// The warp tiles keep the party's facing.
constexpr LandingRow kWarps[] = {
    {.event = 709, .floor = 7, .x = 40, .y = 26, .facing = -1},
    {.event = 710, .floor = 7, .x = 6, .y = 0, .facing = -1},
    {.event = 711, .floor = 7, .x = 8, .y = 25, .facing = -1},
    {.event = 712, .floor = 7, .x = 4, .y = 2, .facing = -1},
    {.event = 713, .floor = 7, .x = 23, .y = 45, .facing = -1},
    {.event = 714, .floor = 7, .x = 29, .y = 19, .facing = -1},
    {.event = 715, .floor = 7, .x = 14, .y = 8, .facing = -1},
    {.event = 716, .floor = 7, .x = 8, .y = 7, .facing = -1},
    {.event = 717, .floor = 7, .x = 49, .y = 0, .facing = -1},
    {.event = 718, .floor = 7, .x = 2, .y = 15, .facing = -1},
    {.event = 719, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 720, .floor = 7, .x = 29, .y = 42, .facing = -1},
    {.event = 721, .floor = 7, .x = 40, .y = 10, .facing = -1},
    {.event = 722, .floor = 7, .x = 18, .y = 10, .facing = -1},
    {.event = 723, .floor = 7, .x = 34, .y = 23, .facing = -1},
    {.event = 724, .floor = 7, .x = 16, .y = 13, .facing = -1},
    {.event = 725, .floor = 7, .x = 40, .y = 24, .facing = -1},
    {.event = 726, .floor = 7, .x = 12, .y = 21, .facing = -1},
    {.event = 727, .floor = 7, .x = 17, .y = 45, .facing = -1},
    {.event = 728, .floor = 7, .x = 19, .y = 33, .facing = -1},
    {.event = 729, .floor = 7, .x = 44, .y = 29, .facing = -1},
    {.event = 730, .floor = 7, .x = 14, .y = 25, .facing = -1},
    {.event = 731, .floor = 7, .x = 36, .y = 21, .facing = -1},
    {.event = 732, .floor = 7, .x = 13, .y = 38, .facing = -1},
    {.event = 733, .floor = 7, .x = 24, .y = 16, .facing = -1},
    {.event = 734, .floor = 7, .x = 24, .y = 16, .facing = -1},
    {.event = 735, .floor = 7, .x = 34, .y = 8, .facing = -1},
    {.event = 736, .floor = 7, .x = 40, .y = 0, .facing = -1},
    {.event = 737, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 738, .floor = 7, .x = 20, .y = 48, .facing = -1},
    {.event = 739, .floor = 7, .x = 35, .y = 15, .facing = -1},
    {.event = 740, .floor = 7, .x = 35, .y = 15, .facing = -1},
    {.event = 741, .floor = 7, .x = 29, .y = 33, .facing = -1},
    {.event = 742, .floor = 7, .x = 35, .y = 15, .facing = -1},
    {.event = 743, .floor = 7, .x = 40, .y = 33, .facing = -1},
    {.event = 744, .floor = 7, .x = 41, .y = 4, .facing = -1},
    {.event = 745, .floor = 7, .x = 43, .y = 8, .facing = -1},
    {.event = 746, .floor = 7, .x = 32, .y = 13, .facing = -1},
    {.event = 747, .floor = 7, .x = 19, .y = 19, .facing = -1},
    {.event = 748, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 749, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 750, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 751, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 752, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 753, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 754, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 755, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 756, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 757, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 758, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 759, .floor = 7, .x = 13, .y = 15, .facing = -1},
    {.event = 921, .floor = 9, .x = 24, .y = 15, .facing = -1},
    {.event = 922, .floor = 9, .x = 24, .y = 16, .facing = -1},
};

// The party holding `N` of the six stars.
template <int N>
void Stars(CEventList&, CParty& party) {
  // Writes all six slots, the zeros too, so that a star earned or set earlier can't raise the
  // number held. Stars<2> gives 1, 1, 0, 0, 0, 0 and Stars<0> clears them all. The count is a
  // template argument because the constexpr tables name their setup as a plain function, which has
  // no other place to carry a number.
  for (int j = 0; j < 6; ++j) party.star[j] = j < N ? 1 : 0;
}
// Whether a character is in the roster.
template <int Chara, int Value>
void Joined(CEventList&, CParty& party) {
  // Touches this one slot; the rest of the roster stays as it was. Floor 9's barrier is tried with
  // character 5 away and present, and the arrival on floor 8 with character 11 present.
  party.joined[Chara] = Value;
}

// The party comes facing left, so a star gate or barrier that puts it back
// sets it one cell to the right; floor 9's barrier turns it back onto
// (18, 11) whatever it faces; a refusing circle and an open way leave it
// standing.
constexpr int kRed = 1200, kGreen = 1201, kBlue = 1202;
// Each event appears with its condition met and unmet, and each row sets that condition itself.
// Circle 706 at (24, 7) carries the party to (24, 5) once both switches are done and leaves it at
// (24, 7) while 705 is armed; 707 does the reverse. Gate 919 at (9, 0) lands on (31, 18) with two
// stars and puts back to (10, 0) with one. On floor 10 a gate marked On is open at colour state 1
// and one marked Off at 0: blue at 1 opens 1007 and shuts 1008 and 1015. The star gates carry the
// blue mark too, but go by stars.
constexpr LandingRow kGates[] = {
    {.event = 706, .floor = 7, .x = 24, .y = 5, .facing = -1, .prepare = SetStates<704, EventDone, 705, EventDone>},
    {.event = 706, .floor = 7, .x = 24, .y = 7, .facing = -1, .prepare = SetStates<704, EventDone, 705, EventArmed>},
    {.event = 707, .floor = 7, .x = 24, .y = 7, .facing = -1, .prepare = SetStates<704, EventDone, 705, EventDone>},
    {.event = 707, .floor = 7, .x = 24, .y = 5, .facing = -1, .prepare = SetStates<704, EventArmed, 705, EventDone>},
    {.event = 919, .floor = 9, .x = 31, .y = 18, .facing = -1, .prepare = Stars<2>},
    {.event = 919, .floor = 9, .x = 10, .y = 0, .facing = -1, .prepare = Stars<1>},
    {.event = 920, .floor = 9, .x = 9, .y = 0, .facing = -1, .prepare = Stars<2>},
    {.event = 920, .floor = 9, .x = 32, .y = 18, .facing = -1, .prepare = Stars<1>},
    {.event = 907, .floor = 9, .x = 18, .y = 11, .facing = -1, .prepare = Joined<5, 0>},
    {.event = 907, .floor = 9, .x = 19, .y = 11, .facing = -1, .prepare = Joined<5, 1>},
    {.event = 1007, .floor = 10, .x = 24, .y = 40, .facing = -1, .prepare = SetStates<kBlue, 1>},
    {.event = 1007, .floor = 10, .x = 25, .y = 40, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1008, .floor = 10, .x = 26, .y = 40, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1008, .floor = 10, .x = 27, .y = 40, .facing = -1, .prepare = SetStates<kBlue, 1>},
    {.event = 1010, .floor = 10, .x = 35, .y = 31, .facing = -1, .prepare = SetStates<kRed, 0>},
    {.event = 1010, .floor = 10, .x = 36, .y = 31, .facing = -1, .prepare = SetStates<kRed, 1>},
    {.event = 1011, .floor = 10, .x = 35, .y = 27, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1011, .floor = 10, .x = 36, .y = 27, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1012, .floor = 10, .x = 3, .y = 39, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1012, .floor = 10, .x = 4, .y = 39, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1014, .floor = 10, .x = 7, .y = 45, .facing = -1, .prepare = SetStates<kGreen, 1>},
    {.event = 1014, .floor = 10, .x = 8, .y = 45, .facing = -1, .prepare = SetStates<kGreen, 0>},
    {.event = 1015, .floor = 10, .x = 12, .y = 49, .facing = -1, .prepare = SetStates<kBlue, 0>},
    {.event = 1015, .floor = 10, .x = 13, .y = 49, .facing = -1, .prepare = SetStates<kBlue, 1>},
};

// A row gives either an item or points. The point rows spell out their whole notice, and the
// wording isn't uniform: floors 7 and 9 write SkillPts3600, floor 10 writes SkillPts.12000 with a
// full stop, so one can't be copied to the other. The item rows name no notice of their own. An
// item may lie in two chests, as 51 does in 812 and 910, and 14 in 1026 and 1033.
constexpr ChestRow kChests[] = {
    // floor 7
    {.event = 765, .x = 19, .y = 32, .item = 66},
    {.event = 766, .x = 29, .y = 32, .item = 70},
    {.event = 767, .x = 40, .y = 31, .item = 60},
    {.event = 768, .x = 29, .y = 48, .item = 42},
    {.event = 769, .x = 23, .y = 42, .item = 13},
    {.event = 770, .x = 17, .y = 42, .points = 3600, .notice = "SkillPts3600獲得！"},
    {.event = 771, .x = 26, .y = 45, .points = 3600, .notice = "SkillPts3600獲得！"},
    // floor 8
    {.event = 812, .x = 49, .y = 0, .item = 51},
    {.event = 813, .x = 17, .y = 17, .item = 41},
    {.event = 814, .x = 35, .y = 48, .item = 44},
    // floor 9
    {.event = 909, .x = 41, .y = 5, .item = 64},
    {.event = 910, .x = 31, .y = 21, .item = 51},
    {.event = 911, .x = 21, .y = 8, .item = 67},
    {.event = 912, .x = 16, .y = 15, .item = 45},
    {.event = 913, .x = 47, .y = 19, .points = 3600, .notice = "SkillPts3600獲得！"},
    {.event = 914, .x = 13, .y = 26, .points = 4000, .notice = "SkillPts4000獲得！"},
    // floor 10
    {.event = 1022, .x = 15, .y = 49, .item = 74},
    {.event = 1023, .x = 16, .y = 44, .item = 2},
    {.event = 1024, .x = 32, .y = 43, .points = 12000, .notice = "SkillPts.12000獲得！"},
    {.event = 1025, .x = 46, .y = 49, .item = 22},
    {.event = 1026, .x = 49, .y = 39, .item = 14},
    {.event = 1027, .x = 48, .y = 37, .item = 73},
    {.event = 1028, .x = 39, .y = 31, .item = 18},
    {.event = 1029, .x = 32, .y = 12, .item = 46},
    {.event = 1030, .x = 9, .y = 35, .item = 47},
    {.event = 1031, .x = 17, .y = 37, .points = 6000, .notice = "SkillPts.6000獲得！"},
    {.event = 1032, .x = 10, .y = 20, .points = 7200, .notice = "SkillPts.7200獲得！"},
    {.event = 1033, .x = 25, .y = 20, .item = 14},
    {.event = 1034, .x = 18, .y = 33, .item = 26},
    {.event = 1035, .x = 22, .y = 31, .item = 53},
};

// What each join waits for: Ulvenmar the four ghosts laid; Pendrask the
// frog scenes of the other six cells; Lirawen twenty in the roster;
// Braskelle the ten butterflies beaten.
void GhostsLaid(CEventList& events, CParty&) {
  // Writes just these four states. They are the same events that 760 arms together with 761 in
  // kArms, so this is the point where the ghosts have been released and all of them beaten.
  for (int e : {803, 804, 805, 806}) events.eventState[e] = EventDone;
}
// Last is the scene about to be played, the seventh of the set. A template makes one function for
// each scene, so a table row can name FrogsDone<762> as its setup without a capture or an extra
// argument.
template <int Last>
void FrogsDone(CEventList& events, CParty&) {
  // All seven frog scenes. 516, 517 and 607 have no rows of their own in these tables but count
  // towards the condition, so they have to be marked as well.
  for (int e : {516, 517, 607, 762, 807, 808, 809}) {
    // The scene under test is passed over and keeps its state, leaving exactly six written as
    // done. With 762 as Last, the ones marked are 516, 517, 607, 807, 808 and 809.
    if (e != Last) events.eventState[e] = EventDone;
  }
}
// The twenty are counted without the recruit: character 18 is the one event 810 adds, so that slot
// has to start empty for the join to show.
void TwentyJoined(CEventList&, CParty& party) {
  // Slots 0 to 20 are twenty-one, less 18 makes twenty. Slots 21 to 39 are cleared rather than
  // left alone, so that anyone who joined in an earlier row can't push the number up and hide a
  // wrong limit.
  for (int k = 0; k < 40; ++k) party.joined[k] = k <= 20 && k != 18 ? 1 : 0;
}
// Used for the keeper's second event, 1019, both for her battle and for her joining. Without it
// that event ends in the refusal held in kQuotes.
void ButterfliesBeaten(CEventList& events, CParty&) {
  // Ten events on ten floors, four of them in this file's own tables: 772, 815, 916 and 1020,
  // which all fight battle 24 in kFights. The same ten numbers stand in the row of event 1018 in
  // kArms, so a change to the set has to be made in both places.
  for (int e : {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020}) events.eventState[e] = EventDone;
}
// One short of each: a ghost, a character, a butterfly.
void ThreeGhostsLaid(CEventList& events, CParty& party) {
  // Starts from the full condition and takes one part back, so that the single ghost is the whole
  // difference between this setup and the one under which the recruit joins.
  GhostsLaid(events, party);
  // Armed is the state of a ghost released but not yet beaten, so three of the four are done.
  events.eventState[806] = EventArmed;
}
// The roster stands one below the limit: with 20 taken out, slots 0 to 17 and 19 are left, which
// is nineteen.
void NineteenJoined(CEventList& events, CParty& party) {
  TwentyJoined(events, party);
  // Has to come after TwentyJoined, which writes slot 20 itself and would undo the change.
  party.joined[20] = 0;
}
// Nine done and one still armed, the nearest a party can come to the keeper's condition without
// meeting it.
void NineButterfliesBeaten(CEventList& events, CParty& party) {
  ButterfliesBeaten(events, party);
  // 1020 is the butterfly of floor 10 and the last in the list; the other nine keep the done state
  // written by the call above.
  events.eventState[1020] = EventArmed;
}

// Shared by four rows, since the same recruit joins at whichever frog scene is played seventh.
constexpr const char* kPendrask = "Pendraskが仲間に加わった！";
// The rows for characters 16, 17 and 23 give a notice and a setup but no presets; those for 18, 19
// and 20 also give their recovery, six resistances, status figures and TP. The figures aren't
// uniform within a character: Ismerda has 24 for four of the status fields and 8 for debuff. 906
// and 908 need no setup, so they have no prepare. Event 761 is the one join here without a row in
// kFights.
constexpr JoinRow kJoins[] = {
    {.event = 761, .chara = 16, .notice = "Ulvenmarが仲間に加わった！", .prepare = GhostsLaid},
    {.event = 762, .chara = 17, .notice = kPendrask, .prepare = FrogsDone<762>},
    {.event = 807, .chara = 17, .notice = kPendrask, .prepare = FrogsDone<807>},
    {.event = 808, .chara = 17, .notice = kPendrask, .prepare = FrogsDone<808>},
    {.event = 809, .chara = 17, .notice = kPendrask, .prepare = FrogsDone<809>},
    {.event = 810, .chara = 18, .recovery = 18, .resist = {123, 133, 101, 94, 84, 146}, .poison = 18,
     .paralysis = 18, .silence = 18, .death = 18, .debuff = 18, .tp = 18, .notice = "Lirawenが仲間に加わった！",
     .prepare = TwentyJoined},
    {.event = 906, .chara = 19, .recovery = 14, .resist = {75, 169, 113, 167, 104, 72}, .poison = 10,
     .paralysis = 10, .silence = 10, .death = 10, .debuff = 10, .tp = 14, .notice = "Azelbryが仲間に加わった！"},
    {.event = 908, .chara = 20, .recovery = 20, .resist = {173, 66, 165, 170, 61, 192}, .poison = 24,
     .paralysis = 24, .silence = 24, .death = 24, .debuff = 8, .tp = 18, .notice = "Ismerdaが仲間に加わった！"},
    {.event = 1019, .chara = 23, .notice = "Braskelleが仲間に加わった！", .prepare = ButterfliesBeaten},
};

// Under the second set every scripted fight of these floors plays the
// mid-boss piece, but for the seal's, which plays the hidden boss's.
using assets::music::kHiddenBossBattle;
using assets::music::kMidBossBattle;
// The setups repeat those of kJoins for a reason: a frog scene that isn't the seventh hands over
// an item and ends without a battle, and 810 and 1019 turn the party away, so without them there
// would be no fight to compare. Rows may share a battle: the ghosts are all 17, the frog scenes 18
// and the butterflies 24. The table also drives the TP test further down, so a row added here
// needs a decision about kTpCheckAfter too.
constexpr FightRow kFights[] = {
    {.event = 762, .battleId = 18, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle, .prepare = FrogsDone<762>},
    {.event = 772, .battleId = 24, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 773, .battleId = 26, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 803, .battleId = 17, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 804, .battleId = 17, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 805, .battleId = 17, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 806, .battleId = 17, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 807, .battleId = 18, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle, .prepare = FrogsDone<807>},
    {.event = 808, .battleId = 18, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle, .prepare = FrogsDone<808>},
    {.event = 809, .battleId = 18, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle, .prepare = FrogsDone<809>},
    {.event = 810, .battleId = 19, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle, .prepare = TwentyJoined},
    {.event = 815, .battleId = 24, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 816, .battleId = 60, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 906, .battleId = 20, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 908, .battleId = 21, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
    {.event = 916, .battleId = 24, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 923, .battleId = 66, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kHiddenBossBattle},
    {.event = 1019, .battleId = 23, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle, .prepare = ButterfliesBeaten},
    {.event = 1020, .battleId = 24, .firstSet = "bgm3/戦闘03.OGG", .secondSet = kMidBossBattle},
    {.event = 1036, .battleId = 61, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kMidBossBattle},
};

// What each event arms as it runs (its own state aside): runs of event
// numbers, first and last, a 0 ending them. The rows play with every
// other state done, so that every 1 written shows.
struct ArmRow {
  // The event played. Its own state is left out of the comparison, so a row needn't say what the
  // event does to itself.
  int event;
  // Pairs of first and last, both included; a single event is written twice, as in 703, 703. The
  // language fills the unused places with 0, which supplies the end mark. Event 1000 has the
  // longest row, 26 pairs or 52 numbers, leaving 12 zeros. The pairs must rise, because the test
  // compares sorted lists, and event 0 can't begin a run since it would be read as the end.
  int runs[64];
  // Left null where the event needs no setup. The setups used in kArms change the party and no
  // event states; one that armed an event would have it counted among those the played event
  // armed.
  figure_table::Prepare prepare = nullptr;
};
// For events whose outcome hangs on how many battles a character has fought. Two rows use it,
// character 11 with 150 for event 918 and character 9 with 201 for event 1021, and both expect
// 1406 to be armed.
template <int Chara, int Count>
void BattleCount(CEventList&, CParty& party) {
  // Goes through the party's entry for the character, so that entry has to be there before the
  // setup runs; the roster flag in joined is not touched.
  party.chara[Chara]->battleCount = Count;
}
// The rows show how scenes open one another: 760 arms 761 and the four ghosts, 763 arms 810, 811
// arms 906, and each relay point arms its twin from kRelays. The arrival on floor 10 arms 353
// events in 26 runs. Its gaps count as much as its runs: 1018 to 1020 and 1036 are missing, with
// 1019 and 1020 left to event 1018, and 1200 to 1202, the colour states of the switches, must not
// be set to 1 by the arrival.
constexpr ArmRow kArms[] = {
    {.event = 702, .runs = {703, 703}},
    {.event = 760, .runs = {761, 761, 803, 806}},
    {.event = 763, .runs = {810, 810}},
    {.event = 800, .runs = {918, 918}, .prepare = Joined<11, 1>},
    {.event = 811, .runs = {906, 906}},
    {.event = 902, .runs = {903, 903}},
    {.event = 904, .runs = {905, 905}},
    {.event = 908, .runs = {7, 7}},
    {.event = 918, .runs = {1406, 1406}, .prepare = BattleCount<11, 150>},
    {.event = 921, .runs = {922, 922}},
    {.event = 1000,
     .runs = {1002, 1017, 1021, 1035, 1100, 1141, 1203, 1224, 1226, 1227, 1229, 1230, 1233, 1240, 1300, 1302,
              1304, 1310, 1318, 1332, 1334, 1347, 1400, 1404, 1411, 1411, 1414, 1421, 1500, 1502, 1504, 1504,
              1506, 1528, 1600, 1602, 1604, 1630, 1700, 1774, 1800, 1802, 1804, 1816, 1900, 1910, 1916, 1931,
              2001, 2010, 2012, 2019}},
    {.event = 1018, .runs = {133, 133, 227, 227, 322, 322, 426, 426, 522, 522, 614, 614, 772, 772, 815, 815, 916, 916,
                             1019, 1020}},
    {.event = 1021, .runs = {1406, 1406}, .prepare = BattleCount<9, 201>},
};

// The battle events whose end leaves the dungeon to check the party's TP;
// the others of the table leave its mode alone.
constexpr int kTpCheckAfter[] = {772, 773, 810, 815, 816, 916, 923, 1020, 1036};

// Asked by the stairs that carry the up flag in kStairs, such as 708 from floor 7 to floor 8.
constexpr const char* kUp = "上の階層に移動しますか？";
// Asked by the stairs without that flag: 701, 801, 901 and 1001, each leading to the floor one
// below.
constexpr const char* kDown = "下の階層に移動しますか？";
// A row is one line of text at one position, so a box of three lines takes three rows, 17 apart in
// y on most boxes: 230, 247, 264. The same position comes back with another text when a later box
// of the scene is drawn there; event 705 has two different lines at (208, 230). The setup or the
// presses choose the branch. Event 923 has both of its answers here: with a cancelAt the seal is
// left alone, without one it is broken. The distance to the question differs by event, hence 5 for
// chests, 3 for the seal and 50 for the switches.
constexpr QuoteRow kQuotes[] = {
    // the stairs' questions
    {.event = 701, .x = 182, .y = 162, .text = kDown},
    {.event = 708, .x = 182, .y = 162, .text = kUp},
    {.event = 801, .x = 182, .y = 162, .text = kDown},
    {.event = 802, .x = 182, .y = 162, .text = kUp},
    {.event = 901, .x = 182, .y = 162, .text = kDown},
    {.event = 915, .x = 182, .y = 162, .text = kUp},
    {.event = 1001, .x = 182, .y = 162, .text = kDown},
    {.event = 1002, .x = 182, .y = 162, .text = kUp},
    {.event = 1003, .x = 182, .y = 162, .text = kUp},
    {.event = 1004, .x = 182, .y = 162, .text = kUp},
    {.event = 1005, .x = 182, .y = 162, .text = kUp},
    {.event = 1006, .x = 182, .y = 162, .text = kUp},
    {.event = 1009, .x = 182, .y = 162, .text = kUp},
    // the relay boxes
    {.event = 702, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 702, .x = 90, .y = 184, .text = "これ以降の冒険では、このポイントから探索を"},
    {.event = 702, .x = 90, .y = 201, .text = "再開することが可能になります。"},
    {.event = 902, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 902, .x = 90, .y = 184, .text = "これ以降の冒険では、このポイントから探索を"},
    {.event = 902, .x = 90, .y = 201, .text = "再開することが可能になります。"},
    {.event = 904, .x = 90, .y = 150, .text = "中継ポイントを設置しました！"},
    {.event = 904, .x = 90, .y = 184, .text = "これ以降の冒険では、このポイントから探索を"},
    {.event = 904, .x = 90, .y = 201, .text = "再開することが可能になります。"},
    // floor 7's switches: the first pressed shows nothing, the second reacts
    {.event = 704, .x = 208, .y = 230, .text = "スイッチがあるわ。", .prepare = SetStates<705, EventArmed>},
    {.event = 704, .x = 128, .y = 230, .text = "どうする？", .prepare = SetStates<705, EventArmed>},
    {.event = 704, .x = 128, .y = 247, .text = "押すのか？", .prepare = SetStates<705, EventArmed>},
    {.event = 704, .x = 208, .y = 230, .text = "…でも、", .prepare = SetStates<705, EventArmed>},
    {.event = 704, .x = 208, .y = 247, .text = "特に反応はないわね。", .prepare = SetStates<705, EventArmed>},
    {.event = 704, .x = 208, .y = 264, .text = "あぁよかった。", .prepare = SetStates<705, EventArmed>},
    {.event = 705, .x = 208, .y = 230, .text = "スイッチがあるわ。", .prepare = SetStates<704, EventDone>},
    {.event = 705, .x = 208, .y = 230, .text = "何か露骨に反応あったわね。", .prepare = SetStates<704, EventDone>},
    {.event = 705, .x = 208, .y = 247, .text = "コレは当たりかしら？", .prepare = SetStates<704, EventDone>},
    {.event = 705, .x = 128, .y = 230, .text = "どこか道が開けたのかもな。", .prepare = SetStates<704, EventDone>},
    {.event = 705, .x = 128, .y = 247, .text = "少し調べてみようぜ。", .prepare = SetStates<704, EventDone>},
    // floor 7's circles while a switch is unpressed
    {.event = 706, .x = 208, .y = 230, .text = "…この魔法陣、動かないわ。", .prepare = SetStates<704, EventArmed>},
    {.event = 706, .x = 128, .y = 230, .text = "うーん、この魔法陣、", .prepare = SetStates<704, EventArmed>},
    {.event = 706, .x = 128, .y = 247, .text = "何かの細工で動かなくなっているわ。", .prepare = SetStates<704, EventArmed>},
    {.event = 706, .x = 128, .y = 264, .text = "この階層に細工を解く仕掛けが", .prepare = SetStates<704, EventArmed>},
    {.event = 706, .x = 128, .y = 281, .text = "あると思うわ。", .prepare = SetStates<704, EventArmed>},
    {.event = 707, .x = 208, .y = 230, .text = "…この魔法陣、動かないわ。", .prepare = SetStates<705, EventArmed>},
    {.event = 707, .x = 128, .y = 230, .text = "うーん、この魔法陣、", .prepare = SetStates<705, EventArmed>},
    {.event = 707, .x = 128, .y = 247, .text = "何かの細工で動かなくなっているわ。", .prepare = SetStates<705, EventArmed>},
    {.event = 707, .x = 128, .y = 264, .text = "この階層に細工を解く仕掛けが", .prepare = SetStates<705, EventArmed>},
    {.event = 707, .x = 128, .y = 281, .text = "あると思うわ。", .prepare = SetStates<705, EventArmed>},
    // floor 9's star gates, whoever passes, while their box fades in
    {.event = 919, .x = 90, .y = 150, .text = "二つの星を持たぬもの、", .prepare = Stars<2>, .presses = {.quiet = 8}},
    {.event = 919, .x = 90, .y = 167, .text = "この先に進む事能わず……", .prepare = Stars<2>, .presses = {.quiet = 8}},
    {.event = 920, .x = 90, .y = 150, .text = "二つの星を持たぬもの、", .prepare = Stars<0>, .presses = {.quiet = 8}},
    {.event = 920, .x = 90, .y = 167, .text = "この先に進む事能わず……", .prepare = Stars<0>, .presses = {.quiet = 8}},
    // chests left shut, one a floor
    {.event = 765, .x = 208, .y = 230, .text = "やめとこ。", .presses = {.cancelAt = 5}},
    {.event = 812, .x = 208, .y = 230, .text = "やめとこ。", .presses = {.cancelAt = 5}},
    {.event = 909, .x = 208, .y = 230, .text = "やめとこ。", .presses = {.cancelAt = 5}},
    {.event = 1022, .x = 208, .y = 230, .text = "やめとこ。", .presses = {.cancelAt = 5}},
    // floor 9's seal, left and broken
    {.event = 923, .x = 208, .y = 230, .text = "んー…", .presses = {.cancelAt = 3}},
    {.event = 923, .x = 208, .y = 247, .text = "やめとこ。", .presses = {.cancelAt = 3}},
    {.event = 923, .x = 208, .y = 230, .text = "ん。"},
    {.event = 923, .x = 128, .y = 230, .text = "どうする？"},
    {.event = 923, .x = 128, .y = 247, .text = "この封印、解いてみる？"},
    {.event = 923, .x = 208, .y = 230, .text = "もちろん。"},
    // floor 10's switches, each pressed from off and from on, and left
    {.event = 1013, .x = 128, .y = 230, .text = "青いスイッチ…みたいね。", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 128, .y = 230, .text = "現在、このスイッチは", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 128, .y = 247, .text = "OFF状態のようね。", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 128, .y = 247, .text = "ON状態のようね。", .prepare = SetStates<kBlue, 1>},
    {.event = 1013, .x = 128, .y = 264, .text = "どうする？　スイッチを押す？", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 208, .y = 230, .text = "そうねぇ…", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 432, .y = 302, .text = "押す…Ｚｷｰ", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 432, .y = 326, .text = "やめる…Ｘｷｰ", .prepare = SetStates<kBlue, 0>},
    {.event = 1013, .x = 208, .y = 230, .text = "うーん、いいや。", .presses = {.cancelAt = 50}},
    {.event = 1013, .x = 208, .y = 247, .text = "やめとこ。", .presses = {.cancelAt = 50}},
    {.event = 1016, .x = 128, .y = 230, .text = "赤いスイッチ…みたいね。", .prepare = SetStates<kRed, 1>},
    {.event = 1016, .x = 128, .y = 230, .text = "現在、このスイッチは", .prepare = SetStates<kRed, 1>},
    {.event = 1016, .x = 128, .y = 247, .text = "ON状態のようね。", .prepare = SetStates<kRed, 1>},
    {.event = 1016, .x = 128, .y = 247, .text = "OFF状態のようね。", .prepare = SetStates<kRed, 0>},
    {.event = 1016, .x = 128, .y = 264, .text = "どうする？　スイッチを押す？", .prepare = SetStates<kRed, 1>},
    {.event = 1016, .x = 208, .y = 230, .text = "うーん、いいや。", .presses = {.cancelAt = 50}},
    {.event = 1016, .x = 208, .y = 247, .text = "やめとこ。", .presses = {.cancelAt = 50}},
    // floor 10's terminal, before and after the release
    {.event = 1017, .x = 310, .y = 80, .text = "0FF"},
    {.event = 1017, .x = 310, .y = 80, .text = "ON"},
    {.event = 1017, .x = 180, .y = 160, .text = "フェイル　セイフ　ロック　ハ"},
    {.event = 1017, .x = 180, .y = 190, .text = "セイジョウ　サドウチュウ　デス"},
    {.event = 1017, .x = 180, .y = 160, .text = "アクセス…"},
    {.event = 1017, .x = 180, .y = 190, .text = "フェイル　セイフ　ロック　ヲ"},
    {.event = 1017, .x = 180, .y = 220, .text = "カイジョ　シマス！"},
    // the butterfly keeper's leaving word and her refusal while one flies
    {.event = 1018, .x = 208, .y = 230, .text = "貴方達が10匹全部倒し終わるまで"},
    {.event = 1018, .x = 208, .y = 247, .text = "私は引っ込んでるわ。"},
    {.event = 1019, .x = 208, .y = 230, .text = "…って。何よ、まだ蝶を"},  // the butterflies by name
    {.event = 1019, .x = 208, .y = 247, .text = "ちゃんと倒してないじゃない。"},
    {.event = 1019, .x = 208, .y = 264, .text = "出てきて損したわ。じゃーねぇ。"},
};

// Floor 10's switches toggle their colour and can be pressed again.
constexpr SwitchRow kSwitches[] = {
    {.event = 1013, .targets = {kBlue}, .press = Press::Toggles, .self = EventArmed},
    {.event = 1016, .targets = {kRed}, .press = Press::Toggles, .self = EventArmed},
};

// Plays nothing: the places and marks are compared as the fixture has set them up, before an event
// could change them.
TEST_F(UpperFloorsFigures, EveryEventStandsOnItsCellWithItsMark) {
  // The checks in the loop are EXPECTs, so one wrong row doesn't hide the ones after it.
  for (const PlaceRow& r : kPlaces) {
    // The comparisons below print bare numbers, so the trace is what tells which of the rows
    // failed.
    SCOPED_TRACE(::testing::Message() << "event " << r.event);
    // Compared in packed form. A failure showing 72410 against 72411 means the right floor and x
    // with y off by one.
    EXPECT_EQ(events.eventLocation[r.event], r.code);
    // The mark is checked apart from the cell, since events sharing a cell can differ in it: at
    // 103523, 1018 has the plain event mark and 1019 the battle mark.
    EXPECT_EQ(events.eventSymbol[r.event], r.symbol);
  }
}

// The stairs between these floors tie in with the arrival events. 708 leads to (24, 1) on floor 8,
// which is the cell of event 800; 802 leads to (26, 12) on floor 9, the cell of 900; and 915 to
// (23, 26) on floor 10, the cell of 1000. If an arrival event is moved in kPlaces, the landing of
// the stairs below it has to move along.
TEST_F(UpperFloorsFigures, StairsLandWhereTheirRowsSayFacingDown) { CheckStairs(kStairs); }

// Two halves: first the points themselves, played as events, then the entries of the town's gate,
// which are read from the game's own list kRestartPoints.
TEST_F(UpperFloorsFigures, RelayPointsArmTheirTwinAndBecomeTheGatesEntries) {
  // The twin is the second event on the same cell, armed when the point is set; kArms holds the
  // same three pairs, 702 and 703, 902 and 903, 904 and 905.
  CheckRelays(kRelays);
  // Counts by index because k has to pick the label from kRelayEntries as well as the row from
  // kRelays.
  for (size_t k = 0; k < std::size(kRelays); ++k) {
    SCOPED_TRACE(::testing::Message() << "relay " << kRelays[k].event);
    // Stays null if no entry names this relay event, which is how a missing entry is noticed.
    const RestartPoint* point = nullptr;
    // Searched by event number, so the gate's list may be in another order, or hold points of
    // other floors, without disturbing the test.
    for (const RestartPoint& p : kRestartPoints) {
      // The loop doesn't stop at a match; if two entries named the same event, the later one would
      // be compared.
      if (p.relayEvent == kRelays[k].event) point = &p;
    }
    // An ASSERT and not an EXPECT, since the next line reads through the pointer. A missing entry
    // therefore ends the test and the relays after it aren't looked at.
    ASSERT_NE(point, nullptr);
    // Compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(point->label, kRelayEntries[k]);
  }
}

TEST_F(UpperFloorsFigures, WarpTilesLandOnTheirCellKeepingTheFacing) {
  // Many tiles work as pairs landing on each other's own cell: 709 at (6, 0) goes to (40, 26),
  // where 710 stands and leads back to (6, 0). 921 and 922 on floor 9 do the same between (24, 16)
  // and (24, 15). Others share one goal, as 748 to 759 all do at (13, 15).
  CheckLandings(kWarps);
  // The late tile of floor 9 opens its partner on the way.
  events.eventState[922] = EventOff;
  // The table check has already played 921, which may have armed 922, so the state is first put
  // back to off. Only then does finding it armed below prove that this run did it.
  EXPECT_TRUE(PlayEvent(921, 0, nullptr).ended);
  EXPECT_EQ(events.eventState[922], EventArmed);
}

// Takes the same check as the warp tiles, because being put back and being left standing are
// landings too: a shut gate is expected one cell to the right of its own, an open one on its own
// cell.
TEST_F(UpperFloorsFigures, CirclesGatesAndBarriersLandOrPutBackAsTheirRuleSays) { CheckLandings(kGates); }

// A chest is played to its opening here; the answer that leaves it shut is covered by the kQuotes
// rows for 765, 812, 909 and 1022, one chest for each floor.
TEST_F(UpperFloorsFigures, ChestsGiveTheirItemOrPointsWithTheirNotice) { CheckChests(kChests); }

// The frog scenes short of the seventh: each hands over one item 38 with
// the gift's notice and ends there.
TEST_F(UpperFloorsFigures, FrogScenesGiveTheirItemWithTheGiftsNotice) {
  // Built from the game's own item name, so renaming item 38 doesn't break the test; the words
  // after it, with the full-width space in front, are fixed.
  const std::string notice = std::string(equip.name[38]) + "　を手に入れた！";
  // Each pass leaves its scene done, but the fourth still finds no more than three of the others
  // done by this loop. 516, 517 and 607 are not marked here, so the seventh scene, with its
  // battle, isn't reached.
  for (int eventNo : {762, 807, 808, 809}) {
    SCOPED_TRACE(::testing::Message() << "event " << eventNo);
    // Read anew on each pass, since the loop itself adds to the number: four scenes hand over four
    // of the item in all.
    const int owned = party.itemOwned[38];
    // Cleared each time because the scene before has set it; otherwise the check for 1 below would
    // pass from the second scene on without the event doing anything.
    party.itemSeen[38] = 0;
    // The run keeps what happened while the event played: whether it ended, the battles it started
    // and the texts it drew. The checks below draw on all three.
    const figure_table::EventRun run = PlayEvent(eventNo, 0, nullptr);
    EXPECT_TRUE(run.ended);
    // This separates the gift from the seventh scene, which fights battle 18 and adds character
    // 17.
    EXPECT_TRUE(run.fights.empty());
    EXPECT_EQ(events.eventState[eventNo], EventDone);
    // Exactly one more than before, so handing the item over twice would fail as surely as not at
    // all.
    EXPECT_EQ(party.itemOwned[38], owned + 1);
    EXPECT_EQ(party.itemSeen[38], 1);
    // Compared with a list of one, so a second, different text at the notice's place fails the
    // test as well as a wrong or missing one.
    EXPECT_EQ(figure_table::TextsAt(run, 188, 182), std::vector<std::string>{notice});
  }
}

// The other side of the one-short test below: the same recruits with their condition just met, at
// four ghosts, twenty characters and ten butterflies. Together the two tests pin each limit from
// both sides.
TEST_F(UpperFloorsFigures, JoinsGiveTheirPresetsAndNotices) { CheckJoins(kJoins); }

// One short of what a recruit waits for, the scene turns the party away:
// no battle, no join, the event still armed.
TEST_F(UpperFloorsFigures, RecruitsOneShortOfTheirConditionFightAndJoinNothing) {
  // A smaller row than JoinRow, as a scene that refuses has no presets and no joining notice to
  // compare.
  struct Short {
    int event, chara;
    figure_table::Prepare prepare;
  };
  // The frog scenes are left out because, short of their condition, they don't refuse: they give
  // an item and are done, which the test above covers.
  constexpr Short kShort[] = {{761, 16, ThreeGhostsLaid}, {810, 18, NineteenJoined}, {1019, 23, NineButterfliesBeaten}};
  for (const Short& r : kShort) {
    SCOPED_TRACE(::testing::Message() << "event " << r.event);
    // Makes sure the 0 checked below means that no join took place, whatever an earlier scene has
    // left in the slot.
    party.joined[r.chara] = 0;
    // The setup does the whole work of the case: each takes a single step back from the condition
    // that lets the recruit join.
    const figure_table::EventRun run = PlayEvent(r.event, 0, r.prepare);
    EXPECT_TRUE(run.ended);
    // Matters for 810 and 1019, which fight when their condition is met. Event 761 has no battle
    // row in either case, so for it the roster and the state below decide.
    EXPECT_TRUE(run.fights.empty());
    EXPECT_EQ(party.joined[r.chara], 0);
    // Still armed and not done, so the scene remains open for when the party does meet the
    // condition.
    EXPECT_EQ(events.eventState[r.event], EventArmed);
  }
}

// Covers the battle number, both music sets and the pause; where the dungeon's mode stands
// afterwards is left to the next test.
TEST_F(UpperFloorsFigures, ScriptedBattlesFightTheirBattleToTheirMusicAndPauseAfter) { CheckFights(kFights); }

// Checks both directions over the twenty rows of kFights: nine must end on the TP check and the
// other eleven must not.
TEST_F(UpperFloorsFigures, NineOfTheBattleEventsEndOnTheTpCheck) {
  // Walks the fights and not kTpCheckAfter, so a number listed there without a row in kFights
  // would never be played.
  for (const FightRow& r : kFights) {
    SCOPED_TRACE(::testing::Message() << "event " << r.event);
    // Has to run before modeAtEnd is read, as that value belongs to the event just played. The
    // row's setup is needed here too: 810, for example, turns the party away without twenty in the
    // roster and so never gets to its battle.
    EXPECT_TRUE(PlayEvent(r.event, 0, r.prepare).ended);
    // A plain search of the short list; it needn't be sorted.
    const bool checks = std::find(std::begin(kTpCheckAfter), std::end(kTpCheckAfter), r.event) != std::end(kTpCheckAfter);
    // Compares two truths, so an event that wrongly starts the check fails like one that leaves it
    // out. The mode is added to the message because the comparison alone would print just true or
    // false.
    EXPECT_EQ(modeAtEnd == ModeTpCheck, checks) << "mode " << modeAtEnd;
  }
}

// The eighteen battles against the bosses' second versions: the last won
// earns star 3, whichever it is.
TEST_F(UpperFloorsFigures, ThePostGameBattlesOfFloors8And10EarnStar3WhenTheyAreTheLastOfTheEighteen) {
  // Written out by number here, while battles_test.cpp uses the game's own kPostGameBattles, so a
  // change to the game's list is caught instead of followed.
  constexpr int kEighteen[] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                               1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};
  // The two of the eighteen that stand on these floors, one on floor 8 and one on floor 10.
  for (int eventNo : {816, 1036}) {
    // 0 is none of the eighteen and so stands for nothing missing. 1242 and 428 leave one other
    // battle unwon, 428 being the first of the list, so that a search skipping its first entry
    // would show.
    for (int shortOf : {0, 1242, 428}) {
      SCOPED_TRACE(::testing::Message() << "event " << eventNo << ", not done: " << shortOf);
      // Sets all eighteen each time, which also undoes the armed state left by the case before.
      // With shortOf 1242, seventeen are done and 1242 is armed.
      for (int n : kEighteen) events.eventState[n] = n == shortOf ? EventArmed : EventDone;
      // The case with nothing missing earns the star, so it has to be taken away again before the
      // next event is tried.
      party.star[3] = 0;
      EXPECT_TRUE(PlayEvent(eventNo, 0, nullptr).ended);
      // The battle counts as won whether or not it brings the star.
      EXPECT_EQ(events.eventState[eventNo], EventDone);
      // One for shortOf 0 and 0 for the two others, so a star given one battle too early fails
      // here.
      EXPECT_EQ(party.star[3], shortOf == 0 ? 1 : 0);
    }
  }
}

// Each row brings its own setup and presses, so lines from opposite branches of one event, such as
// the ON and OFF wording of a switch, can stand side by side in the table.
TEST_F(UpperFloorsFigures, GatesCirclesSwitchesAndRefusalsSayTheirFixedLines) { CheckQuotes(kQuotes); }

// Exactly means both ways: nothing armed beyond the row and nothing of the row left out. Events
// without a row in kArms aren't judged here.
TEST_F(UpperFloorsFigures, EachEventArmsExactlyTheEventsOfItsRow) {
  // One row after another over the same event list, which is why the whole list is set afresh
  // inside the loop.
  for (const ArmRow& r : kArms) {
    SCOPED_TRACE(::testing::Message() << "event " << r.event);
    // Taken by reference so that the states themselves are written. It clears what the row before
    // has armed, and must come before the event is played.
    for (int& state : events.eventState) state = EventDone;
    // Plays to the end before the states are read, since an event may arm others at any step on
    // its way.
    EXPECT_TRUE(PlayEvent(r.event, 0, r.prepare).ended);
    // Kept as two lists of event numbers so that a failure can name the events concerned.
    std::vector<int> armed, expected;
    // Going up through the numbers leaves armed sorted, as the set differences below require.
    for (int n = 0; n < kEventCount; ++n) {
      // The event's own state is passed over: the row doesn't describe it, and an event may well
      // remain armed after it has run.
      if (n != r.event && events.eventState[n] == EventArmed) armed.push_back(n);
    }
    // Steps by pairs, and k + 1 < 64 keeps the second of a pair inside the array even if a row
    // filled it with no 0 at the end. For event 760 the pairs are 761 to 761 and 803 to 806; at k
    // = 4 it meets the 0 and stops.
    for (int k = 0; k + 1 < 64 && r.runs[k] != 0; k += 2) {
      // The last number is included, so 803 to 806 gives four events and 761 to 761 gives one.
      // Event 760 thus expects 761, 803, 804, 805 and 806.
      for (int n = r.runs[k]; n <= r.runs[k + 1]; ++n) expected.push_back(n);
    }
    // Both sorted: the ones armed beyond the row, the row's ones left unarmed.
    std::vector<int> beyond, missing;
    // Armed by the event but not in its row. Taking the difference in each direction tells an
    // event armed too many from one forgotten.
    std::set_difference(armed.begin(), armed.end(), expected.begin(), expected.end(), std::back_inserter(beyond));
    // In the row but not armed; the same call with the two lists changed round.
    std::set_difference(expected.begin(), expected.end(), armed.begin(), armed.end(), std::back_inserter(missing));
    // Compared with an empty list, so that a failure prints just the stray numbers. For event 1000
    // a straight comparison would print two lists of some 350 events.
    EXPECT_EQ(beyond, std::vector<int>{});
    EXPECT_EQ(missing, std::vector<int>{});
  }
}

// Blue and red have their switches here, 1013 for 1202 and 1016 for 1200; the green state 1201 has
// gates on floor 10 but no switch in this table. As a press toggles, it opens one set of gates and
// shuts the other: turning red on shuts 1010, and a second press opens it again.
TEST_F(UpperFloorsFigures, FloorTensSwitchesToggleTheirColourAndStayArmed) { CheckSwitches(kSwitches); }

}  // namespace upper_floors_figures_test
