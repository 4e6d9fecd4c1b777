#include "party/item_defs.h"

const ItemDef kItemDefs[150] = {};
