// Each floor's table of template members, defined in its folder
// (events/floorNN/members.cpp); a floor whose members are not written yet
// has an empty table.
#pragma once

#include <span>

#include "events/members.h"

namespace floor01_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor02_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor03_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor04_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor05_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor06_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor07_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor08_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor09_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor10_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor11_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor12_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor13_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor14_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor15_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor16_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor17_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor18_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor19_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor20_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor21_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor22_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor23_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor24_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor25_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor26_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor27_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor28_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor29_members { extern const std::span<const script::MemberRow> kMembers; }
namespace floor30_members { extern const std::span<const script::MemberRow> kMembers; }

namespace script {

// Floor f's table (1-30); empty for the town and any other number.
std::span<const MemberRow> FloorMembers(int floor);

}  // namespace script
