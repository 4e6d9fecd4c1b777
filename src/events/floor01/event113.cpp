// Floor 1: character 5 fights where her power is strongest, loses, tells
// why she came, and joins (scripted battle 1).
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "party/cast.h"

using namespace script;

namespace event113 {

// All six slots are one above their portrait numbers, from Portrait(0) to Portrait(5), so Pirrow
// is slot 6 here after being slot 5 in event 112.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kPirrowSlot = 6;

// One list holds both halves of the event. The steps at indices 10, 11 and 12 form a unit: the
// line that starts the battle, the wait for it, and a pause before the talk resumes. Parting them
// would let the defeat scene run out of order. Index 13 then begins afresh with Pirrow alone on
// the right, and the following pages bring the others back in.
constexpr SceneStep kSteps[] = {
    Say(R, 0, kPirrowSlot, {"にゃっ！？"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"やっと見つけたぜ。", "もう逃がさないからな。"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"ふっふっふ……", "それはこっちのセリフです！"}),
    Say(L, kQuenlithSlot, kPirrowSlot, {"あら、逃げないの？", "ようやく観念したのかしら。", "いい心がけね。"}),
    Say(R, kQuenlithSlot, kPirrowSlot,
        {"とんでもない！", "わたしだって、ただ闇雲に", "逃げ回っていたわけじゃありません！"}),
    Say(L, kHembrelSlot, kPirrowSlot, {"……あら？", "この場所、何か妙ね。"}),
    Say(R, kHembrelSlot, kPirrowSlot,
        {"気づきましたか？", "ここは迷宮の中でも、特別に", "霊力が集まっている場所なんです。"}),
    Say(R, kHembrelSlot, kPirrowSlot, {"ここでなら、わたしたち式神は", "いつもよりずっと", "強い力を出せるんです！"}),
    Say(L, kQuenlithSlot, kPirrowSlot, {"なるほど、小賢しい真似を", "してくれるじゃない。"}),
    Say(R, kQuenlithSlot, kPirrowSlot, {"追い詰めたつもりで、", "追い詰められていたのはそっちです！"}),
    SayThenBattle(R, kQuenlithSlot, kPirrowSlot, {"わたしを甘く見たこと、", "後悔させてあげます！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(R, 0, kPirrowSlot, {"うにゃあぁぁ……", "負けちゃいましたぁ……"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"小細工したところで", "この程度よ。", "残念だったわね。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"でも、なかなかの腕前だったわ。", "あと一歩、というところだったわね。"}),
    Say(L, kPirrowSlot, kHembrelSlot, {"うう……。"}),
    Say(R, kPirrowSlot, kTolvanneSlot, {"さあ、もう勝負は", "つきましたわ。", "おとなしくなさいませ。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"それじゃあ、知っていることを", "洗いざらい話してもらおうかしら。"}),
    Say(R, kQuenlithSlot, kPirrowSlot, {"本当に、わたしは", "何も知らないんです……"}),
    Say(R, kQuenlithSlot, kPirrowSlot,
        {"Ismerda様は、Kwellith様を", "探しに行くから、", "お前は家で待っていなさいって", "言っていました。"}),
    Say(R, kQuenlithSlot, kPirrowSlot,
        {"でも、わたしも", "Ismerda様のお役に立ちたくて……", "それで、こっそり後を追って", "ここまで来たんです。"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"泣かせる忠誠心じゃないか。", "どこかのメイドにも見習わせたいぜ。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"あら、わたくしもお嬢様には", "誠心誠意お仕えしておりますわよ？"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"……どうかしらね。"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"で、こいつはどうするんだ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"Ismerdaなら、", "もっと何か知っているかもしれないわね。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot,
        {"この子を手元に置いておけば、", "そのうちIsmerdaの方から", "姿を見せるはずよ。",
         "この子をずいぶん可愛がってるもの。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot,
        {"それに、こっちも人手が", "足りていないしね。", "負けたんだから、", "探索を手伝ってもらうわよ。"}),
    Say(R, kCalvessaSlot, kPirrowSlot,
        {"うう……分かりました。", "一人で探すより、", "その方がIsmerda様に", "早く会えるかもしれませんし……"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"決まりね。", "これからよろしく頼むわよ。"}),
    JoinNotice("Pirrowが仲間に加わった！"),
    Say(R, kCalvessaSlot, kPirrowSlot, {"それじゃあ、わたしは", "一足先に町へ戻っていますね。"}),
};
// The leading 1 is the number of the scripted battle; the other two entries are its music.
constexpr ScriptBattle kBattle = {1, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle};
// Passing kBattle is what gives the battle steps in kSteps something to start; scenes without such
// steps leave this argument out or empty.
constexpr Scene kScene = MakeScene(113, kSteps, 1, kBattle);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event113

CEvent113::CEvent113(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(4), Portrait(5)});
}

// The battle needs no branch here, because it is played as steps of the scene and Run sees only
// whether the whole scene has finished.
int CEvent113::Run() {
  if (PlaySceneStep(*this, event113::kScene) == kSceneFinished) {
    // The notice in the scene only announces that Pirrow joins; this call carries it out, after
    // her last line about going ahead to town.
    JoinChara(*eventList, cast::kPirrow);
    // Ends the chain begun by event 111, so nothing further is armed.
    SetState(*eventList, 113, EventDone);
    // Asks for the TP check, unlike the talk-only scripts of this floor, which pass kNoTpCheck.
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
