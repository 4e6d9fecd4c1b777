// Floor 30's members of the shared templates, one row each.
#include "events/floor_members.h"

using namespace script;

namespace floor30_members {

const std::span<const MemberRow> kMembers{};

}  // namespace floor30_members
