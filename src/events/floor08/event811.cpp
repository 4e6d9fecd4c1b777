// Floor 8: Azelbry again, after the party's rare fight with her damaged her
// optical camouflage. It still works, just, and she is gone in a white flash
// once more; her next meeting (906) waits on floor 9.
#include "events/floor08/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event811 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kAzelbrySlot = 3;
constexpr int kFlashStep = 130;
constexpr int kFlashWork = 0;

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"うーん……", "やっぱりもう駄目かなあ。", "実戦で使うには脆すぎるよ。"}),
    Say(L, kAzelbrySlot, 0, {"あいつらの馬鹿力のせいだよ。", "一発もらっただけで", "調子が悪くなっちゃった。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"弾幕はパワーだぜ！"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"ひゅいっ！？"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"ま、またあんたたちか。", "いきなり大声を出すから", "びっくりしたじゃないか。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"弾幕はパワーだぜ！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"それはもういいから。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"で、何の調子が悪いの？"}),
    Say(R, kCalvessaSlot, kAzelbrySlot, {"光学迷彩だよ。", "さっきから調子が悪くてさ。"}),
    Say(L, kCalvessaSlot, kAzelbrySlot, {"光学迷彩？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"なるほど、前に消えたのは", "そいつのおかげだったのか。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"だったら今度は", "逃げられないな。", "おとなしく観念しろ。"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"ふふん、まだ何とか", "動くみたいだよ！"}),
    Say(L, 0, kDrubelleSlot, {"ふふん、まだ何とか", "動くみたいだよ！"}).StartingAt(4),
    Say(R, 0, kDrubelleSlot, {"またかよ！"}),
    Say(L, 0, kDrubelleSlot, {"あははは！", "それじゃ、また今度ね！"}),
    Say(R, 0, kCalvessaSlot, {"……また逃げられたわ。", "すばしっこいんだから。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"あの機械、だいぶガタが来てたぜ。", "そのうち捕まえられるさ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"きーっ！"}),
};
constexpr Scene kScene = MakeScene(811, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event811

CEvent811::CEvent811(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(19)});
}

int CEvent811::Run() {
  using namespace event811;
  // She is gone in a white flash that fades as it counts.
  return RunVanishingMeeting(*this, kScene, {811, 8, kFlashStep, kFlashWork, 906});
}
