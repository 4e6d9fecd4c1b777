// Floor 1: character 5 fights where her power is strongest, loses, tells
// why she came, and joins (scripted battle 1).
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Tolvanne = 4;
constexpr int Hembrel = 5;
constexpr int Pirrow = 6;
constexpr int kPirrow = 5;  // her character number

constexpr SceneStep kSteps[] = {
    Say(R, 0, Pirrow, {"にゃっ！？"}),
    Say(L, Drubelle, Pirrow, {"やっと見つけたぜ。", "もう逃がさないからな。"}),
    Say(R, Drubelle, Pirrow, {"ふっふっふ……", "それはこっちのセリフです！"}),
    Say(L, Quenlith, Pirrow, {"あら、逃げないの？", "ようやく観念したのかしら。", "いい心がけね。"}),
    Say(R, Quenlith, Pirrow,
        {"とんでもない！", "わたしだって、ただ闇雲に", "逃げ回っていたわけじゃありません！"}),
    Say(L, Hembrel, Pirrow, {"……あら？", "この場所、何か妙ね。"}),
    Say(R, Hembrel, Pirrow,
        {"気づきましたか？", "ここは迷宮の中でも、特別に", "霊力が集まっている場所なんです。"}),
    Say(R, Hembrel, Pirrow, {"ここでなら、わたしたち式神は", "いつもよりずっと", "強い力を出せるんです！"}),
    Say(L, Quenlith, Pirrow, {"なるほど、小賢しい真似を", "してくれるじゃない。"}),
    Say(R, Quenlith, Pirrow, {"追い詰めたつもりで、", "追い詰められていたのはそっちです！"}),
    SayThenBattle(R, Quenlith, Pirrow, {"わたしを甘く見たこと、", "後悔させてあげます！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(R, 0, Pirrow, {"うにゃあぁぁ……", "負けちゃいましたぁ……"}),
    Say(L, Calvessa, Pirrow, {"小細工したところで", "この程度よ。", "残念だったわね。"}),
    Say(R, Calvessa, Hembrel, {"でも、なかなかの腕前だったわ。", "あと一歩、というところだったわね。"}),
    Say(L, Pirrow, Hembrel, {"うう……。"}),
    Say(R, Pirrow, Tolvanne, {"さあ、もう勝負は", "つきましたわ。", "おとなしくなさいませ。"}),
    Say(L, Quenlith, Tolvanne, {"それじゃあ、知っていることを", "洗いざらい話してもらおうかしら。"}),
    Say(R, Quenlith, Pirrow, {"本当に、わたしは", "何も知らないんです……"}),
    Say(R, Quenlith, Pirrow,
        {"Ismerda様は、Kwellith様を", "探しに行くから、", "お前は家で待っていなさいって", "言っていました。"}),
    Say(R, Quenlith, Pirrow,
        {"でも、わたしも", "Ismerda様のお役に立ちたくて……", "それで、こっそり後を追って", "ここまで来たんです。"}),
    Say(L, Drubelle, Pirrow, {"泣かせる忠誠心じゃないか。", "どこかのメイドにも見習わせたいぜ。"}),
    Say(R, Drubelle, Tolvanne, {"あら、わたくしもお嬢様には", "誠心誠意お仕えしておりますわよ？"}),
    Say(L, Quenlith, Tolvanne, {"……どうかしらね。"}),
    Say(R, Quenlith, Drubelle, {"で、こいつはどうするんだ？"}),
    Say(L, Calvessa, Drubelle, {"Ismerdaなら、", "もっと何か知っているかもしれないわね。"}),
    Say(L, Calvessa, Drubelle,
        {"この子を連れて歩いていれば、", "そのうちIsmerdaの方から", "姿を見せるはずよ。",
         "この子をずいぶん可愛がってるもの。"}),
    Say(L, Calvessa, Drubelle,
        {"それに、こっちも人手が", "足りていないしね。", "負けたんだから、", "探索を手伝ってもらうわよ。"}),
    Say(R, Calvessa, Pirrow,
        {"うう……わかりました。", "一人で探すより、", "その方がIsmerda様に", "早く会えるかもしれませんし……"}),
    Say(L, Calvessa, Pirrow, {"決まりね。", "これからよろしく頼むわよ。"}),
    JoinNotice("Pirrowが仲間に加わった！"),
    Say(R, Calvessa, Pirrow, {"それじゃあ、わたしは", "一足先に町へ戻っていますね。"}),
};
constexpr ScriptBattle kBattle = {1, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle};
constexpr Scene kScene = MakeScene(113, kSteps, 1, kBattle);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent113::CEvent113(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(4), Portrait(5)});
}

int CEvent113::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinChara(*eventList, kPirrow);
    SetState(*eventList, 113, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
