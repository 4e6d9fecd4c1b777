// Floor 6: one of the seals the story of floor 1 speaks of. Hembrel asks
// whether to break it; breaking it whitens the screen into a hard battle,
// after which the seal has weakened. Leaving it keeps the event armed.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor06/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Hembrel = 3;
constexpr int kSeal = 4;
constexpr int kSealX = 260;
constexpr int kSealY = 75;
constexpr int kSealSlide = 10;
constexpr int kSealStartX = 660;
constexpr int kSealPerFrame = 40;
constexpr int kWhitenFrames = 60;
constexpr int kWhitenStep = 5;

constexpr ScriptBattle kBattle = {27, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle};
constexpr ChoiceForm kBreakChoice = {520, -40, 300, 324, 12, 2, DialogueSlide, "解く！…Ｚｷｰ", "やめる…Ｘｷｰ"};

constexpr Page kMurmur = {Calvessa, 0, L, {"……ん？"}};
constexpr Page kFound = {Calvessa, 0, L, {"これって、", "例の封印の一つね。", "ものすごい力を感じるわ。"}};
constexpr Page kAsks = {Calvessa, Hembrel, R, {"どうする？", "この封印、解いてみる？"}};
constexpr Page kBreaks = {Calvessa, Hembrel, L, {"もちろん、解くわよ。"}};
constexpr Page kComing = {Calvessa, Drubelle, R, {"おい、何か来るぜ！"}};
constexpr Page kAfter[] = {
    {Calvessa, 0, L, {"……今の戦いは、", "いったい何だったの？"}},
    {Calvessa, Drubelle, R, {"前に戦ったやつより、", "ずっと強かったぜ。"}},
    {Calvessa, Drubelle, L, {"ま、勝ったんだから", "どうでもいいけどね。"}},
    {Calvessa, Drubelle, L, {"……あら？"}},
    {Calvessa, Drubelle, L, {"封印の力が", "弱まってるみたい。", "さっきの戦いのせいかしら。"}},
    {Calvessa, Drubelle, R, {"これで壊れてくれてれば", "いいんだがな。", "後でまた確かめに来ようぜ。"}},
};
constexpr Page kRefuses = {Calvessa, Hembrel, L, {"んー…", "やめとこ。"}};
[[maybe_unused]] const bool kChecked = RegisterPages(617, kAfter, 6);
constexpr Page kOthers[] = {kMurmur, kFound, kAsks, kBreaks, kComing, kRefuses};
[[maybe_unused]] const bool kOthersChecked = RegisterPages(617, kOthers, 6);

// Steps 15-17 and 19-21 of the pages after the battle: 18 is skipped.
constexpr int AfterIndex(int step) { return step < 18 ? step - 15 : step - 16; }

void DrawSeal(const CEvent& e, int x) { DrawImage(x, kSealY, e.image[kSeal], 0); }

}  // namespace

CEvent617::CEvent617(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4), File("img/Event_EV117_Graph4.png")});
}

int CEvent617::Run() {
  DrawDungeonView(*this);
  switch (step) {
    case 0:
      if (DialogueStep(*this, kMurmur)) GoTo(*this, 1, 0);
      break;
    case 1:
      CountUp(*this, kSealSlide);
      DrawImage(0, 30, image[Calvessa], 1);
      DrawSeal(*this, kSealStartX - kSealPerFrame * frameCounter);
      DrawSettledBalloon(*this, L);
      DrawLines(kMurmur);
      // The found page stands at rest: its portrait does not slide again.
      if (frameCounter == kSealSlide && DecidePressed(*this)) GoTo(*this, 2, DialogueSlide);
      break;
    case 2:
      DrawSeal(*this, kSealX);
      if (DialogueStep(*this, kFound)) GoTo(*this, 3, 0);
      break;
    case 3: {
      DrawSeal(*this, kSealX);
      DialogueStep(*this, kAsks);
      DrawChoice(*this, kBreakChoice, frameCounter);
      const int choice = ChoiceMade(*this);
      if (choice == ChoiceFirst) GoTo(*this, 10, 0);
      if (choice == ChoiceSecond) GoTo(*this, 30, 0);
      break;
    }
    case 10:
      DrawSeal(*this, kSealX);
      if (DialogueStep(*this, kBreaks)) GoTo(*this, 11, 0);
      break;
    case 11:
      CountUp(*this, kWhitenFrames);
      DrawSeal(*this, kSealX);
      DrawOverlay(eventList->system->whiteScreen, 2, kWhitenStep * frameCounter, 0);
      DrawSettledPage(*this, kBreaks);
      if (DecidePressed(*this)) GoTo(*this, 12, 0);
      break;
    case 12:
      DrawOverlay(eventList->system->whiteScreen, 2, 255, 0);
      if (DialogueStep(*this, kComing)) {
        HandOffBattle(*this, kBattle);
        GoTo(*this, 13, frameCounter);
      }
      break;
    case 13:
      if (BattleWaitStep(*this)) GoTo(*this, 14, 0);
      break;
    case 14:
      if (PauseStep(*this, AfterBattleFrames)) GoTo(*this, 15, 0);
      break;
    case 15:
    case 16:
    case 20:
      if (DialogueStep(*this, kAfter[AfterIndex(step)])) GoTo(*this, step + 1, 0);
      break;
    case 17:
      if (DialogueStep(*this, kAfter[AfterIndex(step)])) GoTo(*this, 19, frameCounter);
      break;
    case 19:
      if (DialogueStep(*this, kAfter[AfterIndex(step)])) GoTo(*this, 20, frameCounter);
      break;
    case 21:
      if (DialogueStep(*this, kAfter[AfterIndex(step)])) {
        SetState(*eventList, 617, EventDone);
        return EndDungeonScript(*this, TpCheck);
      }
      break;
    case 30:
      DrawSeal(*this, kSealX);
      // Left armed: the seal waits for the next visit.
      if (DialogueStep(*this, kRefuses)) return EndDungeonScript(*this, NoTpCheck);
      break;
    default:
      break;
  }
  return FinishDungeonFrame(*this, 6);
}
