// The constant part of the forty characters, applied once at start-up.
#pragma once

class CChara;

struct CharaDef {
  const char* name;
  const char* picture;  // file name of the three pictures
  int expRate;
  int spellCount;       // used spell slots, 2-5
  int spellSp[5];       // listed SP costs of the used slots
  int grow[8];          // hp, sp, attack, defense, magic, spirit, agility, evasion
  int skillCost[15];
};

struct SpellDef {
  const char* name;
  const char* text[4];
};

extern const CharaDef kCharaDefs[40];
// Texts of the used spell slots, by character and slot.
extern const SpellDef kSpellDefs[40][5];

// First spell number of character k's block of five.
constexpr int FirstSpell(int k) { return k < 20 ? 5 * k + 1 : 5 * k + 101; }

// Fills a fresh record with character k's definition: zeroes what the
// character file supplies, sets the constants, loads the three pictures.
void DefineChara(CChara& c, int k);

// Applies the constants only (steps that touch no file or kit).
void ApplyCharaConstants(CChara& c, int k);

// The picture paths of character k: the loose "CharaGraph/" file the user may
// supply, else the game's own. suffix is "_LFace.png", "_SFace.png" or "_Stand.png".
void CharaPicturePaths(int k, const char* suffix, char* loose, char* fallback, int size);

// Loads one picture of character k, the loose file first; a loose file that
// stands there but gives no picture (a FIFO, a link loop, an empty or cut
// file, damaged image data) is named on stderr, once, and the game's own
// picture loaded as when there is none.
int LoadCharaPicture(int k, const char* suffix);
