// Floor 13's teleporter: a teleport tile whose landing comes from the code
// that crystal bits spell. Bit k (k from 0) is the state of event
// firstBit + k and weighs 2 to the power k when it holds exactly 1; any
// other value counts as unlit. The code is looked up in the landing rows in
// order, and the first row whose range holds it sets the party down.
//
//   member  floor  bits        rows
//   1318    13     1311-1317   19 (seven single codes, then twelve ranges)
#pragma once

#include <span>

class CEvent;
class CEventList;

namespace script {

struct CodeLanding {
  int low;  // the codes low-high (a single code: low = high)
  int high;
  int x;
  int y;
};
struct BinaryTeleporter {
  int firstBit;
  int bits;
  std::span<const CodeLanding> landings;
};
int TeleporterCode(const CEventList& list, const BinaryTeleporter& teleporter);
// The row that code lands on, null when none holds it.
const CodeLanding* LandingOfCode(const BinaryTeleporter& teleporter, int code);
// The teleport tile's 81 frames to the landing of the code the bits spell.
int RunBinaryTeleporter(CEvent& e, int eventNo, const BinaryTeleporter& teleporter);

}  // namespace script
