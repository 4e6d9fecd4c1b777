// Floor 4: Bolinzer waits by the stairs up and calls Calvessa and Drubelle
// the culprits; Quenlith and Glimova fan the quarrel into a battle. Beaten,
// she hears whom they really suspected, says sorry and joins. It arms floor
// 5's arrival and stairs down again.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor04/events.h"
#include "events/scene.h"

using namespace script;

namespace event413 {

// The slots follow the constructor's picture list, not the portrait numbers: Bolinzer is slot 3
// and Portrait(10), Vestrane slot 4 and Portrait(9), Hembrel slot 7 and Portrait(4). A new speaker
// needs a slot here and a picture at the same place there.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kBolinzerSlot = 3;
constexpr int kVestraneSlot = 4;
constexpr int kQuenlithSlot = 5;
constexpr int kGlimovaSlot = 6;
constexpr int kHembrelSlot = 7;

// Both slots of the first page are 0, so the opening line comes from someone unseen; Bolinzer's
// portrait appears on the third page, after Calvessa has called her out. The quarrel runs up to
// SayThenBattle, and BattleWait and Pause hold back the pages of the reconciliation until the
// fight is over. The joining notice is not the end: five more pages follow it, and the changes
// made in Run wait for those as well.
constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"……来たわね。"}),
    Say(L, kCalvessaSlot, 0, {"誰？", "隠れてないで、", "さっさと出てきなさいよ。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"思っていたより早かったわね。", "私の人形たちでは、", "足止めにもならなかったみたい。"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"よう、Bolinzer。", "調べものとやらは終わったのか？"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"ええ、終わったわ。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"それで分かったの。", "やっぱり犯人はあなたたち二人よ。"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"そりゃどうも、ご苦労さん。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"……馬鹿にしているのかしら？"}),
    Say(L, kCalvessaSlot, kBolinzerSlot, {"馬鹿にされてるのは、", "むしろこっちの方だと思うけど。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"結界の異変は、", "いつだって神殿の巫女の", "まわりで起きるものでしょう？", "あなたが原因に決まってるわ。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"私まで迷惑しているのよ。", "こんな目に遭わされて、", "黙って見ているほど", "私はお人好しじゃないわ。"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"私たちだって同じだぜ。", "黙って見てられないから、", "こうして出向いてるんだ。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"うるさいわね！"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"いいぜ、", "たっぷりお仕置きしてやる。"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"待って！", "まずは誤解を解くのが先よ。", "話せば分かるはずだわ。"}),
    Say(L, kQuenlithSlot, kVestraneSlot, {"あら、二人とも", "あちこち引きずり回されて、", "いい加減うんざりしている", "ところなんじゃないかしら。"}),
    Say(L, kQuenlithSlot, kVestraneSlot, {"ここで一暴れすれば、", "少しは気も晴れるでしょう？", "遠慮はいらないわ。", "やっておしまいなさい。"}),
    Say(R, kQuenlithSlot, kBolinzerSlot, {"あらあら、あっさり乗せられて。", "単純な人たちね。"}),
    Say(L, kQuenlithSlot, kBolinzerSlot, {"なんですって？", "聞き捨てならないわね。"}),
    Say(L, kQuenlithSlot, kBolinzerSlot, {"単純なのはどっちかしら。", "あなたの人形、", "みんな粉々にされて", "かわいそうにねえ。"}),
    Say(R, kQuenlithSlot, kVestraneSlot, {"ああもう……", "どうしてこうなるの……"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"私は何もしていないわ。", "異変を起こしたのは", "あなたたちの方でしょう。"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"いいわ、ちょうどいい機会ね。", "新しい人形の試し斬りに", "付き合ってもらうわ。"}),
    Say(R, kBolinzerSlot, kGlimovaSlot, {"へん、", "新しい人形だって？", "どうせまた、", "あたいたちに壊されるだけなんだから！"}),
    SayThenBattle(L, kBolinzerSlot, kGlimovaSlot, {"その減らず口、", "すぐに閉じさせてあげる！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kHembrelSlot, 0, {"Bolinzer、私たちも", "騒ぎを起こした犯人を", "探しているのよ。", "Calvessaじゃないわ。"}),
    Say(R, kHembrelSlot, kVestraneSlot, {"それに、異変が起きたとき", "Calvessaは屋敷で", "のんびりお茶を", "飲んでいたそうよ。"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"えっ……", "そうだったの？"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"それならそうと、", "最初に言ってくれれば", "よかったのに。"}),
    Say(R, kBolinzerSlot, kCalvessaSlot, {"……信じられない。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"Bolinzer、お前、最初から", "私たちを犯人だって", "決めつけてただろ？"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"……う。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"わ、悪かったわよ。", "私が早とちりしていたわ。"}),
    Say(L, kHembrelSlot, kBolinzerSlot, {"でも、Bolinzerの考え方は", "筋が通っていたわ。", "ちゃんと調べてから動いたもの。"}),
    Say(L, kHembrelSlot, kBolinzerSlot, {"疑わしいというだけで", "いきなり襲いかかってくる", "どこかの誰かさんよりは、", "ずっと公平だと思うわ。"}),
    Say(R, kHembrelSlot, kVestraneSlot, {"お願いだから、", "その話はもうやめて……"}),
    Say(L, kDrubelleSlot, kVestraneSlot, {"それにしてもBolinzer、", "お前には常識ってものが", "足りてないぜ。", "人付き合いのな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あんたが言う！？"}),
    Say(L, kBolinzerSlot, kCalvessaSlot, {"珍しく、まともなことを言うのね。"}),
    Say(R, kBolinzerSlot, kHembrelSlot, {"常識の話をするなら、", "図書館から勝手に本を", "持っていくのもやめてほしいわ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"しーっ！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あらあら、", "都合が悪くなると", "すぐそれなんだから。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"うるさいな。", "この話はもうおしまいだ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"でも、騒ぎがこのままだと", "Bolinzerも、安心して", "人形作りができないわね。"}),
    Say(L, kQuenlithSlot, kHembrelSlot, {"私たちに負けた者は、", "私たちの仲間になる。", "それがここでの決まりよ。", "Bolinzer、あなたもいらっしゃい。"}),
    Say(R, kQuenlithSlot, kBolinzerSlot, {"……そうね。", "家に閉じこもっているのは性に合わないわ。"}),
    Say(R, kQuenlithSlot, kBolinzerSlot, {"私も一緒に", "連れていってもらえるかしら。"}),
    JoinNotice("Bolinzerが仲間に加わった！"),
    Say(L, kCalvessaSlot, kBolinzerSlot, {"それにしても、", "この空間は", "どこまで続いてるのかしら。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"少なくとも、", "四層で終わりということはないでしょう。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"どうして？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"それは……", "なんとなく、よ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"とにかく、", "先へ進めば分かるわ。"}),
};
// Battle 10 and the character 10 that joins in Run merely share a number; event 314 pairs battle
// 13 with character 11. Either can change without the other.
constexpr Scene kScene = MakeScene(413, kSteps, 10, {10, "bgm3/戦闘04.OGG", assets::music::kBossBattle});
// Defined for the call in its initialiser; the value itself is not used.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event413

CEvent413::CEvent413(CEventList* list) {
  // Seven pictures fill slots 1 to 7 in this order, so a picture put in anywhere but at the end
  // shifts the slots of those behind it.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(10), Portrait(9), Portrait(2), Portrait(7), Portrait(4)});
}

int CEvent413::Run() {
  // The scene reports kSceneFinished only after its last page, so leaving earlier means that
  // neither the joining nor the states below have been carried out by this method.
  if (PlaySceneStep(*this, event413::kScene) == kSceneFinished) {
    // Unlike JoinWithTp in 314, this call is given no TP value, yet the script still ends with
    // kTpCheck. 10 is the number of her portrait too.
    JoinChara(*eventList, 10);
    SetState(*eventList, 413, EventDone);
    // Both events of floor 5 get the same state in one call; without 501 in the list this scene
    // would arm the arrival but not the stairs down.
    SetStates(*eventList, {500, 501}, EventArmed);
    return EndDungeonScript(*this, kTpCheck);
  }
  // Reached on the calls where the scene is still running; the 4 is this event's floor, where the
  // floor 3 scripts pass 3.
  return FinishDungeonFrame(*this, 4);
}
