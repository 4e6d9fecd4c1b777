// Enemy kinds 0-99: one include and one case line per kind class.
#include "enemies/enemy_factory_blocks.h"
#include "enemies/enemy_kinds_0_5.h"
#include "enemies/enemy_kinds_6_9.h"
#include "enemies/enemy_kinds_10_17.h"
#include "enemies/enemy_kinds_18_29.h"
#include "enemies/enemy_kinds_30_47.h"
#include "enemies/enemy_kinds_48_54.h"
#include "enemies/enemy_kinds_55_74.h"
#include "enemies/enemy_kinds_75_85.h"
#include "enemies/enemy_kinds_86_103.h"

CEnemy* CreateEnemyBlock0(int kind, CBattle* battle) {
  switch (kind) {
    case 0:
      return new CEnemy0(battle);
    case 1:
      return new CEnemy1(battle);
    case 2:
      return new CEnemy2(battle);
    case 3:
      return new CEnemy3(battle);
    case 4:
      return new CEnemy4(battle);
    case 5:
      return new CEnemy5(battle);
    case 6:
      return new CEnemy6(battle);
    case 7:
      return new CEnemy7(battle);
    case 8:
      return new CEnemy8(battle);
    case 9:
      return new CEnemy9(battle);
    case 10:
      return new CEnemy10(battle);
    case 11:
      return new CEnemy11(battle);
    case 12:
      return new CEnemy12(battle);
    case 13:
      return new CEnemy13(battle);
    case 14:
      return new CEnemy14(battle);
    case 15:
      return new CEnemy15(battle);
    case 16:
      return new CEnemy16(battle);
    case 17:
      return new CEnemy17(battle);
    case 18:
      return new CEnemy18(battle);
    case 19:
      return new CEnemy19(battle);
    case 20:
      return new CEnemy20(battle);
    case 21:
      return new CEnemy21(battle);
    case 22:
      return new CEnemy22(battle);
    case 23:
      return new CEnemy23(battle);
    case 24:
      return new CEnemy24(battle);
    case 25:
      return new CEnemy25(battle);
    case 26:
      return new CEnemy26(battle);
    case 27:
      return new CEnemy27(battle);
    case 28:
      return new CEnemy28(battle);
    case 29:
      return new CEnemy29(battle);
    case 30:
      return new CEnemy30(battle);
    case 31:
      return new CEnemy31(battle);
    case 32:
      return new CEnemy32(battle);
    case 33:
      return new CEnemy33(battle);
    case 34:
      return new CEnemy34(battle);
    case 35:
      return new CEnemy35(battle);
    case 36:
      return new CEnemy36(battle);
    case 37:
      return new CEnemy37(battle);
    case 38:
      return new CEnemy38(battle);
    case 39:
      return new CEnemy39(battle);
    case 40:
      return new CEnemy40(battle);
    case 41:
      return new CEnemy41(battle);
    case 42:
      return new CEnemy42(battle);
    case 43:
      return new CEnemy43(battle);
    case 44:
      return new CEnemy44(battle);
    case 45:
      return new CEnemy45(battle);
    case 46:
      return new CEnemy46(battle);
    case 47:
      return new CEnemy47(battle);
    case 48:
      return new CEnemy48(battle);
    case 49:
      return new CEnemy49(battle);
    case 50:
      return new CEnemy50(battle);
    case 51:
      return new CEnemy51(battle);
    case 52:
      return new CEnemy52(battle);
    case 53:
      return new CEnemy53(battle);
    case 54:
      return new CEnemy54(battle);
    case 55:
      return new CEnemy55(battle);
    case 56:
      return new CEnemy56(battle);
    case 57:
      return new CEnemy57(battle);
    case 58:
      return new CEnemy58(battle);
    case 59:
      return new CEnemy59(battle);
    case 60:
      return new CEnemy60(battle);
    case 61:
      return new CEnemy61(battle);
    case 62:
      return new CEnemy62(battle);
    case 63:
      return new CEnemy63(battle);
    case 64:
      return new CEnemy64(battle);
    case 65:
      return new CEnemy65(battle);
    case 66:
      return new CEnemy66(battle);
    case 67:
      return new CEnemy67(battle);
    case 68:
      return new CEnemy68(battle);
    case 69:
      return new CEnemy69(battle);
    case 70:
      return new CEnemy70(battle);
    case 71:
      return new CEnemy71(battle);
    case 72:
      return new CEnemy72(battle);
    case 73:
      return new CEnemy73(battle);
    case 74:
      return new CEnemy74(battle);
    case 75:
      return new CEnemy75(battle);
    case 76:
      return new CEnemy76(battle);
    case 77:
      return new CEnemy77(battle);
    case 78:
      return new CEnemy78(battle);
    case 79:
      return new CEnemy79(battle);
    case 80:
      return new CEnemy80(battle);
    case 81:
      return new CEnemy81(battle);
    case 82:
      return new CEnemy82(battle);
    case 83:
      return new CEnemy83(battle);
    case 84:
      return new CEnemy84(battle);
    case 85:
      return new CEnemy85(battle);
    case 86:
      return new CEnemy86(battle);
    case 87:
      return new CEnemy87(battle);
    case 88:
      return new CEnemy88(battle);
    case 89:
      return new CEnemy89(battle);
    case 90:
      return new CEnemy90(battle);
    case 91:
      return new CEnemy91(battle);
    case 92:
      return new CEnemy92(battle);
    case 93:
      return new CEnemy93(battle);
    case 94:
      return new CEnemy94(battle);
    case 95:
      return new CEnemy95(battle);
    case 96:
      return new CEnemy96(battle);
    case 97:
      return new CEnemy97(battle);
    case 98:
      return new CEnemy98(battle);
    case 99:
      return new CEnemy99(battle);
    default:
      break;
  }
  return nullptr;
}
