/*
 * Defines the spell table, 40 rows of five value-initialised entries.
 */
#include "party/chara_defs.h"

const SpellDef kSpellDefs[40][5] = {};
