// Floor 2: Vestrane takes the party for the cause of the strange space and
// attacks; after the victory she is talked round and joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Vestrane = 1;
constexpr int Calvessa = 2;
constexpr int Drubelle = 3;
constexpr int Quenlith = 4;
constexpr int Tolvanne = 5;

constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"やっぱり、あなたたちの仕業だったのね。"}),
    Say(L, Calvessa, 0, {"誰！？"}),
    Say(R, Calvessa, Vestrane, {"今回の騒ぎも、あなたたちが原因ね！"}),
    Say(L, Drubelle, Vestrane, {"お前は……Vestraneか。"}),
    Say(L, Drubelle, Vestrane, {"今回の騒ぎ「も」って、", "どういう意味だよ。"}),
    Say(R, Drubelle, Vestrane, {"大きな騒ぎの裏には、", "いつもあなたたちの", "姿があるじゃない。"}),
    Say(L, Calvessa, Vestrane, {"それは、私たちが", "解決してあげてたんでしょ。"}),
    Say(R, Calvessa, Vestrane, {"この奇妙な空間に、", "いつもの顔ぶれが", "うろうろしているなんて。"}),
    Say(R, Calvessa, Vestrane, {"見過ごすほど、", "私はのんきじゃないわ。"}),
    Say(L, Quenlith, Vestrane, {"あら、私の魅力を", "見過ごせないってことかしら？"}),
    Say(R, Quenlith, Calvessa, {"私のことも", "見過ごせないのね。"}),
    Say(L, Drubelle, Calvessa, {"つまり、私の", "サインが欲しい", "ってことだな？"}),
    Say(R, Drubelle, Vestrane, {"どうしてそういう風に", "ねじ曲がるのかしら……"}),
    Say(L, Tolvanne, Vestrane, {"あなた様の勘違いぶりが", "面白いからですわ。"}),
    Say(R, Tolvanne, Vestrane, {"冗談でごまかそうったって、", "そうはいかないわよ。"}),
    Say(L, Tolvanne, Vestrane, {"駄目ですわね。", "この手の方には、", "話が通じませんわ。"}),
    Say(R, Tolvanne, Vestrane, {"なら、力ずくで", "答えを聞かせてもらうわ！"}),
    SayThenBattle(R, Tolvanne, Vestrane, {"覚悟しなさい！", "行くわよ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Calvessa, 0, {"私たちがそんなこと", "するわけないでしょ。"}),
    Say(R, Calvessa, Quenlith, {"私の屋敷だって、", "この騒ぎで半分壊れたのよ。"}),
    Say(R, Calvessa, Quenlith, {"それなのに私が犯人だなんて、", "そんなに間抜けに", "見えるのかしら？"}),
    Say(L, Drubelle, Quenlith, {"お前、真面目そうに見えて", "実はそそっかしいって、", "道具屋の店主が", "前に言ってたぜ。"}),
    Say(R, Drubelle, Vestrane, {"うっ！？"}),
    Say(R, Drubelle, Vestrane, {"どうしてその話を知ってるの！？"}),
    Say(L, Calvessa, Vestrane, {"私たち、あの店の", "常連だもの。"}),
    Say(R, Calvessa, Drubelle, {"主に冷やかしと", "タダでもらってくだけだけどな。"}),
    Say(L, Tolvanne, Drubelle, {"それは、常連と", "言えるのでしょうか……"}),
    Say(R, Tolvanne, Calvessa, {"とにかく、", "私たちが犯人じゃないって", "分かってくれた？"}),
    Say(L, Vestrane, Calvessa, {"……ええ、", "分かったわ。"}),
    Say(R, Vestrane, Quenlith, {"それじゃ、あなたも探索に", "加わりなさい。私たちに", "負けた者の宿命よ。"}),
    Say(L, Vestrane, Quenlith, {"あなたたちも犯人を", "探しているのよね。", "それなら私の目的と同じだわ。"}),
    Say(L, Vestrane, Quenlith, {"……分かったわ。", "一緒に連れていって。"}),
    JoinNotice("Vestrane が仲間に加わった！"),
};
constexpr Scene kScene =
    MakeScene(214, kSteps, 1, {5, "bgm3/戦闘04.OGG", assets::music::kBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent214::CEvent214(CEventList* list) {
  LoadPictures(*this, list, {Portrait(9), Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent214::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinChara(*eventList, 9);
    SetState(*eventList, 214, EventDone);
    EndDungeonScript(*this, kTpCheck);
    // This scene's last frame keeps its footer.
    DrawDungeonFooter(*this, 2);
    return 1;
  }
  return FinishDungeonFrame(*this, 2);
}
