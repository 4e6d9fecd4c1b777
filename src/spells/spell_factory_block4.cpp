// Spell classes 400-461: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
// Spells 400-428.
#include "spells/spells_boss400.h"
#include "spells/spells_boss410.h"
#include "spells/spells_boss417.h"

CSpell* CreateSpellBlock4(int no, CBattle* battle) {
  switch (no) {
    // Spells 400-428.
    case 400:
      return new CSpell400(battle);
    case 401:
      return new CSpell401(battle);
    case 402:
      return new CSpell402(battle);
    case 403:
      return new CSpell403(battle);
    case 404:
      return new CSpell404(battle);
    case 405:
      return new CSpell405(battle);
    case 406:
      return new CSpell406(battle);
    case 407:
      return new CSpell407(battle);
    case 408:
      return new CSpell408(battle);
    case 409:
      return new CSpell409(battle);
    case 410:
      return new CSpell410(battle);
    case 411:
      return new CSpell411(battle);
    case 412:
      return new CSpell412(battle);
    case 413:
      return new CSpell413(battle);
    case 414:
      return new CSpell414(battle);
    case 415:
      return new CSpell415(battle);
    case 416:
      return new CSpell416(battle);
    case 417:
      return new CSpell417(battle);
    case 418:
      return new CSpell418(battle);
    case 419:
      return new CSpell419(battle);
    case 420:
      return new CSpell420(battle);
    case 421:
      return new CSpell421(battle);
    case 422:
      return new CSpell422(battle);
    case 423:
      return new CSpell423(battle);
    case 424:
      return new CSpell424(battle);
    case 425:
      return new CSpell425(battle);
    case 426:
      return new CSpell426(battle);
    case 427:
      return new CSpell427(battle);
    case 428:
      return new CSpell428(battle);
    default:
      break;
  }
  return nullptr;
}
