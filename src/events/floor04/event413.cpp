// Floor 4: Bolinzer waits by the stairs up and calls Calvessa and Drubelle
// the culprits; Quenlith and Glimova fan the quarrel into a battle. Beaten,
// she hears whom they really suspected, says sorry and joins. It arms floor
// 5's arrival and stairs down again.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor04/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Bolinzer = 3;
constexpr int Vestrane = 4;
constexpr int Quenlith = 5;
constexpr int Glimova = 6;
constexpr int Hembrel = 7;

constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"……来たわね。"}),
    Say(L, Calvessa, 0, {"誰？", "隠れてないで、", "さっさと出てきなさいよ。"}),
    Say(R, Calvessa, Bolinzer, {"思っていたより早かったわね。", "私の人形たちでは、", "足止めにもならなかったみたい。"}),
    Say(L, Drubelle, Bolinzer, {"よう、Bolinzer。", "調べものとやらは終わったのか？"}),
    Say(R, Drubelle, Bolinzer, {"ええ、終わったわ。"}),
    Say(R, Drubelle, Bolinzer, {"そして分かったの。", "やっぱり犯人はあなたたち二人よ。"}),
    Say(L, Drubelle, Bolinzer, {"そりゃどうも、ご苦労さん。"}),
    Say(R, Drubelle, Bolinzer, {"……馬鹿にしているのかしら？"}),
    Say(L, Calvessa, Bolinzer, {"馬鹿にされてるのは、", "むしろこっちの方だと思うけど。"}),
    Say(R, Calvessa, Bolinzer, {"結界の異変は、", "いつだって神殿の巫女の", "まわりで起きるものでしょう？", "あなたが原因に決まってるわ。"}),
    Say(R, Calvessa, Bolinzer, {"私まで迷惑しているのよ。", "迷惑をかけられて、", "黙って見ているほど", "私はお人好しじゃないわ。"}),
    Say(L, Drubelle, Bolinzer, {"私たちだって同じだぜ。", "黙って見てられないから、", "こうして出向いてるんだ。"}),
    Say(R, Drubelle, Bolinzer, {"うるさいわね！"}),
    Say(L, Drubelle, Bolinzer, {"いいぜ、", "たっぷりお仕置きしてやる。"}),
    Say(R, Drubelle, Vestrane, {"待って！", "まずは誤解を解くのが先よ。", "話せば分かるはずだわ。"}),
    Say(L, Quenlith, Vestrane, {"あら、二人とも", "あちこち引きずり回されて、", "いい加減うんざりしている", "ところなんじゃないかしら。"}),
    Say(L, Quenlith, Vestrane, {"ここで一暴れすれば、", "少しは気も晴れるでしょう？", "遠慮はいらないわ。", "やっておしまいなさい。"}),
    Say(R, Quenlith, Bolinzer, {"あらあら、あっさり乗せられて。", "単純な人たちね。"}),
    Say(L, Quenlith, Bolinzer, {"なんですって？"}),
    Say(L, Quenlith, Bolinzer, {"単純なのはどっちかしら。", "あなたの人形、", "みんな粉々にされて", "かわいそうにねえ。"}),
    Say(R, Quenlith, Vestrane, {"ああもう……", "どうしてこうなるの……"}),
    Say(L, Bolinzer, Vestrane, {"私は何もしていないわ。", "異変を起こしたのは", "あなたたちの方でしょう。"}),
    Say(L, Bolinzer, Vestrane, {"いいわ、ちょうどいい機会ね。", "新しい人形の試し斬りに", "付き合ってもらうわ。"}),
    Say(R, Bolinzer, Glimova, {"へん、", "新しい人形だって？", "どうせまた、", "あたいたちに壊されるだけさ！"}),
    SayThenBattle(L, Bolinzer, Glimova, {"その減らず口、", "すぐに閉じさせてあげる！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Hembrel, 0, {"Bolinzer、", "私たちが疑っていたのは、", "Calvessaたちじゃなくて", "騒ぎを起こした別の誰かよ。"}),
    Say(R, Hembrel, Vestrane, {"それに、異変が起きたとき", "Calvessaは神殿で", "のんびりお茶を", "飲んでいたそうよ。"}),
    Say(L, Bolinzer, Vestrane, {"えっ……", "そうだったの？"}),
    Say(L, Bolinzer, Vestrane, {"それならそうと、", "最初に言ってくれれば", "よかったのに。"}),
    Say(R, Bolinzer, Calvessa, {"……信じられない。"}),
    Say(L, Drubelle, Calvessa, {"お前、最初から", "私たちを犯人だって", "決めつけてただろ？"}),
    Say(R, Drubelle, Bolinzer, {"……う。"}),
    Say(R, Drubelle, Bolinzer, {"わ、悪かったわよ。", "私が早とちりしていたわ。"}),
    Say(L, Hembrel, Bolinzer, {"でも、Bolinzerの考え方は", "筋が通っていたわ。", "きちんと調べてから"}),
    Say(L, Hembrel, Bolinzer, {"動いた分、", "疑わしいというだけで", "襲いかかる連中よりは", "ずっと公平だと思うわ。"}),
    Say(R, Hembrel, Vestrane, {"お願いだから、", "その話はもうやめて……"}),
    Say(L, Drubelle, Vestrane, {"それにしてもBolinzer、", "お前は人付き合いの", "常識ってものが", "足りてないぜ。"}),
    Say(R, Drubelle, Calvessa, {"あんたが言う！？"}),
    Say(L, Bolinzer, Calvessa, {"珍しく、まともなことを言うのね。"}),
    Say(R, Bolinzer, Hembrel, {"常識の話をするなら、", "図書館から勝手に本を", "持っていくのもやめてほしいわ。"}),
    Say(L, Drubelle, Hembrel, {"しーっ！"}),
    Say(R, Drubelle, Calvessa, {"あらあら、", "都合が悪くなると", "すぐそれなんだから。"}),
    Say(L, Drubelle, Calvessa, {"うるさいな。", "この話はもうおしまいだ。"}),
    Say(R, Drubelle, Hembrel, {"でも、騒ぎがこのままだと", "Bolinzerも、安心して", "人形作りができないわね。"}),
    Say(L, Quenlith, Hembrel, {"私たちに負けた者は、", "私たちの仲間になる。", "それがここでの決まりよ。", "あなたもいらっしゃい。"}),
    Say(R, Quenlith, Bolinzer, {"……そうね。", "家に閉じこもっているのは性に合わないわ。"}),
    Say(R, Quenlith, Bolinzer, {"私も一緒に", "連れていってもらえるかしら。"}),
    JoinNotice("Bolinzerが仲間に加わった！"),
    Say(L, Calvessa, Bolinzer, {"それにしても、", "この奇妙な空間は", "どこまで続いてるのかしら。"}),
    Say(R, Calvessa, Hembrel, {"少なくとも、", "四層で終わりということはないでしょう。"}),
    Say(L, Calvessa, Hembrel, {"どうして？"}),
    Say(R, Calvessa, Hembrel, {"それは……", "なんとなく、よ。"}),
    Say(R, Calvessa, Hembrel, {"とにかく、", "先へ進めば分かるわ。"}),
};
constexpr Scene kScene = MakeScene(413, kSteps, 10, {10, "bgm3/戦闘04.OGG", assets::music::kBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent413::CEvent413(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(10), Portrait(9), Portrait(2), Portrait(7), Portrait(4)});
}

int CEvent413::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinChara(*eventList, 10);
    SetState(*eventList, 413, EventDone);
    SetStates(*eventList, {500, 501}, EventArmed);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 4);
}
