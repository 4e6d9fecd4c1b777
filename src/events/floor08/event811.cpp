// Floor 8: Azelbry again, after the party's rare fight with her damaged her
// optical camouflage. It still works, just, and she is gone in a white flash
// once more; her next meeting (906) waits on floor 9.
#include "events/floor08/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Azelbry = 3;
constexpr int kFlashStep = 130;
constexpr int kFlashWork = 0;

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"うーん……", "やっぱりもう駄目かなあ。", "実戦で使うには脆すぎるよ。"}),
    Say(L, Azelbry, 0, {"あいつらの馬鹿力のせいだよ。", "一発もらっただけで", "調子が悪くなっちゃった。"}),
    Say(R, Azelbry, Drubelle, {"弾幕はパワーだぜ！"}),
    Say(L, Azelbry, Drubelle, {"ひゅいっ！？"}),
    Say(L, Azelbry, Drubelle, {"ま、またあんたたちか。", "いきなり大声を出すから", "びっくりしたじゃないか。"}),
    Say(R, Azelbry, Drubelle, {"弾幕はパワーだぜ！"}),
    Say(L, Calvessa, Drubelle, {"それはもういいから。"}),
    Say(L, Calvessa, Drubelle, {"で、何の調子が悪いの？"}),
    Say(R, Calvessa, Azelbry, {"光学迷彩だよ。", "さっきから調子が悪くてさ。"}),
    Say(L, Calvessa, Azelbry, {"光学迷彩？"}),
    Say(R, Calvessa, Drubelle, {"なるほど、前に消えたのは", "そいつのおかげだったのか。"}),
    Say(R, Calvessa, Drubelle, {"だったら今度は", "逃げられないな。", "おとなしく観念しろ。"}),
    Say(L, Azelbry, Drubelle, {"ふふん、まだ何とか", "動くみたいだよ！"}),
    Say(L, 0, Drubelle, {"ふふん、まだ何とか", "動くみたいだよ！"}).StartingAt(4),
    Say(R, 0, Drubelle, {"またかよ！"}),
    Say(L, 0, Drubelle, {"あははは！", "それじゃ、また今度ね！"}),
    Say(R, 0, Calvessa, {"……また逃げられたわ。", "すばしっこいんだから。"}),
    Say(L, Drubelle, Calvessa, {"あの機械、だいぶガタが来てたぜ。", "そのうち捕まえられるさ。"}),
    Say(R, Drubelle, Calvessa, {"きーっ！"}),
};
constexpr Scene kScene = MakeScene(811, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent811::CEvent811(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(19)});
}

int CEvent811::Run() {
  // She is gone in a white flash that fades as it counts.
  return RunVanishingMeeting(*this, kScene, {811, 8, kFlashStep, kFlashWork, 906});
}
