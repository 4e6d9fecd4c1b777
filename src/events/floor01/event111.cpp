// Floor 1: character 5 is met, takes the party for enemies of her mistress
// and runs away; event 112 is armed.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event111 {

// Pirrow and Quenlith are out of portrait order: slot 3 is Portrait(5) and slot 4 is Portrait(2).
// Swapping the constants without the constructor's list would put the wrong face beside their
// lines.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kPirrowSlot = 3;
constexpr int kQuenlithSlot = 4;

// Pirrow starts alone on the right, with 0 on the left, until Calvessa notices her. ExitSlide is
// her parting line and takes both slots but no side. The page after it has 0 on the right, because
// she is gone; giving her slot there would bring her back on screen. From then on only the party
// speaks.
constexpr SceneStep kSteps[] = {
    Say(R, 0, kPirrowSlot, {"にゃっ！？"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"あら？"}),
    Say(R, kCalvessaSlot, kPirrowSlot, {"あ、あなたは神殿の……！"}),
    Say(L, kQuenlithSlot, kPirrowSlot, {"誰かしら、この子？"}),
    Say(R, kQuenlithSlot, kDrubelleSlot,
        {"どこかで見た顔だな……", "確か、Kwellithのところの", "Ismerdaが連れてる式神だったか。"}),
    Say(L, kPirrowSlot, kDrubelleSlot,
        {"Pirrowです！", "前にさんざん痛めつけておいて、", "忘れるなんてひどいです！"}),
    Say(R, kPirrowSlot, kDrubelleSlot, {"悪いな、殴った方は覚えてないもんだ。"}),
    Say(R, kPirrowSlot, kDrubelleSlot,
        {"で、こんなところで何してるんだ？", "お前のご主人様は", "一緒じゃないのか？"}),
    Say(L, kPirrowSlot, kDrubelleSlot,
        {"それが……この迷宮が現れてすぐ、", "Kwellith様が", "いなくなってしまったんです。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"Ismerda様も、慌てて", "その後を追っていきました。"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"ふうん、なるほどね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"慌てて、ねえ……。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"決まりね。", "あの二人がこの騒ぎの", "黒幕に違いないわ。"}),
    Say(L, kPirrowSlot, kQuenlithSlot, {"ひっ！？"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"幸先がいいわね。", "もう犯人の手がかりが見つかるなんて。"}),
    Say(L, kPirrowSlot, kCalvessaSlot,
        {"ち、違います！", "Ismerda様が悪いことなんて", "するはずありません！"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"仕える相手があのKwellithじゃ、", "説得力なんてまるでないわね。"}),
    Say(L, kPirrowSlot, kCalvessaSlot, {"じゃ、じゃあ、あなたたちは", "Ismerda様の敵なんですか！？"}),
    Say(R, kPirrowSlot, kQuenlithSlot, {"ええ、敵ね。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"敵ね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"敵だな。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"うう……。"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"ちょうどいいわ、", "ここで少し懲らしめてあげましょうか。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"何秒もつかしらね。"}),
    Say(R, kQuenlithSlot, kPirrowSlot, {"こ、こうなったら……", "逃げるが勝ちです！"}),
    ExitSlide(kQuenlithSlot, kPirrowSlot, {"意地悪な人たちなんて大っ嫌いです！", "今度会ったら覚えてなさーい！"}),
    Say(L, kCalvessaSlot, 0, {"あっ！"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"逃げられたわね。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"お前らがいじめるからだぞ。", "あんなに怯えてたじゃないか。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot,
        {"私のせいじゃないわよ。", "Quenlithが猫を鍋で煮込むなんて", "冗談を言うからでしょ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"そんなこと言ってないわよ。"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"それにしても、", "見事な小悪党っぷりの", "逃げ方だったな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"どちらかといえば、", "悪役は私たちの方だった気もするけど。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"自覚はあったのか。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"それより、あの猫よ。", "放っておくわけにはいかないわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"まだこの近くに", "隠れているはずよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"なら、探索ついでに", "探してみるとするか。", "そのうち見つかるだろ。"}),
};
// The 111 has to agree with the event number that Run marks as done, because the scene and the
// state change are tied together only by these literals.
constexpr Scene kScene = MakeScene(111, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event111

// Loads four pictures, the number of slots the steps use. A further speaker needs an entry at the
// end, so that the existing slot numbers keep their meaning.
CEvent111::CEvent111(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(5), Portrait(2)});
}

// First link of a chain of three: this script arms 112, 112 arms 113, and 113 ends with Pirrow
// joining. A break in any link keeps the later meetings from being armed here.
int CEvent111::Run() {
  if (PlaySceneStep(*this, event111::kScene) == kSceneFinished) {
    // Closing this meeting and opening the next happen in the same call, so of these two events
    // only 112 is left armed.
    SetState(*eventList, 111, EventDone);
    SetState(*eventList, 112, EventArmed);
    // Comes last because its result is what Run returns; the state changes have to be made before
    // it.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
