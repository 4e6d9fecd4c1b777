// Enemy kinds 100-199: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_86_103.h"
#include "enemies/enemy_kinds_104_106.h"
#include "enemies/enemy_kinds_107_111.h"
#include "enemies/enemy_kinds_112_123.h"
#include "enemies/enemy_kinds_124_129.h"
#include "enemies/enemy_kinds_130_149.h"
#include "enemies/enemy_kinds_150_169.h"
#include "enemies/enemy_kinds_170_182.h"
#include "enemies/enemy_kinds_183_199.h"

// Maps each number from 100 to 199 to its own class. A class cannot be picked by a number at run
// time, so a new kind needs its header included and a case of its own. NewEnemy chooses this block
// by integer division: 137 / 100 is 1. Each call allocates a new enemy, so asking twice for one
// kind gives two separate objects.
CEnemy* CreateEnemyBlock1(int kind, CBattle* battle) {
  switch (kind) {
    // The block starts at exactly 100, because 99 / 100 is 0 and goes to the block before, even
    // though one of the included headers spans both sides of that boundary.
    case 100:
      return new CEnemy100(battle);
    case 101:
      return new CEnemy101(battle);
    case 102:
      return new CEnemy102(battle);
    case 103:
      return new CEnemy103(battle);
    case 104:
      return new CEnemy104(battle);
    case 105:
      return new CEnemy105(battle);
    case 106:
      return new CEnemy106(battle);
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
    case 112:
      return new CEnemy112(battle);
    case 113:
      return new CEnemy113(battle);
    case 114:
      return new CEnemy114(battle);
    case 115:
      return new CEnemy115(battle);
    case 116:
      return new CEnemy116(battle);
    case 117:
      return new CEnemy117(battle);
    case 118:
      return new CEnemy118(battle);
    case 119:
      return new CEnemy119(battle);
    case 120:
      return new CEnemy120(battle);
    case 121:
      return new CEnemy121(battle);
    case 122:
      return new CEnemy122(battle);
    case 123:
      return new CEnemy123(battle);
    case 124:
      return new CEnemy124(battle);
    // The case number and the class number have to agree. The compiler rejects a repeated case
    // label, but a case that names another kind's class would still compile and would build the
    // wrong enemy.
    case 125:
      return new CEnemy125(battle);
    case 126:
      return new CEnemy126(battle);
    case 127:
      return new CEnemy127(battle);
    case 128:
      return new CEnemy128(battle);
    case 129:
      return new CEnemy129(battle);
    case 130:
      return new CEnemy130(battle);
    case 131:
      return new CEnemy131(battle);
    case 132:
      return new CEnemy132(battle);
    case 133:
      return new CEnemy133(battle);
    case 134:
      return new CEnemy134(battle);
    case 135:
      return new CEnemy135(battle);
    case 136:
      return new CEnemy136(battle);
    case 137:
      return new CEnemy137(battle);
    case 138:
      return new CEnemy138(battle);
    case 139:
      return new CEnemy139(battle);
    case 140:
      return new CEnemy140(battle);
    case 141:
      return new CEnemy141(battle);
    case 142:
      return new CEnemy142(battle);
    case 143:
      return new CEnemy143(battle);
    case 144:
      return new CEnemy144(battle);
    case 145:
      return new CEnemy145(battle);
    case 146:
      return new CEnemy146(battle);
    case 147:
      return new CEnemy147(battle);
    case 148:
      return new CEnemy148(battle);
    case 149:
      return new CEnemy149(battle);
    // The battle pointer goes straight to the constructor and is not tested here, so the caller
    // must pass the battle that the enemy will belong to.
    case 150:
      return new CEnemy150(battle);
    case 151:
      return new CEnemy151(battle);
    case 152:
      return new CEnemy152(battle);
    case 153:
      return new CEnemy153(battle);
    case 154:
      return new CEnemy154(battle);
    case 155:
      return new CEnemy155(battle);
    case 156:
      return new CEnemy156(battle);
    case 157:
      return new CEnemy157(battle);
    case 158:
      return new CEnemy158(battle);
    case 159:
      return new CEnemy159(battle);
    case 160:
      return new CEnemy160(battle);
    case 161:
      return new CEnemy161(battle);
    case 162:
      return new CEnemy162(battle);
    case 163:
      return new CEnemy163(battle);
    case 164:
      return new CEnemy164(battle);
    case 165:
      return new CEnemy165(battle);
    case 166:
      return new CEnemy166(battle);
    case 167:
      return new CEnemy167(battle);
    case 168:
      return new CEnemy168(battle);
    case 169:
      return new CEnemy169(battle);
    case 170:
      return new CEnemy170(battle);
    case 171:
      return new CEnemy171(battle);
    case 172:
      return new CEnemy172(battle);
    case 173:
      return new CEnemy173(battle);
    case 174:
      return new CEnemy174(battle);
    // Each case returns at once, so the order of the cases has no effect; keeping them in number
    // order makes a gap easy to spot.
    case 175:
      return new CEnemy175(battle);
    case 176:
      return new CEnemy176(battle);
    case 177:
      return new CEnemy177(battle);
    case 178:
      return new CEnemy178(battle);
    case 179:
      return new CEnemy179(battle);
    case 180:
      return new CEnemy180(battle);
    case 181:
      return new CEnemy181(battle);
    case 182:
      return new CEnemy182(battle);
    case 183:
      return new CEnemy183(battle);
    case 184:
      return new CEnemy184(battle);
    case 185:
      return new CEnemy185(battle);
    case 186:
      return new CEnemy186(battle);
    case 187:
      return new CEnemy187(battle);
    case 188:
      return new CEnemy188(battle);
    case 189:
      return new CEnemy189(battle);
    case 190:
      return new CEnemy190(battle);
    case 191:
      return new CEnemy191(battle);
    case 192:
      return new CEnemy192(battle);
    case 193:
      return new CEnemy193(battle);
    case 194:
      return new CEnemy194(battle);
    case 195:
      return new CEnemy195(battle);
    case 196:
      return new CEnemy196(battle);
    case 197:
      return new CEnemy197(battle);
    case 198:
      return new CEnemy198(battle);
    // The last number of this block: 199 / 100 is still 1, while 200 / 100 is 2 and selects the
    // next one.
    case 199:
      return new CEnemy199(battle);
    // With 100 to 199 all listed, only a direct call with a number outside the block gets here. It
    // then returns null instead of building an enemy of some other kind.
    default:
      break;
  }
  return nullptr;
}
