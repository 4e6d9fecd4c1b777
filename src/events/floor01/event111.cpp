// Floor 1: character 5 is met, takes the party for enemies of her mistress
// and runs away; event 112 is armed.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Pirrow = 3;
constexpr int Quenlith = 4;

constexpr SceneStep kSteps[] = {
    Say(R, 0, Pirrow, 1, {"にゃっ！？"}),
    Say(L, Calvessa, Pirrow, 1, {"あら？"}),
    Say(R, Calvessa, Pirrow, 1, {"あ、あなたは神社の……！"}),
    Say(L, Quenlith, Pirrow, 1, {"誰かしら、この子？"}),
    Say(R, Quenlith, Drubelle, 3,
        {"どこかで見た顔だな……", "確か、Kwellithのところの", "Ismerdaが連れてる式神だったか。"}),
    Say(L, Pirrow, Drubelle, 3,
        {"Pirrowです！", "前にさんざん痛めつけておいて、", "忘れるなんてひどいです！"}),
    Say(R, Pirrow, Drubelle, 1, {"悪い、まったく覚えてないな。"}),
    Say(R, Pirrow, Drubelle, 3,
        {"で、こんなところで何してるんだ？", "お前のご主人様は", "一緒じゃないのか？"}),
    Say(L, Pirrow, Drubelle, 3,
        {"それが……この迷宮が現れてすぐ、", "Kwellith様が", "いなくなってしまったんです。"}),
    Say(L, Pirrow, Drubelle, 2, {"Ismerda様も、慌てて", "その後を追っていきました。"}),
    Say(R, Pirrow, Calvessa, 1, {"ふうん、なるほどね。"}),
    Say(L, Drubelle, Calvessa, 1, {"慌てて、ねえ……。"}),
    Say(R, Drubelle, Quenlith, 3, {"決まりね。", "あの二人がこの騒ぎの", "黒幕に違いないわ。"}),
    Say(L, Pirrow, Quenlith, 1, {"ひっ！？"}),
    Say(R, Pirrow, Calvessa, 2, {"幸先がいいわね。", "もう犯人の手がかりが見つかるなんて。"}),
    Say(L, Pirrow, Calvessa, 3,
        {"ち、違います！", "Ismerda様が悪いことなんて", "するはずありません！"}),
    Say(R, Pirrow, Calvessa, 2, {"仕える相手があのKwellithじゃ、", "説得力なんてまるでないわね。"}),
    Say(L, Pirrow, Calvessa, 2, {"じゃ、じゃあ、あなたたちは", "Ismerda様の敵なんですか！？"}),
    Say(R, Pirrow, Quenlith, 1, {"ええ、敵ね。"}),
    Say(L, Calvessa, Quenlith, 1, {"敵ね。"}),
    Say(R, Calvessa, Drubelle, 1, {"敵だな。"}),
    Say(L, Pirrow, Drubelle, 1, {"うう……。"}),
    Say(R, Pirrow, Calvessa, 2, {"ちょうどいいわ、", "ここで少し懲らしめてあげましょうか。"}),
    Say(L, Quenlith, Calvessa, 1, {"何秒もつかしらね。"}),
    Say(R, Quenlith, Pirrow, 2, {"こ、こうなったら……", "逃げるが勝ちです！"}),
    ExitSlide(Quenlith, Pirrow, 2, {"意地悪な人たちなんて大っ嫌いです！", "今度会ったら覚えてなさーい！"}),
    Say(L, Calvessa, 0, 1, {"あっ！"}),
    Say(R, Calvessa, Quenlith, 1, {"逃げられたわね。"}),
    Say(L, Drubelle, Quenlith, 2, {"お前らがいじめるからだぞ。", "あんなに怯えてたじゃないか。"}),
    Say(R, Drubelle, Calvessa, 3,
        {"私のせいじゃないわよ。", "Quenlithが猫鍋にするなんて", "冗談を言うからでしょ。"}),
    Say(L, Quenlith, Calvessa, 1, {"そんなこと言ってないわよ。"}),
    Say(R, Quenlith, Drubelle, 3, {"それにしても、", "見事な小悪党っぷりの", "逃げ方だったな。"}),
    Say(L, Calvessa, Drubelle, 2, {"どちらかといえば、", "悪役は私たちの方だった気もするけど。"}),
    Say(R, Calvessa, Drubelle, 1, {"自覚はあったのか。"}),
    Say(L, Quenlith, Drubelle, 2, {"それより、あの猫よ。", "放っておくわけにはいかないわ。"}),
    Say(R, Quenlith, Calvessa, 2, {"まだこの近くに", "隠れているはずよ。"}),
    Say(L, Drubelle, Calvessa, 3, {"なら、探索ついでに", "探してみるとするか。", "そのうち見つかるだろ。"}),
};
constexpr Scene kScene = MakeScene(111, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent111::CEvent111(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(5), Portrait(2)});
}

int CEvent111::Run() {
  if (PlaySceneStep(*this, kScene) == SceneFinished) {
    SetState(*eventList, 111, EventDone);
    SetState(*eventList, 112, EventArmed);
    return EndDungeonScript(*this, NoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
