// Spell classes 300-399: one include and one case line per class.
#include "battle/spell_factory.h"
#include "spells/spells_enemy310.h"
#include "spells/spells_enemy319.h"

// Makes a new object on each call and hands it to the caller, which then owns it. Numbers are
// matched exactly, so one without a case, such as 309 or 328, yields nullptr and callers must test
// the result.
CSpell* CreateSpellBlock3(int no, CBattle* battle) {
  switch (no) {
    case 310:
      return new CSpell310(battle);
    case 311:
      return new CSpell311(battle);
    case 312:
      return new CSpell312(battle);
    case 313:
      return new CSpell313(battle);
    case 314:
      return new CSpell314(battle);
    case 315:
      return new CSpell315(battle);
    case 316:
      return new CSpell316(battle);
    case 317:
      return new CSpell317(battle);
    case 318:
      return new CSpell318(battle);
    case 319:
      return new CSpell319(battle);
    case 320:
      return new CSpell320(battle);
    case 321:
      return new CSpell321(battle);
    case 322:
      return new CSpell322(battle);
    // No case stands between 322 and 324: 323 takes the default and yields nullptr.
    case 324:
      return new CSpell324(battle);
    case 325:
      return new CSpell325(battle);
    case 326:
      return new CSpell326(battle);
    case 327:
      return new CSpell327(battle);
    default:
      break;
  }
  return nullptr;
}
