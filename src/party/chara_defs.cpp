/*
 * Turns a character number into the fixed part of a CChara record: growth figures, spells, skill
 * costs and three pictures. DefineChara first copies the constants from kCharaDefs and kSpellDefs,
 * then loads each picture, trying the player's loose file before the shipped one. A loose file
 * that cannot be used costs a report, never the start of the game, since the path always ends in
 * loading the shipped picture. The character number indexes the tables unchecked, so callers must
 * keep it within 0 to 39.
 */
#include "party/chara_defs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"

// One row for each character number: two strings, the experience rate, the count of spells, then
// five spell costs, eight growth figures and fifteen skill costs. Costs past the spell count are
// padding: Quenlith has 2 spells, so 24 and 66 are used and the three zeros are not read. The size
// is fixed at 40, so a row too many stops the build, while a row too few would leave a zeroed one
// at the end.
const CharaDef kCharaDefs[40] = {
    {"Calvessa", "Calvessa", 90, 5, {20, 40, 60, 72, 88}, {12, 20, 8, 6, 9, 9, 8, 2}, {120, 100, 5500, 110, 200, 110, 95, 200, 200, 450, 450, 450, 450, 1200, 300}},
    {"Drubelle", "Drubelle", 110, 5, {16, 32, 56, 160, 72}, {9, 26, 3, 5, 13, 12, 11, 7}, {180, 100, 5100, 240, 220, 80, 110, 150, 100, 500, 500, 500, 500, 380, 1000}},
    {"Quenlith", "Quenlith", 132, 2, {24, 66, 0, 0, 0}, {19, 8, 16, 10, 4, 9, 12, 6}, {120, 150, 4500, 78, 110, 180, 180, 200, 240, 400, 400, 400, 400, 1000, 1200}},
    {"Tolvanne", "Tolvanne", 104, 5, {24, 48, 68, 122, 100}, {15, 14, 11, 8, 5, 7, 10, 4}, {104, 104, 4000, 104, 180, 104, 180, 200, 132, 600, 600, 600, 600, 600, 600}},
    {"Hembrel", "Hembrel", 128, 5, {52, 30, 30, 30, 52}, {6, 30, 2, 2, 16, 17, 5, 1}, {280, 80, 6600, 360, 300, 80, 80, 288, 288, 380, 380, 380, 380, 380, 380}},
    {"Pirrow", "Pirrow", 70, 4, {18, 24, 24, 48, 0}, {8, 5, 8, 4, 4, 4, 13, 8}, {128, 80, 3500, 98, 140, 300, 240, 60, 60, 700, 700, 700, 700, 550, 550}},
    {"Dasthea", "Dasthea", 94, 4, {20, 20, 44, 10, 0}, {17, 6, 7, 9, 4, 6, 7, 5}, {88, 240, 3500, 100, 90, 300, 100, 260, 140, 450, 450, 450, 450, 450, 450}},
    {"Glimova", "Glimova", 84, 4, {20, 40, 52, 36, 0}, {11, 15, 8, 5, 8, 4, 9, 7}, {120, 120, 4000, 120, 120, 120, 120, 120, 120, 900, 280, 380, 380, 700, 700}},
    {"Ondrala", "Ondrala", 88, 4, {20, 38, 12, 18, 0}, {10, 16, 3, 3, 8, 9, 7, 2}, {140, 100, 4500, 300, 100, 100, 100, 300, 300, 800, 1000, 320, 280, 380, 380}},
    {"Vestrane", "Vestrane", 105, 4, {40, 88, 110, 88, 0}, {16, 5, 12, 9, 2, 2, 7, 4}, {90, 120, 6000, 100, 100, 260, 300, 180, 240, 550, 550, 550, 550, 400, 400}},
    {"Bolinzer", "Bolinzer", 106, 4, {36, 48, 60, 48, 0}, {12, 22, 6, 7, 12, 10, 8, 3}, {120, 100, 4500, 150, 230, 100, 100, 200, 200, 500, 500, 500, 500, 500, 500}},
    {"Nestiva", "Nestiva", 86, 3, {32, 40, 36, 0, 0}, {9, 16, 4, 5, 9, 7, 6, 7}, {200, 150, 4000, 200, 230, 110, 110, 300, 160, 550, 550, 550, 550, 280, 1000}},
    {"Zobrelle", "Zobrelle", 94, 3, {28, 50, 68, 0, 0}, {14, 16, 10, 7, 6, 7, 8, 4}, {120, 160, 4800, 150, 150, 150, 150, 150, 150, 900, 900, 380, 380, 500, 500}},
    {"Gorvinel", "Gorvinel", 115, 4, {30, 32, 48, 58, 0}, {16, 7, 17, 12, 1, 3, 7, 0}, {90, 200, 5500, 90, 90, 300, 200, 200, 200, 400, 800, 400, 800, 400, 800}},
    {"Kolvenna", "Kolvenna", 108, 4, {32, 50, 28, 70, 0}, {12, 16, 13, 7, 6, 6, 14, 6}, {160, 120, 5000, 90, 200, 180, 160, 120, 150, 500, 500, 300, 500, 750, 750}},
    {"Belvorith", "Belvorith", 104, 4, {25, 48, 40, 60, 0}, {13, 16, 6, 6, 11, 11, 7, 4}, {150, 150, 6000, 180, 200, 120, 100, 180, 180, 550, 550, 300, 500, 550, 550}},
    {"Ulvenmar", "Ulvenmar", 120, 4, {32, 48, 60, 54, 0}, {28, 10, 14, 3, 3, 2, 8, 1}, {100, 200, 5000, 110, 120, 200, 120, 200, 200, 600, 600, 600, 600, 400, 300}},
    {"Pendrask", "Pendrask", 128, 4, {30, 65, 50, 55, 0}, {9, 11, 14, 6, 14, 6, 9, 6}, {140, 120, 5600, 110, 180, 110, 132, 200, 200, 700, 300, 600, 300, 450, 450}},
    {"Lirawen", "Lirawen", 102, 4, {46, 66, 48, 68, 0}, {10, 21, 4, 5, 12, 8, 7, 6}, {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}},
    {"Azelbry", "Azelbry", 98, 4, {48, 50, 64, 88, 0}, {11, 15, 10, 5, 4, 7, 8, 2}, {160, 110, 6200, 120, 240, 200, 112, 140, 20, 650, 300, 420, 300, 450, 450}},
    {"Ismerda", "Ismerda", 116, 5, {60, 60, 48, 112, 112}, {14, 18, 10, 8, 13, 10, 10, 3}, {136, 120, 4000, 120, 144, 90, 120, 130, 144, 420, 420, 420, 420, 700, 280}},
    {"Halvesk", "Halvesk", 108, 5, {56, 56, 48, 48, 72}, {12, 16, 4, 6, 10, 4, 9, 1}, {128, 128, 5000, 200, 180, 120, 100, 120, 120, 400, 400, 550, 550, 300, 800}},
    {"Morvaine", "Morvaine", 136, 5, {40, 60, 60, 88, 138}, {15, 19, 9, 9, 13, 10, 8, 2}, {160, 120, 6600, 200, 120, 120, 120, 160, 300, 420, 420, 420, 420, 480, 380}},
    {"Braskelle", "Braskelle", 110, 4, {48, 64, 76, 128, 0}, {11, 14, 10, 12, 6, 12, 6, 0}, {100, 140, 5500, 114, 88, 160, 98, 180, 300, 450, 480, 800, 280, 400, 360}},
    {"Tindrisk", "Tindrisk", 112, 4, {60, 60, 60, 118, 0}, {14, 14, 4, 7, 12, 7, 9, 4}, {144, 144, 5500, 240, 156, 112, 156, 132, 132, 280, 880, 740, 400, 400, 400}},
    {"Sevrilla", "Sevrilla", 128, 3, {66, 100, 166, 0, 0}, {16, 16, 22, 5, 14, 1, 11, 0}, {90, 220, 7000, 100, 220, 100, 200, 120, 140, 200, 1280, 900, 900, 900, 900}},
    {"おJorrith", "Jorrith", 106, 4, {10, 60, 72, 84, 0}, {10, 17, 11, 5, 9, 10, 11, 5}, {200, 100, 6200, 110, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}},
    {"Dremmick", "Dremmick", 118, 5, {64, 132, 64, 64, 158}, {7, 20, 4, 6, 14, 11, 7, 1}, {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}},
    {"Torvish", "Torvish", 130, 5, {36, 60, 48, 80, 88}, {16, 10, 16, 6, 6, 10, 9, 1}, {140, 168, 6200, 100, 168, 300, 128, 150, 300, 800, 400, 400, 400, 400, 800}},
    {"Selvinde", "Selvinde", 136, 4, {64, 64, 96, 188, 0}, {14, 17, 4, 5, 12, 13, 6, 4}, {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}},
    {"Kwellith", "Kwellith", 140, 5, {64, 64, 100, 244, 88}, {14, 21, 6, 9, 13, 12, 7, 1}, {200, 100, 6200, 300, 240, 100, 128, 250, 300, 400, 400, 400, 400, 400, 400}},
    {"Wembric", "Wembric", 144, 5, {52, 188, 88, 88, 132}, {16, 16, 16, 10, 12, 10, 11, 3}, {100, 100, 9000, 100, 100, 100, 100, 100, 300, 400, 400, 400, 400, 400, 400}},
    {"Zintara", "Zintara", 98, 3, {60, 124, 88, 0, 0}, {13, 11, 4, 6, 5, 7, 9, 1}, {132, 132, 8000, 188, 150, 188, 150, 200, 300, 400, 400, 400, 400, 400, 400}},
    {"Ivrelle", "Ivrelle", 103, 5, {48, 144, 92, 144, 88}, {11, 16, 7, 5, 11, 8, 8, 1}, {140, 120, 7200, 160, 180, 120, 120, 200, 300, 400, 400, 400, 400, 400, 400}},
    {"Gastova", "Gastova", 130, 3, {168, 80, 112, 0, 0}, {12, 15, 8, 8, 14, 8, 10, 1}, {150, 150, 7500, 180, 160, 100, 120, 200, 300, 300, 400, 400, 400, 400, 400}},
    {"Vardessa", "Vardessa", 134, 4, {48, 96, 88, 148, 0}, {13, 16, 8, 9, 13, 9, 8, 2}, {140, 140, 8000, 140, 140, 100, 112, 240, 300, 550, 300, 300, 300, 700, 300}},
    {"Prasmoor", "Prasmoor", 134, 4, {32, 144, 96, 160, 0}, {14, 14, 11, 10, 14, 7, 8, 2}, {140, 140, 8000, 140, 140, 100, 112, 240, 300, 550, 300, 300, 300, 700, 300}},
    {"Tullivar", "Tullivar", 85, 4, {24, 80, 80, 40, 0}, {12, 14, 10, 6, 4, 6, 10, 2}, {168, 140, 6000, 110, 120, 160, 112, 240, 300, 550, 500, 300, 300, 600, 500}},
    {"Kelmarow", "Kelmarow", 106, 5, {52, 52, 80, 80, 80}, {15, 19, 11, 8, 7, 7, 9, 2}, {120, 120, 6800, 110, 120, 200, 132, 200, 300, 550, 550, 550, 550, 550, 550}},
    {"Nuvaresk", "Nuvaresk", 130, 3, {120, 100, 240, 0, 0}, {15, 15, 14, 5, 14, 10, 7, 2}, {140, 180, 8000, 110, 160, 110, 128, 240, 300, 550, 500, 500, 500, 600, 400}},
};

// Overwrites the record in place, clearing what play builds up before copying the row. It leaves
// hp, sp, tp and maxTp alone and does not call Recalculate, so the computed statistics still hold
// their earlier values when it returns.
void ApplyCharaConstants(CChara& c, int k) {
  const CharaDef& d = kCharaDefs[k];
  c.battleCount = 0;
  c.exp = 0;
  c.level = 0;
  // These are percents that Recalculate multiplies by, so 0 means nothing at all rather than no
  // change: with them left at 0 it would give a maxHp of 0 and an agility of just the fixed 100.
  // They have to be set before the statistics are worked out.
  c.bonusAttack = c.bonusDefense = c.bonusMagic = c.bonusSpirit = 0;
  c.bonusAgility = c.bonusEvasion = c.bonusHp = c.bonusSp = 0;
  for (int& r : c.resist) r = 0;
  for (int& s : c.skillLevel) s = 0;
  for (int& e : c.equipment) e = 0;
  c.poisonResist = c.paralysisResist = c.silenceResist = c.deathResist = c.debuffResist = 0;
  c.recoveryRate = 0;

  c.name = d.name;
  c.expRate = d.expRate;
  // Ulvenmar alone gets a recovery rate; the 0 set above stands for the other thirty-nine.
  if (k == 16) c.recoveryRate = 12;

  // All five slots are written whatever the spell count, so nothing of an earlier character stays
  // behind in a reused record. An unused slot gets number -1, empty texts and cost 0, and
  // kSpellDefs is read for used slots only. Used slots get consecutive numbers from FirstSpell(k),
  // so a character's spells must stay together in the numbering.
  for (int i = 0; i < 5; ++i) {
    const bool used = i < d.spellCount;
    c.spellNo[i] = used ? FirstSpell(k) + i : -1;
    c.spellName[i] = used ? kSpellDefs[k][i].name : "";
    c.spellSp[i] = used ? d.spellSp[i] : 0;
    for (int line = 0; line < 4; ++line) c.spellText[i][line] = used ? kSpellDefs[k][i].text[line] : "";
  }

  // The order of grow is fixed by these eight lines. Recalculate scales the figures by level:
  // Ulvenmar's 28 for hp at level 10 with bonusHp at 100 gives (10 + 6) × 28 + 12 = 460, and his 8
  // for agility gives 8 × 10 / 32 = 2.5, cut to 2, plus 100 = 102.
  c.growHp = d.grow[0];
  c.growSp = d.grow[1];
  c.growAttack = d.grow[2];
  c.growDefense = d.grow[3];
  c.growMagic = d.grow[4];
  c.growSpirit = d.grow[5];
  c.growAgility = d.grow[6];
  c.growEvasion = d.grow[7];

  for (int i = 0; i < 15; ++i) c.skillCost[i] = d.skillCost[i];
}

namespace {

// A relative path, so it is looked up from the process's current folder, which has to be the
// game's before any picture is loaded.
constexpr char kLooseFolder[] = "CharaGraph";

// The kit's limits in words, checked against them.
constexpr const char* kMostPictureLimit = "at most 4096 × 4096 in all and 16384 on a side";
// The sentence above spells its numbers out, so changing either limit stops the build here until
// the words are changed too. Both limits count: 5000 × 5000 fits the side but is 25,000,000 pixels
// against 16,777,216, and 20000 × 100 is few pixels but too long a side.
static_assert(kMostPicturePixels == 4096 * 4096 && kMostPictureSide == 16384);

// Whether the files in the player's folder can be looked up; said once where
// they cannot, for the folder: one line for each of its hundred and twenty
// pictures would name files that are not there. No folder there is usable:
// it has no files to look up.
bool LooseFolderUsable() {
  // The "/." makes the lookup pass through the folder itself. Asking for the bare name would also
  // succeed for a plain file or for a folder that may not be searched; this way the first gives
  // ENOTDIR and the second a permission error.
  struct stat st;
  const std::string inside = std::string(kLooseFolder) + "/.";
  if (::stat(inside.c_str(), &st) == 0 || errno == ENOENT) return true;
  const std::string fault = errno == ENOTDIR ? std::string("is no folder")
                                             : PlainFileSaid(PlainFileState::Unreadable, errno);
  ReportLine(kit::Named(std::string(kLooseFolder) + "/") + " " + fault + "; the game's own pictures of the characters are shown",
             Repeat::Once);
  return false;
}

}  // namespace

// Writes both paths without touching the disk; each buffer must hold at least `size` bytes, and a
// longer path is cut to fit. For k = 0 and "_LFace.png" they are CharaGraph/Calvessa_LFace.png and
// img/Chara_Calvessa_LFace.png. For k = 33 the second is img/Chara_IvrelleB_LFace.png, while the
// loose one stays CharaGraph/Ivrelle_LFace.png, without the B.
void CharaPicturePaths(int k, const char* suffix, char* loose, char* fallback, int size) {
  const char* picture = kCharaDefs[k].picture;
  std::snprintf(loose, size, "%s/%s%s", kLooseFolder, picture, suffix);
  // Wembric and Ivrelle ship their second outfit under the game's own name.
  const char* variant = (k == 31 || k == 33) ? "B" : "";
  // The last six characters, 34 to 39, have their shipped pictures in a folder of their own.
  const char* folder = k >= 34 ? "img2" : "img";
  std::snprintf(fallback, size, "%s/Chara_%s%s%s", folder, picture, variant, suffix);
}

// Returns the loose picture only if the folder can be searched, the path is a plain file and the
// whole of it decodes. In each other case the result is whatever loading the shipped picture
// gives, passed on unchecked.
int LoadCharaPicture(int k, const char* suffix) {
  char loose[96];
  char fallback[96];
  CharaPicturePaths(k, suffix, loose, fallback, sizeof loose);
  // Only the plain file system is asked, never the archives, so a user's
  // loose picture replaces the shipped one. The user may put anything there:
  // what gives no picture (a FIFO would hold the game for ever; an empty or
  // cut file, or one whose image data is damaged) is named once and the
  // shipped picture shown, as for a picture the user has not made. The loose
  // file is decoded here, whole: found damaged at its first draw, it would
  // leave the character blank on screen.
  if (!LooseFolderUsable()) return LoadImageFile(fallback, 0);
  // The probe comes before any attempt to open the file for decoding, since opening a FIFO could
  // block. It also hands back the error number that the wording below needs.
  int error = 0;
  const PlainFileState found = ProbePlainFile(loose, nullptr, &error);
  const std::string instead = kit::Named(fallback) + " is shown instead";
  std::string said;
  if (found == PlainFileState::File) {
    PictureSize large;
    const int picture = LoadWholeImageFile(loose, &large);
    if (picture != -1) return picture;
    // Both a damaged and an oversized picture come back as -1; a width above 0 is what tells them
    // apart. This case reports for itself and returns, so the damage wording below is not reached.
    if (large.w > 0) {
      // Whole, but past what the game loads: damage it is not.
      ReportLine(kit::Named(loose) + " is too large: " + std::to_string(large.w) + " × " + std::to_string(large.h) +
                     " pixels, where a picture may have " + kMostPictureLimit + "; " + instead,
                 Repeat::Once);
      return LoadImageFile(fallback, 0);
    }
    said = "is damaged: no picture can be read from it";
  } else if (found != PlainFileState::Missing) {
    said = PlainFileSaid(found, error);
  }
  // `said` is still empty when the file is simply missing, the ordinary case, so that one goes to
  // the shipped picture without a word.
  if (!said.empty()) ReportFileFault(loose, said, instead, Repeat::Once);
  return LoadImageFile(fallback, 0);
}

// Loads three pictures on each call, so it costs far more than ApplyCharaConstants, which is
// enough where only the figures are wanted. Level and bonuses are 0 afterwards, so the record
// still needs its starting values and a Recalculate before its statistics mean anything.
void DefineChara(CChara& c, int k) {
  ApplyCharaConstants(c, k);
  c.lFace = LoadCharaPicture(k, "_LFace.png");
  c.sFace = LoadCharaPicture(k, "_SFace.png");
  c.stand = LoadCharaPicture(k, "_Stand.png");
}
