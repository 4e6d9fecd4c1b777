// The figures of floors 26-30, one row an event, held against what each
// script does when it runs: the chests' gains and notices, where stairs,
// tiles, gates, circles and doors set the party down and what opens them,
// the join's values and notice, the scripted battles and their music.
#include <gtest/gtest.h>

#include "../post_game_figures.h"
#include "assets/manifest.h"

namespace end_area_figures_test {

using namespace post_game_figures;  // the rows' types and the checks

using EndAreaFigures = PostGameFiguresTest;

// A row gives either points with a notice or an item, not both. The notice spells out the same
// figure as the points (event 2626: 96000 and "SkillPts.96000獲得！"), so a changed gain has to be
// changed in both fields. An item id is no key: 124 comes from both 2636 and 2860, and 135 from
// both 2721 and 2943. The event runs, 2626-2640, 2715-2728, 2849-2866 and 2938-2949, are those the
// walk's kHops lists as Aside, so a chest added or renumbered touches both tables.
constexpr ChestRow kChests[] = {
    // floor 26
    {.event = 2626, .x = 1, .y = 7, .points = 96000, .notice = "SkillPts.96000獲得！"},
    {.event = 2627, .x = 12, .y = 12, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2628, .x = 14, .y = 16, .points = 100000, .notice = "SkillPts.100000獲得！"},
    {.event = 2629, .x = 0, .y = 23, .points = 132000, .notice = "SkillPts.132000獲得！"},
    {.event = 2630, .x = 1, .y = 28, .points = 144000, .notice = "SkillPts.144000獲得！"},
    {.event = 2631, .x = 47, .y = 14, .points = 188000, .notice = "SkillPts.188000獲得！"},
    {.event = 2632, .x = 33, .y = 31, .points = 120000, .notice = "SkillPts.120000獲得！"},
    {.event = 2633, .x = 21, .y = 8, .item = 76},
    {.event = 2634, .x = 18, .y = 10, .item = 133},
    {.event = 2635, .x = 19, .y = 19, .item = 126},
    {.event = 2636, .x = 22, .y = 22, .item = 124},
    {.event = 2637, .x = 22, .y = 24, .item = 93},
    {.event = 2638, .x = 48, .y = 6, .item = 121},
    {.event = 2639, .x = 40, .y = 23, .item = 110},
    {.event = 2640, .x = 42, .y = 38, .item = 90},
    // floor 27
    {.event = 2715, .x = 1, .y = 10, .points = 148000, .notice = "SkillPts.148000獲得！"},
    {.event = 2716, .x = 11, .y = 14, .points = 324000, .notice = "SkillPts.324000獲得！"},
    {.event = 2717, .x = 36, .y = 32, .points = 158000, .notice = "SkillPts.158000獲得！"},
    {.event = 2718, .x = 47, .y = 37, .points = 264000, .notice = "SkillPts.264000獲得！"},
    {.event = 2719, .x = 0, .y = 6, .item = 85},
    {.event = 2720, .x = 11, .y = 21, .item = 105},
    {.event = 2721, .x = 11, .y = 32, .item = 135},
    {.event = 2722, .x = 0, .y = 43, .item = 137},
    {.event = 2723, .x = 1, .y = 43, .item = 125},
    {.event = 2724, .x = 48, .y = 0, .item = 122},
    {.event = 2725, .x = 46, .y = 3, .item = 113},
    {.event = 2726, .x = 31, .y = 5, .item = 123},
    {.event = 2727, .x = 41, .y = 33, .item = 100},
    {.event = 2728, .x = 38, .y = 45, .item = 112},
    // floor 28
    {.event = 2849, .x = 3, .y = 16, .points = 196000, .notice = "SkillPts.196000獲得！"},
    {.event = 2850, .x = 19, .y = 29, .points = 128000, .notice = "SkillPts.128000獲得！"},
    {.event = 2851, .x = 8, .y = 49, .points = 218000, .notice = "SkillPts.218000獲得！"},
    {.event = 2852, .x = 12, .y = 48, .points = 120000, .notice = "SkillPts.120000獲得！"},
    {.event = 2853, .x = 45, .y = 12, .points = 168000, .notice = "SkillPts.168000獲得！"},
    {.event = 2854, .x = 47, .y = 11, .points = 128000, .notice = "SkillPts.128000獲得！"},
    {.event = 2855, .x = 1, .y = 9, .item = 128},
    {.event = 2856, .x = 5, .y = 17, .item = 127},
    {.event = 2857, .x = 20, .y = 20, .item = 104},
    {.event = 2858, .x = 18, .y = 29, .item = 44},
    {.event = 2859, .x = 2, .y = 36, .item = 68},
    {.event = 2860, .x = 4, .y = 44, .item = 124},
    {.event = 2861, .x = 7, .y = 46, .item = 107},
    {.event = 2862, .x = 49, .y = 5, .item = 80},
    {.event = 2863, .x = 46, .y = 8, .item = 94},
    {.event = 2864, .x = 48, .y = 34, .item = 119},
    {.event = 2865, .x = 37, .y = 36, .item = 141},
    {.event = 2866, .x = 43, .y = 49, .item = 116},
    // floor 29
    {.event = 2938, .x = 16, .y = 7, .points = 368000, .notice = "SkillPts.368000獲得！"},
    {.event = 2939, .x = 2, .y = 23, .points = 448000, .notice = "SkillPts.448000獲得！"},
    {.event = 2940, .x = 46, .y = 7, .points = 300000, .notice = "SkillPts.300000獲得！"},
    {.event = 2941, .x = 33, .y = 49, .points = 560000, .notice = "SkillPts.560000獲得！"},
    {.event = 2942, .x = 14, .y = 4, .item = 138},
    {.event = 2943, .x = 6, .y = 11, .item = 135},
    {.event = 2944, .x = 15, .y = 10, .item = 121},
    {.event = 2945, .x = 12, .y = 17, .item = 101},
    {.event = 2946, .x = 21, .y = 14, .item = 126},
    {.event = 2947, .x = 23, .y = 18, .item = 140},
    {.event = 2948, .x = 33, .y = 4, .item = 142},
    {.event = 2949, .x = 38, .y = 19, .item = 136},
};

// The cell x, y is where the stairs stand; floor, toX and toY are where they lead, and the stairs'
// own floor shows only in the event number. Where both ends are listed, the landing is the cell
// just below the stairs that lead back: 2602 goes up to floor 27 at (25, 2), under 2701 at (25,
// 1). Event 2902 lands at y 1 rather than 2 by the same rule, because floor 30's stairs down,
// 3001, stand at y 0. Moving one staircase therefore changes its partner's row too.
constexpr StairsRow kStairs[] = {
    {.event = 2601, .x = 1, .y = 1, .floor = 25, .toX = 1, .toY = 2},
    {.event = 2602, .x = 25, .y = 1, .floor = 27, .toX = 25, .toY = 2, .up = true},
    {.event = 2701, .x = 25, .y = 1, .floor = 26, .toX = 25, .toY = 2},
    {.event = 2702, .x = 24, .y = 1, .floor = 28, .toX = 24, .toY = 2, .up = true},
    {.event = 2801, .x = 24, .y = 1, .floor = 27, .toX = 24, .toY = 2},
    {.event = 2802, .x = 25, .y = 1, .floor = 29, .toX = 25, .toY = 2, .up = true},
    {.event = 2901, .x = 25, .y = 1, .floor = 28, .toX = 25, .toY = 2},
    {.event = 2902, .x = 24, .y = 1, .floor = 30, .toX = 24, .toY = 1, .up = true},
    {.event = 3001, .x = 24, .y = 0, .floor = 29, .toX = 24, .toY = 2},
};

// For the star gates and floor 30's doors, whose refusal moves the party off the tile. Refused at
// 3006, (20, 12), it ends at (20, 13) instead of (19, 8). At 2705 and 3008 the cell below is also
// the landing of the open way, (26, 8) and (24, 17), so there both outcomes end on the same cell.
constexpr auto kBack = Refusal::Back;
// For the two sealed circles, 2713 and 2714, where a refused party keeps its cell: with a switch
// undone, 2713 leaves it at (23, 7) instead of taking it to (23, 8). Rows without a rule, the
// plain teleports, name no refusal.
constexpr auto kStay = Refusal::Stay;

// Entered facing up: a push-back lands one cell below.
constexpr MoveRow kMoves[] = {
    // floor 26: the teleport maze
    {.event = 2605, .x = 24, .y = 24, .toX = 3, .toY = 3, .arms = 2606},
    {.event = 2606, .x = 3, .y = 3, .toX = 24, .toY = 24},
    {.event = 2607, .x = 21, .y = 26, .toX = 10, .toY = 26},
    {.event = 2608, .x = 10, .y = 26, .toX = 21, .toY = 26},
    {.event = 2609, .x = 3, .y = 38, .toX = 4, .toY = 48},
    {.event = 2610, .x = 4, .y = 48, .toX = 3, .toY = 38},
    {.event = 2611, .x = 16, .y = 35, .toX = 27, .toY = 34},
    {.event = 2612, .x = 27, .y = 34, .toX = 16, .toY = 35},
    {.event = 2613, .x = 19, .y = 48, .toX = 24, .toY = 48},
    {.event = 2614, .x = 24, .y = 48, .toX = 19, .toY = 48},
    {.event = 2615, .x = 13, .y = 43, .toX = 48, .toY = 44},
    {.event = 2616, .x = 48, .y = 44, .toX = 13, .toY = 43},
    {.event = 2617, .x = 21, .y = 36, .toX = 42, .toY = 43},
    {.event = 2618, .x = 42, .y = 43, .toX = 21, .toY = 36},
    {.event = 2619, .x = 32, .y = 36, .toX = 32, .toY = 12},
    {.event = 2620, .x = 32, .y = 12, .toX = 32, .toY = 36},
    {.event = 2621, .x = 41, .y = 33, .toX = 48, .toY = 19},
    {.event = 2622, .x = 48, .y = 19, .toX = 41, .toY = 33},
    {.event = 2623, .x = 37, .y = 0, .toX = 26, .toY = 8},
    {.event = 2624, .x = 26, .y = 8, .toX = 37, .toY = 0},
    // floor 27: star gates, teleports, sealed circles
    {.event = 2705, .x = 26, .y = 7, .toX = 26, .toY = 8, .rule = Rule::Stars, .of = {6}, .refusal = kBack,
     .says = "六つの星を持たぬもの、"},
    {.event = 2706, .x = 26, .y = 8, .toX = 26, .toY = 7, .rule = Rule::Stars, .of = {6}, .refusal = kBack,
     .says = "六つの星を持たぬもの、"},
    {.event = 2711, .x = 3, .y = 26, .toX = 21, .toY = 26},
    {.event = 2712, .x = 19, .y = 43, .toX = 28, .toY = 26},
    {.event = 2713, .x = 23, .y = 7, .toX = 23, .toY = 8, .rule = Rule::Done, .of = {2707, 2708, 2709, 2710}, .refusal = kStay,
     .says = "この魔法陣、動かないわ。"},
    {.event = 2714, .x = 23, .y = 8, .toX = 23, .toY = 7, .rule = Rule::Done, .of = {2707, 2708, 2709, 2710}, .refusal = kStay,
     .says = "この魔法陣、動かないわ。"},
    // floor 29: teleports
    {.event = 2903, .x = 3, .y = 3, .toX = 23, .toY = 47},
    {.event = 2904, .x = 23, .y = 47, .toX = 3, .toY = 3},
    {.event = 2905, .x = 4, .y = 12, .toX = 36, .toY = 37},
    {.event = 2906, .x = 36, .y = 37, .toX = 4, .toY = 12},
    {.event = 2907, .x = 2, .y = 38, .toX = 32, .toY = 44},
    {.event = 2908, .x = 32, .y = 44, .toX = 2, .toY = 38},
    {.event = 2909, .x = 12, .y = 43, .toX = 42, .toY = 7},
    {.event = 2910, .x = 42, .y = 7, .toX = 12, .toY = 43},
    {.event = 2911, .x = 17, .y = 47, .toX = 42, .toY = 45},
    {.event = 2912, .x = 42, .y = 45, .toX = 17, .toY = 47},
    {.event = 2913, .x = 23, .y = 11, .toX = 29, .toY = 49},
    {.event = 2914, .x = 29, .y = 49, .toX = 23, .toY = 11},
    // floor 30: the doors
    {.event = 3004, .x = 28, .y = 12, .toX = 29, .toY = 8, .rule = Rule::FullRoster, .refusal = kBack,
     .says = "全ての仲間を揃えた者にのみ、"},
    {.event = 3005, .x = 29, .y = 8, .toX = 28, .toY = 12, .rule = Rule::FullRoster, .refusal = kBack,
     .says = "全ての仲間を揃えた者にのみ、"},
    {.event = 3006, .x = 20, .y = 12, .toX = 19, .toY = 8, .rule = Rule::Done, .of = {2126, 2127, 2128, 2129}, .refusal = kBack,
     .says = "血塗られた怪物を"},
    {.event = 3007, .x = 19, .y = 8, .toX = 20, .toY = 12, .rule = Rule::Done, .of = {2126, 2127, 2128, 2129}, .refusal = kBack,
     .says = "血塗られた怪物を"},
    {.event = 3008, .x = 24, .y = 16, .toX = 24, .toY = 17, .rule = Rule::Done, .of = {3010, 3011}, .refusal = kBack,
     .says = "二つの覇者に勝利を収めた者にのみ"},
    {.event = 3009, .x = 24, .y = 17, .toX = 24, .toY = 16, .rule = Rule::Done, .of = {3010, 3011}, .refusal = kBack,
     .says = "二つの覇者に勝利を収めた者にのみ"},
};

// The forced-step tiles carry the party one cell on: floor 28's walked onto
// to the right, floor 29's upwards.
constexpr MoveRow kForcedSteps28[] = {
    {.event = 2803, .x = 6, .y = 14, .toX = kForward},
    {.event = 2804, .x = 6, .y = 16, .toX = kForward},
    {.event = 2805, .x = 9, .y = 16, .toX = kForward},
    {.event = 2806, .x = 11, .y = 35, .toX = kForward},
    {.event = 2807, .x = 10, .y = 40, .toX = kForward},
    {.event = 2808, .x = 14, .y = 20, .toX = kForward},
    {.event = 2809, .x = 14, .y = 23, .toX = kForward},
    {.event = 2810, .x = 14, .y = 33, .toX = kForward},
    {.event = 2811, .x = 14, .y = 35, .toX = kForward},
    {.event = 2812, .x = 16, .y = 38, .toX = kForward},
    {.event = 2813, .x = 23, .y = 12, .toX = kForward},
    {.event = 2814, .x = 23, .y = 14, .toX = kForward},
    {.event = 2815, .x = 23, .y = 20, .toX = kForward},
    {.event = 2816, .x = 23, .y = 23, .toX = kForward},
    {.event = 2817, .x = 23, .y = 31, .toX = kForward},
    {.event = 2818, .x = 25, .y = 12, .toX = kForward},
    {.event = 2819, .x = 25, .y = 14, .toX = kForward},
    {.event = 2820, .x = 25, .y = 20, .toX = kForward},
    {.event = 2821, .x = 25, .y = 23, .toX = kForward},
    {.event = 2822, .x = 25, .y = 31, .toX = kForward},
    {.event = 2823, .x = 25, .y = 31, .toX = kForward},
    {.event = 2824, .x = 25, .y = 33, .toX = kForward},
    {.event = 2825, .x = 25, .y = 38, .toX = kForward},
    {.event = 2826, .x = 27, .y = 12, .toX = kForward},
    {.event = 2827, .x = 27, .y = 23, .toX = kForward},
    {.event = 2828, .x = 27, .y = 29, .toX = kForward},
    {.event = 2829, .x = 29, .y = 12, .toX = kForward},
    {.event = 2830, .x = 29, .y = 17, .toX = kForward},
    {.event = 2831, .x = 31, .y = 17, .toX = kForward},
    {.event = 2832, .x = 31, .y = 27, .toX = kForward},
    {.event = 2833, .x = 35, .y = 9, .toX = kForward},
    {.event = 2834, .x = 35, .y = 17, .toX = kForward},
    {.event = 2835, .x = 37, .y = 17, .toX = kForward},
    {.event = 2836, .x = 37, .y = 20, .toX = kForward},
    {.event = 2837, .x = 37, .y = 22, .toX = kForward},
    {.event = 2838, .x = 37, .y = 24, .toX = kForward},
    {.event = 2839, .x = 37, .y = 27, .toX = kForward},
    {.event = 2840, .x = 37, .y = 33, .toX = kForward},
    {.event = 2841, .x = 39, .y = 17, .toX = kForward},
    {.event = 2842, .x = 39, .y = 20, .toX = kForward},
    {.event = 2843, .x = 39, .y = 22, .toX = kForward},
    {.event = 2844, .x = 39, .y = 24, .toX = kForward},
    {.event = 2845, .x = 39, .y = 27, .toX = kForward},
    {.event = 2846, .x = 41, .y = 40, .toX = kForward},
    {.event = 2847, .x = 41, .y = 42, .toX = kForward},
    {.event = 2848, .x = 43, .y = 27, .toX = kForward},};
// A table apart from floor 28's, because CheckMoves is given one facing for a whole table. The
// rows give kForward in place of a landing cell, and toY is left out, since the landing follows
// from the facing: entered upwards, 2917 at (12, 34) carries the party to (12, 33). The run
// 2917-2937 is also the walk's Forced row for this floor.
constexpr MoveRow kForcedSteps29[] = {
    {.event = 2917, .x = 12, .y = 34, .toX = kForward},
    {.event = 2918, .x = 16, .y = 14, .toX = kForward},
    {.event = 2919, .x = 16, .y = 18, .toX = kForward},
    {.event = 2920, .x = 16, .y = 22, .toX = kForward},
    {.event = 2921, .x = 16, .y = 26, .toX = kForward},
    {.event = 2922, .x = 16, .y = 30, .toX = kForward},
    {.event = 2923, .x = 16, .y = 34, .toX = kForward},
    {.event = 2924, .x = 20, .y = 18, .toX = kForward},
    {.event = 2925, .x = 20, .y = 30, .toX = kForward},
    {.event = 2926, .x = 24, .y = 26, .toX = kForward},
    {.event = 2927, .x = 24, .y = 30, .toX = kForward},
    {.event = 2928, .x = 28, .y = 14, .toX = kForward},
    {.event = 2929, .x = 28, .y = 18, .toX = kForward},
    {.event = 2930, .x = 28, .y = 30, .toX = kForward},
    {.event = 2931, .x = 32, .y = 14, .toX = kForward},
    {.event = 2932, .x = 32, .y = 18, .toX = kForward},
    {.event = 2933, .x = 32, .y = 26, .toX = kForward},
    {.event = 2934, .x = 32, .y = 34, .toX = kForward},
    {.event = 2935, .x = 36, .y = 18, .toX = kForward},
    {.event = 2936, .x = 36, .y = 26, .toX = kForward},
    {.event = 2937, .x = 36, .y = 30, .toX = kForward},};

// A relay and its twin are neighbours in number, and the twin begins switched off: the walk's
// ArmTheEndArea arms 2603, 2703, 2915 and 3002 but leaves out 2604, 2704, 2916 and 3003, so that
// using the relay is what brings its twin to life. The walk then counts the twins as cells to pass
// over. Floor 28 has no row here.
constexpr RelayRow kRelays[] = {
    {.event = 2603, .twin = 2604, .floor = 26, .x = 2, .y = 2},
    {.event = 2703, .twin = 2704, .floor = 27, .x = 28, .y = 4},
    {.event = 2915, .twin = 2916, .floor = 29, .x = 28, .y = 4},
    {.event = 3002, .twin = 3003, .floor = 30, .x = 24, .y = 2},
};

// The same event 2625 stands in kFights with battle 74, so its fight and this join belong to one
// script. Chara 39 is the one the walk's starting party lacks, as it begins with 0 to 38. The
// doors 3004 and 3005 open to a full roster only, so without this join the way to event 3010 stays
// shut.
constexpr JoinRow kJoins[] = {
    {.event = 2625, .chara = 39, .recovery = 10, .resist = {108, 171, 105, 112, 125, 169},
     .poison = 8, .paralysis = 12, .silence = 32, .death = 50, .debuff = 12, .tp = 10,
     .notice = "Nuvareskが仲間に加わった！"},
};

// Under the second set every scripted fight of these floors plays the one
// "bgm2/" piece of the end area.
constexpr const char* kSecond = assets::music::kEndAreaBattle;
// Events 3014 to 3016 fight battles 77 to 79 again, with the same pieces as 3010 to 3012, so a
// change to one of those battles concerns two rows. The first set tells the fights apart: 戦闘04 for
// battle 74, 戦闘10 for 76 and 戦闘09 for the three superbosses.
constexpr FightRow kFights[] = {
    {.event = 2625, .battleId = 74, .firstSet = "bgm3/戦闘04.OGG", .secondSet = kSecond},
    {.event = 2729, .battleId = 76, .firstSet = "bgm3/戦闘10.OGG", .secondSet = kSecond},
    {.event = 3010, .battleId = 77, .firstSet = "bgm3/戦闘09.OGG", .secondSet = kSecond},
    {.event = 3011, .battleId = 78, .firstSet = "bgm3/戦闘09.OGG", .secondSet = kSecond},
    {.event = 3012, .battleId = 79, .firstSet = "bgm3/戦闘09.OGG", .secondSet = kSecond},
    {.event = 3014, .battleId = 77, .firstSet = "bgm3/戦闘09.OGG", .secondSet = kSecond},
    {.event = 3015, .battleId = 78, .firstSet = "bgm3/戦闘09.OGG", .secondSet = kSecond},
    {.event = 3016, .battleId = 79, .firstSet = "bgm3/戦闘09.OGG", .secondSet = kSecond},
};

// The inscriptions of the star gates and doors, shown whether the way then
// opens or not, and the refusal of the circle the switches open.
constexpr QuoteRow kQuotes[] = {
    {.event = 2705, .x = 90, .y = 150, .text = "六つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2706, .x = 90, .y = 150, .text = "六つの星を持たぬもの、\nこの先に進む事能わず……"},
    {.event = 2713, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<2710, EventArmed>},
    {.event = 2714, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。",
     .prepare = SetStates<2710, EventArmed>},
    {.event = 3004, .x = 90, .y = 150, .text = "全ての仲間を揃えた者にのみ、\n扉は開かれる……"},
    {.event = 3005, .x = 90, .y = 150, .text = "全ての仲間を揃えた者にのみ、\n扉は開かれる……"},
    {.event = 3006, .x = 90, .y = 150, .text = "血塗られた怪物を\n再び撃ち滅ぼした者にのみ、\n扉は開かれる……"},
    {.event = 3007, .x = 90, .y = 150, .text = "血塗られた怪物を\n再び撃ち滅ぼした者にのみ、\n扉は開かれる……"},
    {.event = 3008, .x = 90, .y = 150, .text = "二つの覇者に勝利を収めた者にのみ\n扉は開かれる……"},
    {.event = 3009, .x = 90, .y = 150, .text = "二つの覇者に勝利を収めた者にのみ\n扉は開かれる……"},
};

// Floor 27's circle switches are used once and write nothing but themselves;
// the sealed circles read them.
constexpr SwitchRow kSwitches[] = {{.event = 2707}, {.event = 2708}, {.event = 2709}, {.event = 2710}};

// The cases come from kChests alone, so a new chest is covered once it has a row there.
TEST_F(EndAreaFigures, EveryChestGivesItsGainWithItsNotice) { CheckChests(kChests); }

// The facing is the same for all stairs and so has no field in StairsRow; a staircase that set the
// party down facing another way could not be described by a row as the table stands.
TEST_F(EndAreaFigures, EveryStairsLandOnTheirCellFacingDown) { CheckStairs(kStairs); }

// The rules are those the walk's kHops states in its own terms: six stars, everyone joined, or a
// list of events done, such as 3010 and 3011 for door 3008. Row 2605 also names 2606 as the event
// it arms: the way back from (3, 3) is off when the floors open and is switched on by the first
// trip out. The other teleport pairs are armed in both directions from the start.
TEST_F(EndAreaFigures, EveryTileGateCircleAndDoorLandsWhereItsRowSaysOnlyWhenItsRuleHolds) {
  // No facing is passed, so the party enters facing up, which the push-back rows count on: another
  // facing would push it to a different neighbouring cell.
  CheckMoves(kMoves);
}

// Each table needs its own call with its own facing, because a tile carries the party on in the
// direction it was walking and kForward has no meaning without one.
TEST_F(EndAreaFigures, EveryForcedStepTileCarriesThePartyOneCellOn) {
  // Walking right adds one to x and leaves y alone: from 2803 at (6, 14) the party must end at (7,
  // 14).
  CheckMoves(kForcedSteps28, FacingRight);
  // Walking up takes one from y and leaves x alone: from 2918 at (16, 14) the party must end at
  // (16, 13).
  CheckMoves(kForcedSteps29, FacingUp);
}

// The full text and its place on the screen are held here, while the says field in kMoves keeps
// only a piece of it, so a reworded inscription needs both tables changed. The circles speak only
// when they refuse, which is why their rows set 2710 back to armed: one undone switch of the four
// is enough to break their rule. The gates and doors need no such preparation, as their words
// appear either way.
TEST_F(EndAreaFigures, EveryGateDoorAndRefusalDrawsItsLinesWhereTheyStand) { CheckQuotes(kQuotes); }

// The cells in kRelays are also the ones the walk steps on to set its relays, such as (28, 4) on
// floors 27 and 29, so a relay that moves must be moved in both places.
TEST_F(EndAreaFigures, EveryRelayPointArmsItsTwinAndBecomesARestartOnItsCell) { CheckRelays(kRelays); }

// The resistances are compared as an ordered list of six, so their order in the row matters as
// much as their values.
TEST_F(EndAreaFigures, NuvareskJoinsWithHerValuesAndNotice) { CheckJoins(kJoins); }

// Each fight is tried under both music sets, since the set chosen changes the piece but not the
// battle id.
TEST_F(EndAreaFigures, EveryScriptedBattleHasItsIdAndMusicUnderBothSets) {
  // The rows take the second piece from the manifest's constant instead of spelling it, so the
  // folder is pinned here on its own. In "bgm2/" the character at index 3 is the 2; a path in
  // "bgm3/" has a 3 there and stops the build before any test runs.
  static_assert(kSecond[0] == 'b' && kSecond[3] == '2', "the second set's piece lies in bgm2/");
  // Battles 77 to 79 come up twice in this run, once for each of the two events that start them.
  CheckFights(kFights);
}

// A row needs only the event number because the switch's own state is all that should change, from
// armed to done. Circles 2713 and 2714 read exactly these four states, so a switch that stayed
// armed would keep both of them sealed, and with them the walk's way to event 2729.
TEST_F(EndAreaFigures, EveryCircleSwitchIsDoneOnceUsed) { CheckSwitches(kSwitches); }

}  // namespace end_area_figures_test
