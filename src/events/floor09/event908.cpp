// Floor 9's main scene: Ismerda losing to Halvesk and Morvaine; Morvaine
// leaves for the princess's sealing rite and Halvesk holds the party off.
// After the fight Pirrow finds Ismerda again, who tells what little she
// knows of Kwellith and joins. Town event 7 then waits in the town.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"

using namespace script;

namespace event908 {

// Plays one long scene of 83 entries, steps 0 to 820, from the distant noise through battle 21 to
// the join notice. Run passes each frame to PlaySceneStep and has no branches of its own until the
// scene reports that it is finished. It then makes three changes in the same frame: the character
// joins, this event is done and the town event is armed. Slot constants, picture order and Say
// entries depend on one another, so a change to one must be carried through the others.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kPirrowSlot = 3;
constexpr int kIsmerdaSlot = 4;
constexpr int kHalveskSlot = 5;
constexpr int kMorvaineSlot = 6;
// Slots follow the loading order, not the portrait numbers: slot 7 shows Portrait(2) and slot 8
// Portrait(4), behind Portrait(22) in slot 6.
constexpr int kQuenlithSlot = 7;
constexpr int kHembrelSlot = 8;
// The roster number handed to JoinCharaWithPresets. It equals her portrait number, while her place
// in the scene is slot 4.
constexpr int kIsmerdaChara = 20;
// An event number like 908, so SetState takes it in the same way, though the event belongs to the
// town and not to this floor.
constexpr int kTownScene = 7;
// Serves two pauses: step 20, between the party hearing the fight and the cut to it, and step 80,
// before the party breaks in. A change here alters both.
constexpr int kWaitFrames = 60;

// C++20 wants designated initialisers in the order of declaration, so these lines cannot be
// rearranged freely. debuffResist is 8 where the four resistances above it are 24, so the five
// cannot be folded into one value.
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

// Entries lie ten steps apart, and the numbers at the line ends mark where a passage starts: the
// third entry, a pause, is step 20, so the next is 30. An entry put in or taken out shifts all
// numbers behind it, and those notes must follow; Run itself tests none of them. A Say names the
// speaking side, the left slot and the right slot, with 0 for an empty side. The line at 380 leads
// into the battle, 390 waits for it, 400 pauses, and the talk resumes at 410.
constexpr SceneStep kSteps[] = {
    Say(L, kDrubelleSlot, 0, {"おい、この先から", "戦ってる音が聞こえないか？"}),  // 0
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……急ぐわよ！"}),
    Pause(kWaitFrames),
    Say(L, kIsmerdaSlot, 0, {"くっ……", "二人がかりとは卑怯な……"}),  // 30
    Say(R, kIsmerdaSlot, kHalveskSlot, {"卑怯も何もないわ。", "邪魔をするなら排除するだけよ。"}),
    Say(L, kMorvaineSlot, kHalveskSlot, {"あなた一人で", "私たちを止められると", "思っていたのかしら？"}),
    Say(R, kMorvaineSlot, kHalveskSlot, {"お嬢様、もう終わりにいたしましょう。", "時間が惜しゅうございます。"}),
    Say(L, kIsmerdaSlot, kHalveskSlot, {"まだ……", "まだ終わってなど……！"}),
    Pause(kWaitFrames),
    Say(L, kCalvessaSlot, 0, {"ちょっと待ちなさい！", "そこで何をやってるの！"}),  // 90
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おっと、ずいぶん", "物騒なことになってるな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あれは……"}),
    Say(R, kCalvessaSlot, kPirrowSlot, {"Ismerda様！"}),
    Say(L, kIsmerdaSlot, kPirrowSlot, {"Pirrow！？", "なぜお前がここに……"}),
    Say(L, kIsmerdaSlot, kPirrowSlot, {"……いや、今はそれどころでは", "ないな。"}),
    Say(R, kIsmerdaSlot, kCalvessaSlot, {"事情は後で聞くわ。", "まずは加勢させてもらうわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"事情はよく分からないが、", "二人がかりで一人を", "いじめてるのは見過ごせないぜ。",
                                "私たちも混ぜてもらおうか。"}),
    Say(R, kDrubelleSlot, kMorvaineSlot, {"あら、あなたたち。", "こんなところまで", "何の用かしら？"}),  // 170
    Say(L, kCalvessaSlot, kMorvaineSlot, {"こういう騒ぎを", "片付けるのが私の仕事よ。"}),
    Say(L, kCalvessaSlot, kMorvaineSlot, {"巫女として、この異変を", "放っておくわけには", "いかないのよ。",
                                "分かったら事情を話しなさい。"}),
    Say(R, kCalvessaSlot, kMorvaineSlot, {"相変わらずね。", "でも、今は付き合って", "あげられないわ。"}),
    Say(L, kHalveskSlot, kMorvaineSlot, {"お嬢様、", "この巫女の家の結界が", "怪しいのではありませんか？"}),
    Say(R, kHalveskSlot, kCalvessaSlot, {"うちの結界が何だって？", "勝手に人の家を", "疑わないでちょうだい。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"おいおい、話をそらすなよ。", "お前らこそ、こんなところで", "何をやってるんだ？",
                                "正直に答えてもらうぜ。"}),
    Say(R, kDrubelleSlot, kHalveskSlot, {"答える必要はないわ。", "お嬢様、ここは私に", "お任せを。"}),
    Say(L, kMorvaineSlot, kHalveskSlot, {"ええ。", "私は姫様のところへ行くわ。", "封印の儀式を", "仕上げなくてはならないもの。"}),
    Say(R, kMorvaineSlot, kHalveskSlot, {"かしこまりました。", "この者たちは", "ここで足止めいたします。",
                               "どうぞお急ぎください。"}),
    Say(L, kMorvaineSlot, kHalveskSlot, {"任せたわよ。", "それではあなたたち、", "ごきげんよう。"}),
    Say(R, kMorvaineSlot, kIsmerdaSlot, {"待て……！"}),  // 280
    Say(R, kMorvaineSlot, kIsmerdaSlot, {"くっ、体が……", "思うように動かん……", "追わなくては……"}),
    Say(L, kPirrowSlot, kIsmerdaSlot, {"Ismerda様、動かないで！"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"Pirrow、その人をお願い。", "こっちは私たちが引き受けるわ。"}),
    Say(L, kHalveskSlot, kCalvessaSlot, {"さて、", "あなたたちの相手は私よ。"}),  // 320
    Say(R, kHalveskSlot, kQuenlithSlot, {"いいわ、相手になってあげる。", "ただし、その前に", "何を企んでいるのか",
                               "洗いざらい話してもらうわよ。"}),
    Say(L, kHalveskSlot, kQuenlithSlot, {"話すことなんて", "何もないわ。", "私はお嬢様のご命令に",
                               "従うだけよ。"}),
    Say(R, kHalveskSlot, kQuenlithSlot, {"封印の儀式って何のこと？", "姫様っていうのは、", "あの屋敷のお姫様のことよね？"}),
    Say(L, kHalveskSlot, kQuenlithSlot, {"何度聞かれても", "答えるつもりはないわ。", "時間稼ぎが私の役目だもの。",
                               "しばらく付き合ってもらうわよ。"}),
    Say(R, kHalveskSlot, kQuenlithSlot, {"話す気はないってわけね。", "それなら力ずくで聞くまでよ。"}),
    SayThenBattle(L, kHalveskSlot, kQuenlithSlot, {"それじゃ、始めましょうか。", "覚悟なさい！"}),  // 380
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kQuenlithSlot, 0, {"どう？", "少しは話す気になった？"}),  // 410
    Say(R, kQuenlithSlot, kHalveskSlot, {"……ふふ、", "さすがに強いわね。"}),
    Say(R, kQuenlithSlot, kHalveskSlot, {"でも、時間は", "十分に稼がせてもらったわ。"}),
    Say(R, kQuenlithSlot, kHalveskSlot, {"私の役目はここまでよ。", "お嬢様はもう遠くへ行かれたわ。", "それじゃ、失礼するわね。"}),
    Say(L, kDrubelleSlot, kHalveskSlot, {"あっ、待て！"}),  // 450
    Say(R, kDrubelleSlot, kCalvessaSlot, {"待ちなさい。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"なんで止めるんだよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"今ならまだ追いつけるぜ。", "せっかく手がかりを", "つかんだってのに。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"追いかけるのは後よ。", "まずはこの人の話を", "聞くのが先でしょ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"そうね。", "この人は何か", "知っていそうだわ。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"……分かったよ。", "確かにその方が", "近道かもしれないな。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"Ismerda様……", "ご無事でよかった……"}),  // 520
    Say(R, kPirrowSlot, kIsmerdaSlot, {"Pirrow……", "心配をかけたな。"}),
    Say(R, kPirrowSlot, kIsmerdaSlot, {"お前がこの者たちを", "連れてきてくれたのか。", "おかげで助かった。"}),
    Say(L, kPirrowSlot, kIsmerdaSlot, {"はい。", "皆さん、とても", "頼りになる方々なんです。"}),
    Say(R, kPirrowSlot, kIsmerdaSlot, {"そうか……", "皆、礼を言わせてくれ。", "Pirrowを連れてきてくれて、",
                             "本当にありがとう。"}),
    Say(R, kPirrowSlot, kIsmerdaSlot, {"この借りは必ず返そう。"}),
    Say(L, kPirrowSlot, kIsmerdaSlot, {"えへへ……"}),
    Say(R, kPirrowSlot, kIsmerdaSlot, {"さて、礼の代わりと", "言っては何だが、", "私の知っていることを話そう。"}),
    Say(L, kCalvessaSlot, kIsmerdaSlot, {"助かるわ。", "あんな連中と戦ってたんだから、", "何か知ってるんでしょ？"}),  // 600
    Say(R, kCalvessaSlot, kDrubelleSlot, {"あの屋敷の連中が", "何を企んでるのか、", "分かることだけでも頼むぜ。"}),
    Say(L, kIsmerdaSlot, kDrubelleSlot, {"残念ながら、", "あの者たちのことは", "ほとんど分からない。"}),
    Say(R, kIsmerdaSlot, kCalvessaSlot, {"それでもいいわ。", "知ってることを", "全部話してちょうだい。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"どんな小さなことでも、", "手がかりになるかも", "しれないもの。"}),
    Say(R, kHembrelSlot, kIsmerdaSlot, {"……Kwellithのことだ。", "あの異空間が現れる前から、", "様子がどうもおかしかった。"}),
    Say(R, kHembrelSlot, kIsmerdaSlot, {"何かを探しているように", "あちこちを歩き回って、", "誰とも口をきかなかった。"}),
    Say(R, kHembrelSlot, kIsmerdaSlot, {"そして異空間が現れると、", "すぐに飛び込んでいった。"}),
    Say(R, kHembrelSlot, kIsmerdaSlot, {"まるで、その時を", "ずっと待っていたかのようにな。", "……胸騒ぎがする。"}),
    Say(R, kHembrelSlot, kIsmerdaSlot, {"私はそれを追って", "ここまで来たのだが、", "途中であの二人に出くわして、",
                              "あのありさまだ。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"Kwellithが何かを", "探していた、か……"}),  // 700
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"何を探していたのかは", "分からない。", "私が知っているのはそれだけだ。"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"だが、あの屋敷の者たちと", "Kwellithの動きが", "無関係とは思えない。",
                               "どちらもこの奥を目指している。"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"すまないな。", "あまり役に立つ話では", "なかったかもしれない。",
                               "これが精一杯なのだ。"}),
    Say(L, kCalvessaSlot, kIsmerdaSlot, {"いいえ、十分よ。", "どっちにしても、", "奥に進むしかないってことね。"}),
    Say(R, kCalvessaSlot, kIsmerdaSlot, {"……そういうことだ。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"だったら話は早いぜ。", "お前も一緒に来いよ。", "一人で追いかけるより、",
                               "大勢の方が心強いだろ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"そうそう。", "人手はいくらあっても困らないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"それに、Pirrowも", "その方が安心するだろうしな。", "な、Pirrow？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"だ、そうよ。", "どうするの？", "答えを聞かせてちょうだい。"}),
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"……ふっ。", "断る理由はないな。", "Pirrowが世話になった礼もある。"}),  // 800
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"しばらくの間、", "お前たちに力を貸そう。", "よろしく頼む。"}),
    JoinNotice("Ismerdaが仲間に加わった！"),
};
// No NumberedFrom is needed, since this is the event's only scene and its steps can begin at 0,
// where a new event starts. The braces name battle 21 and its music; Portrait(21) shares the
// number by chance of numbering only.
constexpr Scene kScene = MakeScene(908, kSteps, 10, {21, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
// Nothing reads the bool; it exists so that its initialiser registers the scene, and
// [[maybe_unused]] keeps the compiler from warning about it.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event908

CEvent908::CEvent908(CEventList* list) {
  // Eight pictures for slots 1 to 8. Putting a new one anywhere but at the end moves the later
  // slots and would give their lines to the wrong faces.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(5), Portrait(20), Portrait(21), Portrait(22), Portrait(2),
                Portrait(4)});
}

// Called once for each frame. The place in the scene is kept in the event between calls, so Run
// holds nothing in local variables.
int CEvent908::Run() {
  using namespace event908;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    // Comes after the join notice, the scene's last entry, so the roster changes only when the
    // player has been told.
    JoinCharaWithPresets(*eventList, kIsmerdaChara, kIsmerda);
    SetState(*eventList, 908, EventDone);
    // Arms the follow-up in the same frame that closes this event, so the town scene cannot be
    // waiting while this one is still open.
    SetState(*eventList, kTownScene, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Every frame before the last leaves through here, with the floor number 9 for the frame's
  // finish; the last one returns above and skips it.
  return FinishDungeonFrame(*this, 9);
}
