// Floor 30's members of the shared templates: the stairs down, the relay
// point and its twin, and the three pairs of doors.
#include "events/floor_members.h"

using namespace script;

namespace floor30 {

constexpr int kFloor21Battles[] = {2126, 2127, 2128, 2129};
constexpr int kFirstTwoBosses[] = {3010, 3011};
constexpr Lines kEveryoneLines = {"全ての仲間を揃えた者にのみ、", "扉は開かれる……", "", ""};
constexpr Lines kMonstersLines = {"血塗られた怪物を", "再び撃ち滅ぼした者にのみ、", "扉は開かれる……", ""};
constexpr Lines kBossesLines = {"二つの覇者に勝利を収めた者にのみ", "扉は開かれる……", "", ""};

}  // namespace floor30

namespace floor30_members {

constexpr MemberRow kRows[] = {
    {3001, Stairs{.to = {.floor = 29, .x = 24, .y = 2}}},
    {3002, RelayPoint{}},
    {3003, RelayTwin{}},
    {3004, Door{.x = 29, .y = 8, .everyone = 1, .inscription = floor30::kEveryoneLines}},
    {3005, Door{.x = 28, .y = 12, .everyone = 1, .inscription = floor30::kEveryoneLines}},
    {3006, Door{.x = 19, .y = 8, .done = floor30::kFloor21Battles, .inscription = floor30::kMonstersLines}},
    {3007, Door{.x = 20, .y = 12, .done = floor30::kFloor21Battles, .inscription = floor30::kMonstersLines}},
    {3008, Door{.x = 24, .y = 17, .done = floor30::kFirstTwoBosses, .inscription = floor30::kBossesLines}},
    {3009, Door{.x = 24, .y = 16, .done = floor30::kFirstTwoBosses, .inscription = floor30::kBossesLines}},
};
const std::span<const MemberRow> kMembers = kRows;

}  // namespace floor30_members
