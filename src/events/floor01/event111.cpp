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
    Say(R, 0, Pirrow, {"にゃっ！？"}),
    Say(L, Calvessa, Pirrow, {"あら？"}),
    Say(R, Calvessa, Pirrow, {"あ、あなたは神殿の……！"}),
    Say(L, Quenlith, Pirrow, {"誰かしら、この子？"}),
    Say(R, Quenlith, Drubelle,
        {"どこかで見た顔だな……", "確か、Kwellithのところの", "Ismerdaが連れてる式神だったか。"}),
    Say(L, Pirrow, Drubelle,
        {"Pirrowです！", "前にさんざん痛めつけておいて、", "忘れるなんてひどいです！"}),
    Say(R, Pirrow, Drubelle, {"悪い、まったく覚えてないな。"}),
    Say(R, Pirrow, Drubelle,
        {"で、こんなところで何してるんだ？", "お前のご主人様は", "一緒じゃないのか？"}),
    Say(L, Pirrow, Drubelle,
        {"それが……この迷宮が現れてすぐ、", "Kwellith様が", "いなくなってしまったんです。"}),
    Say(L, Pirrow, Drubelle, {"Ismerda様も、慌てて", "その後を追っていきました。"}),
    Say(R, Pirrow, Calvessa, {"ふうん、なるほどね。"}),
    Say(L, Drubelle, Calvessa, {"慌てて、ねえ……。"}),
    Say(R, Drubelle, Quenlith, {"決まりね。", "あの二人がこの騒ぎの", "黒幕に違いないわ。"}),
    Say(L, Pirrow, Quenlith, {"ひっ！？"}),
    Say(R, Pirrow, Calvessa, {"幸先がいいわね。", "もう犯人の手がかりが見つかるなんて。"}),
    Say(L, Pirrow, Calvessa,
        {"ち、違います！", "Ismerda様が悪いことなんて", "するはずありません！"}),
    Say(R, Pirrow, Calvessa, {"仕える相手があのKwellithじゃ、", "説得力なんてまるでないわね。"}),
    Say(L, Pirrow, Calvessa, {"じゃ、じゃあ、あなたたちは", "Ismerda様の敵なんですか！？"}),
    Say(R, Pirrow, Quenlith, {"ええ、敵ね。"}),
    Say(L, Calvessa, Quenlith, {"敵ね。"}),
    Say(R, Calvessa, Drubelle, {"敵だな。"}),
    Say(L, Pirrow, Drubelle, {"うう……。"}),
    Say(R, Pirrow, Calvessa, {"ちょうどいいわ、", "ここで少し懲らしめてあげましょうか。"}),
    Say(L, Quenlith, Calvessa, {"何秒もつかしらね。"}),
    Say(R, Quenlith, Pirrow, {"こ、こうなったら……", "逃げるが勝ちです！"}),
    ExitSlide(Quenlith, Pirrow, {"意地悪な人たちなんて大っ嫌いです！", "今度会ったら覚えてなさーい！"}),
    Say(L, Calvessa, 0, {"あっ！"}),
    Say(R, Calvessa, Quenlith, {"逃げられたわね。"}),
    Say(L, Drubelle, Quenlith, {"お前らがいじめるからだぞ。", "あんなに怯えてたじゃないか。"}),
    Say(R, Drubelle, Calvessa,
        {"私のせいじゃないわよ。", "Quenlithが猫鍋にするなんて", "冗談を言うからでしょ。"}),
    Say(L, Quenlith, Calvessa, {"そんなこと言ってないわよ。"}),
    Say(R, Quenlith, Drubelle, {"それにしても、", "見事な小悪党っぷりの", "逃げ方だったな。"}),
    Say(L, Calvessa, Drubelle, {"どちらかといえば、", "悪役は私たちの方だった気もするけど。"}),
    Say(R, Calvessa, Drubelle, {"自覚はあったのか。"}),
    Say(L, Quenlith, Drubelle, {"それより、あの猫よ。", "放っておくわけにはいかないわ。"}),
    Say(R, Quenlith, Calvessa, {"まだこの近くに", "隠れているはずよ。"}),
    Say(L, Drubelle, Calvessa, {"なら、探索ついでに", "探してみるとするか。", "そのうち見つかるだろ。"}),
};
constexpr Scene kScene = MakeScene(111, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent111::CEvent111(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(5), Portrait(2)});
}

int CEvent111::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 111, EventDone);
    SetState(*eventList, 112, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
