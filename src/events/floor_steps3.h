// Steps that the scripts of floors 3-6 share beyond the common ones.
#pragma once

class CEventList;

namespace script {

// Character `chara` joins as JoinChara does; only when the record was read
// now are its TP and maximum TP set to `tp`.
void JoinWithTp(CEventList& list, int chara, int tp);

}  // namespace script
