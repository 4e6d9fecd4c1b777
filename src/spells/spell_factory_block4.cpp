// Spell classes 400-461: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
// Spells 400-428.
#include "spells/spells_boss400.h"
#include "spells/spells_boss410.h"
#include "spells/spells_boss417.h"
#include "spells/spells_enemy_429.h"

// Does for the numbers from 400 up what CreateSpellBlock3 does for the 300s: it picks the class by
// number, builds a new object with the battle pointer and returns it. The cases run from 400 to
// 461 without a gap, and any other number, below or above, comes out as nullptr. Nothing is
// remembered between calls, so each successful call gives a separate object.
CSpell* CreateSpellBlock4(int no, CBattle* battle) {
  switch (no) {
    // Spells 400-428.
    case 400:
      // The lower edge of the block: 399 is handled by CreateSpellBlock3, and passing it here
      // creates nothing.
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
    // Spells 429-461.
    case 429:
      // The split at 429 only groups the cases for the reader. Both groups sit in the same switch,
      // so a label used in one cannot be used again in the other.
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
      // The highest number with a class. A spell 462 would need its header included, a case after
      // this one, and the ranges in the comments here and in spell_factory_blocks.h moved up.
      return new CSpell461(battle);
    default:
      break;
  }
  // An unknown number is an ordinary result here and not an error: there is no log and no
  // exception, only the null pointer.
  return nullptr;
}
