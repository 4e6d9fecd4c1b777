// Floor 14: the chase begins. Jorrith, the black cat of Oxvalde, mocks the
// party, takes fright at Selvinde's appetite and vanishes in a white flash;
// the party sets off after her (1408).
#include "dungeon/event_list.h"
#include "events/floor14/events.h"
#include "events/overlays.h"
#include "events/scene.h"
#include "kit/kit_args.h"

using namespace script;

namespace event1407 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kSelvindeSlot = 3;
constexpr int kJorrithSlot = 4;
constexpr int kVanishStep = 90;
constexpr int kAfterStep = 100;
constexpr int kFlashFrames = 60;
// The flash outlives the step that sets it off, in the system's work area.
constexpr WorkOverlay kFlash = {.screen = OverlayScreen::White, .blendMode = kit::kAdd, .factor = 6, .entry = 1,
                                .transparent = 1};

constexpr Lines kParting = {"だから食べるなってば！", "……もう付き合いきれないわ。", "じゃあね、",
                            "捕まえられるもんなら、どうぞ！"};

constexpr SceneStep kMeeting[] = {
    Say(L, kCalvessaSlot, 0, {"あら、あそこに誰かいるわ。"}),
    Say(R, kCalvessaSlot, kJorrithSlot, {"おっと、見つかっちまったか。"}),
    Say(R, kCalvessaSlot, kJorrithSlot, {"あんたたち、こんな奥まで", "よく来たじゃないか。", "でも、ここから先は", "あたいの縄張りだよ。"}),
    Say(L, kCalvessaSlot, kJorrithSlot, {"縄張りですって？", "猫のくせに生意気ね。", "痛い目を見たくなかったら、", "さっさと道を空けなさい。"}),
    Say(R, kCalvessaSlot, kSelvindeSlot, {"あらあら、可愛い猫ちゃんね。", "食べたらおいしいかしら。"}),
    Say(L, kJorrithSlot, kSelvindeSlot, {"食べるって……", "冗談じゃないってば！"}),
    Say(L, kJorrithSlot, kSelvindeSlot, {"あたいを捕まえたいなら、", "追いかけてきなよ。", "まあ、あんたたちの足じゃ", "無理だろうけどさ。"}),
    Say(R, kJorrithSlot, kSelvindeSlot, {"鬼ごっこかしら？", "楽しそうね。", "捕まえたら、晩ご飯に", "してもいいのよね？"}),
    Say(L, kJorrithSlot, kSelvindeSlot, kParting),
};
// Her portrait is gone while the white fades; her last words stay.
constexpr Page kVanishing = {0, kSelvindeSlot, L, kParting};
constexpr SceneStep kAfter[] = {
    Say(R, 0, kDrubelleSlot, {"あの光……前に見た黒猫か！"}),
    Say(L, kSelvindeSlot, kDrubelleSlot, {"逃げられちゃったわね。", "追いかけるわよ。"}),
    Say(R, kSelvindeSlot, kCalvessaSlot, {"しょうがないわね。", "行くわよ。"}),
};
constexpr Scene kMeetingScene = MakeScene(1407, kMeeting, 10);
constexpr Scene kAfterScene = MakeScene(1407, kAfter, 10).NumberedFrom(kAfterStep);
[[maybe_unused]] const bool kMeetingChecked = RegisterScene(kMeetingScene);
[[maybe_unused]] const bool kAfterChecked = RegisterScene(kAfterScene);

}  // namespace event1407

CEvent1407::CEvent1407(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(29), Portrait(26)});
}

int CEvent1407::Run() {
  using namespace event1407;
  if (step < kVanishStep) {
    if (PlaySceneStep(*this, kMeetingScene) == kSceneFinished) {
      // The portraits stand where the last page left them.
      SetWork(*this, kFlash.entry, kFlashFrames);
      step = kVanishStep;
    }
  } else if (step == kVanishStep) {
    DrawDungeonView(*this);
    const int flash = WorkCountDown(*this, kFlash.entry);
    DrawHeldPage(*this, kVanishing);
    if (flash == 0) GoTo(*this, kAfterStep, 0);
  } else if (PlaySceneStep(*this, kAfterScene) == kSceneFinished) {
    SetState(*eventList, 1407, EventDone);
    SetState(*eventList, 1408, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  DrawDungeonFooter(*this, 14);
  DrawWorkOverlay(*this, kFlash);
  return 0;
}
