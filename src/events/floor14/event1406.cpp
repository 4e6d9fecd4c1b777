// Floor 14: Vestrane finds her mistress Selvinde wandering the floor after a
// smell of food. Selvinde knows something of what gathers deep in the space
// and offers her help, once she has tried the party's strength (battle 29);
// beaten, she joins, and the chase of 1407 opens.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1406 {

// Runs one long scene with a fight in the middle, then adds the beaten opponent to the party.
// PlaySceneStep walks the table from the talk through the battle to the join notice, and Run waits
// for its finished result. Only then does it change anything lasting: the new member, this event's
// state and the next event's state. The slots count the constructor's portraits from 1 and say
// nothing about character numbers.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kVestraneSlot = 3;
constexpr int kSelvindeSlot = 4;
// The character's number, used for the join. It is not her slot, which is 4; the constructor puts
// portrait 29 there.
constexpr int kSelvindeChara = 29;

// These values go to JoinCharaWithPresets when the scene ends and play no part in the battle entry
// of kScene. The six resist values are told apart only by their position, so their order matters.
// Designated initialisers must also follow the order in which the struct declares its fields.
constexpr JoinPresets kSelvinde = {
    .recoveryRate = 12,
    .resist = {73, 168, 75, 151, 99, 234},
    .poisonResist = 20,
    .paralysisResist = 20,
    .silenceResist = 20,
    .deathResist = 50,
    .debuffResist = 20,
    .maxTp = 8,
};

// Steps are numbered by ten from 0. The line that starts the battle is the 33rd entry and so has
// step 320; the wait for the battle is 330, the pause 340, and the talk goes on at 350. The wait
// has to follow the battle line directly, or Selvinde would admit defeat before the fight is over.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら、誰かいるわね。", "こんなところに一人で？"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"あ、あれは……Selvinde様！？"}),
    Say(L, kSelvindeSlot, kVestraneSlot, {"あらあら、Vestraneじゃない。", "こんなところで会うなんて奇遇ね。"}),
    Say(L, kSelvindeSlot, kVestraneSlot, {"ちょうどお腹が空いていたの。", "何か食べるもの、", "持っていないかしら？"}),
    Say(R, kSelvindeSlot, kVestraneSlot, {"Selvinde様、", "どうしてこのような場所に", "いらっしゃるのですか？"}),
    Say(L, kDrubelleSlot, kVestraneSlot, {"知り合いか？", "ずいぶん呑気そうな奴だな。"}),
    Say(R, kDrubelleSlot, kSelvindeSlot, {"私はVestraneの主人よ。", "この空間の奥から、", "おいしそうな匂いがしたの。"}),
    Say(L, kDrubelleSlot, kSelvindeSlot, {"匂いにつられて", "こんなところまで来たのかよ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あんたと同じで", "食い意地が張ってるのね。"}),
    Say(L, kSelvindeSlot, kCalvessaSlot, {"ふふ、失礼ね。", "でも、間違ってはいないわ。"}),
    Say(R, kSelvindeSlot, kCalvessaSlot, {"それで、", "あなたはこの先に", "何があるか知ってるの？"}),
    Say(L, kSelvindeSlot, kCalvessaSlot, {"ええ、少しはね。", "この空間の奥には、", "とても強い力が", "集まっているのよ。"}),
    Say(L, kSelvindeSlot, kCalvessaSlot, {"誰かがそれを", "自分のものにしようと", "しているみたいね。", "困ったものだわ。"}),
    Say(L, kSelvindeSlot, kCalvessaSlot, {"放っておいたら、", "この空間の外にまで", "影響が出るかもしれないわ。", "そうなったら大変ね。"}),
    Say(R, kSelvindeSlot, kDrubelleSlot, {"誰かって……Wembricのことか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"どうせ聞いたって", "はぐらかされるだけよ。", "この手の相手はね。"}),
    Say(R, kCalvessaSlot, kSelvindeSlot, {"あらあら、", "よく分かっているじゃない。"}),
    Say(R, kCalvessaSlot, kSelvindeSlot, {"でも、あなたたちが", "その誰かを止めたいのなら、", "手を貸してあげても", "いいわよ。"}),
    Say(L, kVestraneSlot, kSelvindeSlot, {"本当ですか、Selvinde様！", "一緒に来てくだされば", "心強いです。"}),
    Say(R, kVestraneSlot, kSelvindeSlot, {"ただし、", "あなたたちの腕前を", "確かめさせてもらうわ。", "足手まといは困るもの。"}),
    Say(R, kVestraneSlot, kSelvindeSlot, {"私が本気で", "相手をしてあげる。", "勝てたら、", "一緒に行ってあげるわ。"}),
    Say(R, kVestraneSlot, kSelvindeSlot, {"負けたら……", "そうね、", "ご飯をたくさん", "ごちそうしてもらおうかしら。"}),
    Say(L, kDrubelleSlot, kSelvindeSlot, {"結局、飯かよ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"でも、", "戦わなきゃいけないのは", "確かみたいね。", "やるしかないわ。"}),
    Say(L, kSelvindeSlot, kCalvessaSlot, {"ふふ、いい返事ね。", "それじゃあ、準備はいいかしら？"}),
    Say(L, kSelvindeSlot, kCalvessaSlot, {"遠慮はいらないわ。", "思いきり", "かかってきなさい。"}),
    Say(R, kSelvindeSlot, kVestraneSlot, {"Selvinde様、", "お手柔らかにお願いします……。"}),
    Say(L, kSelvindeSlot, kVestraneSlot, {"だめよ。", "手加減したら", "試す意味がないでしょう？"}),
    Say(R, kSelvindeSlot, kCalvessaSlot, {"望むところよ。", "後悔しても知らないわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"よし、", "いっちょやってやるか！"}),
    Say(R, kDrubelleSlot, kSelvindeSlot, {"元気がいいわね。", "お腹が空いてきたわ。", "早く終わらせて、", "ご飯にしたいわ。"}),
    Say(L, kCalvessaSlot, kSelvindeSlot, {"……なんか調子が狂うわね。", "まあいいわ。", "行くわよ！"}),
    SayThenBattle(R, kCalvessaSlot, kVestraneSlot, {"Calvessa、", "気を抜かないで！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kSelvindeSlot, 0, {"あらあら、", "負けちゃったわ。", "なかなかやるじゃない。"}),
    Say(R, kSelvindeSlot, kCalvessaSlot, {"当然よ。", "約束、覚えてるでしょうね？"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"Selvinde様が負けるなんて……", "信じられないわ。"}),
    Say(R, kVestraneSlot, kSelvindeSlot, {"平気よ、Vestrane。", "約束通り、一緒に行ってあげるわ。"}),
    Say(L, kVestraneSlot, kSelvindeSlot, {"ありがとうございます、", "Selvinde様！"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"これでまたにぎやかになるわね。"}),
    // Counts from its first frame: no wait.
    JoinNotice("Selvindeが仲間に加わった！", 0),
};
// The last argument is the battle that SayThenBattle sets off. A scene made this way carries just
// one; 1410 needs a fight chain for its six.
constexpr Scene kScene = MakeScene(1406, kSteps, 10, {29, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1406

CEvent1406::CEvent1406(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(9), Portrait(29)});
}

int CEvent1406::Run() {
  using namespace event1406;
  // While the scene runs, the call falls through to the frame's end below. The block is entered
  // once, because it ends the script.
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    // The join comes after the notice has been shown, so a scene that does not reach its end adds
    // nobody.
    JoinCharaWithPresets(*eventList, kSelvindeChara, kSelvinde);
    SetState(*eventList, 1406, EventDone);
    // Hands the story on. Each link arms the next: 1406 arms 1407, which arms 1408, then 1409 and
    // 1410. Without this line the chase would not be opened from here.
    SetState(*eventList, 1407, EventArmed);
    return EndDungeonScript(*this, kTpCheck);
  }
  // Closes each frame in which the scene has not ended; 14 is the floor's number.
  return FinishDungeonFrame(*this, 14);
}
