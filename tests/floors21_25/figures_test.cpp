// The figures of floors 21-25, one row an event, held against what each
// script does when it runs: the chests' gains and notices, where stairs,
// tiles, gates and circles set the party down and what opens them, the
// joins' values and notices, the scripted battles and their music.
#include <gtest/gtest.h>

#include "../post_game_figures.h"
#include "assets/manifest.h"

namespace floors21_25_figures_test {

using namespace post_game_figures;  // the rows' types and the checks

using Floors21To25Figures = PostGameFiguresTest;

// A row holds one of two kinds of chest. A points row states its gain twice, as the number in
// points and spelled out in notice: 2114 has 100000 in both, so a changed gain has to be changed
// in both places. An item row names only the item id and leaves points and notice at their
// defaults. Item ids may repeat, as 106 does for 2325 and 2437, so the event number is what tells
// rows apart. Fields can be left out, but C++ wants the named ones in the order the row type
// declares them.
constexpr ChestRow kChests[] = {
    // floor 21
    {.event = 2114, .x = 2, .y = 0, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2115, .x = 20, .y = 14, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2116, .x = 4, .y = 21, .points = 60000, .notice = "SkillPts.60000獲得！"},
    {.event = 2117, .x = 22, .y = 35, .points = 240000, .notice = "SkillPts.240000獲得！"},
    {.event = 2118, .x = 27, .y = 25, .points = 60000, .notice = "SkillPts.60000獲得！"},
    {.event = 2119, .x = 4, .y = 3, .item = 80},
    {.event = 2120, .x = 7, .y = 32, .item = 110},
    {.event = 2121, .x = 22, .y = 32, .item = 127},
    {.event = 2122, .x = 30, .y = 38, .item = 112},
    {.event = 2123, .x = 31, .y = 26, .item = 78},
    {.event = 2124, .x = 48, .y = 4, .item = 71},
    // floor 22
    {.event = 2262, .x = 11, .y = 20, .points = 80000, .notice = "SkillPts.80000獲得！"},
    {.event = 2263, .x = 12, .y = 47, .points = 80000, .notice = "SkillPts.80000獲得！"},
    {.event = 2264, .x = 15, .y = 47, .points = 80000, .notice = "SkillPts.80000獲得！"},
    {.event = 2265, .x = 34, .y = 26, .points = 60000, .notice = "SkillPts.60000獲得！"},
    {.event = 2266, .x = 42, .y = 32, .points = 60000, .notice = "SkillPts.60000獲得！"},
    {.event = 2267, .x = 46, .y = 40, .points = 60000, .notice = "SkillPts.60000獲得！"},
    {.event = 2268, .x = 36, .y = 44, .points = 660000, .notice = "SkillPts.660000獲得！"},
    {.event = 2269, .x = 10, .y = 17, .item = 125},
    {.event = 2270, .x = 18, .y = 16, .item = 128},
    {.event = 2271, .x = 4, .y = 24, .item = 76},
    {.event = 2272, .x = 16, .y = 33, .item = 122},
    {.event = 2273, .x = 8, .y = 44, .item = 74},
    {.event = 2274, .x = 35, .y = 21, .item = 100},
    {.event = 2275, .x = 49, .y = 22, .item = 103},
    {.event = 2276, .x = 47, .y = 35, .item = 69},
    {.event = 2277, .x = 40, .y = 42, .item = 138},
    {.event = 2278, .x = 33, .y = 47, .item = 79},
    // floor 23 (2316 and 2317 are placed but nothing arms them)
    {.event = 2316, .x = 15, .y = 13, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2317, .x = 22, .y = 17, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2318, .x = 4, .y = 32, .points = 144000, .notice = "SkillPts.144000獲得！"},
    {.event = 2319, .x = 47, .y = 7, .points = 240000, .notice = "SkillPts.240000獲得！"},
    {.event = 2320, .x = 45, .y = 29, .points = 112000, .notice = "SkillPts.112000獲得！"},
    {.event = 2321, .x = 13, .y = 5, .item = 109},
    {.event = 2322, .x = 3, .y = 10, .item = 77},
    {.event = 2323, .x = 1, .y = 33, .item = 132},
    {.event = 2324, .x = 19, .y = 33, .item = 75},
    {.event = 2325, .x = 5, .y = 46, .item = 106},
    {.event = 2326, .x = 24, .y = 44, .item = 86},
    {.event = 2327, .x = 43, .y = 3, .item = 115},
    {.event = 2328, .x = 42, .y = 8, .item = 118},
    {.event = 2329, .x = 36, .y = 27, .item = 84},
    // floor 24
    {.event = 2431, .x = 22, .y = 20, .points = 488000, .notice = "SkillPts.488000獲得！"},
    {.event = 2432, .x = 33, .y = 48, .points = 156000, .notice = "SkillPts.156000獲得！"},
    {.event = 2433, .x = 22, .y = 26, .item = 87},
    {.event = 2434, .x = 31, .y = 20, .item = 134},
    {.event = 2435, .x = 29, .y = 29, .item = 104},
    {.event = 2436, .x = 36, .y = 32, .item = 123},
    {.event = 2437, .x = 32, .y = 48, .item = 106},
    // floor 25
    {.event = 2524, .x = 1, .y = 7, .points = 124000, .notice = "SkillPts.124000獲得！"},
    {.event = 2525, .x = 16, .y = 10, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2526, .x = 6, .y = 39, .points = 72000, .notice = "SkillPts.72000獲得！"},
    {.event = 2527, .x = 12, .y = 39, .points = 80000, .notice = "SkillPts.80000獲得！"},
    {.event = 2528, .x = 45, .y = 2, .points = 320000, .notice = "SkillPts.320000獲得！"},
    {.event = 2529, .x = 46, .y = 18, .points = 80000, .notice = "SkillPts.80000獲得！"},
    {.event = 2530, .x = 49, .y = 25, .points = 214000, .notice = "SkillPts.214000獲得！"},
    {.event = 2531, .x = 10, .y = 15, .item = 119},
    {.event = 2532, .x = 14, .y = 23, .item = 100},
    {.event = 2533, .x = 0, .y = 41, .item = 107},
    {.event = 2534, .x = 17, .y = 41, .item = 103},
    {.event = 2535, .x = 19, .y = 45, .item = 129},
    {.event = 2536, .x = 49, .y = 19, .item = 116},
    {.event = 2537, .x = 32, .y = 20, .item = 115},
    {.event = 2538, .x = 48, .y = 25, .item = 131},
    {.event = 2539, .x = 41, .y = 32, .item = 101},
    {.event = 2540, .x = 35, .y = 38, .item = 109},
    {.event = 2541, .x = 26, .y = 49, .item = 130},
};

// The landing cell does not follow from the stairs' own cell, so it is spelled out in each row.
// 2104 and 2201 are two ends of one staircase: both stand at 24,47 and both land on 24,46 of the
// other floor. 2402 and 2501 also share a cell, 22,33, yet one lands at 23,33 and the other at
// 22,32. The floor field is the destination; the floor the stairs stand on is the event number
// divided by 100. The up flag is set exactly where the destination has the higher number, as from
// 23 to 24 in 2302.
constexpr StairsRow kStairs[] = {
    {.event = 2101, .x = 24, .y = 3, .floor = 20, .toX = 24, .toY = 7},
    {.event = 2104, .x = 24, .y = 47, .floor = 22, .toX = 24, .toY = 46, .up = true},
    {.event = 2201, .x = 24, .y = 47, .floor = 21, .toX = 24, .toY = 46},
    {.event = 2206, .x = 24, .y = 4, .floor = 23, .toX = 24, .toY = 5, .up = true},
    {.event = 2301, .x = 24, .y = 4, .floor = 22, .toX = 24, .toY = 5},
    {.event = 2302, .x = 7, .y = 30, .floor = 24, .toX = 7, .toY = 31, .up = true},
    {.event = 2401, .x = 7, .y = 30, .floor = 23, .toX = 7, .toY = 31},
    {.event = 2402, .x = 22, .y = 33, .floor = 25, .toX = 23, .toY = 33, .up = true},
    {.event = 2501, .x = 22, .y = 33, .floor = 24, .toX = 22, .toY = 32},
    {.event = 2502, .x = 1, .y = 1, .floor = 26, .toX = 1, .toY = 2, .up = true},
};

// The refusal of the gates that send the party back: the star, crest, riddle and number gates, and
// the flower circles 2426 to 2428. All of them but the flower circles show an inscription whether
// they open or not, so their rows in kQuotes need no prepare step. The flower circles speak only
// once they have turned the party back, so their quotes first put the event their rule waits for
// into the armed state.
constexpr auto kBack = Refusal::Back;
// The refusal of the circles that leave the party on its cell while their rule fails: the rod
// circle's two ends 2106 and 2107, the circles sealed by a crest, the pair 2260 and 2261 that
// waits for three switches, and the pair 2424 and 2425 that waits for 2423. Only 2106 and 2107
// among them carry no says text, so their rows claim nothing about what is spoken. Both ends of a
// pair have the same rule, which makes the way back as closed as the way in.
constexpr auto kStay = Refusal::Stay;

// Entered facing up: a push-back lands one cell below, a forward move one above.
constexpr MoveRow kMoves[] = {
    // floor 21: star gates, teleports, the rod-sealed circle, the crest gates
    {.event = 2102, .x = 24, .y = 5, .toX = 24, .toY = 6, .rule = Rule::Stars, .of = {3}, .refusal = kBack,
     .says = "三つの星を持たぬもの、"},
    {.event = 2103, .x = 24, .y = 6, .toX = 24, .toY = 5, .rule = Rule::Stars, .of = {3}, .refusal = kBack,
     .says = "三つの星を持たぬもの、"},
    {.event = 2112, .x = 25, .y = 23, .toX = 26, .toY = 3, .arms = 2113},
    {.event = 2113, .x = 26, .y = 3, .toX = 25, .toY = 23},
    {.event = 2106, .x = 24, .y = 14, .toX = 24, .toY = 13, .rule = Rule::RodsAndVardessa, .refusal = kStay},
    {.event = 2107, .x = 24, .y = 13, .toX = 24, .toY = 14, .rule = Rule::RodsAndVardessa, .refusal = kStay},
    {.event = 2130, .x = 18, .y = 5, .toX = kForward, .rule = Rule::Done, .of = {2111}, .refusal = kBack,
     .says = "ムスカリの刻印を"},
    {.event = 2131, .x = 22, .y = 6, .toX = kForward, .rule = Rule::Done, .of = {2406}, .refusal = kBack,
     .says = "ピラカンサの刻印を"},
    {.event = 2132, .x = 26, .y = 6, .toX = kForward, .rule = Rule::Done, .of = {2505}, .refusal = kBack,
     .says = "シャガの刻印を"},
    {.event = 2133, .x = 30, .y = 5, .toX = kForward, .rule = Rule::Done, .of = {2209}, .refusal = kBack,
     .says = "キュラスの刻印を"},
    // floor 22: star gates, teleports, sealed circles
    {.event = 2203, .x = 24, .y = 45, .toX = 24, .toY = 44, .rule = Rule::Stars, .of = {4}, .refusal = kBack,
     .says = "四つの星を持たぬもの、"},
    {.event = 2204, .x = 24, .y = 44, .toX = 24, .toY = 45, .rule = Rule::Stars, .of = {4}, .refusal = kBack,
     .says = "四つの星を持たぬもの、"},
    {.event = 2210, .x = 3, .y = 48, .toX = 22, .toY = 47, .arms = 2211},
    {.event = 2211, .x = 24, .y = 49, .toX = 3, .toY = 48},
    {.event = 2212, .x = 34, .y = 33, .toX = 33, .toY = 33, .rule = Rule::Done, .of = {2406}, .refusal = kStay,
     .says = "ここは「ピラカンサの刻印」で"},
    {.event = 2213, .x = 33, .y = 33, .toX = 34, .toY = 33, .rule = Rule::Done, .of = {2406}, .refusal = kStay,
     .says = "ここは「ピラカンサの刻印」で"},
    {.event = 2215, .x = 41, .y = 45, .toX = 41, .toY = 46, .rule = Rule::Done, .of = {2505}, .refusal = kStay,
     .says = "ここは「シャガの刻印」で"},
    {.event = 2216, .x = 41, .y = 46, .toX = 41, .toY = 45, .rule = Rule::Done, .of = {2505}, .refusal = kStay,
     .says = "ここは「シャガの刻印」で"},
    {.event = 2260, .x = 24, .y = 8, .toX = 24, .toY = 9, .rule = Rule::Done, .of = {2257, 2258, 2259}, .refusal = kStay,
     .says = "うーん…、"},
    {.event = 2261, .x = 24, .y = 9, .toX = 24, .toY = 8, .rule = Rule::Done, .of = {2257, 2258, 2259}, .refusal = kStay,
     .says = "うーん…、"},
    // floor 22: the riddle gates, each passing on one crystal's form
    {.event = 2225, .x = 24, .y = 34, .toX = 24, .toY = 33, .rule = Rule::Armed, .of = {2217}, .refusal = kBack,
     .says = "第一の星に魔力を通せ……"},
    {.event = 2226, .x = 24, .y = 33, .toX = 24, .toY = 34, .rule = Rule::Armed, .of = {2217}, .refusal = kBack,
     .says = "第一の星に魔力を通せ……"},
    {.event = 2227, .x = 20, .y = 36, .toX = 20, .toY = 35, .rule = Rule::Armed, .of = {2220}, .refusal = kBack,
     .says = "第四の星に魔力を通せ……"},
    {.event = 2228, .x = 20, .y = 35, .toX = 20, .toY = 36, .rule = Rule::Armed, .of = {2220}, .refusal = kBack,
     .says = "第四の星に魔力を通せ……"},
    {.event = 2229, .x = 28, .y = 36, .toX = 28, .toY = 35, .rule = Rule::Armed, .of = {2224}, .refusal = kBack,
     .says = "第四の星の魔力を断て……"},
    {.event = 2230, .x = 28, .y = 35, .toX = 28, .toY = 36, .rule = Rule::Armed, .of = {2224}, .refusal = kBack,
     .says = "第四の星の魔力を断て……"},
    {.event = 2231, .x = 14, .y = 33, .toX = 15, .toY = 33, .rule = Rule::Armed, .of = {2223}, .refusal = kBack,
     .says = "第三の星の魔力を断て……"},
    {.event = 2232, .x = 15, .y = 33, .toX = 14, .toY = 33, .rule = Rule::Armed, .of = {2223}, .refusal = kBack,
     .says = "第三の星の魔力を断て……"},
    {.event = 2233, .x = 15, .y = 36, .toX = 15, .toY = 37, .rule = Rule::Armed, .of = {2221}, .refusal = kBack,
     .says = "第一の星の魔力を断て……"},
    {.event = 2234, .x = 15, .y = 37, .toX = 15, .toY = 36, .rule = Rule::Armed, .of = {2221}, .refusal = kBack,
     .says = "第一の星の魔力を断て……"},
    {.event = 2235, .x = 15, .y = 30, .toX = 15, .toY = 29, .rule = Rule::Armed, .of = {2217}, .refusal = kBack,
     .says = "第一の星に魔力を通せ……"},
    {.event = 2236, .x = 15, .y = 29, .toX = 15, .toY = 30, .rule = Rule::Armed, .of = {2217}, .refusal = kBack,
     .says = "第一の星に魔力を通せ……"},
    {.event = 2237, .x = 7, .y = 22, .toX = 8, .toY = 22, .rule = Rule::Armed, .of = {2218}, .refusal = kBack,
     .says = "第二の星に魔力を通せ……"},
    {.event = 2238, .x = 8, .y = 22, .toX = 7, .toY = 22, .rule = Rule::Armed, .of = {2218}, .refusal = kBack,
     .says = "第二の星に魔力を通せ……"},
    {.event = 2239, .x = 33, .y = 29, .toX = 33, .toY = 30, .rule = Rule::Armed, .of = {2219}, .refusal = kBack,
     .says = "第三の星に魔力を通せ……"},
    {.event = 2240, .x = 33, .y = 30, .toX = 33, .toY = 29, .rule = Rule::Armed, .of = {2219}, .refusal = kBack,
     .says = "第三の星に魔力を通せ……"},
    {.event = 2241, .x = 33, .y = 36, .toX = 33, .toY = 37, .rule = Rule::Armed, .of = {2223}, .refusal = kBack,
     .says = "第三の星の魔力を断て……"},
    {.event = 2242, .x = 33, .y = 37, .toX = 33, .toY = 36, .rule = Rule::Armed, .of = {2223}, .refusal = kBack,
     .says = "第三の星の魔力を断て……"},
    {.event = 2243, .x = 24, .y = 26, .toX = 24, .toY = 27, .rule = Rule::Armed, .of = {2218}, .refusal = kBack,
     .says = "第二の星に魔力を通せ……"},
    {.event = 2244, .x = 24, .y = 27, .toX = 24, .toY = 26, .rule = Rule::Armed, .of = {2218}, .refusal = kBack,
     .says = "第二の星に魔力を通せ……"},
    {.event = 2245, .x = 30, .y = 24, .toX = 30, .toY = 25, .rule = Rule::Armed, .of = {2222}, .refusal = kBack,
     .says = "第二の星の魔力を断て……"},
    {.event = 2246, .x = 30, .y = 25, .toX = 30, .toY = 24, .rule = Rule::Armed, .of = {2222}, .refusal = kBack,
     .says = "第二の星の魔力を断て……"},
    {.event = 2247, .x = 18, .y = 13, .toX = 18, .toY = 14, .rule = Rule::Armed, .of = {2224}, .refusal = kBack,
     .says = "第四の星の魔力を断て……"},
    {.event = 2248, .x = 18, .y = 14, .toX = 18, .toY = 13, .rule = Rule::Armed, .of = {2224}, .refusal = kBack,
     .says = "第四の星の魔力を断て……"},
    {.event = 2249, .x = 10, .y = 14, .toX = 10, .toY = 15, .rule = Rule::Armed, .of = {2220}, .refusal = kBack,
     .says = "第四の星に魔力を注げ……"},
    {.event = 2250, .x = 10, .y = 15, .toX = 10, .toY = 14, .rule = Rule::Armed, .of = {2220}, .refusal = kBack,
     .says = "第四の星に魔力を注げ……"},
    {.event = 2251, .x = 30, .y = 17, .toX = 30, .toY = 19, .rule = Rule::Armed, .of = {2223}, .refusal = kBack,
     .says = "第三の星の魔力を断て……"},
    {.event = 2252, .x = 30, .y = 19, .toX = 30, .toY = 17, .rule = Rule::Armed, .of = {2223}, .refusal = kBack,
     .says = "第三の星の魔力を断て……"},
    {.event = 2253, .x = 32, .y = 14, .toX = 33, .toY = 14, .rule = Rule::Armed, .of = {2220}, .refusal = kBack,
     .says = "第四の星に魔力を注げ……"},
    {.event = 2254, .x = 33, .y = 14, .toX = 32, .toY = 14, .rule = Rule::Armed, .of = {2220}, .refusal = kBack,
     .says = "第四の星に魔力を注げ……"},
    {.event = 2255, .x = 24, .y = 12, .toX = 24, .toY = 13, .rule = Rule::Armed, .of = {2219}, .refusal = kBack,
     .says = "第三の星に魔力を注げ……"},
    {.event = 2256, .x = 24, .y = 13, .toX = 24, .toY = 12, .rule = Rule::Armed, .of = {2219}, .refusal = kBack,
     .says = "第三の星に魔力を注げ……"},
    // floor 23: teleports
    {.event = 2307, .x = 1, .y = 1, .toX = 24, .toY = 3},
    {.event = 2308, .x = 24, .y = 1, .toX = 24, .toY = 3},
    {.event = 2309, .x = 48, .y = 1, .toX = 24, .toY = 3},
    {.event = 2310, .x = 48, .y = 21, .toX = 24, .toY = 3},
    {.event = 2311, .x = 24, .y = 30, .toX = 24, .toY = 3},
    {.event = 2312, .x = 1, .y = 21, .toX = 24, .toY = 3},
    {.event = 2313, .x = 2, .y = 2, .toX = 47, .toY = 47},
    {.event = 2314, .x = 1, .y = 48, .toX = 47, .toY = 47},
    {.event = 2315, .x = 48, .y = 48, .toX = 47, .toY = 47},
    // floor 24: sealed circles, number gates, flower circles
    {.event = 2407, .x = 3, .y = 18, .toX = 4, .toY = 18, .rule = Rule::Done, .of = {2505}, .refusal = kStay,
     .says = "ここは「シャガの刻印」で"},
    {.event = 2408, .x = 4, .y = 18, .toX = 3, .toY = 18, .rule = Rule::Done, .of = {2505}, .refusal = kStay,
     .says = "ここは「シャガの刻印」で"},
    {.event = 2424, .x = 22, .y = 36, .toX = 22, .toY = 37, .rule = Rule::Done, .of = {2423}, .refusal = kStay,
     .says = "…この魔法陣、動かないわ。"},
    {.event = 2425, .x = 22, .y = 37, .toX = 22, .toY = 36, .rule = Rule::Done, .of = {2423}, .refusal = kStay,
     .says = "…この魔法陣、動かないわ。"},
    {.event = 2415, .x = 31, .y = 27, .toX = kForward, .rule = Rule::CrystalSum, .of = {0}, .refusal = kBack,
     .says = "星に零の魔を注いだ者のみ"},
    {.event = 2416, .x = 17, .y = 44, .toX = kForward, .rule = Rule::CrystalSum, .of = {1}, .refusal = kBack,
     .says = "星に一の魔を注いだ者のみ"},
    {.event = 2417, .x = 17, .y = 27, .toX = kForward, .rule = Rule::CrystalSum, .of = {2}, .refusal = kBack,
     .says = "星に二の魔を注いだ者のみ"},
    {.event = 2418, .x = 48, .y = 26, .toX = kForward, .rule = Rule::CrystalSum, .of = {3}, .refusal = kBack,
     .says = "星に三の魔を注いだ者のみ"},
    {.event = 2419, .x = 34, .y = 29, .toX = kForward, .rule = Rule::CrystalSum, .of = {4}, .refusal = kBack,
     .says = "星に四の魔を注いだ者のみ"},
    {.event = 2420, .x = 29, .y = 20, .toX = kForward, .rule = Rule::CrystalSum, .of = {5}, .refusal = kBack,
     .says = "星に五の魔を注いだ者のみ"},
    {.event = 2421, .x = 24, .y = 15, .toX = kForward, .rule = Rule::CrystalSum, .of = {6}, .refusal = kBack,
     .says = "星に六の魔を注いだ者のみ"},
    {.event = 2422, .x = 35, .y = 23, .toX = kForward, .rule = Rule::CrystalSum, .of = {7}, .refusal = kBack,
     .says = "星に七の魔を注いだ者のみ"},
    {.event = 2426, .x = 15, .y = 27, .toX = kForward, .rule = Rule::Done, .of = {2110}, .refusal = kBack,
     .says = "戻されちゃった。"},
    {.event = 2427, .x = 15, .y = 24, .toX = kForward, .rule = Rule::Done, .of = {2207}, .refusal = kBack,
     .says = "戻されちゃった。"},
    {.event = 2428, .x = 15, .y = 15, .toX = kForward, .rule = Rule::Done, .of = {2306}, .refusal = kBack,
     .says = "戻されちゃった。"},
    // floor 25: teleports and sealed circles
    {.event = 2506, .x = 29, .y = 2, .toX = 24, .toY = 30, .arms = 2507},
    {.event = 2507, .x = 24, .y = 30, .toX = 29, .toY = 2},
    {.event = 2516, .x = 25, .y = 21, .toX = 23, .toY = 1},
    {.event = 2517, .x = 23, .y = 1, .toX = 25, .toY = 21},
    {.event = 2518, .x = 34, .y = 31, .toX = 34, .toY = 18},
    {.event = 2519, .x = 34, .y = 18, .toX = 34, .toY = 31},
    {.event = 2520, .x = 24, .y = 40, .toX = 44, .toY = 45},
    {.event = 2521, .x = 44, .y = 45, .toX = 24, .toY = 40},
    {.event = 2522, .x = 15, .y = 30, .toX = 10, .toY = 25},
    {.event = 2523, .x = 10, .y = 25, .toX = 15, .toY = 30},
    {.event = 2508, .x = 24, .y = 18, .toX = 25, .toY = 18, .rule = Rule::Done, .of = {2505}, .refusal = kStay,
     .says = "ここは「シャガの刻印」で"},
    {.event = 2509, .x = 25, .y = 18, .toX = 24, .toY = 18, .rule = Rule::Done, .of = {2505}, .refusal = kStay,
     .says = "ここは「シャガの刻印」で"},
    {.event = 2510, .x = 37, .y = 30, .toX = 37, .toY = 31, .rule = Rule::Done, .of = {2111}, .refusal = kStay,
     .says = "ここは「ムスカリの刻印」で"},
    {.event = 2511, .x = 37, .y = 31, .toX = 37, .toY = 30, .rule = Rule::Done, .of = {2111}, .refusal = kStay,
     .says = "ここは「ムスカリの刻印」で"},
    {.event = 2512, .x = 25, .y = 43, .toX = 24, .toY = 43, .rule = Rule::Done, .of = {2209}, .refusal = kStay,
     .says = "ここは「キュラスの刻印」で"},
    {.event = 2513, .x = 24, .y = 43, .toX = 25, .toY = 43, .rule = Rule::Done, .of = {2209}, .refusal = kStay,
     .says = "ここは「キュラスの刻印」で"},
    {.event = 2514, .x = 12, .y = 30, .toX = 12, .toY = 31, .rule = Rule::Done, .of = {2406}, .refusal = kStay,
     .says = "ここは「ピラカンサの刻印」で"},
    {.event = 2515, .x = 12, .y = 31, .toX = 12, .toY = 30, .rule = Rule::Done, .of = {2406}, .refusal = kStay,
     .says = "ここは「ピラカンサの刻印」で"},
};

// Using a relay point arms a second event, its twin, and the pair has to be given by hand: the
// twin is the next number on floors 23 to 25, but 2214 for 2208 on floor 22. The play through
// floors 18 to 20 sees the same hand-over when 1802 ends done and 1803 armed. The cell is also
// where the party comes back in, so it must agree with the map; teleport 2210 in kMoves lands on
// 22,47, the very cell of 2208. Floor 21 has no row.
constexpr RelayRow kRelays[] = {
    {.event = 2208, .twin = 2214, .floor = 22, .x = 22, .y = 47},
    {.event = 2303, .twin = 2304, .floor = 23, .x = 24, .y = 6},
    {.event = 2403, .twin = 2404, .floor = 24, .x = 7, .y = 33},
    {.event = 2503, .twin = 2504, .floor = 25, .x = 25, .y = 30},
};

// These are the values a character is given on joining, written out in full so that a slip in a
// script shows up as a wrong number. The six resist figures are told apart by position alone, so
// their order matters as much as their size. The notice contains the character's name and belongs
// to the chara id beside it; the two must change together. Rows go by event number, which is why
// character 35 comes before 34. Events 2125 and 2429 appear in kFights as well, since their
// scripts hold both a battle and a join.
constexpr JoinRow kJoins[] = {
    {.event = 2108, .chara = 35, .recovery = 12, .resist = {112, 123, 238, 145, 100, 126},
     .poison = 24, .paralysis = 24, .silence = 24, .death = 8, .debuff = 8, .tp = 9,
     .notice = "Vardessaが仲間に加わった！"},
    {.event = 2125, .chara = 34, .recovery = 10, .resist = {282, 54, 187, 76, 186, 61},
     .poison = 4, .paralysis = 4, .silence = 4, .death = 4, .debuff = 30, .tp = 6,
     .notice = "Gastovaが仲間に加わった！"},
    {.event = 2429, .chara = 36, .recovery = 8, .resist = {76, 78, 142, 254, 176, 120},
     .poison = 30, .paralysis = 30, .silence = 8, .death = 16, .debuff = 8, .tp = 5,
     .notice = "Prasmoorが仲間に加わった！"},
    {.event = 2430, .chara = 38, .recovery = 16, .resist = {133, 133, 129, 131, 140, 139},
     .poison = 10, .paralysis = 10, .silence = 16, .death = 16, .debuff = 16, .tp = 14,
     .notice = "Kelmarowが仲間に加わった！"},
};

// Under the second set every scripted fight of these floors plays the one
// boss piece of the post-game's "bgm2/".
constexpr const char* kSecond = assets::music::kDeepBossBattle;
// One event has one battle id but two pieces of music, one for each set the player can have
// chosen. Under the first set the piece depends on the fight: the two fights whose event also
// brings a new member, 2125 and 2429, have piece 04, and the other eight have piece 10. Under the
// second set the column is the same constant throughout. Battle ids do not follow the event
// numbers across the table: 2126 to 2129 run from 80 to 83, while the crest fights 2111, 2209,
// 2406 and 2505 use 69, 70, 71 and 73.
constexpr FightRow kFights[] = {
    {.event = 2111, .battleId = 69, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2125, .battleId = 75, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kSecond},
    {.event = 2126, .battleId = 80, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2127, .battleId = 81, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2128, .battleId = 82, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2129, .battleId = 83, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2209, .battleId = 70, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2406, .battleId = 71, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 2429, .battleId = 72, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kSecond},
    {.event = 2505, .battleId = 73, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
};

// A crest holds its circles until its guardian's battle is won; floor 22's
// switch-sealed pair until its three switches are used.
constexpr figure_table::Prepare kMuscariHolds = SetStates<2111, EventArmed>;
// Puts 2209 in the armed state, so its fight counts as not yet won and the circles 2512 and 2513
// on floor 25, whose rule asks for 2209 done, must refuse. Without this step the circles could let
// the party through and the refusal lines would not be drawn. The event and state are template
// arguments, so the constant can sit in a table row with nothing passed to it.
constexpr figure_table::Prepare kCurcumaHolds = SetStates<2209, EventArmed>;
// The same for 2406, which seals circles on two floors: 2212 and 2213 on floor 22, 2514 and 2515
// on floor 25. Each of the four has two quote rows, because the refusal is spoken in two parts
// drawn at different places, 208,230 and then 128,230, and both rows need the seal in force. Gate
// 2131 waits for the same event but quotes an inscription that shows either way, so its row goes
// without this.
constexpr figure_table::Prepare kPyracanthaHolds = SetStates<2406, EventArmed>;
// The same for 2505, the seal with the widest reach: circles 2215 and 2216 on floor 22, 2407 and
// 2408 on floor 24, 2508 and 2509 on floor 25. The fight that lifts it is on floor 25, so circles
// on lower-numbered floors stay shut until the party has been there and come back. A circle added
// under this seal needs its rule in kMoves and both of its refusal rows in kQuotes.
constexpr figure_table::Prepare kShagaHolds = SetStates<2505, EventArmed>;
// Names only 2259, although the rule of circles 2260 and 2261 lists 2257, 2258 and 2259. The rule
// wants the whole list done, so a single switch left armed is enough to keep the pair shut and
// bring out its three refusal texts. If the rule's list changes, this event must still be one of
// its members, or the circles would no longer be held by it.
constexpr figure_table::Prepare kSwitchesUnused = SetStates<2259, EventArmed>;

// The inscriptions of the gates, shown whether the way then opens or not,
// and the refusals of the circles while their seal holds.
constexpr QuoteRow kQuotes[] = {
    // floor 21: the star gates and the crest gates
    {.event = 2102, .x = 90, .y = 150, .text = "三つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2103, .x = 90, .y = 150, .text = "三つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2130, .x = 90, .y = 150, .text = "ムスカリの刻印を\n打ち破れ……"},
    {.event = 2131, .x = 90, .y = 150, .text = "ピラカンサの刻印を\n打ち破れ……"},
    {.event = 2132, .x = 90, .y = 150, .text = "シャガの刻印を\n打ち破れ……"},
    {.event = 2133, .x = 90, .y = 150, .text = "キュラスの刻印を\n打ち破れ……"},
    // floor 22: the star gates, the sealed circles, the circle switches and the
    // circles they open
    {.event = 2203, .x = 90, .y = 150, .text = "四つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2204, .x = 90, .y = 150, .text = "四つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2212, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kPyracanthaHolds},
    {.event = 2212, .x = 128, .y = 230, .text = "ここは「ピラカンサの刻印」で\n封印されているようね。",
     .prepare = kPyracanthaHolds},
    {.event = 2213, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kPyracanthaHolds},
    {.event = 2213, .x = 128, .y = 230, .text = "ここは「ピラカンサの刻印」で\n封印されているようね。",
     .prepare = kPyracanthaHolds},
    {.event = 2215, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kShagaHolds},
    {.event = 2215, .x = 128, .y = 230, .text = "ここは「シャガの刻印」で\n封印されているようね。",
     .prepare = kShagaHolds},
    {.event = 2216, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kShagaHolds},
    {.event = 2216, .x = 128, .y = 230, .text = "ここは「シャガの刻印」で\n封印されているようね。",
     .prepare = kShagaHolds},
    {.event = 2257, .x = 90, .y = 150, .text = "真実の元に歩みたくば、\n星に魔力を注げ……"},
    {.event = 2258, .x = 90, .y = 150, .text = "真実の元に歩みたくば、\n星に魔力を注げ……"},
    {.event = 2259, .x = 90, .y = 150, .text = "真実の元に歩みたくば、\n星に魔力を注げ……"},
    {.event = 2260, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kSwitchesUnused},
    {.event = 2260, .x = 128, .y = 230,
     .text = "うーん…、\n"
             "この魔法陣は、刻印とか\n"
             "そういうモノで封じられてるワケじゃ\n"
             "なさそうね。",
     .prepare = kSwitchesUnused},
    {.event = 2260, .x = 128, .y = 230,
     .text = "このフロアを調べたら\n"
             "何か分かるかしら？\n"
             "とりあえず、他のところを\n"
             "探してみましょ。",
     .prepare = kSwitchesUnused},
    {.event = 2261, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kSwitchesUnused},
    {.event = 2261, .x = 128, .y = 230,
     .text = "うーん…、\n"
             "この魔法陣は、刻印とか\n"
             "そういうモノで封じられてるワケじゃ\n"
             "なさそうね。",
     .prepare = kSwitchesUnused},
    {.event = 2261, .x = 128, .y = 230,
     .text = "このフロアを調べたら\n"
             "何か分かるかしら？\n"
             "とりあえず、他のところを\n"
             "探してみましょ。",
     .prepare = kSwitchesUnused},
    // floor 22: the riddle gates
    {.event = 2225, .x = 90, .y = 150, .text = "第一の星に魔力を通せ……"},
    {.event = 2226, .x = 90, .y = 150, .text = "第一の星に魔力を通せ……"},
    {.event = 2227, .x = 90, .y = 150, .text = "第四の星に魔力を通せ……"},
    {.event = 2228, .x = 90, .y = 150, .text = "第四の星に魔力を通せ……"},
    {.event = 2229, .x = 90, .y = 150, .text = "第四の星の魔力を断て……"},
    {.event = 2230, .x = 90, .y = 150, .text = "第四の星の魔力を断て……"},
    {.event = 2231, .x = 90, .y = 150, .text = "第三の星の魔力を断て……"},
    {.event = 2232, .x = 90, .y = 150, .text = "第三の星の魔力を断て……"},
    {.event = 2233, .x = 90, .y = 150, .text = "第一の星の魔力を断て……"},
    {.event = 2234, .x = 90, .y = 150, .text = "第一の星の魔力を断て……"},
    {.event = 2235, .x = 90, .y = 150, .text = "第一の星に魔力を通せ……"},
    {.event = 2236, .x = 90, .y = 150, .text = "第一の星に魔力を通せ……"},
    {.event = 2237, .x = 90, .y = 150, .text = "第二の星に魔力を通せ……"},
    {.event = 2238, .x = 90, .y = 150, .text = "第二の星に魔力を通せ……"},
    {.event = 2239, .x = 90, .y = 150, .text = "第三の星に魔力を通せ……"},
    {.event = 2240, .x = 90, .y = 150, .text = "第三の星に魔力を通せ……"},
    {.event = 2241, .x = 90, .y = 150, .text = "第三の星の魔力を断て……"},
    {.event = 2242, .x = 90, .y = 150, .text = "第三の星の魔力を断て……"},
    {.event = 2243, .x = 90, .y = 150, .text = "第二の星に魔力を通せ……"},
    {.event = 2244, .x = 90, .y = 150, .text = "第二の星に魔力を通せ……"},
    {.event = 2245, .x = 90, .y = 150, .text = "第二の星の魔力を断て……"},
    {.event = 2246, .x = 90, .y = 150, .text = "第二の星の魔力を断て……"},
    {.event = 2247, .x = 90, .y = 150, .text = "第四の星の魔力を断て……"},
    {.event = 2248, .x = 90, .y = 150, .text = "第四の星の魔力を断て……"},
    {.event = 2249, .x = 90, .y = 150, .text = "第四の星に魔力を注げ……"},
    {.event = 2250, .x = 90, .y = 150, .text = "第四の星に魔力を注げ……"},
    {.event = 2251, .x = 90, .y = 150, .text = "第三の星の魔力を断て……"},
    {.event = 2252, .x = 90, .y = 150, .text = "第三の星の魔力を断て……"},
    {.event = 2253, .x = 90, .y = 150, .text = "第四の星に魔力を注げ……"},
    {.event = 2254, .x = 90, .y = 150, .text = "第四の星に魔力を注げ……"},
    {.event = 2255, .x = 90, .y = 150, .text = "第三の星に魔力を注げ……"},
    {.event = 2256, .x = 90, .y = 150, .text = "第三の星に魔力を注げ……"},
    // floor 24: the sealed circles, the number gates and the flower circles
    {.event = 2407, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kShagaHolds},
    {.event = 2407, .x = 128, .y = 230, .text = "ここは「シャガの刻印」で\n封印されているようね。",
     .prepare = kShagaHolds},
    {.event = 2408, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kShagaHolds},
    {.event = 2408, .x = 128, .y = 230, .text = "ここは「シャガの刻印」で\n封印されているようね。",
     .prepare = kShagaHolds},
    {.event = 2424, .x = 208, .y = 230, .text = "…この魔法陣、動かないわ。", .prepare = SetStates<2423, EventArmed>},
    {.event = 2425, .x = 208, .y = 230, .text = "…この魔法陣、動かないわ。", .prepare = SetStates<2423, EventArmed>},
    {.event = 2415, .x = 90, .y = 150, .text = "星に零の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2416, .x = 90, .y = 150, .text = "星に一の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2417, .x = 90, .y = 150, .text = "星に二の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2418, .x = 90, .y = 150, .text = "星に三の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2419, .x = 90, .y = 150, .text = "星に四の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2420, .x = 90, .y = 150, .text = "星に五の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2421, .x = 90, .y = 150, .text = "星に六の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2422, .x = 90, .y = 150, .text = "星に七の魔を注いだ者のみ\nこの先に進む事が許される……"},
    {.event = 2426, .x = 208, .y = 230, .text = "…あれ？\n戻されちゃった。", .prepare = SetStates<2110, EventArmed>},
    {.event = 2426, .x = 128, .y = 230, .text = "うーん、\n何だ、この魔法陣？",
     .prepare = SetStates<2110, EventArmed>},
    {.event = 2426, .x = 208, .y = 230,
     .text = "どうやらこの仕掛けは、この階層の\n"
             "他の仕掛けとは別口のようね。\n"
             "どうやったら進めるのかしら…。",
     .prepare = SetStates<2110, EventArmed>},
    {.event = 2427, .x = 208, .y = 230, .text = "…あれ？\n戻されちゃった。", .prepare = SetStates<2207, EventArmed>},
    {.event = 2427, .x = 128, .y = 230, .text = "うーん、\n何だ、この魔法陣？",
     .prepare = SetStates<2207, EventArmed>},
    {.event = 2427, .x = 208, .y = 230,
     .text = "どうやらこの仕掛けは、この階層の\n"
             "他の仕掛けとは別口のようね。\n"
             "どうやったら進めるのかしら…。",
     .prepare = SetStates<2207, EventArmed>},
    {.event = 2428, .x = 208, .y = 230, .text = "…あれ？\n戻されちゃった。", .prepare = SetStates<2306, EventArmed>},
    {.event = 2428, .x = 128, .y = 230, .text = "うーん、\n何だ、この魔法陣？",
     .prepare = SetStates<2306, EventArmed>},
    {.event = 2428, .x = 208, .y = 230,
     .text = "どうやらこの仕掛けは、この階層の\n"
             "他の仕掛けとは別口のようね。\n"
             "どうやったら進めるのかしら…。",
     .prepare = SetStates<2306, EventArmed>},
    // floor 25: the sealed circles
    {.event = 2508, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kShagaHolds},
    {.event = 2508, .x = 128, .y = 230, .text = "ここは「シャガの刻印」で\n封印されているようね。",
     .prepare = kShagaHolds},
    {.event = 2509, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kShagaHolds},
    {.event = 2509, .x = 128, .y = 230, .text = "ここは「シャガの刻印」で\n封印されているようね。",
     .prepare = kShagaHolds},
    {.event = 2510, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kMuscariHolds},
    {.event = 2510, .x = 128, .y = 230, .text = "ここは「ムスカリの刻印」で\n封印されているようね。",
     .prepare = kMuscariHolds},
    {.event = 2511, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kMuscariHolds},
    {.event = 2511, .x = 128, .y = 230, .text = "ここは「ムスカリの刻印」で\n封印されているようね。",
     .prepare = kMuscariHolds},
    {.event = 2512, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kCurcumaHolds},
    {.event = 2512, .x = 128, .y = 230, .text = "ここは「キュラスの刻印」で\n封印されているようね。",
     .prepare = kCurcumaHolds},
    {.event = 2513, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kCurcumaHolds},
    {.event = 2513, .x = 128, .y = 230, .text = "ここは「キュラスの刻印」で\n封印されているようね。",
     .prepare = kCurcumaHolds},
    {.event = 2514, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kPyracanthaHolds},
    {.event = 2514, .x = 128, .y = 230, .text = "ここは「ピラカンサの刻印」で\n封印されているようね。",
     .prepare = kPyracanthaHolds},
    {.event = 2515, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kPyracanthaHolds},
    {.event = 2515, .x = 128, .y = 230, .text = "ここは「ピラカンサの刻印」で\n封印されているようね。",
     .prepare = kPyracanthaHolds},
};

// A crystal's form hands over to the other form on its cell; floor 22's
// circle switches are used once.
constexpr SwitchRow kSwitches[] = {
    // floor 22: lit forms 2217-2220, unlit forms 2221-2224
    {.event = 2217, .targets = {2221}, .self = EventOff},
    {.event = 2218, .targets = {2222}, .self = EventOff},
    {.event = 2219, .targets = {2223}, .self = EventOff},
    {.event = 2220, .targets = {2224}, .self = EventOff},
    {.event = 2221, .targets = {2217}, .self = EventOff},
    {.event = 2222, .targets = {2218}, .self = EventOff},
    {.event = 2223, .targets = {2219}, .self = EventOff},
    {.event = 2224, .targets = {2220}, .self = EventOff},
    {.event = 2257},
    {.event = 2258},
    {.event = 2259},
    // floor 24: lit forms 2409-2411 (red, green, blue), unlit forms 2412-2414
    {.event = 2409, .targets = {2412}, .self = EventOff},
    {.event = 2410, .targets = {2413}, .self = EventOff},
    {.event = 2411, .targets = {2414}, .self = EventOff},
    {.event = 2412, .targets = {2409}, .self = EventOff},
    {.event = 2413, .targets = {2410}, .self = EventOff},
    {.event = 2414, .targets = {2411}, .self = EventOff},
};

// Hands over the whole table, so a new chest is covered by adding its row. What is held to the
// figures is the script's own effect, not whether the story ever lets the party reach the chest;
// that is why 2316 and 2317 can have rows like the rest. GoogleTest builds a new fixture object
// for each TEST_F, so members changed while chests are opened here do not carry over into the next
// test's fixture.
TEST_F(Floors21To25Figures, EveryChestGivesItsGainWithItsNotice) { CheckChests(kChests); }

// No row has a facing, so the direction in the test's name is one expectation shared by the whole
// table, for stairs up and stairs down alike. Stairs that should leave the party facing another
// way would need a new field in the row type, not just a new row. The rows reach past these floors
// at both ends: 2101 leads down to floor 20 and 2502 up to floor 26.
TEST_F(Floors21To25Figures, EveryStairsLandOnTheirCellFacingDown) { CheckStairs(kStairs); }

// A move has two sides to prove: with its rule met the party lands on the row's cell, and with the
// rule unmet it gets the row's refusal instead. Checking only the first would pass a gate that
// opens for everybody. Rows with no rule, such as 2307 to 2315, are plain teleports and have only
// the first side. Those nine are one-way as well: six lead to 24,3 and three to 47,47, with no row
// on either cell leading back.
TEST_F(Floors21To25Figures, EveryTileGateAndCircleLandsWhereItsRowSaysOnlyWhenItsRuleHolds) {
  // The table mixes fixed and relative landings. 2407 gives a cell, 3,18 to 4,18, and 2408 is its
  // mirror. 2415 has kForward in place of toX and no toY, because where it lets the party out
  // depends on the way the party came in. Pairs need not be neighbours or mirrors: 2251 goes from
  // 30,17 to 30,19, and 2210 lands on 22,47 while its return 2211 stands at 24,49. 2112, 2210 and
  // 2506 also arm the event that leads back, which closes the way home until the outward trip has
  // been made once.
  CheckMoves(kMoves);
}

// Position is checked along with wording: inscriptions stand at 90,150 and spoken lines at 208,230
// or 128,230. An event may have several rows, one for each text box, as 2260 has three. The says
// field in kMoves repeats one line of these texts, for example the first line of 2102's
// inscription but the second line of 2426's first box, so a reworded line has to be changed in
// both tables. A line break inside a text is part of what is compared.
TEST_F(Floors21To25Figures, EveryGateSealAndRefusalDrawsItsLinesWhereTheyStand) { CheckQuotes(kQuotes); }

// Two results hang on one use of a relay point: the state of another event, and the place where
// the party can later start again. A script could get one right and the other wrong, for instance
// by arming the wrong twin while still recording the proper cell, so the row carries both the
// twin's number and the floor with its cell.
TEST_F(Floors21To25Figures, EveryRelayPointArmsItsTwinAndBecomesARestartOnItsCell) { CheckRelays(kRelays); }

// The values and the notice are checked together because one script sets both: a join that gave
// the right figures under another character's name would be caught by the notice, and the reverse
// by the figures. For 2125 and 2429 the battle comes in the same event, so a change to either of
// those scripts can show up in this test and in the battle test.
TEST_F(Floors21To25Figures, EveryJoinGivesItsValuesAndNotice) { CheckJoins(kJoins); }

// Each fight is looked at under both music sets, since the battle id stays the same while the
// piece changes with the set. A script that ignored the set and always played one piece would pass
// under one of them and fail under the other, as the two columns of a row never hold the same
// path.
TEST_F(Floors21To25Figures, EveryScriptedBattleHasItsIdAndMusicUnderBothSets) {
  // Checked while compiling, before a single fight is run. In a path that begins with bgm2/ the
  // character at index 0 is b and the one at index 3 is 2; a path under bgm3/, like those of the
  // first set, has 3 there and would stop the build. This is possible because kSecond is constexpr
  // and its characters can be read at compile time. It guards the shared constant, which would
  // otherwise shift the expected value of all ten rows at once.
  static_assert(kSecond[0] == 'b' && kSecond[3] == '2', "the second set's piece lies in bgm2/");
  // For 2111 this expects battle 69 with piece 10 under the first set and the shared boss piece
  // under the second; for 2429, battle 72 with piece 04 and then the same boss piece. Paths are
  // plain text with Japanese file names, so the encoding of this source file has to match that of
  // the names the game uses.
  CheckFights(kFights);
}

// A crystal is two events on one cell, and using one form turns it off and arms the other: 2217
// hands over to 2221, and 2221 back to 2217. So one form of each pair is armed at a time, which
// the riddle gates rely on: 2225 opens while 2217 is armed, 2233 while 2221 is. If a form failed
// to turn itself off, both gates would stand open. Switches 2257 to 2259 have no target and end
// done, the state circles 2260 and 2261 wait for. Floor 24's three crystals have 2 x 2 x 2 = 8
// settings, as many as its number gates.
TEST_F(Floors21To25Figures, EveryCrystalArmsItsOtherFormAndEveryCircleSwitchIsDone) { CheckSwitches(kSwitches); }

}  // namespace floors21_25_figures_test
