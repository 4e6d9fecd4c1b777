// The level-up facility: a shrine whose keeper sells levels for EXP, a
// celebration, and one bonus point per level bought to spread over fourteen
// parameters.
#include <algorithm>
#include <cstdint>

#include "battle/single.h"
#include "kit/kit.h"
#include "party/party.h"
#include "shell/figures.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"
#include "town/town_internal.h"

namespace {

// The usual round is Choose, Count, Celebrate, Bonus, Confirm and back to Choose. Cancel leads
// from Count to Choose and from Confirm to Bonus. Celebrate ends by itself or on Decide, and Bonus
// is left only once every point has been given, because the levels are already bought by then.
enum LevelUpState : int {
  LevelUpChoose = 0,
  LevelUpCount = 1,
  LevelUpCelebrate = 2,
  LevelUpBonus = 3,
  LevelUpConfirm = 4,
};

constexpr int kCelebrationFrames = 150;

// system->work entries of the facility.
constexpr int kPointsLeft = 100;   // the bonus points still to give; rows 0-13 hold the given ones
constexpr int kLetterPicture = 1;  // the nine letters, 1-9; 0 is the whole picture
constexpr int kStarPicture = 10;
constexpr int kWavePicture = 11;
constexpr int kCelebrationPictures = 12;
// Sixty stars of nine entries take up 100 to 639.
constexpr int kFirstStar = 100;  // nine entries a star: age, x, y, dx, dy, size, growth, spin, fade
constexpr int kStarCount = 60;
constexpr int kLetterCount = 9;
constexpr int kBurstFrame = 78;

constexpr int kBonusRows = 14;
constexpr int kEndRow = 14;
// One parameter that points can go to. A point adds multiple to the field, so 3 points give 6 to
// bonusHp but 3 to bonusSp. The last row only ends the distribution and is never applied.
struct BonusRow {
  const char* label;
  int CChara::*field;  // null: resist[resistIndex]
  int resistIndex;
  int multiple;
};
constexpr BonusRow kBonusRowTable[kBonusRows + 1] = {
    {"ＨＰ", &CChara::bonusHp, 0, 2},
    {"ＳＰ", &CChara::bonusSp, 0, 1},
    {"攻撃", &CChara::bonusAttack, 0, 2},
    {"防御", &CChara::bonusDefense, 0, 2},
    {"魔力", &CChara::bonusMagic, 0, 2},
    {"精神", &CChara::bonusSpirit, 0, 2},
    {"敏捷", &CChara::bonusAgility, 0, 2},
    {"回避", &CChara::bonusEvasion, 0, 2},
    {"熱属性", nullptr, 0, 2},
    {"冷属性", nullptr, 1, 2},
    {"風属性", nullptr, 2, 2},
    {"然属性", nullptr, 3, 2},
    {"魔属性", nullptr, 4, 2},
    {"霊属性", nullptr, 5, 2},
    {"　　　終了", nullptr, 0, 0},
};

// The celebration's degree in radians, a little above pi / 180.
const single::Exact kDegree = single::Decimal(17444444444444446, 1000000000000000000);

// How many points one key moves out of `from`: all of them with S held,
// ten (or the rest) with A held, else one. The buttons, not the keys, so
// that a controller's buttons 5 and 4 do what S and A do.
int PointsToMove(const CKeyInput& keys, int from) {
  // With 7 points in `from`, Extra moves 7, Map moves 7 and neither moves 1. The single step does
  // not look at `from`, so callers must make sure it is above 0.
  if (keys.IsHeld(ButtonExtra) == 1) return from;
  if (keys.IsHeld(ButtonMap) == 1) return from >= 10 ? 10 : from;
  return 1;
}

}  // namespace

// Starts from a fresh copy of c each time, so a lower levelCount needs no way of undoing levels in
// the scratch record. The character itself is not changed.
void CTown::RebuildPreview(int c) {
  party->CopyToScratch(c);
  for (int i = 0; i < levelCount; ++i) party->LevelUp(kScratchChara);
}

void CTown::RunLevelUp() {
  const int c = kGridBoxes * levelUpPage + levelUpCursor;
  switch (levelUpState) {
    case LevelUpChoose:
      // A grid key ends the frame here, because c was worked out from the cursor before it moved.
      if (RunCharaGrid(&levelUpCursor, &levelUpPage)) return;
      if (keyInput->IsTriggered(ButtonDecide) && JoinedAt(levelUpCursor, levelUpPage) >= 0) {
        const int level = party->Chara(c).level;
        levelUpState = LevelUpCount;
        levelCount = 1;
        // The count screen opens even when the EXP does not cover one level; the keeper then tells
        // how much is missing.
        expNeeded = party->SumLevelExp(c, level, level + 1);
        party->CopyToScratch(c);
        party->LevelUp(kScratchChara);
        town::PlaySound(system->decisionSound);
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        town::PlaySound(system->cancelSound);
        system->transitionMode = TransitionCover;
      }
      break;
    case LevelUpCount:
      RunLevelChoice(c);
      break;
    case LevelUpCelebrate:
      RunCelebration();
      break;
    case LevelUpBonus:
      RunBonusPoints(c);
      break;
    case LevelUpConfirm:
      // The bonus is already in the character's fields when this state begins, so Decide only
      // clears the point rows for the next round.
      if (keyInput->IsTriggered(ButtonDecide)) {
        levelUpState = LevelUpChoose;
        town::PlaySound(system->decisionSound);
        std::fill(system->work, system->work + 1000, 0);
        bonusCursor = 0;
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        levelUpState = LevelUpBonus;
        // Takes out exactly what was added, which works because the rows in system->work have not
        // changed since. They also stay filled, so the player goes on from the same distribution.
        ApplyBonusPoints(-1);
        party->Chara(c).Recalculate(0);
        town::PlaySound(system->cancelSound);
      }
      break;
    default:
      break;
  }
}

// Up is allowed while the present choice is affordable, so the count can stand one level past what
// the EXP pays for, and Decide then refuses. If one, two and three levels cost 100, 250 and 450 in
// all and the character has 300 EXP, Up stops at three and two is the most that can be bought.
void CTown::RunLevelChoice(int c) {
  const CChara& chara = party->Chara(c);
  const int level = chara.level;
  // The sums are held to the int range, so a comparison in 64 bits never wraps.
  const std::int64_t exp = chara.exp;
  // The total from the present level, not the price of the last level alone.
  auto cost = [&](int levels) { return party->SumLevelExp(c, level, level + levels); };
  if (keyInput->IsTriggered(ButtonUp) && exp >= expNeeded) {
    ++levelCount;
    expNeeded = cost(levelCount);
    RebuildPreview(c);
    town::PlaySound(system->selectSound);
  }
  if (keyInput->IsTriggered(ButtonDown) && levelCount >= 2) {
    --levelCount;
    expNeeded = cost(levelCount);
    RebuildPreview(c);
    town::PlaySound(system->selectSound);
  }
  if (keyInput->IsTriggered(ButtonRight)) {
    // One level past what the EXP pays for, as Up stops there too.
    levelCount = 1;
    expNeeded = cost(1);
    party->CopyToScratch(c);
    party->LevelUp(kScratchChara);
    // With totals of 100, 250 and 450 and 300 EXP, this stops at levelCount 3. The scratch record
    // gains a level in each pass, so it stays levelCount levels above the character.
    while (exp >= cost(levelCount)) {
      ++levelCount;
      expNeeded = cost(levelCount);
      party->LevelUp(kScratchChara);
    }
    town::PlaySound(system->selectSound);
  }
  if (keyInput->IsTriggered(ButtonLeft)) {
    levelCount = 1;
    expNeeded = cost(1);
    RebuildPreview(c);
    town::PlaySound(system->selectSound);
    return;
  }
  if (keyInput->IsTriggered(ButtonDecide)) {
    // A choice beyond the EXP is ignored and the count screen stays.
    if (exp < expNeeded) return;
    levelUpState = LevelUpCelebrate;
    // The scratch record keeps c as c stood before the last level, for the fade.
    for (int i = 0; i < levelCount; ++i) {
      party->CopyToScratch(c);
      party->LevelUp(c);
    }
    LoadCelebration();
  } else if (keyInput->IsTriggered(ButtonCancel)) {
    town::PlaySound(system->cancelSound);
    levelUpState = LevelUpChoose;
    levelCount = 1;
    expNeeded = 0;
  }
}

// The letters are strips 40 pixels wide cut from the whole picture, so letter 3 begins at x 120.
// RunCelebration releases all twelve handles.
void CTown::LoadCelebration() {
  int* work = system->work;
  work[0] = LoadImageFile("img/Town_TovarekShrine_LevelUp.png");
  for (int k = 0; k < kLetterCount; ++k)
    work[kLetterPicture + k] = SubImage(40 * k, 0, 40, 40, work[0]);
  work[kStarPicture] = LoadImageFile("img/Town_TovarekShrine_Star.png");
  work[kWavePicture] = LoadImageFile("img/Town_TovarekShrine_ShockWave.png");
}

void CTown::RunCelebration() {
  ++levelUpFrame;
  // Decide jumps to the last frame, so a skipped celebration goes through the same clean-up as one
  // that ran out.
  if (keyInput->IsTriggered(ButtonDecide)) levelUpFrame = kCelebrationFrames;
  if (levelUpFrame < kCelebrationFrames) return;
  levelUpFrame = 0;
  levelUpState = LevelUpBonus;
  int* work = system->work;
  // The handles must be released before the fill wipes them, and the points written after it.
  // Otherwise the pictures could no longer be released, or star data left in the low entries and
  // entry 100 would count as points.
  for (int i = 0; i < kCelebrationPictures; ++i) ReleaseImage(work[i]);
  std::fill(work, work + kSystemWorkSize, 0);
  work[kPointsLeft] = levelCount;  // one point per level bought
}

// Points only move between left and the rows, so their sum stays at the number of levels bought.
// Nothing reaches the character until the end row is chosen.
void CTown::RunBonusPoints(int c) {
  int* work = system->work;
  int& left = work[kPointsLeft];
  if (keyInput->IsTriggered(ButtonDown)) {
    bonusCursor = bonusCursor == kEndRow ? 0 : bonusCursor + 1;
    town::PlaySound(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonUp)) {
    bonusCursor = bonusCursor == 0 ? kEndRow : bonusCursor - 1;
    town::PlaySound(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide) || keyInput->IsTriggered(ButtonRight)) {
    if (left > 0 && bonusCursor < kEndRow) {
      const int n = PointsToMove(*keyInput, left);
      left -= n;
      work[bonusCursor] += n;
      town::PlaySound(system->decisionSound);
      // Once the last point is given the cursor jumps to the end row, where the next Decide
      // confirms.
      if (left == 0) bonusCursor = kEndRow;
    } else if (left == 0 && bonusCursor == kEndRow) {
      levelUpState = LevelUpConfirm;
      ApplyBonusPoints(1);
      party->Chara(c).Recalculate(0);
      town::PlaySound(system->decisionSound);
    }
  } else if (keyInput->IsTriggered(ButtonCancel) || keyInput->IsTriggered(ButtonLeft)) {
    // Cancel takes points back from the row under the cursor; it does not leave this state.
    if (bonusCursor < kEndRow && work[bonusCursor] > 0) {
      const int n = PointsToMove(*keyInput, work[bonusCursor]);
      work[bonusCursor] -= n;
      left += n;
      town::PlaySound(system->cancelSound);
    }
  }
}

// Adds the points of the rows for a sign of 0 or more and takes the same amounts out for a
// negative one. The character comes from the grid's cursor and page, which must not move between
// the two calls; only LevelUpChoose moves them.
void CTown::ApplyBonusPoints(int sign) {
  CChara& chara = party->Chara(kGridBoxes * levelUpPage + levelUpCursor);
  for (int r = 0; r < kBonusRows; ++r) {
    const int points = system->work[r];
    if (points <= 0) continue;
    const BonusRow& row = kBonusRowTable[r];
    // A row without a member pointer names one of the six resistances by its index.
    int& field = row.field ? chara.*row.field : chara.resist[row.resistIndex];
    const int change = points * row.multiple;
    field += sign >= 0 ? change : -change;
  }
}

// ---- Drawing ------------------------------------------------------------------

void CTown::DrawOkNg() {
  DrawImage(330, 370, system->choices, 1);
  DrawTextFormat(340, 372, town::kWhite, "OK!…Ｚｷｰ");
  DrawImage(330, 394, system->choices, 1);
  DrawTextFormat(340, 396, town::kWhite, "NG!…Ｘｷｰ");
}

void CTown::DrawLevelUp() {
  const int c = kGridBoxes * levelUpPage + levelUpCursor;
  const int joined = JoinedAt(levelUpCursor, levelUpPage) >= 0;
  const CChara& chara = party->Chara(c);
  const int exp = chara.exp;
  // The box under the cursor may hold a character who has not joined, and for that one no EXP
  // figure is asked for.
  const int next = joined ? party->NextLevelExp(c) : 0;

  DrawImage(0, 0, backGroundShrine, 1);
  DrawImage(0, 30, shrineKeeper, 1);
  if (joined) DrawImage(340, 30, chara.stand, 1);
  DrawPartyStrip();
  DrawBalloon(shrineBalloon, 48, 300);

  auto line = [](int i, const char* text) {
    DrawTextFormat(88, 350 + 17 * i, town::kWhite, "%s", text);
  };
  switch (levelUpState) {
    case LevelUpChoose:
      line(0, "どなたのレベルアップを");
      line(1, "ご所望ですか？");
      break;
    case LevelUpCount:
      if (exp < next) {
        line(0, "申し訳ありません、");
        DrawTextFormat(88, 367, town::kWhite, "%s様のレベルアップには", chara.name);
        DrawTextFormat(88, 384, town::kWhite, "あと%dの経験値が必要なんです…", next - exp);
      } else {
        DrawTextFormat(88, 350, town::kWhite, "%s様のレベルアップを", chara.name);
        line(1, "行います。よろしいですか？");
      }
      break;
    case LevelUpCelebrate:
      line(0, "おめでとうございます、");
      DrawTextFormat(88, 367, town::kWhite, "%s様はLv%dになりました！", chara.name, chara.level);
      break;
    case LevelUpBonus:
      line(0, "それでは、");
      line(1, "レベルアップボーナスを");
      line(2, "必要なﾊﾟﾗﾒｰﾀに振り分けて下さい！");
      break;
    case LevelUpConfirm:
      line(0, "これでよろしいですか？");
      break;
    default:
      break;
  }

  // A second switch over the same state, so that the boxes and status panels are drawn after the
  // balloon and its text.
  switch (levelUpState) {
    case LevelUpChoose: {
      DrawCharaGrid(levelUpCursor, levelUpPage, 0);
      if (!joined) break;
      const unsigned int colour = exp >= next ? ColorOf(100, 255, 255) : ColorOf(128, 128, 128);
      DrawFigureText(400, 8, kScreenWidth, colour, "保持経験値　　%d", exp);
      DrawFigureText(400, 25, kScreenWidth, colour, "必要経験値　　%d", next);
      // The grid is drawn over the standing picture, so a faint second copy goes on top to let the
      // character show through.
      SetBlend(1, 30);
      DrawImage(340, 30, chara.stand, 1);
      SetBlend(0, 0);
      break;
    }
    case LevelUpCount:
      party->DrawStatus(c, 134, 6);
      party->DrawStatus(kScratchChara, 326, 194);
      DrawImage(230, 190, shrineArrow, 1);
      // Two different tests: the choices appear when the EXP covers at least one level, while the
      // count and cost boxes darken when it does not cover the number chosen. With 300 EXP and
      // three levels at 450, both happen at once.
      if (exp >= next) DrawOkNg();
      if (exp < expNeeded) SetBrightness(100, 100, 100);
      DrawImage(-24, 230, system->llChoices, 1);
      // Each figure keeps inside its box (drawn from x -24).
      DrawFigureText(8, 232, town::kLevelCountRight, town::kWhite, "レベル上昇…%d", levelCount);
      DrawImage(-24, 252, system->lllChoices, 1);
      DrawFigureText(8, 254, town::kWideBoxTextRight, town::kWhite, "必要経験値　%d", expNeeded);
      // Full brightness returns before the box of held EXP, which never darkens.
      SetBrightness(255, 255, 255);
      DrawImage(-24, 274, system->lllChoices, 1);
      DrawFigureText(8, 276, town::kWideBoxTextRight, town::kWhite, "保持経験値　%d", exp);
      break;
    case LevelUpCelebrate:
      DrawCelebration(c);
      break;
    case LevelUpBonus:
    case LevelUpConfirm:
      DrawBonusRows(c);
      if (levelUpState == LevelUpConfirm) DrawOkNg();
      break;
    default:
      break;
  }
}

// Everything is timed by levelUpFrame, which RunCelebration advances. The stars, however, are
// created and moved by the drawing itself, so this has to run once for each frame: a second draw
// would move them twice, and without a draw at frame 78 they would never be set up.
void CTown::DrawCelebration(int c) {
  int* work = system->work;
  const int f = levelUpFrame;
  if (f < 30) {
    // The old status fades from 255 at frame 0 to 23 at frame 29.
    SetBlend(1, 255 - 8 * f);
    party->DrawStatus(kScratchChara, 134, 6);
    DrawImage(230, 190, shrineArrow, 1);
    SetBlend(0, 0);
  }
  party->DrawStatus(c, 326, 194);

  // The value comes below 255 only at frame 140 and would reach 0 at 150, so the letters fade
  // during the last ten frames.
  SetBlend(1, 3750 - 25 * f);
  for (int k = 0; k < kLetterCount; ++k) {
    // Each letter starts 6 frames after the one before. The ninth starts at frame 48 and settles
    // at 78, just when the burst begins.
    const int s = 6 * k;
    if (f < s) continue;
    float scale = 1.0f;
    float angle = 0.0f;
    if (f < s + 30) {
      // Over 30 frames a letter grows from a tenth to full size and turns 24 degrees a frame,
      // which makes two whole turns, so it comes to rest upright.
      scale = single::Add(single::Decimal(1, 10), single::Mul(single::Decimal(3, 100), f - s));
      angle = single::Mul((f - s) * 24, kDegree);
    }
    DrawImageRotated(160 + 40 * k, 160, scale, angle, work[kLetterPicture + k], 1);
  }
  SetBlend(0, 0);

  if (f >= kBurstFrame && f < 138) {
    const int t = f - kBurstFrame;
    // Runs from 255 at frame 78 down to 19 at 137, the last frame of this block. The word and two
    // waves of different speeds grow meanwhile: at 137 the word is at 2.77 times its size.
    SetBlend(1, 567 - 4 * f);
    DrawImageRotated(320, 160, single::Add(1, single::Mul(single::Decimal(3, 100), t)), 0.0,
                     work[0], 1);
    SetBlend(2, 567 - 4 * f);
    DrawImageRotated(320, 160,
                     single::Add(single::Decimal(1, 2), single::Mul(single::Decimal(35, 100), t)),
                     0.0, work[kWavePicture], 1);
    DrawImageRotated(320, 160,
                     single::Add(single::Decimal(1, 2), single::Mul(single::Decimal(8, 10), t)),
                     0.0, work[kWavePicture], 1);
    SetBlend(0, 0);
  }

  // Sets up the stars once. The speed gets the same sign as the offset from the centre at 320,
  // 160, so that each star flies outwards.
  if (f == kBurstFrame) {
    for (int i = 0; i < kStarCount; ++i) {
      int* star = work + kFirstStar + 9 * i;
      star[0] = 1;
      if (RandomUpTo(1) == 1) {
        star[1] = 320 + RandomUpTo(80);
        star[3] = RandomUpTo(5);
      } else {
        star[1] = 320 - RandomUpTo(80);
        star[3] = -RandomUpTo(5);
      }
      if (RandomUpTo(1) == 1) {
        star[2] = 160 + RandomUpTo(40);
        star[4] = RandomUpTo(5);
      } else {
        star[2] = 160 - RandomUpTo(40);
        star[4] = -RandomUpTo(5);
      }
      star[5] = 10 + RandomUpTo(30);
      star[6] = RandomUpTo(5);
      if (RandomUpTo(1) == 1) {
        star[7] = 2 + RandomUpTo(10);
      } else {
        star[7] = -2 - RandomUpTo(10);
      }
      star[8] = 3 + RandomUpTo(5);
    }
  }
  if (f >= kBurstFrame) {
    for (int i = 0; i < kStarCount; ++i) {
      int* star = work + kFirstStar + 9 * i;
      const int age = star[0];
      // A star with a fade of 5 reaches 0 at age 51.
      SetBlend(2, 255 - star[8] * age);
      // Size and growth are in hundredths: size 20 and growth 3 at age 10 give a scale of 0.5.
      const float scale = single::Div(star[5] + star[6] * age, 100);
      const float angle = single::Mul(single::Mul(star[7], kDegree), age);
      DrawImageRotated(star[1], star[2], scale, angle, work[kStarPicture], 1);
      // The step comes after the drawing, so a star first appears at the place it was given.
      star[0] = age + 1;
      star[1] += star[3];
      star[2] += star[4];
    }
    SetBlend(0, 0);
  }

  if (f >= kBurstFrame && f < 118) {
    // The white flash falls from 255 at frame 78 to 21 at 117 and covers the moment the stars
    // appear.
    SetBlend(1, 255 - 6 * (f - kBurstFrame));
    DrawImage(0, 0, system->whiteScreen, 0);
    SetBlend(0, 0);
  }
}

// Shows the distribution beside the character's status. The points reach the character only on the
// way into LevelUpConfirm, so the status panel does not follow them before that.
void CTown::DrawBonusRows(int c) {
  const int* work = system->work;
  const int left = work[kPointsLeft];
  party->DrawStatus(c, 326, 194);
  for (int i = 0; i <= kEndRow; ++i) {
    DrawImage(206, 10 + 22 * i, system->choices, 1);
    if (i == bonusCursor) {
      SetBlend(2, 200);
      DrawImage(206, 10 + 22 * i, system->choices, 1);
      SetBlend(0, 0);
    }
    // Mirrors what RunBonusPoints accepts: the parameters darken when no points remain to give,
    // and the end row stays dark until then.
    const bool dim = i < kEndRow ? left == 0 : left > 0;
    if (dim) SetBrightness(100, 100, 100);
    DrawTextFormat(214, 12 + 22 * i, town::kWhite, "%s", kBonusRowTable[i].label);
    if (dim) SetBrightness(255, 255, 255);
  }
  // The end row has no figure, so this stops one row earlier. The figures are points, not gains: 3
  // in the first row stands for 6 in bonusHp.
  for (int j = 0; j < kBonusRows; ++j) {
    SetBlend(1, j == bonusCursor ? 255 : 128);
    DrawImage(106, 10 + 22 * j, system->choices, 1);
    SetBlend(0, 0);
    DrawTextFormat(150, 12 + 22 * j, town::kWhite, "%d", work[j]);
  }
  DrawImage(20, 4, system->choices, 1);
  DrawTextFormat(30, 6, town::kWhite, "ﾎﾞｰﾅｽ振分");
  DrawImage(-120, 320, system->lllChoices, 1);
  DrawTextFormat(8, 322, town::kWhite, "残りボーナス…%d", left);
}
