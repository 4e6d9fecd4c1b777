// The party panel along the bottom of the screen, the small character boxes
// and the status pages.
#include <algorithm>
#include <cstdio>

#include "kit/kit.h"
#include "party/party.h"
#include "party/status_page.h"
#include "shell/figures.h"
#include "shell/system.h"

void CParty::DrawPanelBase(int x, int y) {
  SetBlend(4, 0);
  DrawImage(x, y, charaInfoBase1, 1);
  SetBlend(0, 0);
  DrawImage(x, y - 4, charaInfoBase2, 1);
}

namespace {

// The slot's figure rows end where their ones digit always has (x + 104); each
// begins after its label on the frame: "TP" ends at x + 79, "HP" and "SP" at
// x + 19.
constexpr int kTpFieldLeft = 80;
constexpr int kFractionFieldLeft = 20;

// current/maximum from right to left, 8 pixels a place, the last digit of the
// maximum at `right`; a value of 0 draws no digit.
void DrawFraction(const CSystem& s, int current, int maximum, int x, int right, int y) {
  int pieces[21], small[21];
  int n = DigitPieces(maximum, s.mFigure, pieces);
  DigitPieces(maximum, s.sFigure, small);
  small[n] = s.sSlash;
  pieces[n++] = s.mSlash;
  DigitPieces(current, s.sFigure, small + n);
  n += DigitPieces(current, s.mFigure, pieces + n);
  DrawGlyphRow({.first = right, .y = y, .step = 8, .glyphWidth = 10, .glyphHeight = 15,
                .left = x + kFractionFieldLeft, .plainUpTo = n, .pressedStep = 8, .smallWidth = 8,
                .smallHeight = 12},
               std::span<const int>(pieces, n), std::span<const int>(small, n));
}

}  // namespace

void CParty::PreparePanel() const {
  for (int image : {charaInfoBase1, charaInfoBase2, charaInfoFrame, emptyFace}) PrepareImage(image);
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    const int k = formation[slot];
    if (k >= 0 && k < kCharaCount) PrepareImage(chara[k]->lFace);
  }
  if (!system) return;
  PrepareImage(system->mFigure[0]);  // the digits are cells of one picture
  PrepareImage(system->mSlash);
}

void CParty::PrepareFormation() const {
  PrepareImage(emptyFace);
  for (int k : formation) {
    if (k >= 0 && k < kCharaCount) PrepareImage(chara[k]->lFace);
  }
}

void CParty::PrepareCharaBoxes(int first, int count) const {
  PrepareImage(sCharaInfoBase);
  for (int k = std::max(first, 0); k < first + count && k < kCharaCount; ++k) {
    if (joined[k] == 1) PrepareImage(chara[k]->sFace);
  }
}

void CParty::DrawPanelSlot(int slot, int x, int y) {
  int k = formation[slot];
  if (k < 0 || k >= kCharaCount) k = kEmptySlot;  // only 0-39 name a character
  if (k > 100) {
    SetBlend(1, 127);
    DrawImage(x + 2, y + 1, emptyFace, 1);
    SetBlend(0, 0);
  } else {
    DrawImage(x + 2, y + 1, chara[k]->lFace, 1);
  }
  DrawImage(x, y, charaInfoFrame, 1);
  if (k >= 100) return;

  const CChara& c = *chara[k];
  // Three TP digits at most, 6 pixels apart; a TP of 0 shows the digit 0.
  // Three such digits run into each other: they are pressed into the field
  // at the step of the rows below.
  const int t = c.tp < 0 ? 0 : c.tp;
  const int tpPieces[3] = {system->mFigure[t % 10], system->mFigure[t % 100 / 10], system->mFigure[t % 1000 / 100]};
  const int tpDigits = t >= 100 ? 3 : t >= 10 ? 2 : 1;
  DrawGlyphRow({.first = x + 94, .y = y + 72, .step = 6, .glyphWidth = 10, .glyphHeight = 15,
                .left = x + kTpFieldLeft, .plainUpTo = 2, .pressedStep = 8},
               std::span<const int>(tpPieces, tpDigits));

  DrawFraction(*system, c.hp, c.maxHp, x, x + 94, y + 88);
  DrawFraction(*system, c.sp, c.maxSp, x, x + 94, y + 102);
}

void CParty::DrawCharaBox(int k, int x, int y) {
  DrawImage(x, y, sCharaInfoBase, 1);
  if (joined[k] != 1) return;
  const CChara& c = *chara[k];
  DrawImage(x + 6, y + 4, c.sFace, 1);
  DrawTextFormat(x + 58, y + 16, 0xFFFFFF, "LV %d", c.level);
  DrawTextFormat(x + 58, y + 34, 0xFFFFFF, "%s", c.name);
}

namespace {

// The values of a status page in drawing order, with their formats and places.
// Each figure runs up to the next label on its row, or to the page's edge.
struct StatusEntry {
  int CChara::*field;
  int resistIndex;  // >= 0: resist[resistIndex] instead of field
  const char* format;
  int dx, dy;
  int right = kStatusPageRight;
};

constexpr StatusEntry kStatusEntries[] = {
    {&CChara::maxHp, -1, "ＨＰ　%d", 3, -1, 119},
    {&CChara::maxSp, -1, "ＳＰ　%d", 121, -1},
    {&CChara::attack, -1, "攻撃　%d", 10, 17, 126},
    {&CChara::defense, -1, "防御　%d", 128, 17},
    {&CChara::magic, -1, "魔力　%d", 17, 35, 133},
    {&CChara::spirit, -1, "精神　%d", 135, 35},
    {&CChara::agility, -1, "敏捷　%d", 24, 53, 140},
    {&CChara::evasion, -1, "回避　%d", 142, 53},
    {nullptr, 0, "%d", 190, 88},
    {nullptr, 1, "%d", 266, 88},
    {nullptr, 2, "%d", 195, 108},
    {nullptr, 3, "%d", 271, 108},
    {nullptr, 4, "%d", 200, 128},
    {nullptr, 5, "%d", 276, 128},
    {&CChara::poisonResist, -1, "%d", 52, 88},
    {&CChara::paralysisResist, -1, "%d", 112, 88},
    {&CChara::silenceResist, -1, "%d", 58, 108},
    {&CChara::deathResist, -1, "%d", 118, 108},
    {&CChara::debuffResist, -1, "%d", 122, 128},
    {&CChara::recoveryRate, -1, "%d％", 120, 151},
};

int ValueOf(const CChara& c, const StatusEntry& e) {
  return e.field ? c.*(e.field) : c.resist[e.resistIndex];
}

}  // namespace

std::array<StatusText, kStatusTextCount> StatusTexts(const CChara& shown, const CChara* compared,
                                                    int x, int y) {
  constexpr unsigned int kWhite = 0xFFFFFF;
  std::array<StatusText, kStatusTextCount> texts;
  for (int i = 0; i < kStatusTextCount; ++i) {
    const StatusEntry& e = kStatusEntries[i];
    const int value = ValueOf(shown, e);
    unsigned int colour = kWhite;
    if (compared) {
      const int old = ValueOf(*compared, e);
      if (value > old) colour = ColorOf(40, 180, 255);
      if (value < old) colour = ColorOf(255, 50, 50);
    }
    StatusText& t = texts[i];
    t.x = x + e.dx;
    t.y = y + e.dy;
    t.right = x + e.right;
    t.colour = colour;
    std::snprintf(t.text, sizeof t.text, e.format, value);
  }
  return texts;
}

namespace {

void DrawStatusPage(int base, const CChara& shown, const CChara* compared, int x, int y) {
  DrawImage(x - 1, y - 1, base, 1);
  for (const StatusText& t : StatusTexts(shown, compared, x, y)) {
    DrawFigureText(t.x, t.y, t.right, t.colour, "%s", t.text);
  }
}

}  // namespace

void CParty::DrawStatus(int k, int x, int y) {
  DrawStatusPage(statusInfoBase2, *chara[k], nullptr, x, y);
}

void CParty::DrawStatusPreview(int k, int x, int y) {
  DrawStatusPage(statusInfoBase2, *scratchChara, chara[k], x, y);
}
