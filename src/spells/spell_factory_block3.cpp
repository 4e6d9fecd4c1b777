// Spell classes 300-399: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
#include "spells/spells_enemy301.h"
#include "spells/spells_enemy310.h"
#include "spells/spells_enemy319.h"
#include "spells/spells_enemy328.h"
#include "spells/spells_enemy337.h"
#include "spells/spells_enemy347.h"
#include "spells/spells_enemy356.h"
#include "spells/spells_enemy366.h"
#include "spells/spells_boss376.h"
#include "spells/spells_boss388.h"

// Turns a spell number from this block into a new object of the matching class and hands that
// object the battle pointer. The switch only picks the class and every case returns directly, so
// nothing is kept between calls and asking twice for one number builds two separate objects. A
// number without a case falls out of the switch and yields nullptr, which a caller has to test
// for. A new class needs its header included above and its own case here; leaving out the case
// still compiles, and the number then quietly creates nothing.
CSpell* CreateSpellBlock3(int no, CBattle* battle) {
  // A label may stand here only once, since a repeated case number does not compile. The order of
  // the cases has no effect on the result; ascending order just makes gaps easy to spot.
  switch (no) {
    case 301:
      // The cases begin at 301. Number 300 lies in this block's range but has no case, so it ends
      // at nullptr.
      return new CSpell301(battle);
    case 302:
      return new CSpell302(battle);
    case 303:
      return new CSpell303(battle);
    case 304:
      return new CSpell304(battle);
    case 305:
      return new CSpell305(battle);
    case 306:
      return new CSpell306(battle);
    case 307:
      return new CSpell307(battle);
    case 308:
      return new CSpell308(battle);
    case 309:
      return new CSpell309(battle);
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
    case 324:
      // The sequence jumps from 322 to 324. Asking for 323 takes the default branch and returns
      // nullptr.
      return new CSpell324(battle);
    case 325:
      return new CSpell325(battle);
    case 326:
      return new CSpell326(battle);
    case 327:
      return new CSpell327(battle);
    case 328:
      return new CSpell328(battle);
    case 329:
      return new CSpell329(battle);
    case 330:
      return new CSpell330(battle);
    case 331:
      return new CSpell331(battle);
    case 332:
      return new CSpell332(battle);
    case 333:
      return new CSpell333(battle);
    case 334:
      return new CSpell334(battle);
    case 335:
      return new CSpell335(battle);
    case 336:
      return new CSpell336(battle);
    case 337:
      return new CSpell337(battle);
    case 338:
      return new CSpell338(battle);
    case 339:
      return new CSpell339(battle);
    case 340:
      return new CSpell340(battle);
    case 341:
      return new CSpell341(battle);
    case 342:
      return new CSpell342(battle);
    case 343:
      return new CSpell343(battle);
    case 344:
      return new CSpell344(battle);
    case 345:
      return new CSpell345(battle);
    case 346:
      return new CSpell346(battle);
    case 347:
      return new CSpell347(battle);
    case 348:
      return new CSpell348(battle);
    case 349:
      return new CSpell349(battle);
    case 350:
      return new CSpell350(battle);
    case 351:
      return new CSpell351(battle);
    case 352:
      return new CSpell352(battle);
    case 353:
      return new CSpell353(battle);
    case 354:
      return new CSpell354(battle);
    case 355:
      return new CSpell355(battle);
    case 356:
      return new CSpell356(battle);
    case 357:
      return new CSpell357(battle);
    case 358:
      return new CSpell358(battle);
    case 359:
      return new CSpell359(battle);
    case 360:
      return new CSpell360(battle);
    case 361:
      return new CSpell361(battle);
    case 362:
      return new CSpell362(battle);
    case 363:
      return new CSpell363(battle);
    case 364:
      return new CSpell364(battle);
    case 365:
      return new CSpell365(battle);
    case 366:
      return new CSpell366(battle);
    case 367:
      return new CSpell367(battle);
    case 368:
      return new CSpell368(battle);
    case 369:
      return new CSpell369(battle);
    case 370:
      return new CSpell370(battle);
    case 371:
      return new CSpell371(battle);
    case 372:
      return new CSpell372(battle);
    case 373:
      return new CSpell373(battle);
    case 374:
      return new CSpell374(battle);
    case 375:
      return new CSpell375(battle);
    case 376:
      // From here to 387 the constructors are in spells_boss376.cpp. They load the spell's images
      // and sounds, so creating one of these objects does real work before its first frame is
      // played.
      return new CSpell376(battle);
    case 377:
      return new CSpell377(battle);
    case 378:
      return new CSpell378(battle);
    case 379:
      return new CSpell379(battle);
    case 380:
      return new CSpell380(battle);
    case 381:
      return new CSpell381(battle);
    case 382:
      return new CSpell382(battle);
    case 383:
      return new CSpell383(battle);
    case 384:
      return new CSpell384(battle);
    case 385:
      // 385 and 386 share one setup routine and one row; they differ in the frame and the picture
      // ending that their Play functions pass on.
      return new CSpell385(battle);
    case 386:
      return new CSpell386(battle);
    case 387:
      return new CSpell387(battle);
    case 388:
      return new CSpell388(battle);
    case 389:
      return new CSpell389(battle);
    case 390:
      return new CSpell390(battle);
    case 391:
      return new CSpell391(battle);
    case 392:
      return new CSpell392(battle);
    case 393:
      return new CSpell393(battle);
    case 394:
      return new CSpell394(battle);
    case 395:
      return new CSpell395(battle);
    case 396:
      return new CSpell396(battle);
    case 397:
      return new CSpell397(battle);
    case 398:
      return new CSpell398(battle);
    case 399:
      // Last number of the block. 400 belongs to CreateSpellBlock4 and would get nullptr here.
      return new CSpell399(battle);
    default:
      break;
  }
  // Reached through the default branch only, because the cases above have all returned by then.
  return nullptr;
}
