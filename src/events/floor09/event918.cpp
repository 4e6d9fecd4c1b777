// Floor 9: Nestiva in a dead end. Below 150 battles she only runs into the
// wall (and will again on the next visit); from 150 on, a black cat turns up
// in her darkness and vanishes in a white flash. That scene is one of the
// four of the drifting souls.
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"
#include "events/soul_thread.h"
#include "party/party.h"
#include "shell/system.h"

using namespace script;

namespace event918 {

// Plays one of two scenes through a step counter that persists between calls of Run. Step 0 reads
// a battle count and jumps to 10 or 300, and from then on the range of step alone tells which
// scene is running. The long scene goes through the shared scene player except at step 370, which
// is run by hand so that a fading white overlay can lie over its page. The fade counter lives in a
// work slot of the shared system object, not in this class.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kNestivaSlot = 3;
constexpr int kVestraneSlot = 4;
constexpr int kNestivaChara = 11;
constexpr int kShortStep = 10;
constexpr int kLongStep = 300;
// Must match the page that kMeal refers to: the long scene starts at 300 with a stride of 10, so
// index 7 lands on 300 + 7 * 10 = 370. A page inserted before it shifts both.
constexpr int kFlashStep = 370;
constexpr int kFlashWork = 1;
constexpr int kFlashFrames = 40;
constexpr int kFlashPerCount = 6;
constexpr int kBattlesNeeded = 150;

constexpr SceneStep kShort[] = {
    Say(L, kNestivaSlot, 0, {"わはー。"}),
    Say(L, kNestivaSlot, 0, {"あっちへふらふら、", "こっちへふらふら……ごつん。"}),
    Say(L, kNestivaSlot, 0, {"……いたい。", "壁があったのかー。"}),
    Say(R, kNestivaSlot, kDrubelleSlot, {"なんだこのイベント。", "行き止まりで一人、", "壁に突っ込んでるだけだぜ。", "見る価値あるのか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"いつも暗闇に", "包まれてるんだもの、", "壁にもぶつかるわよ。"}),
    Say(R, kCalvessaSlot, kNestivaSlot, {"わはー。"}),
    Pause(60),
    Say(L, kDrubelleSlot, 0, {"なんでわざわざ", "Nestivaのぼんやりっぷりを", "見せられなきゃならないんだ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"何かの条件を満たせば、", "違う場面に", "変わるのかもしれないわね。"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"あなたたち、いつもそういう", "話を始めるわよね。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"当然よ。私たちは", "主人公なんだから。", "脇役とは目のつけどころが違うの。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"今日も主人公でありますように。"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"主人公でもそうでなくても、", "少しは常識を持ってくれると", "助かるんだけど……"}),
};
constexpr SceneStep kLong[] = {
    Say(L, kNestivaSlot, 0, {"わはー。"}),
    Say(R, kNestivaSlot, kCalvessaSlot, {"行き止まりね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"ここでファンファーレが鳴るんだ。", "慌てることはないぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"またその冗談？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"印のついたマスには", "何かあるはずだ。", "壁を調べてみようぜ。"}),
    Say(R, kDrubelleSlot, kNestivaSlot, {"何かいるのかー。", "ここに何かいるぞー。"}),
    Say(L, kCalvessaSlot, kNestivaSlot, {"Nestivaの暗闇の中に", "何かいるわ。", "あれは……", "黒猫？"}),
    Say(R, kCalvessaSlot, kNestivaSlot, {"黒猫なのかー。", "食べてもいい猫なのかー？"}),
    Say(L, kVestraneSlot, kNestivaSlot, {"きゃっ！？"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"黒猫が急に消えたわ。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"あの光り方……", "ただの猫じゃなかったみたいね。", "いったい何だったのかしら。", "……まあいいわ。"}),
    Say(L, kNestivaSlot, kCalvessaSlot, {"ごはんが", "いなくなったのかー。"}),
    Say(R, kNestivaSlot, kDrubelleSlot, {"オチをありがとう。", "これで心置きなく", "先に進めるぜ。"}),
};
// Thirteen entries numbered from 10 in tens end at 130, below kLongStep, so a step value belongs
// to one scene only.
constexpr Scene kShortScene = MakeScene(918, kShort, 10).NumberedFrom(kShortStep);
constexpr Scene kLongScene = MakeScene(918, kLong, 10).NumberedFrom(kLongStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kShortScene) && RegisterScene(kLongScene);
const Page& kMeal = kLong[7].page;

}  // namespace event918

CEvent918::CEvent918(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(11), Portrait(9)});
}

int CEvent918::Run() {
  using namespace event918;
  CEventList& list = *eventList;
  int& flash = list.system->work[kFlashWork];
  if (step == 0) {
    DrawDungeonView(*this);
    step = list.party->Chara(kNestivaChara).battleCount < kBattlesNeeded ? kShortStep : kLongStep;
  } else if (step < kLongStep) {
    // The short scene changes nothing and plays again on the next visit.
    if (PlaySceneStep(*this, kShortScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (step == kFlashStep) {
    DrawDungeonView(*this);
    if (flash > 0) {
      // The cat goes in the white; no button counts until it has faded.
      DrawHeldPage(*this, kMeal);
      // The counter takes 40 frames to run from 40 to 0, and then the step moves on to 380, where
      // the scene player takes over again.
      if (--flash == 0) GoTo(*this, kFlashStep + 10, 0);
    } else if (DialogueStep(*this, kMeal)) {
      flash = kFlashFrames;
    }
  } else if (PlaySceneStep(*this, kLongScene) == kSceneFinished) {
    // The state is set first, so the list already shows 918 as done when the sequel check receives
    // it.
    SetState(list, 918, EventDone);
    ArmSoulThreadSequel(list);
    EndDungeonScript(*this, kNoTpCheck);
    flash = 0;
    return 1;
  }
  DrawDungeonFooter(*this, 9);
  // Drawn after the footer so that the white covers it too. The strength drops by 6 a frame,
  // starting at 6 * 40 = 240 on the frame that sets the counter.
  if (step >= kLongStep && step <= kFlashStep) DrawOverlay(list.system->whiteScreen, 2, kFlashPerCount * flash, 1);
  return 0;
}
