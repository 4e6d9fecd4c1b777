// Floor 23's members of the shared templates, one row each.
#include "events/floor_members.h"

using namespace script;

namespace floor23_members {

const std::span<const MemberRow> kMembers{};

}  // namespace floor23_members
