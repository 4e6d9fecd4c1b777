// The figures of floors 14-17 as each event gives them when it runs: every
// stair's, circle's, tile's and block's landing, every chest's find and
// notice, every join and every scripted battle with its music under both
// music sets. A row an event.
#include "../events/figure_table.h"
#include "assets/manifest.h"

namespace floors14_17_figures_test {

using figure_table::ChestRow;
using figure_table::FightRow;
using figure_table::JoinRow;
using figure_table::LandingRow;
using figure_table::Press;
using figure_table::QuoteRow;
using figure_table::SetStates;
using figure_table::SwitchRow;

// Adds nothing to the fixture it derives from; the figures live in the tables below and each test
// passes one table to one Check function, so a figure changes in its row and not in test code. The
// rows use designated initializers, which C++ wants in the order the row type declares its fields,
// and a field left out takes its default. That is why a row names only what sets it apart.
class Floors14To17Figures : public figure_table::FigureTest {};

// The event number divided by 100 is the floor the stair stands on, while .floor is the floor it
// leads to: 1402 stands on 14 and lands on 15 at (42, 46), and 1501 stands on 15 and lands back on
// 14 at (41, 45). The four stairs to a lower floor number expect looked = 1, the four to a higher
// one looked = 0. For 1402, arrivals_test.cpp shows what hangs on this: the landing cell is not
// yet checked, so the dungeon's own frames look it up and start 1500.
constexpr LandingRow kStairs[] = {
    {.event = 1401, .floor = 13, .x = 25, .y = 4, .looked = 1},
    {.event = 1402, .floor = 15, .x = 42, .y = 46, .looked = 0},
    {.event = 1501, .floor = 14, .x = 41, .y = 45, .looked = 1},
    {.event = 1504, .floor = 16, .x = 23, .y = 21, .looked = 0},
    {.event = 1601, .floor = 15, .x = 23, .y = 21, .looked = 1},
    {.event = 1613, .floor = 17, .x = 25, .y = 25, .looked = 0},
    {.event = 1701, .floor = 16, .x = 26, .y = 21, .looked = 1},
    {.event = 1773, .floor = 18, .x = 25, .y = 6, .looked = 0},
};

// A circle whose guardian is done carries the party onto its partner; one
// whose guardian stands leaves it on the circle. The party keeps its facing.
constexpr LandingRow kCircles[] = {
    {.event = 1516, .floor = 15, .x = 48, .y = 22, .facing = -1, .prepare = SetStates<1421, EventDone>},
    {.event = 1516, .floor = 15, .x = 48, .y = 23, .facing = -1, .prepare = SetStates<1421, EventArmed>},
    {.event = 1517, .floor = 15, .x = 48, .y = 23, .facing = -1, .prepare = SetStates<1421, EventDone>},
    {.event = 1517, .floor = 15, .x = 48, .y = 22, .facing = -1, .prepare = SetStates<1421, EventArmed>},
    {.event = 1518, .floor = 15, .x = 13, .y = 48, .facing = -1, .prepare = SetStates<1421, EventDone>},
    {.event = 1518, .floor = 15, .x = 12, .y = 48, .facing = -1, .prepare = SetStates<1421, EventArmed>},
    {.event = 1519, .floor = 15, .x = 12, .y = 48, .facing = -1, .prepare = SetStates<1421, EventDone>},
    {.event = 1519, .floor = 15, .x = 13, .y = 48, .facing = -1, .prepare = SetStates<1421, EventArmed>},
    {.event = 1520, .floor = 15, .x = 27, .y = 39, .facing = -1, .prepare = SetStates<1420, EventDone>},
    {.event = 1520, .floor = 15, .x = 27, .y = 38, .facing = -1, .prepare = SetStates<1420, EventArmed>},
    {.event = 1521, .floor = 15, .x = 27, .y = 38, .facing = -1, .prepare = SetStates<1420, EventDone>},
    {.event = 1521, .floor = 15, .x = 27, .y = 39, .facing = -1, .prepare = SetStates<1420, EventArmed>},
    {.event = 1522, .floor = 15, .x = 19, .y = 27, .facing = -1, .prepare = SetStates<1526, EventDone>},
    {.event = 1522, .floor = 15, .x = 19, .y = 26, .facing = -1, .prepare = SetStates<1526, EventArmed>},
    {.event = 1523, .floor = 15, .x = 19, .y = 26, .facing = -1, .prepare = SetStates<1526, EventDone>},
    {.event = 1523, .floor = 15, .x = 19, .y = 27, .facing = -1, .prepare = SetStates<1526, EventArmed>},
    {.event = 1524, .floor = 15, .x = 15, .y = 11, .facing = -1, .prepare = SetStates<1526, EventDone>},
    {.event = 1524, .floor = 15, .x = 14, .y = 11, .facing = -1, .prepare = SetStates<1526, EventArmed>},
    {.event = 1525, .floor = 15, .x = 14, .y = 11, .facing = -1, .prepare = SetStates<1526, EventDone>},
    {.event = 1525, .floor = 15, .x = 15, .y = 11, .facing = -1, .prepare = SetStates<1526, EventArmed>},
    {.event = 1625, .floor = 16, .x = 14, .y = 47, .facing = -1, .prepare = SetStates<1527, EventDone>},
    {.event = 1625, .floor = 16, .x = 13, .y = 47, .facing = -1, .prepare = SetStates<1527, EventArmed>},
    {.event = 1626, .floor = 16, .x = 13, .y = 47, .facing = -1, .prepare = SetStates<1527, EventDone>},
    {.event = 1626, .floor = 16, .x = 14, .y = 47, .facing = -1, .prepare = SetStates<1527, EventArmed>},
    {.event = 1627, .floor = 16, .x = 49, .y = 46, .facing = -1, .prepare = SetStates<1527, EventDone>},
    {.event = 1627, .floor = 16, .x = 49, .y = 45, .facing = -1, .prepare = SetStates<1527, EventArmed>},
    {.event = 1628, .floor = 16, .x = 49, .y = 45, .facing = -1, .prepare = SetStates<1527, EventDone>},
    {.event = 1628, .floor = 16, .x = 49, .y = 46, .facing = -1, .prepare = SetStates<1527, EventArmed>},
    {.event = 1629, .floor = 16, .x = 28, .y = 3, .facing = -1, .prepare = SetStates<1527, EventDone>},
    {.event = 1629, .floor = 16, .x = 28, .y = 2, .facing = -1, .prepare = SetStates<1527, EventArmed>},
    {.event = 1630, .floor = 16, .x = 28, .y = 2, .facing = -1, .prepare = SetStates<1527, EventDone>},
    {.event = 1630, .floor = 16, .x = 28, .y = 3, .facing = -1, .prepare = SetStates<1527, EventArmed>},
    {.event = 1528, .floor = 15, .x = 44, .y = 47, .facing = -1},
    {.event = 1529, .floor = 15, .x = 6, .y = 48, .facing = -1},
};

// A block puts the party back where it came from (it comes facing left,
// from the right) until its orb lifts it.
constexpr LandingRow kBlocks[] = {
    {.event = 1604, .floor = 16, .x = 25, .y = 29, .facing = -1},
    {.event = 1605, .floor = 16, .x = 25, .y = 27, .facing = -1},
    {.event = 1606, .floor = 16, .x = 26, .y = 29, .facing = -1},
    {.event = 1607, .floor = 16, .x = 26, .y = 27, .facing = -1},
};

// The 71 tiles 1702 to 1772 run without a gap between the floor's two stairs, 1701 and 1773. They
// stay on floor 17, and like the circles they carry facing -1, but they need no prepared state.
// They do not form pairs, and a landing may be shared: 1708, 1726, 1744 and 1754 lead to (25, 19).
// A repeated landing is therefore no copying slip, and y = 0 in row 1706 is a real coordinate.
constexpr LandingRow kMaze[] = {
    {.event = 1702, .floor = 17, .x = 13, .y = 28, .facing = -1},
    {.event = 1703, .floor = 17, .x = 8, .y = 9, .facing = -1},
    {.event = 1704, .floor = 17, .x = 37, .y = 28, .facing = -1},
    {.event = 1705, .floor = 17, .x = 7, .y = 14, .facing = -1},
    {.event = 1706, .floor = 17, .x = 25, .y = 0, .facing = -1},
    {.event = 1707, .floor = 17, .x = 7, .y = 16, .facing = -1},
    {.event = 1708, .floor = 17, .x = 25, .y = 19, .facing = -1},
    {.event = 1709, .floor = 17, .x = 17, .y = 18, .facing = -1},
    {.event = 1710, .floor = 17, .x = 14, .y = 10, .facing = -1},
    {.event = 1711, .floor = 17, .x = 23, .y = 31, .facing = -1},
    {.event = 1712, .floor = 17, .x = 11, .y = 22, .facing = -1},
    {.event = 1713, .floor = 17, .x = 17, .y = 14, .facing = -1},
    {.event = 1714, .floor = 17, .x = 17, .y = 30, .facing = -1},
    {.event = 1715, .floor = 17, .x = 9, .y = 22, .facing = -1},
    {.event = 1716, .floor = 17, .x = 26, .y = 46, .facing = -1},
    {.event = 1717, .floor = 17, .x = 29, .y = 30, .facing = -1},
    {.event = 1718, .floor = 17, .x = 17, .y = 26, .facing = -1},
    {.event = 1719, .floor = 17, .x = 25, .y = 30, .facing = -1},
    {.event = 1720, .floor = 17, .x = 24, .y = 46, .facing = -1},
    {.event = 1721, .floor = 17, .x = 10, .y = 24, .facing = -1},
    {.event = 1722, .floor = 17, .x = 13, .y = 22, .facing = -1},
    {.event = 1723, .floor = 17, .x = 35, .y = 30, .facing = -1},
    {.event = 1724, .floor = 17, .x = 19, .y = 18, .facing = -1},
    {.event = 1725, .floor = 17, .x = 25, .y = 17, .facing = -1},
    {.event = 1726, .floor = 17, .x = 25, .y = 19, .facing = -1},
    {.event = 1727, .floor = 17, .x = 15, .y = 22, .facing = -1},
    {.event = 1728, .floor = 17, .x = 14, .y = 38, .facing = -1},
    {.event = 1729, .floor = 17, .x = 15, .y = 30, .facing = -1},
    {.event = 1730, .floor = 17, .x = 29, .y = 30, .facing = -1},
    {.event = 1731, .floor = 17, .x = 17, .y = 26, .facing = -1},
    {.event = 1732, .floor = 17, .x = 32, .y = 22, .facing = -1},
    {.event = 1733, .floor = 17, .x = 20, .y = 24, .facing = -1},
    {.event = 1734, .floor = 17, .x = 26, .y = 13, .facing = -1},
    {.event = 1735, .floor = 17, .x = 25, .y = 11, .facing = -1},
    {.event = 1736, .floor = 17, .x = 43, .y = 16, .facing = -1},
    {.event = 1737, .floor = 17, .x = 26, .y = 13, .facing = -1},
    {.event = 1738, .floor = 17, .x = 16, .y = 38, .facing = -1},
    {.event = 1739, .floor = 17, .x = 21, .y = 30, .facing = -1},
    {.event = 1740, .floor = 17, .x = 23, .y = 31, .facing = -1},
    {.event = 1741, .floor = 17, .x = 16, .y = 40, .facing = -1},
    {.event = 1742, .floor = 17, .x = 41, .y = 22, .facing = -1},
    {.event = 1743, .floor = 17, .x = 25, .y = 28, .facing = -1},
    {.event = 1744, .floor = 17, .x = 25, .y = 19, .facing = -1},
    {.event = 1745, .floor = 17, .x = 34, .y = 40, .facing = -1},
    {.event = 1746, .floor = 17, .x = 30, .y = 24, .facing = -1},
    {.event = 1747, .floor = 17, .x = 26, .y = 44, .facing = -1},
    {.event = 1748, .floor = 17, .x = 27, .y = 31, .facing = -1},
    {.event = 1749, .floor = 17, .x = 34, .y = 38, .facing = -1},
    {.event = 1750, .floor = 17, .x = 23, .y = 42, .facing = -1},
    {.event = 1751, .floor = 17, .x = 25, .y = 30, .facing = -1},
    {.event = 1752, .floor = 17, .x = 36, .y = 38, .facing = -1},
    {.event = 1753, .floor = 17, .x = 14, .y = 38, .facing = -1},
    {.event = 1754, .floor = 17, .x = 25, .y = 19, .facing = -1},
    {.event = 1755, .floor = 17, .x = 32, .y = 24, .facing = -1},
    {.event = 1756, .floor = 17, .x = 31, .y = 18, .facing = -1},
    {.event = 1757, .floor = 17, .x = 37, .y = 22, .facing = -1},
    {.event = 1758, .floor = 17, .x = 33, .y = 30, .facing = -1},
    {.event = 1759, .floor = 17, .x = 37, .y = 30, .facing = -1},
    {.event = 1760, .floor = 17, .x = 36, .y = 38, .facing = -1},
    {.event = 1761, .floor = 17, .x = 31, .y = 18, .facing = -1},
    {.event = 1762, .floor = 17, .x = 17, .y = 18, .facing = -1},
    {.event = 1763, .floor = 17, .x = 33, .y = 18, .facing = -1},
    {.event = 1764, .floor = 17, .x = 39, .y = 22, .facing = -1},
    {.event = 1765, .floor = 17, .x = 33, .y = 18, .facing = -1},
    {.event = 1766, .floor = 17, .x = 39, .y = 14, .facing = -1},
    {.event = 1767, .floor = 17, .x = 35, .y = 22, .facing = -1},
    {.event = 1768, .floor = 17, .x = 36, .y = 10, .facing = -1},
    {.event = 1769, .floor = 17, .x = 39, .y = 26, .facing = -1},
    {.event = 1770, .floor = 17, .x = 25, .y = 17, .facing = -1},
    {.event = 1771, .floor = 17, .x = 40, .y = 24, .facing = -1},
    {.event = 1772, .floor = 17, .x = 42, .y = 9, .facing = -1},
};

// Each row expects either an item number or an amount of points, and the rows with points also
// give the notice. The notice is a literal that repeats the amount, so a changed figure has to be
// changed twice in its row: 1509 has points 16000 and "16000" in its text. The two notices of
// floor 14 have no dot after SkillPts while those of floors 15 and 16 have one; the strings keep
// that difference. An item may come from two chests, as 82 does from 1419 and 1621.
constexpr ChestRow kChests[] = {
    {.event = 1414, .item = 40},
    {.event = 1415, .points = 20000, .notice = "SkillPts20000獲得！"},
    {.event = 1416, .item = 43},
    {.event = 1417, .points = 20000, .notice = "SkillPts20000獲得！"},
    {.event = 1418, .item = 83},
    {.event = 1419, .item = 82},
    {.event = 1506, .item = 72},
    {.event = 1507, .item = 69},
    {.event = 1508, .points = 20000, .notice = "SkillPts.20000獲得！"},
    {.event = 1509, .points = 16000, .notice = "SkillPts.16000獲得！"},
    {.event = 1510, .points = 20000, .notice = "SkillPts.20000獲得！"},
    {.event = 1511, .item = 58},
    {.event = 1512, .item = 41},
    {.event = 1513, .item = 75},
    {.event = 1514, .item = 30},
    {.event = 1515, .item = 51},
    {.event = 1614, .item = 88},
    {.event = 1615, .item = 74},
    {.event = 1616, .item = 86},
    {.event = 1617, .item = 19},
    {.event = 1618, .item = 35},
    {.event = 1619, .points = 24000, .notice = "SkillPts.24000獲得！"},
    {.event = 1620, .points = 28000, .notice = "SkillPts.28000獲得！"},
    {.event = 1621, .item = 82},
    {.event = 1622, .item = 11},
    {.event = 1623, .item = 50},
    {.event = 1624, .item = 84},
};

// Selvinde waits for nothing more; Torvish for the six sake shards;
// Sevrilla for 3000 battles of characters 0-4 and 6.
void ShardsFound(CEventList& events, CParty&) {
  // Sets the whole condition of event 1412 in one go. All six have to be done:
  // floor14_story_test.cpp leaves out one at a time, and then the scene ends still armed and
  // without the join. The party parameter is unnamed because the function needs only the events
  // but has to fit the signature of a row's .prepare.
  for (int n : {324, 618, 774, 917, 1122, 1230}) events.eventState[n] = EventDone;
}
// Six characters at 500 battles each make 6 * 500 = 3000, just the sum named above; character 5 is
// left out because his or her battles are not among those counted. Both the join row and the fight
// row of 1505 use this function, since the one scene holds the battle and the join, and
// battle_music_test.cpp sets the same counts for the same event.
void SevrillaWaits(CEventList&, CParty& party) {
  for (int k : {0, 1, 2, 3, 4, 6}) party.chara[k]->battleCount = 500;
}

// The figures a character has after joining, with the notice shown. All but 1412 also have rows in
// kFights, so their join lies behind one or more battles; 1410 has six to win first. Zeros such as
// silence and debuff in row 1505 are expected figures and not gaps. The recovery, resist and tp
// figures of 1406, 1410 and 1412 are repeated in floor14_story_test.cpp, so a change to one of
// them has to be made in both places.
constexpr JoinRow kJoins[] = {
    {.event = 1406, .chara = 29, .recovery = 12, .resist = {73, 168, 75, 151, 99, 234}, .poison = 20,
     .paralysis = 20, .silence = 20, .death = 50, .debuff = 20, .tp = 8, .notice = "Selvindeが仲間に加わった！"},
    {.event = 1410, .chara = 26, .recovery = 16, .resist = {180, 52, 102, 60, 99, 160}, .poison = 8,
     .paralysis = 8, .silence = 8, .death = 24, .debuff = 12, .tp = 15, .notice = "おJorrithが仲間に加わった！"},
    {.event = 1412, .chara = 28, .recovery = 14, .resist = {69, 165, 159, 162, 160, 60}, .poison = 24,
     .paralysis = 24, .silence = 12, .death = 12, .debuff = 6, .tp = 16, .notice = "Torvishが仲間に加わった！",
     .prepare = ShardsFound},
    {.event = 1505, .chara = 25, .recovery = 10, .resist = {342, 28, 61, 54, 90, 46}, .poison = 20,
     .paralysis = 20, .silence = 0, .death = 20, .debuff = 0, .tp = 7, .notice = "Sevrillaが仲間に加わった！",
     .prepare = SevrillaWaits},
    {.event = 1612, .chara = 30, .recovery = 10, .resist = {87, 144, 149, 143, 89, 181}, .poison = 20,
     .paralysis = 20, .silence = 20, .death = 20, .debuff = 20, .tp = 6, .notice = "Kwellithが仲間に加わった！"},
};

using assets::music::kBossBattle2;
using assets::music::kMidBossBattle;
// Expected under music set 0, in eleven of the fifteen fight rows. The first set's pieces are
// spelled out as paths, while the other set's come from the asset manifest, so a renamed file of
// the first set has to be followed here by hand.
constexpr const char* kFirst03 = "bgm3/戦闘03.OGG";
// Expected under music set 0 for 1406, for 1505 and for the sixth and last fight of 1410. The one
// remaining piece of that set, 06, belongs to 1612 alone and stands in its row.
constexpr const char* kFirst04 = "bgm3/戦闘04.OGG";
// A scene with several battles has a row for each, told apart by .fight counting from 1; rows with
// one battle leave it out. The six rows of 1410 expect battles 30, 30, 31, 31, 32, 33, the same
// order floor14_story_test.cpp plays through. Its sixth fight changes the piece from 03 to 04
// under the first set but keeps the same piece under the second, so the two music columns do not
// change together. 1505 needs the battle counts prepared before its scene gets as far as the
// fight.
constexpr FightRow kFights[] = {
    {.event = 1406, .battleId = 29, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 1408, .battleId = 30, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1409, .battleId = 30, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1410, .fight = 1, .battleId = 30, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1410, .fight = 2, .battleId = 30, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1410, .fight = 3, .battleId = 31, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1410, .fight = 4, .battleId = 31, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1410, .fight = 5, .battleId = 32, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1410, .fight = 6, .battleId = 33, .firstSet = kFirst04, .secondSet = kMidBossBattle},
    {.event = 1420, .battleId = 37, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1421, .battleId = 38, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1526, .battleId = 39, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1527, .battleId = 40, .firstSet = kFirst03, .secondSet = kMidBossBattle},
    {.event = 1505, .battleId = 36, .firstSet = kFirst04, .secondSet = kMidBossBattle, .prepare = SevrillaWaits},
    {.event = 1612, .battleId = 25, .firstSet = "bgm3/戦闘06.OGG", .secondSet = kBossBattle2},
};

// A crest holds its circles until its guardian's scene is done.
constexpr figure_table::Prepare kDracaenaHolds = SetStates<1420, EventArmed>;
// Guardian 1421 holds the four circles 1516 to 1519. Its event belongs to floor 14 and the circles
// to floor 15, so the state that decides is not one of the circles' own floor.
constexpr figure_table::Prepare kCattleyaHolds = SetStates<1421, EventArmed>;
// Guardian 1526 holds the four circles 1522 to 1525. Guardian and circles are all events of floor
// 15.
constexpr figure_table::Prepare kAsterHolds = SetStates<1526, EventArmed>;
// Guardian 1527 is an event of floor 15 but holds the six circles 1625 to 1630 of floor 16. The
// same event set to EventDone is what opens them in kCircles.
constexpr figure_table::Prepare kLilyHolds = SetStates<1527, EventArmed>;

// The refusals of the sealed circles of floors 15 and 16 while their crest
// holds, the second naming the crest.
constexpr QuoteRow kQuotes[] = {
    {.event = 1516, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kCattleyaHolds},
    {.event = 1516, .x = 128, .y = 230, .text = "ここは「カトレアの刻印」で\n封印されているようね。",
     .prepare = kCattleyaHolds},
    {.event = 1517, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kCattleyaHolds},
    {.event = 1517, .x = 128, .y = 230, .text = "ここは「カトレアの刻印」で\n封印されているようね。",
     .prepare = kCattleyaHolds},
    {.event = 1518, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kCattleyaHolds},
    {.event = 1518, .x = 128, .y = 230, .text = "ここは「カトレアの刻印」で\n封印されているようね。",
     .prepare = kCattleyaHolds},
    {.event = 1519, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kCattleyaHolds},
    {.event = 1519, .x = 128, .y = 230, .text = "ここは「カトレアの刻印」で\n封印されているようね。",
     .prepare = kCattleyaHolds},
    {.event = 1520, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kDracaenaHolds},
    {.event = 1520, .x = 128, .y = 230, .text = "ここは「ドラセナの刻印」で\n封印されているようね。",
     .prepare = kDracaenaHolds},
    {.event = 1521, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kDracaenaHolds},
    {.event = 1521, .x = 128, .y = 230, .text = "ここは「ドラセナの刻印」で\n封印されているようね。",
     .prepare = kDracaenaHolds},
    {.event = 1522, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kAsterHolds},
    {.event = 1522, .x = 128, .y = 230, .text = "ここは「アスターの刻印」で\n封印されているようね。",
     .prepare = kAsterHolds},
    {.event = 1523, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kAsterHolds},
    {.event = 1523, .x = 128, .y = 230, .text = "ここは「アスターの刻印」で\n封印されているようね。",
     .prepare = kAsterHolds},
    {.event = 1524, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kAsterHolds},
    {.event = 1524, .x = 128, .y = 230, .text = "ここは「アスターの刻印」で\n封印されているようね。",
     .prepare = kAsterHolds},
    {.event = 1525, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kAsterHolds},
    {.event = 1525, .x = 128, .y = 230, .text = "ここは「アスターの刻印」で\n封印されているようね。",
     .prepare = kAsterHolds},
    {.event = 1625, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kLilyHolds},
    {.event = 1625, .x = 128, .y = 230, .text = "ここは「リリーの刻印」で\n封印されているようね。",
     .prepare = kLilyHolds},
    {.event = 1626, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kLilyHolds},
    {.event = 1626, .x = 128, .y = 230, .text = "ここは「リリーの刻印」で\n封印されているようね。",
     .prepare = kLilyHolds},
    {.event = 1627, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kLilyHolds},
    {.event = 1627, .x = 128, .y = 230, .text = "ここは「リリーの刻印」で\n封印されているようね。",
     .prepare = kLilyHolds},
    {.event = 1628, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kLilyHolds},
    {.event = 1628, .x = 128, .y = 230, .text = "ここは「リリーの刻印」で\n封印されているようね。",
     .prepare = kLilyHolds},
    {.event = 1629, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kLilyHolds},
    {.event = 1629, .x = 128, .y = 230, .text = "ここは「リリーの刻印」で\n封印されているようね。",
     .prepare = kLilyHolds},
    {.event = 1630, .x = 208, .y = 230, .text = "…………。\nこの魔法陣、動かないわ。", .prepare = kLilyHolds},
    {.event = 1630, .x = 128, .y = 230, .text = "ここは「リリーの刻印」で\n封印されているようね。",
     .prepare = kLilyHolds},
};

// Each blue orb of floor 16 lifts its own block and is gone.
constexpr SwitchRow kOrbs[] = {
    {.event = 1608, .targets = {1604}, .press = Press::Lifts},
    {.event = 1609, .targets = {1605}, .press = Press::Lifts},
    {.event = 1610, .targets = {1606}, .press = Press::Lifts},
    {.event = 1611, .targets = {1607}, .press = Press::Lifts},
};

// The stair rows leave .facing out, so the row type's default is expected, in contrast to the -1
// of the other landing tables. Giving a stair row a -1 would drop the facing this test is named
// for.
TEST_F(Floors14To17Figures, StairsLandWhereTheirRowsSayFacingDown) { CheckLandings(kStairs); }

// Each of the sixteen sealed circles has two rows, one with its guardian done and one with it
// still armed, so both outcomes are covered. With 1421 done, 1516 lands on (48, 22) and its
// partner 1517 on (48, 23). With 1421 armed, 1516 stays on (48, 23), which is thus its own cell
// and the landing of its partner. A pair's four rows have to be changed together. The last two
// rows, 1528 and 1529, depend on no guardian and have one landing each.
TEST_F(Floors14To17Figures, CirclesAndTilesOfFloors15And16LandOnTheirPartners) { CheckLandings(kCircles); }

// Covers the words of the refusal, where the armed rows of kCircles cover only that the party
// stays put. Each of the sixteen circles has two rows: the same first sentence at x 208, then at x
// 128 the one that names the crest. Each row carries the prepared state itself, the second as well
// as the first. The text includes its line break, so moving the break in the script means moving
// it here.
TEST_F(Floors14To17Figures, SealedCirclesRefuseWithTheirCrestWhileItHolds) { CheckQuotes(kQuotes); }

// The landing is the cell the party set out from and not a fixed target of the block, so the
// figures hold only for the approach from the right that the table describes. Coming from another
// side would give another cell.
TEST_F(Floors14To17Figures, BlocksPutThePartyBack) { CheckLandings(kBlocks); }

// Takes the maze as a plain list of 71 single jumps. It says nothing about whether a route through
// them reaches the stair 1773; that is a matter of how the landings link up.
TEST_F(Floors14To17Figures, EachTileOfTheMazeLandsWhereItsRowSays) { CheckLandings(kMaze); }

// Runs the 27 chests of floors 14, 15 and 16; floor 17 has no row. Twenty of them expect an item
// and seven expect points.
TEST_F(Floors14To17Figures, ChestsGiveTheirItemOrPointsWithTheirNotice) { CheckChests(kChests); }

// The rows of 1412 and 1505 carry a .prepare, because those two scenes wait on a condition outside
// themselves. The other three can be run to their join without one.
TEST_F(Floors14To17Figures, JoinsGiveTheirPresetsAndNotices) { CheckJoins(kJoins); }

// Each row is held against both music sets, so the fifteen rows stand for thirty expectations of
// battle and piece. battle_music_test.cpp looks at the sound loads of six of these events on its
// own, so a changed piece may have to be changed there too.
TEST_F(Floors14To17Figures, ScriptedBattlesFightTheirBattleToTheirMusic) { CheckFights(kFights); }

// The orb's number is its block's plus 4, as 1608 for 1604 and 1611 for 1607. With one target in
// each row, an orb that lifted a neighbour's block in place of its own would not fit its row.
TEST_F(Floors14To17Figures, EachOrbLiftsTheBlockItsRowNames) { CheckSwitches(kOrbs); }

}  // namespace floors14_17_figures_test
