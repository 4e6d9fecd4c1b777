// Floor 17's members of the shared templates: the stairs, the relay point and
// its twin beyond the maze, and the maze's 71 teleport tiles, 25 two-way
// pairs among them; the rest lead one way, some onto other tiles, nine onto
// the bare cells of column 25.
#include "events/floor_members.h"
#include "events/members.h"
#include "events/templates.h"

using namespace script;

namespace floor17_members {

constexpr MemberRow kRows[] = {
    // the stairs down to floor 16, landing on the boss's cell beside its stairs up.
    {1701, Stairs{.to = {.floor = 16, .x = 26, .y = 21}}},
    {1702, TeleportTile{.x = 13, .y = 28}},
    {1703, TeleportTile{.x = 8, .y = 9}},
    {1704, TeleportTile{.x = 37, .y = 28}},
    {1705, TeleportTile{.x = 7, .y = 14}},
    {1706, TeleportTile{.x = 25, .y = 0}},
    {1707, TeleportTile{.x = 7, .y = 16}},
    {1708, TeleportTile{.x = 25, .y = 19}},
    {1709, TeleportTile{.x = 17, .y = 18}},
    {1710, TeleportTile{.x = 14, .y = 10}},
    {1711, TeleportTile{.x = 23, .y = 31}},
    {1712, TeleportTile{.x = 11, .y = 22}},
    {1713, TeleportTile{.x = 17, .y = 14}},
    {1714, TeleportTile{.x = 17, .y = 30}},
    {1715, TeleportTile{.x = 9, .y = 22}},
    {1716, TeleportTile{.x = 26, .y = 46}},
    {1717, TeleportTile{.x = 29, .y = 30}},
    {1718, TeleportTile{.x = 17, .y = 26}},
    {1719, TeleportTile{.x = 25, .y = 30}},
    {1720, TeleportTile{.x = 24, .y = 46}},
    {1721, TeleportTile{.x = 10, .y = 24}},
    {1722, TeleportTile{.x = 13, .y = 22}},
    {1723, TeleportTile{.x = 35, .y = 30}},
    {1724, TeleportTile{.x = 19, .y = 18}},
    {1725, TeleportTile{.x = 25, .y = 17}},
    {1726, TeleportTile{.x = 25, .y = 19}},
    {1727, TeleportTile{.x = 15, .y = 22}},
    {1728, TeleportTile{.x = 14, .y = 38}},
    {1729, TeleportTile{.x = 15, .y = 30}},
    {1730, TeleportTile{.x = 29, .y = 30}},
    {1731, TeleportTile{.x = 17, .y = 26}},
    {1732, TeleportTile{.x = 32, .y = 22}},
    {1733, TeleportTile{.x = 20, .y = 24}},
    {1734, TeleportTile{.x = 26, .y = 13}},
    {1735, TeleportTile{.x = 25, .y = 11}},
    {1736, TeleportTile{.x = 43, .y = 16}},
    {1737, TeleportTile{.x = 26, .y = 13}},
    {1738, TeleportTile{.x = 16, .y = 38}},
    {1739, TeleportTile{.x = 21, .y = 30}},
    {1740, TeleportTile{.x = 23, .y = 31}},
    {1741, TeleportTile{.x = 16, .y = 40}},
    {1742, TeleportTile{.x = 41, .y = 22}},
    {1743, TeleportTile{.x = 25, .y = 28}},
    {1744, TeleportTile{.x = 25, .y = 19}},
    {1745, TeleportTile{.x = 34, .y = 40}},
    {1746, TeleportTile{.x = 30, .y = 24}},
    {1747, TeleportTile{.x = 26, .y = 44}},
    {1748, TeleportTile{.x = 27, .y = 31}},
    {1749, TeleportTile{.x = 34, .y = 38}},
    {1750, TeleportTile{.x = 23, .y = 42}},
    {1751, TeleportTile{.x = 25, .y = 30}},
    {1752, TeleportTile{.x = 36, .y = 38}},
    {1753, TeleportTile{.x = 14, .y = 38}},
    {1754, TeleportTile{.x = 25, .y = 19}},
    {1755, TeleportTile{.x = 32, .y = 24}},
    {1756, TeleportTile{.x = 31, .y = 18}},
    {1757, TeleportTile{.x = 37, .y = 22}},
    {1758, TeleportTile{.x = 33, .y = 30}},
    {1759, TeleportTile{.x = 37, .y = 30}},
    {1760, TeleportTile{.x = 36, .y = 38}},
    {1761, TeleportTile{.x = 31, .y = 18}},
    {1762, TeleportTile{.x = 17, .y = 18}},
    {1763, TeleportTile{.x = 33, .y = 18}},
    {1764, TeleportTile{.x = 39, .y = 22}},
    {1765, TeleportTile{.x = 33, .y = 18}},
    {1766, TeleportTile{.x = 39, .y = 14}},
    {1767, TeleportTile{.x = 35, .y = 22}},
    {1768, TeleportTile{.x = 36, .y = 10}},
    {1769, TeleportTile{.x = 39, .y = 26}},
    {1770, TeleportTile{.x = 25, .y = 17}},
    {1771, TeleportTile{.x = 40, .y = 24}},
    {1772, TeleportTile{.x = 42, .y = 9}},
    // the stairs up to floor 18's arrival cell.
    {1773, Stairs{.to = {.floor = 18, .x = 25, .y = 6, .up = 1}}},
    // the relay point beyond the stairs up.
    {1774, RelayPoint{}},
    // its twin, which keeps its mark on the map.
    {1775, RelayTwin{}},
};
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor17_members
