// Enemy kinds 200-299: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_200_208.h"
#include "enemies/enemy_kinds_209_210.h"
#include "enemies/enemy_kinds_211_212.h"
#include "enemies/enemy_kinds_213_216.h"
#include "enemies/enemy_kinds_217_228.h"
#include "enemies/enemy_kinds_229_249.h"
#include "enemies/enemy_kinds_250_266.h"
#include "enemies/enemy_kinds_267_275.h"
#include "enemies/enemy_kinds_276_283.h"
#include "enemies/enemy_kinds_284_299.h"

// Maps each number from 200 to 299 to its own class and hands the battle to that class's
// constructor. NewEnemy comes here when kind / 100 is 2, as for 250, and only after FindLadderKind
// has found no ladder row for the kind. The kind field is left to NewEnemy, which writes it once
// the enemy exists.
CEnemy* CreateEnemyBlock2(int kind, CBattle* battle) {
  switch (kind) {
    // The first number of this block; 199 / 100 is 1, so the kind just below is looked up in the
    // block before.
    case 200:
      return new CEnemy200(battle);
    case 201:
      return new CEnemy201(battle);
    case 202:
      return new CEnemy202(battle);
    case 203:
      return new CEnemy203(battle);
    case 204:
      return new CEnemy204(battle);
    case 205:
      return new CEnemy205(battle);
    case 206:
      return new CEnemy206(battle);
    case 207:
      return new CEnemy207(battle);
    case 208:
      return new CEnemy208(battle);
    case 209:
      return new CEnemy209(battle);
    case 210:
      return new CEnemy210(battle);
    case 211:
      return new CEnemy211(battle);
    case 212:
      return new CEnemy212(battle);
    case 213:
      return new CEnemy213(battle);
    case 214:
      return new CEnemy214(battle);
    case 215:
      return new CEnemy215(battle);
    case 216:
      return new CEnemy216(battle);
    case 217:
      return new CEnemy217(battle);
    case 218:
      return new CEnemy218(battle);
    case 219:
      return new CEnemy219(battle);
    case 220:
      return new CEnemy220(battle);
    case 221:
      return new CEnemy221(battle);
    case 222:
      return new CEnemy222(battle);
    case 223:
      return new CEnemy223(battle);
    case 224:
      return new CEnemy224(battle);
    // To add or rename a kind class, change its include and its case together: the constructor
    // call needs the full class definition, and a declaration alone would not compile.
    case 225:
      return new CEnemy225(battle);
    case 226:
      return new CEnemy226(battle);
    case 227:
      return new CEnemy227(battle);
    case 228:
      return new CEnemy228(battle);
    case 229:
      return new CEnemy229(battle);
    case 230:
      return new CEnemy230(battle);
    case 231:
      return new CEnemy231(battle);
    case 232:
      return new CEnemy232(battle);
    case 233:
      return new CEnemy233(battle);
    case 234:
      return new CEnemy234(battle);
    case 235:
      return new CEnemy235(battle);
    case 236:
      return new CEnemy236(battle);
    case 237:
      return new CEnemy237(battle);
    case 238:
      return new CEnemy238(battle);
    case 239:
      return new CEnemy239(battle);
    case 240:
      return new CEnemy240(battle);
    case 241:
      return new CEnemy241(battle);
    case 242:
      return new CEnemy242(battle);
    case 243:
      return new CEnemy243(battle);
    case 244:
      return new CEnemy244(battle);
    case 245:
      return new CEnemy245(battle);
    case 246:
      return new CEnemy246(battle);
    case 247:
      return new CEnemy247(battle);
    case 248:
      return new CEnemy248(battle);
    case 249:
      return new CEnemy249(battle);
    // The returned pointer has the base type, so callers work through CEnemy and reach the kind's
    // own script by its virtual ChooseAction.
    case 250:
      return new CEnemy250(battle);
    case 251:
      return new CEnemy251(battle);
    case 252:
      return new CEnemy252(battle);
    case 253:
      return new CEnemy253(battle);
    case 254:
      return new CEnemy254(battle);
    case 255:
      return new CEnemy255(battle);
    case 256:
      return new CEnemy256(battle);
    case 257:
      return new CEnemy257(battle);
    case 258:
      return new CEnemy258(battle);
    case 259:
      return new CEnemy259(battle);
    case 260:
      return new CEnemy260(battle);
    case 261:
      return new CEnemy261(battle);
    case 262:
      return new CEnemy262(battle);
    case 263:
      return new CEnemy263(battle);
    case 264:
      return new CEnemy264(battle);
    case 265:
      return new CEnemy265(battle);
    case 266:
      return new CEnemy266(battle);
    case 267:
      return new CEnemy267(battle);
    case 268:
      return new CEnemy268(battle);
    case 269:
      return new CEnemy269(battle);
    case 270:
      return new CEnemy270(battle);
    case 271:
      return new CEnemy271(battle);
    case 272:
      return new CEnemy272(battle);
    case 273:
      return new CEnemy273(battle);
    case 274:
      return new CEnemy274(battle);
    // A kind that gains a ladder row stops coming through its case when made by NewEnemy, since
    // the row is tried first; the case would then serve direct calls only.
    case 275:
      return new CEnemy275(battle);
    case 276:
      return new CEnemy276(battle);
    case 277:
      return new CEnemy277(battle);
    case 278:
      return new CEnemy278(battle);
    case 279:
      return new CEnemy279(battle);
    case 280:
      return new CEnemy280(battle);
    case 281:
      return new CEnemy281(battle);
    case 282:
      return new CEnemy282(battle);
    case 283:
      return new CEnemy283(battle);
    case 284:
      return new CEnemy284(battle);
    case 285:
      return new CEnemy285(battle);
    case 286:
      return new CEnemy286(battle);
    case 287:
      return new CEnemy287(battle);
    case 288:
      return new CEnemy288(battle);
    case 289:
      return new CEnemy289(battle);
    case 290:
      return new CEnemy290(battle);
    case 291:
      return new CEnemy291(battle);
    case 292:
      return new CEnemy292(battle);
    case 293:
      return new CEnemy293(battle);
    case 294:
      return new CEnemy294(battle);
    case 295:
      return new CEnemy295(battle);
    case 296:
      return new CEnemy296(battle);
    case 297:
      return new CEnemy297(battle);
    case 298:
      return new CEnemy298(battle);
    // The last number of this block. Kinds from 300 up give 3 when divided by 100 and go to the
    // next block, which ends at 312 by the factory's kind count.
    case 299:
      return new CEnemy299(battle);
    // Reached only by a number outside 200 to 299, since the cases leave no gap. Should a case be
    // removed, its kind would end here as null, and NewEnemy would pass that null on to its
    // caller.
    default:
      break;
  }
  return nullptr;
}
