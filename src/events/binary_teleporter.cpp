#include "events/binary_teleporter.h"

#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/steps.h"
#include "events/templates.h"

namespace script {

int TeleporterCode(const CEventList& list, const BinaryTeleporter& teleporter) {
  int code = 0;
  for (int k = 0; k < teleporter.bits; ++k) {
    if (StateOf(list, teleporter.firstBit + k) == 1) code += 1 << k;
  }
  return code;
}

const CodeLanding* LandingOfCode(const BinaryTeleporter& teleporter, int code) {
  for (const CodeLanding& row : teleporter.landings) {
    if (row.low <= code && code <= row.high) return &row;
  }
  return nullptr;
}

int RunBinaryTeleporter(CEvent& e, int eventNo, const BinaryTeleporter& teleporter) {
  // The bits cannot change while the tile runs, so the landing read on the
  // move frame is the one read on any other.
  const CodeLanding* row = LandingOfCode(teleporter, TeleporterCode(*e.eventList, teleporter));
  const CDungeon& d = *e.eventList->dungeon;
  // A code no row holds leaves the party where it stands.
  return RunTeleportTile(e, eventNo, row != nullptr ? TeleportTile{.x = row->x, .y = row->y}
                                                    : TeleportTile{.x = d.x, .y = d.y});
}

}  // namespace script
