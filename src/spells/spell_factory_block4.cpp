// Spell classes 400-461: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
#include "spells/spells_enemy_429.h"

CSpell* CreateSpellBlock4(int no, CBattle* battle) {
  switch (no) {
    case 429:
      return new CSpell429(battle);
    case 430:
      return new CSpell430(battle);
    case 431:
      return new CSpell431(battle);
    case 432:
      return new CSpell432(battle);
    case 433:
      return new CSpell433(battle);
    case 434:
      return new CSpell434(battle);
    case 435:
      return new CSpell435(battle);
    case 436:
      return new CSpell436(battle);
    case 437:
      return new CSpell437(battle);
    case 438:
      return new CSpell438(battle);
    case 439:
      return new CSpell439(battle);
    case 440:
      return new CSpell440(battle);
    case 441:
      return new CSpell441(battle);
    case 442:
      return new CSpell442(battle);
    case 443:
      return new CSpell443(battle);
    case 444:
      return new CSpell444(battle);
    case 445:
      return new CSpell445(battle);
    case 446:
      return new CSpell446(battle);
    case 447:
      return new CSpell447(battle);
    case 448:
      return new CSpell448(battle);
    case 449:
      return new CSpell449(battle);
    case 450:
      return new CSpell450(battle);
    case 451:
      return new CSpell451(battle);
    case 452:
      return new CSpell452(battle);
    case 453:
      return new CSpell453(battle);
    case 454:
      return new CSpell454(battle);
    case 455:
      return new CSpell455(battle);
    case 456:
      return new CSpell456(battle);
    case 457:
      return new CSpell457(battle);
    case 458:
      return new CSpell458(battle);
    case 459:
      return new CSpell459(battle);
    case 460:
      return new CSpell460(battle);
    case 461:
      return new CSpell461(battle);
    default:
      break;
  }
  return nullptr;
}
