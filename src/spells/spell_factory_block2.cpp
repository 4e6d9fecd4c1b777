// Spell classes 200-299: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
#include "spells/spells_char20.h"
#include "spells/spells_char21.h"
#include "spells/spells_char22.h"
#include "spells/spells_char23.h"
#include "spells/spells_char24.h"
#include "spells/spells_char25.h"
#include "spells/spells_char26.h"
#include "spells/spells_char27.h"
#include "spells/spells_char28.h"
#include "spells/spells_char29.h"
#include "spells/spells_char30.h"
#include "spells/spells_char31.h"
#include "spells/spells_char33.h"
#include "spells/spells_char35.h"
#include "spells/spells_char37.h"
#include "spells/spells_char38.h"
#include "spells/spells_char39.h"

// Works as a switch from number to class, with gaps: 200, 220, 225, 229, 230, 235, 250, 264, 265,
// 274, 275, 280, 285, 290 and 299 have no case and give nullptr. IsSpellNumber refuses the same
// numbers, so NewSpell turns them away before choosing a block. To add one of them, include its
// header, add its case and take the number out of the list in IsSpellNumber; with the last step
// left out, NewSpell would go on returning nullptr. The object comes from new, and ownership
// passes to the receiver of the pointer.
CSpell* CreateSpellBlock2(int no, CBattle* battle) {
  switch (no) {
    case 201:
      return new CSpell201(battle);
    case 202:
      return new CSpell202(battle);
    case 203:
      return new CSpell203(battle);
    case 204:
      return new CSpell204(battle);
    case 205:
      return new CSpell205(battle);
    case 206:
      return new CSpell206(battle);
    case 207:
      // 207, 208 and 209 are the party side of the pairs noted in party_glows.h, with enemy spells
      // 193, 194 and 195. Try both numbers of a pair after changing a shared piece.
      return new CSpell207(battle);
    case 208:
      return new CSpell208(battle);
    case 209:
      return new CSpell209(battle);
    case 210:
      return new CSpell210(battle);
    case 211:
      return new CSpell211(battle);
    case 212:
      return new CSpell212(battle);
    case 213:
      return new CSpell213(battle);
    case 214:
      return new CSpell214(battle);
    case 215:
      return new CSpell215(battle);
    case 216:
      return new CSpell216(battle);
    case 217:
      return new CSpell217(battle);
    case 218:
      return new CSpell218(battle);
    case 219:
      return new CSpell219(battle);
    case 221:
      return new CSpell221(battle);
    case 222:
      return new CSpell222(battle);
    case 223:
      return new CSpell223(battle);
    case 224:
      return new CSpell224(battle);
    case 226:
      return new CSpell226(battle);
    case 227:
      return new CSpell227(battle);
    case 228:
      return new CSpell228(battle);
    // 229 is left out along with 230, so the run before this line is the short one, 226-228.
    case 231:
      return new CSpell231(battle);
    case 232:
      return new CSpell232(battle);
    case 233:
      return new CSpell233(battle);
    case 234:
      return new CSpell234(battle);
    // After the gap at 235 the cases run on from 236 to 249: 240 and 245 do have classes, so the
    // gaps cannot be worked out from a rule about multiples of five.
    case 236:
      return new CSpell236(battle);
    case 237:
      return new CSpell237(battle);
    case 238:
      return new CSpell238(battle);
    case 239:
      return new CSpell239(battle);
    case 240:
      return new CSpell240(battle);
    case 241:
      return new CSpell241(battle);
    case 242:
      return new CSpell242(battle);
    case 243:
      return new CSpell243(battle);
    case 244:
      return new CSpell244(battle);
    case 245:
      return new CSpell245(battle);
    case 246:
      return new CSpell246(battle);
    case 247:
      return new CSpell247(battle);
    case 248:
      return new CSpell248(battle);
    case 249:
      return new CSpell249(battle);
    case 251:
      return new CSpell251(battle);
    case 252:
      return new CSpell252(battle);
    case 253:
      return new CSpell253(battle);
    case 254:
      return new CSpell254(battle);
    case 255:
      return new CSpell255(battle);
    case 256:
      return new CSpell256(battle);
    case 257:
      return new CSpell257(battle);
    case 258:
      return new CSpell258(battle);
    case 259:
      return new CSpell259(battle);
    case 260:
      return new CSpell260(battle);
    case 261:
      return new CSpell261(battle);
    case 262:
      return new CSpell262(battle);
    case 263:
      return new CSpell263(battle);
    // 264 and 265 are both absent, and 260 is present above.
    case 266:
      return new CSpell266(battle);
    case 267:
      return new CSpell267(battle);
    case 268:
      return new CSpell268(battle);
    case 269:
      return new CSpell269(battle);
    case 270:
      return new CSpell270(battle);
    case 271:
      return new CSpell271(battle);
    case 272:
      return new CSpell272(battle);
    case 273:
      return new CSpell273(battle);
    // 274 and 275 are both absent. From here on, a single multiple of five separates the runs:
    // 280, 285 and 290.
    case 276:
      return new CSpell276(battle);
    case 277:
      return new CSpell277(battle);
    case 278:
      return new CSpell278(battle);
    case 279:
      return new CSpell279(battle);
    case 281:
      return new CSpell281(battle);
    case 282:
      return new CSpell282(battle);
    case 283:
      return new CSpell283(battle);
    case 284:
      return new CSpell284(battle);
    case 286:
      return new CSpell286(battle);
    case 287:
      return new CSpell287(battle);
    case 288:
      return new CSpell288(battle);
    case 289:
      return new CSpell289(battle);
    // The last run goes from 291 to 298 without a break, as 295 has a class.
    case 291:
      return new CSpell291(battle);
    case 292:
      return new CSpell292(battle);
    case 293:
      return new CSpell293(battle);
    case 294:
      return new CSpell294(battle);
    case 295:
      return new CSpell295(battle);
    case 296:
      return new CSpell296(battle);
    case 297:
      return new CSpell297(battle);
    case 298:
      // 298 is the last class of this block. 299 would also divide to 2, but IsSpellNumber refuses
      // it first, and a direct call with it falls to the default.
      return new CSpell298(battle);
    default:
      break;
  }
  // The common end for the gaps and for numbers of other blocks. Nothing has been allocated on
  // this path, so there is nothing to release.
  return nullptr;
}
