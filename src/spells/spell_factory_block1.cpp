// Spell classes 100-199: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
#include "spells/spells_enemy100.h"
#include "spells/spells_enemy110.h"
#include "spells/spells_enemy120.h"
#include "spells/spells_enemy130.h"
#include "spells/spells_enemy140.h"
#include "spells/spells_enemy149.h"
#include "spells/spells_enemy159.h"
#include "spells/spells_enemy169.h"
#include "spells/spells_enemy177.h"
#include "spells/spells_enemy185.h"
#include "spells/spells_enemy192.h"

// Covers the one hundred that IsSpellNumber accepts whole: 100 to 199 each have a case, so nullptr
// comes back only for a number outside that range, 250 for example. The object is made with new
// and the function keeps no copy of the pointer, so ownership leaves with the return value and the
// receiver must see that the object is deleted. The battle pointer goes to the constructor
// unchecked. If a number is ever withdrawn, drop it in IsSpellNumber too, so that both places
// still agree on which spells exist.
CSpell* CreateSpellBlock1(int no, CBattle* battle) {
  switch (no) {
    case 100:
      // The derived pointer converts to CSpell* here and the exact type is no longer visible to
      // the caller. Deleting the object through that pointer is well defined only if CSpell has a
      // virtual destructor. If the constructor throws, the new expression releases the memory
      // itself and nothing is returned.
      return new CSpell100(battle);
    case 101:
      return new CSpell101(battle);
    case 102:
      return new CSpell102(battle);
    case 103:
      return new CSpell103(battle);
    case 104:
      return new CSpell104(battle);
    case 105:
      return new CSpell105(battle);
    case 106:
      return new CSpell106(battle);
    case 107:
      return new CSpell107(battle);
    case 108:
      return new CSpell108(battle);
    case 109:
      return new CSpell109(battle);
    case 110:
      return new CSpell110(battle);
    case 111:
      return new CSpell111(battle);
    case 112:
      return new CSpell112(battle);
    case 113:
      return new CSpell113(battle);
    case 114:
      return new CSpell114(battle);
    case 115:
      return new CSpell115(battle);
    case 116:
      return new CSpell116(battle);
    case 117:
      return new CSpell117(battle);
    case 118:
      return new CSpell118(battle);
    case 119:
      return new CSpell119(battle);
    case 120:
      return new CSpell120(battle);
    case 121:
      return new CSpell121(battle);
    case 122:
      return new CSpell122(battle);
    case 123:
      return new CSpell123(battle);
    case 124:
      return new CSpell124(battle);
    // Only the text of each case ties a number to its class. Naming the wrong class still compiles
    // when its constructor takes the same pointer, so check both numbers when copying a case.
    case 125:
      return new CSpell125(battle);
    case 126:
      return new CSpell126(battle);
    case 127:
      return new CSpell127(battle);
    case 128:
      return new CSpell128(battle);
    case 129:
      return new CSpell129(battle);
    case 130:
      return new CSpell130(battle);
    case 131:
      return new CSpell131(battle);
    case 132:
      return new CSpell132(battle);
    case 133:
      return new CSpell133(battle);
    case 134:
      return new CSpell134(battle);
    case 135:
      return new CSpell135(battle);
    case 136:
      return new CSpell136(battle);
    case 137:
      return new CSpell137(battle);
    case 138:
      return new CSpell138(battle);
    case 139:
      return new CSpell139(battle);
    case 140:
      return new CSpell140(battle);
    case 141:
      return new CSpell141(battle);
    case 142:
      return new CSpell142(battle);
    case 143:
      return new CSpell143(battle);
    case 144:
      return new CSpell144(battle);
    case 145:
      return new CSpell145(battle);
    case 146:
      return new CSpell146(battle);
    case 147:
      return new CSpell147(battle);
    case 148:
      return new CSpell148(battle);
    case 149:
      return new CSpell149(battle);
    case 150:
      return new CSpell150(battle);
    case 151:
      return new CSpell151(battle);
    case 152:
      return new CSpell152(battle);
    case 153:
      return new CSpell153(battle);
    case 154:
      return new CSpell154(battle);
    case 155:
      return new CSpell155(battle);
    case 156:
      return new CSpell156(battle);
    case 157:
      return new CSpell157(battle);
    case 158:
      return new CSpell158(battle);
    case 159:
      return new CSpell159(battle);
    case 160:
      return new CSpell160(battle);
    case 161:
      return new CSpell161(battle);
    case 162:
      return new CSpell162(battle);
    case 163:
      return new CSpell163(battle);
    case 164:
      return new CSpell164(battle);
    case 165:
      return new CSpell165(battle);
    case 166:
      return new CSpell166(battle);
    case 167:
      return new CSpell167(battle);
    case 168:
      return new CSpell168(battle);
    case 169:
      return new CSpell169(battle);
    case 170:
      return new CSpell170(battle);
    case 171:
      return new CSpell171(battle);
    case 172:
      return new CSpell172(battle);
    case 173:
      return new CSpell173(battle);
    case 174:
      return new CSpell174(battle);
    // Two cases with the same value do not compile, so a copied case whose number was left
    // unchanged stops the build.
    case 175:
      return new CSpell175(battle);
    case 176:
      return new CSpell176(battle);
    case 177:
      return new CSpell177(battle);
    case 178:
      return new CSpell178(battle);
    case 179:
      return new CSpell179(battle);
    case 180:
      return new CSpell180(battle);
    case 181:
      return new CSpell181(battle);
    case 182:
      return new CSpell182(battle);
    case 183:
      return new CSpell183(battle);
    case 184:
      return new CSpell184(battle);
    case 185:
      return new CSpell185(battle);
    case 186:
      return new CSpell186(battle);
    case 187:
      return new CSpell187(battle);
    case 188:
      return new CSpell188(battle);
    case 189:
      return new CSpell189(battle);
    case 190:
      return new CSpell190(battle);
    case 191:
      return new CSpell191(battle);
    case 192:
      return new CSpell192(battle);
    case 193:
      // The notes in party_glows.h pair 193, 194 and 195 with party spells 207, 208 and 209, which
      // draw with the same shared pieces. The classes stay separate here because the number alone
      // selects them, but a change to a shared piece shows in both spells of a pair.
      return new CSpell193(battle);
    case 194:
      return new CSpell194(battle);
    case 195:
      return new CSpell195(battle);
    case 196:
      return new CSpell196(battle);
    case 197:
      return new CSpell197(battle);
    case 198:
      return new CSpell198(battle);
    case 199:
      // 199 / 100 is still 1, so this is the last number that the division in NewSpell assigns to
      // this block.
      return new CSpell199(battle);
    default:
      break;
  }
  // Every case has returned by now, so only a number without a case arrives here. The switch logs
  // and throws nothing; the null pointer is the only sign.
  return nullptr;
}
