// Floor 9's main scene: Ismerda losing to Halvesk and Morvaine; Morvaine
// leaves for the princess's sealing rite and Halvesk holds the party off.
// After the fight Pirrow finds Ismerda again, who tells what little she
// knows of Kwellith and joins. Town event 7 then waits in the town.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Pirrow = 3;
constexpr int Ismerda = 4;
constexpr int Halvesk = 5;
constexpr int Morvaine = 6;
constexpr int Quenlith = 7;
constexpr int Hembrel = 8;
constexpr int kIsmerdaChara = 20;
constexpr int kTownScene = 7;
constexpr int kWaitFrames = 60;

constexpr JoinPresets kIsmerda = {
    .recoveryRate = 20,
    .resist = {173, 66, 165, 170, 61, 192},
    .poisonResist = 24,
    .paralysisResist = 24,
    .silenceResist = 24,
    .deathResist = 24,
    .debuffResist = 8,
    .maxTp = 18,
};

constexpr SceneStep kSteps[] = {
    Say(L, Drubelle, 0, {"おい、この先から", "戦ってる音が聞こえないか？"}),  // 0
    Say(R, Drubelle, Calvessa, {"……急ぐわよ！"}),
    Pause(kWaitFrames),
    Say(L, Ismerda, 0, {"くっ……", "二人がかりとは卑怯な……"}),  // 30
    Say(R, Ismerda, Halvesk, {"卑怯も何もないわ。", "邪魔をするなら排除するだけよ。"}),
    Say(L, Morvaine, Halvesk, {"あなた一人で", "私たちを止められると", "思っていたのかしら？"}),
    Say(R, Morvaine, Halvesk, {"もう終わりにしましょう。", "時間が惜しいわ。"}),
    Say(L, Ismerda, Halvesk, {"まだ……", "まだ終わってなど……！"}),
    Pause(kWaitFrames),
    Say(L, Calvessa, 0, {"ちょっと待ちなさい！", "そこで何をやってるの！"}),  // 90
    Say(R, Calvessa, Drubelle, {"おっと、ずいぶん", "物騒なことになってるな。"}),
    Say(L, Calvessa, Drubelle, {"あれは……"}),
    Say(R, Calvessa, Pirrow, {"Ismerda様！"}),
    Say(L, Ismerda, Pirrow, {"Pirrow！？", "なぜお前がここに……"}),
    Say(L, Ismerda, Pirrow, {"……いや、今はそれどころでは", "ないな。"}),
    Say(R, Ismerda, Calvessa, {"事情は後で聞くわ。", "まずは加勢させてもらうわよ。"}),
    Say(L, Drubelle, Calvessa, {"事情はよく分からないが、", "二人がかりで一人を", "いじめてるのは見過ごせないぜ。",
                                "私たちも混ぜてもらおうか。"}),
    Say(R, Drubelle, Morvaine, {"あら、あなたたち。", "こんなところまで", "何の用かしら？"}),  // 170
    Say(L, Calvessa, Morvaine, {"こういう騒ぎを", "片付けるのが私の仕事よ。"}),
    Say(L, Calvessa, Morvaine, {"巫女として、この異変を", "放っておくわけには", "いかないのよ。",
                                "分かったら事情を話しなさい。"}),
    Say(R, Calvessa, Morvaine, {"相変わらずね。", "でも、今は付き合って", "あげられないわ。"}),
    Say(L, Halvesk, Morvaine, {"お嬢様、", "この巫女の家の結界が", "怪しいのではありませんか？"}),
    Say(R, Halvesk, Calvessa, {"うちの結界が何だって？", "勝手に人の家を", "疑わないでちょうだい。"}),
    Say(L, Drubelle, Calvessa, {"おいおい、話をそらすなよ。", "お前らこそ、こんなところで", "何をやってるんだ？",
                                "正直に答えてもらうぜ。"}),
    Say(R, Drubelle, Halvesk, {"答える必要はないわ。", "お嬢様、ここは私に", "お任せを。"}),
    Say(L, Morvaine, Halvesk, {"ええ。", "私は姫様のところへ行くわ。", "封印の儀式を", "仕上げなくてはならないもの。"}),
    Say(R, Morvaine, Halvesk, {"かしこまりました。", "この者たちは", "ここで足止めいたします。",
                               "どうぞお急ぎください。"}),
    Say(L, Morvaine, Halvesk, {"任せたわよ。", "それでは皆さん、", "ごきげんよう。"}),
    Say(R, Morvaine, Ismerda, {"待て……！"}),  // 280
    Say(R, Morvaine, Ismerda, {"くっ、体が……", "思うように動かん……", "追わなくては……"}),
    Say(L, Pirrow, Ismerda, {"Ismerda様、動かないで！"}),
    Say(R, Pirrow, Calvessa, {"Pirrow、その人をお願い。", "こっちは私たちが引き受けるわ。"}),
    Say(L, Halvesk, Calvessa, {"さて、", "あなたたちの相手は私よ。"}),  // 320
    Say(R, Halvesk, Quenlith, {"いいわ、相手になってあげる。", "ただし、その前に", "何を企んでいるのか",
                               "洗いざらい話してもらうわよ。"}),
    Say(L, Halvesk, Quenlith, {"話すことなんて", "何もないわ。", "私はお嬢様のご命令に",
                               "従うだけよ。"}),
    Say(R, Halvesk, Quenlith, {"封印の儀式って何のこと？", "姫様っていうのは、", "あの屋敷のお姫様のことよね？"}),
    Say(L, Halvesk, Quenlith, {"何度聞かれても", "答えるつもりはないわ。", "時間稼ぎが私の役目だもの。",
                               "しばらく付き合ってもらうわよ。"}),
    Say(R, Halvesk, Quenlith, {"話す気はないってわけね。", "それなら力ずくで聞くまでよ。"}),
    SayThenBattle(L, Halvesk, Quenlith, {"それじゃ、始めましょうか。", "覚悟なさい！"}),  // 380
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Quenlith, 0, {"どう？", "少しは話す気になった？"}),  // 410
    Say(R, Quenlith, Halvesk, {"……ふふ、", "さすがに強いわね。"}),
    Say(R, Quenlith, Halvesk, {"でも、時間は", "十分に稼がせてもらったわ。"}),
    Say(R, Quenlith, Halvesk, {"私の役目はここまでよ。", "それじゃ、", "失礼するわね。"}),
    Say(L, Drubelle, Halvesk, {"あっ、待て！"}),  // 450
    Say(R, Drubelle, Calvessa, {"待ちなさい。"}),
    Say(L, Drubelle, Calvessa, {"なんで止めるんだよ。"}),
    Say(L, Drubelle, Calvessa, {"今ならまだ追いつけるぜ。", "せっかく手がかりを", "つかんだってのに。"}),
    Say(R, Drubelle, Calvessa, {"追いかけるのは後よ。", "まずはこの人の話を", "聞くのが先でしょ。"}),
    Say(L, Hembrel, Calvessa, {"そうね。", "この人は何か", "知っていそうだわ。"}),
    Say(R, Hembrel, Drubelle, {"……分かったよ。", "確かにその方が", "近道かもしれないな。"}),
    Say(L, Pirrow, Drubelle, {"Ismerda様……", "ご無事でよかった……"}),  // 520
    Say(R, Pirrow, Ismerda, {"Pirrow……", "心配をかけたな。"}),
    Say(R, Pirrow, Ismerda, {"お前がこの者たちを", "連れてきてくれたのか。", "おかげで助かった。"}),
    Say(L, Pirrow, Ismerda, {"はい。", "皆さん、とても", "頼りになる方々なんです。"}),
    Say(R, Pirrow, Ismerda, {"そうか……", "皆、礼を言わせてくれ。", "Pirrowを連れてきてくれて、",
                             "本当にありがとう。"}),
    Say(R, Pirrow, Ismerda, {"感謝する。"}),
    Say(L, Pirrow, Ismerda, {"えへへ……"}),
    Say(R, Pirrow, Ismerda, {"さて、礼の代わりと", "言っては何だが、", "私の知っていることを話そう。"}),
    Say(L, Calvessa, Ismerda, {"助かるわ。", "あんな連中と戦ってたんだから、", "何か知ってるんでしょ？"}),  // 600
    Say(R, Calvessa, Drubelle, {"あの屋敷の連中が", "何を企んでるのか、", "分かることだけでも頼むぜ。"}),
    Say(L, Ismerda, Drubelle, {"残念ながら、", "あの者たちのことは", "ほとんど分からない。"}),
    Say(R, Ismerda, Calvessa, {"それでもいいわ。", "知ってることを", "全部話してちょうだい。"}),
    Say(L, Hembrel, Calvessa, {"どんな小さなことでも、", "手がかりになるかも", "しれないもの。"}),
    Say(R, Hembrel, Ismerda, {"……Kwellithのことだ。", "あの異空間が現れる前から、", "様子がどうもおかしかった。"}),
    Say(R, Hembrel, Ismerda, {"何かを探しているように", "あちこちを歩き回って、", "誰とも口をきかなかった。"}),
    Say(R, Hembrel, Ismerda, {"そして異空間が現れると、", "すぐに飛び込んでいった。"}),
    Say(R, Hembrel, Ismerda, {"まるで、その時を", "ずっと待っていた", "かのようにな。"}),
    Say(R, Hembrel, Ismerda, {"私はそれを追って", "ここまで来たのだが、", "途中であの二人に出くわして、",
                              "あのありさまだ。"}),
    Say(L, Drubelle, Ismerda, {"Kwellithが何かを", "探していた、か……"}),  // 700
    Say(R, Drubelle, Ismerda, {"何を探していたのかは", "分からない。", "私が知っているのはそれだけだ。"}),
    Say(R, Drubelle, Ismerda, {"だが、あの屋敷の者たちと", "Kwellithの動きが", "無関係とは思えない。",
                               "どちらもこの奥を目指している。"}),
    Say(R, Drubelle, Ismerda, {"すまないな。", "あまり役に立つ話では", "なかったかもしれない。",
                               "これが精一杯なのだ。"}),
    Say(L, Calvessa, Ismerda, {"いいえ、十分よ。", "どっちにしても、", "奥に進むしかないってことね。"}),
    Say(R, Calvessa, Ismerda, {"……そういうことだ。"}),
    Say(L, Drubelle, Ismerda, {"だったら話は早いぜ。", "お前も一緒に来いよ。", "一人で追いかけるより、",
                               "大勢の方が心強いだろ？"}),
    Say(R, Drubelle, Calvessa, {"そうそう。", "人手はいくらあっても困らないわ。"}),
    Say(L, Drubelle, Calvessa, {"それに、Pirrowも", "その方が安心するだろうしな。", "な、Pirrow？"}),
    Say(R, Drubelle, Calvessa, {"だ、そうよ。", "どうするの？", "答えを聞かせてちょうだい。"}),
    Say(L, Ismerda, Calvessa, {"……ふっ。", "断る理由はないな。", "Pirrowが世話になった礼もある。"}),  // 800
    Say(L, Ismerda, Calvessa, {"しばらくの間、", "お前たちに力を貸そう。", "よろしく頼む。"}),
    JoinNotice("Ismerdaが仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(908, kSteps, 10, {21, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent908::CEvent908(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(5), Portrait(20), Portrait(21), Portrait(22), Portrait(2),
                Portrait(4)});
}

int CEvent908::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinCharaWithPresets(*eventList, kIsmerdaChara, kIsmerda);
    SetState(*eventList, 908, EventDone);
    SetState(*eventList, kTownScene, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 9);
}
