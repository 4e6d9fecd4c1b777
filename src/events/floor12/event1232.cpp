// Floor 12: the party finds Sevrilla over a heap of monsters she has blown
// up; she quarrels with her sister again and runs off. Floor 13's meeting
// with her waits from now on.
#include "dungeon/event_list.h"
#include "events/floor12/events.h"
#include "events/scene.h"

using namespace script;

namespace event1232 {

// One-based positions in the constructor's picture list; Sevrilla is 5 because Portrait(25) is
// loaded fifth.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kSevrillaSlot = 5;
// Event number of the floor 13 scene CEvent1333, which in turn arms one on floor 14, so the
// meetings open strictly one after another.
constexpr int kNextMeeting = 1333;

// Sevrilla stays in the right-hand slot for Tolvanne's cry after her farewell, and the next page
// replaces her with Quenlith. From there on she must not appear, as the talk is about her having
// gone.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"……何か聞こえない？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ああ、この先から", "妙な音がするな。", "何の音だ？"}),
    Say(L, 0, kDrubelleSlot, {"きゅっ！"}),
    Say(L, 0, kDrubelleSlot, {"どっかーん！", "ぱらぱらぱら……"}),
    // The voice was Sevrilla's: she stands there at once, without a slide.
    Say(L, kSevrillaSlot, kDrubelleSlot, {"あはは！", "汚い花火だこと！", "いっぱいできちゃった！"}).KeepingCounter(),
    Say(R, kSevrillaSlot, kDrubelleSlot, {"よう、Sevrilla。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……と、吹き飛ばされた", "魔物の山ね。", "うわぁ、気持ち悪い。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"Sevrilla、", "そんな下品な言葉を使っては", "いけないと言ったはずよ。"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"あ、お姉様！　ごきげんよう。"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"だって、本に書いてあったの。", "生き物で花火を作ったら、", "そう言うのが礼儀なんだって。"}),
    Say(R, kSevrillaSlot, kDrubelleSlot, {"そもそも、生き物で花火を", "作ること自体がおかしいだろ。"}),
    Say(L, kSevrillaSlot, kDrubelleSlot, {"それに、いつも口の悪い", "お姉様にだけは", "言われたくないもん。"}),
    Say(R, kSevrillaSlot, kQuenlithSlot, {"うっ……"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"ははっ、", "こりゃ一本取られたな。"}),
    Say(R, kDrubelleSlot, kSevrillaSlot, {"お姉様たち、", "私を連れ戻しに来たんでしょ？"}),
    Say(R, kDrubelleSlot, kSevrillaSlot, {"でも、まだ遊び足りないの。", "だから、またね！", "ばいばーい！"}),
    Say(L, kTolvanneSlot, kSevrillaSlot, {"ああっ……！"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"待ちなさい、", "Sevrilla！"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"待てと言われて", "待つような奴なら、", "苦労はしないぜ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"ぐぬぬ……"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"口が悪い、ですって……？", "見てなさい、Sevrilla。", "この借りは必ず返すわ。"}),
    Say(L, kTolvanneSlot, kQuenlithSlot, {"お嬢様、", "地が出ておりますわ。"}),
};
// A single scene needs no NumberedFrom, since there is no second one whose steps could be confused
// with its own.
constexpr Scene kScene = MakeScene(1232, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1232

CEvent1232::CEvent1232(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(25)});
}

// Played in small steps: each call advances the scene and returns, so the function is entered many
// times before the finishing branch is taken once.
int CEvent1232::Run() {
  using namespace event1232;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    // Both states are written before the script is ended. Without the first the scene would not be
    // marked as played, and without the second the meeting on floor 13 would not be armed.
    SetState(*eventList, 1232, EventDone);
    SetState(*eventList, kNextMeeting, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Reached on every call that does not finish the scene. The number is this floor's; CEvent1333
  // passes 13 in the same place.
  return FinishDungeonFrame(*this, 12);
}
