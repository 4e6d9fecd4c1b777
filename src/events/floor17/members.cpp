// Floor 17's members of the shared templates, one row each.
#include "events/floor_members.h"

using namespace script;

namespace floor17_members {

const std::span<const MemberRow> kMembers{};

}  // namespace floor17_members
