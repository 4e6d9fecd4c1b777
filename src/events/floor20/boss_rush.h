// Floor 20's two boss rushes share their end: after the last fight and a
// few lines, a white flash over the last line, item 99 in a notice that
// takes decide only at its 120th frame, then the closing lines. The rush is
// done on the last one (and may arm the next rush), with the TP check.
#pragma once

#include "events/fight_chain.h"

class CEvent;

namespace script {

struct BossRush {
  int eventNo;
  const FightChain* chain;  // from step 0 to the line the flash stands over
  const Scene* closing;     // the lines after the notice
  int flashStep;            // the flash's rise; its fall and the notice follow in tens
  int arms = -1;            // armed when the rush is done, or -1
};
inline constexpr int kRushReward = 99;
inline constexpr int kRushFlashWork = 9999;

int RunBossRush(CEvent& e, const BossRush& rush);

}  // namespace script
