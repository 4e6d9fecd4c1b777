// Enemy kinds 100-199: one include and one case line per kind class.
#include "battle/enemy_factory.h"
#include "enemies/enemy107.h"
#include "enemies/enemy108.h"
#include "enemies/enemy109.h"
#include "enemies/enemy110.h"
#include "enemies/enemy111.h"

// The enemy comes from new and passes to the caller, who can delete it through CEnemy's virtual
// destructor.
CEnemy* CreateEnemyBlock1(int kind, CBattle* battle) {
  switch (kind) {
    case 107:
      return new CEnemy107(battle);
    case 108:
      return new CEnemy108(battle);
    case 109:
      return new CEnemy109(battle);
    case 110:
      return new CEnemy110(battle);
    case 111:
      return new CEnemy111(battle);
    default:
      break;
  }
  // A kind without a case, such as 112, ends here as null.
  return nullptr;
}
