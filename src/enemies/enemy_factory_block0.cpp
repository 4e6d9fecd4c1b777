// Enemy kinds 0-99: one include and one case line per kind class with a
// script of its own (the ladder kinds are built from their tables).
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_0_5.h"
#include "enemies/enemy_kinds_6_9.h"
#include "enemies/enemy_kinds_18_29.h"
#include "enemies/enemy_kinds_55_74.h"
#include "enemies/enemy_kinds_75_85.h"

// Builds the kinds below 100 that have a case here and gives an empty pointer for the rest. The
// enemy's kind field is not set here; NewEnemy fills it in afterwards, so a direct call would
// leave that step undone.
std::unique_ptr<CEnemy> CreateEnemyBlock0(int kind, CBattle* battle) {
  switch (kind) {
    case 0:
      return std::make_unique<CEnemy0>(battle);
    case 1:
      return std::make_unique<CEnemy1>(battle);
    case 2:
      return std::make_unique<CEnemy2>(battle);
    case 6:
      return std::make_unique<CEnemy6>(battle);
    case 7:
      return std::make_unique<CEnemy7>(battle);
    case 8:
      return std::make_unique<CEnemy8>(battle);
    case 9:
      return std::make_unique<CEnemy9>(battle);
    case 18:
      return std::make_unique<CEnemy18>(battle);
    case 19:
      return std::make_unique<CEnemy19>(battle);
    case 20:
      return std::make_unique<CEnemy20>(battle);
    case 21:
      return std::make_unique<CEnemy21>(battle);
    case 22:
      return std::make_unique<CEnemy22>(battle);
    case 23:
      return std::make_unique<CEnemy23>(battle);
    case 24:
      return std::make_unique<CEnemy24>(battle);
    case 25:
      return std::make_unique<CEnemy25>(battle);
    case 26:
      return std::make_unique<CEnemy26>(battle);
    case 27:
      return std::make_unique<CEnemy27>(battle);
    case 28:
      return std::make_unique<CEnemy28>(battle);
    case 29:
      return std::make_unique<CEnemy29>(battle);
    // The case numbers jump from 29 to 68. NewEnemy asks FindLadderKind first, so a kind with a
    // ladder row never reaches this switch, and adding a case for such a kind would change nothing
    // there.
    case 68:
      return std::make_unique<CEnemy68>(battle);
    case 75:
      return std::make_unique<CEnemy75>(battle);
    case 78:
      return std::make_unique<CEnemy78>(battle);
    case 79:
      return std::make_unique<CEnemy79>(battle);
    case 83:
      return std::make_unique<CEnemy83>(battle);
    case 85:
      return std::make_unique<CEnemy85>(battle);
    // A kind such as 3 or 99 that arrives here ends in the empty pointer below, which NewEnemy
    // tests before it writes the kind.
    default:
      break;
  }
  return nullptr;
}
