// The training facility: a library whose keeper trains a character's fifteen
// skills for the party's skill points.
#include "kit/kit.h"
#include "party/party.h"
#include "shell/figures.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"
#include "town/town_internal.h"

namespace {

// The cursor wraps at this index, 14 for the fifteen skills.
constexpr int kLastSkill = kSkillCount - 1;
constexpr int kLibrarian = 4;  // the keeper, who is also character 4

// The skill rows' names, each followed by "Lv" and the level.
constexpr const char* kSkillNames[kSkillCount] = {
    "ＨＰ　　", "ＳＰ　　", "ＴＰ　　", "攻撃　　", "防御　　", "魔力　　", "精神　　", "敏捷　　",
    "回避　　", "熱属性　", "冷属性　", "風属性　", "然属性　", "魔属性　", "霊属性　",
};

}  // namespace

// Choosing a character leads to the skill list, where Decide either trains or shows a notice.
// Cancel goes back one level, and from the character grid it starts the transition out.
void CTown::RunTraining() {
  // Only TrainChoose hands the cursor and page to the grid, so c stays the same character through
  // the skill list and its notices.
  const int c = kGridBoxes * trainPage + trainCursor;
  switch (trainState) {
    case TrainChoose:
      if (RunCharaGrid(&trainCursor, &trainPage)) return;
      // Decide on a box without a joined character is ignored, and the Cancel test still runs.
      if (keyInput->IsTriggered(ButtonDecide) && JoinedAt(trainCursor, trainPage) >= 0) {
        trainState = TrainSkill;
        town::PlaySound(system->decisionSound);
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        town::PlaySound(system->cancelSound);
        system->transitionMode = TransitionCover;
      }
      break;
    case TrainSkill:
      if (keyInput->IsTriggered(ButtonUp)) {
        // Both ends wrap: Up on row 0 goes to 14, Down on 14 goes to 0.
        skillCursor = skillCursor == 0 ? kLastSkill : skillCursor - 1;
        town::PlaySound(system->selectSound);
      } else if (keyInput->IsTriggered(ButtonDown)) {
        skillCursor = skillCursor == kLastSkill ? 0 : skillCursor + 1;
        town::PlaySound(system->selectSound);
      } else if (keyInput->IsTriggered(ButtonDecide)) {
        // Level 0 means the skill cannot be trained. It is tested before the cost, so such a skill
        // is refused however many points the party has.
        if (party->Chara(c).skillLevel[skillCursor] == 0) {
          trainState = TrainCannot;
        } else if (party->skillPts < party->SkillCost(c, skillCursor)) {
          trainState = TrainTooPoor;
          town::PlaySound(system->errorSound);
        } else {
          // The state stays TrainSkill, so pressing Decide again trains the same skill further,
          // with points and cost checked anew each time.
          party->TrainSkill(c, skillCursor);
          town::PlaySound(skillUpSound);
        }
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        trainState = TrainChoose;
        town::PlaySound(system->cancelSound);
      }
      break;
    case TrainCannot:
    case TrainTooPoor:
      // Both notices return to the skill list with skillCursor unchanged.
      if (RunNotice(&trainFrame)) trainState = TrainSkill;
      break;
    default:
      break;
  }
}

// The background, portrait, balloon and points are common to all states. The grid is drawn only
// while choosing, the status and skill rows only afterwards.
void CTown::DrawTraining() {
  const int c = kGridBoxes * trainPage + trainCursor;
  const bool joined = JoinedAt(trainCursor, trainPage) >= 0;
  const CChara& chara = party->Chara(c);

  DrawImage(0, 0, backGroundLibrary, 1);
  DrawImage(-30, 30, libraryKeeper, 1);
  if (joined) DrawImage(340, 30, chara.stand, 1);
  DrawPartyStrip();
  DrawBalloon(shrineBalloon, 48, 320);
  DrawFigureText(400, 8, kScreenWidth, town::kWhite, "保持SkillPts.　%d", party->skillPts);

  const int lineY[3] = {370, 387, 402};
  auto line = [&](int i, const char* text) {
    DrawTextFormat(88, lineY[i], town::kWhite, "%s", text);
  };
  switch (trainState) {
    case TrainChoose:
      line(0, "誰のパラメータを");
      line(1, "強化したいの？");
      break;
    case TrainSkill:
      line(0, "で、どのパラメータを");
      line(1, "強化するのかしら？");
      break;
    case TrainCannot:
      // The keeper is a trainable character herself, so for her own locked skills she speaks in
      // the first person instead of giving a name.
      if (c == kLibrarian) {
        line(0, "あら。ごめんなさい、");
        line(1, "私、そういう前衛的なパラメータは");
        line(2, "強化できないのよね。");
      } else {
        DrawTextFormat(88, lineY[0], town::kWhite, "あら、どうやら%sは", chara.name);
        line(1, "このパラメータを強化することが");
        line(2, "出来ないみたいね。");
      }
      break;
    case TrainTooPoor:
      line(0, "…ポイントが足りないんだけど。");
      break;
    default:
      break;
  }

  if (trainState == TrainChoose) {
    DrawCharaGrid(trainCursor, trainPage, 1);
    // The portrait from above is drawn a second time after the grid, so that it also lies over the
    // grid's boxes.
    if (joined) {
      SetBlend(1, 30);
      DrawImage(340, 30, chara.stand, 1);
      SetBlend(0, 0);
    }
    return;
  }
  // Shows dashes instead of a cost for the same level 0 that RunTraining refuses to train.
  if (chara.skillLevel[skillCursor] == 0) {
    DrawTextFormat(400, 25, town::kWhite, "消費SkillPts.　--");
  } else {
    DrawFigureText(400, 25, kScreenWidth, town::kWhite, "消費SkillPts.　%d", party->SkillCost(c, skillCursor));
  }
  party->DrawStatus(c, 330, 220);
  for (int i = 0; i < kSkillCount; ++i) {
    const int y = 4 + 22 * i;
    const bool locked = chara.skillLevel[i] == 0;
    // Layers go from bottom to top: the plain box, the locked overlay, then the cursor overlay. A
    // locked row under the cursor gets all three, so it still shows as selected. Row 14 lies at y
    // 312.
    DrawImage(186, y, system->lChoices, 1);
    if (locked) {
      SetBlend(3, 170);
      DrawImage(186, y, system->lChoices, 1);
      SetBlend(0, 0);
    }
    if (i == skillCursor) {
      SetBlend(2, 200);
      DrawImage(186, y, system->lChoices, 1);
      SetBlend(0, 0);
    }
    const unsigned int colour = locked ? ColorOf(80, 80, 80) : town::kWhite;
    DrawTextFormat(194, y + 2, colour, "%sLv%d", kSkillNames[i], chara.skillLevel[i]);
  }
}
