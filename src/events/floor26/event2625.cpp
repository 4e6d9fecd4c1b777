// Floor 26: Nuvaresk stops the party to take Ulvenmar back and to judge
// Calvessa, and fights them (battle 74). Beaten, she is tied up by Ulvenmar
// at the party's urging and joins, her record given its own resistances,
// recovery and TP.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor26/events.h"
#include "events/scene.h"

using namespace script;

namespace event2625 {

// The scene carries the quarrel, the battle and the surrender in one table, which Run plays over
// many calls. After the final notice Run writes out the ending itself: it adds Nuvaresk with her
// presets, marks the event done and closes the script. The slots below count the constructor's
// pictures from 1.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kNuvareskSlot = 3;
constexpr int kUlvenmarSlot = 4;
// A character number, not a slot: it picks her portrait in the constructor and also names who
// joins in Run. Her place in the steps is slot 3.
constexpr int kNuvareskChara = 39;

// The opening call has slot 0 on both sides, so it is a voice with nobody shown. Ulvenmar appears
// two lines later, and Nuvaresk herself only in the fourth. The lines after BattleWait assume she
// has lost, so they cannot move ahead of it.
constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"そこの者たち、止まりなさい！"}),
    Say(R, 0, kDrubelleSlot, {"この声、どこかで", "聞いたことがあるぜ……"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"か、勘弁しておくれよ！"}),
    Say(R, kUlvenmarSlot, kNuvareskSlot, {"……私はまだ、", "何も言っていないのだけれど。"}),
    Say(R, kUlvenmarSlot, kNuvareskSlot, {"Ulvenmar、あなたはなぜ", "仕事もせずにこの者たちと", "うろついているのかしら？", "説明してもらえる？"}),
    Say(L, kUlvenmarSlot, kNuvareskSlot, {"いやあ、これはですね……", "深いわけがありまして、", "川の向こうの様子を", "ちょっと見に来ていたんですって。"}),
    Say(R, kUlvenmarSlot, kCalvessaSlot, {"どっちの言い訳も、意味が分からないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"で、Nuvaresk、お前はいつから", "私たちの敵になったんだ？"}),
    Say(R, kDrubelleSlot, kNuvareskSlot, {"捕まえてほしかった霊たちが、", "片っ端から", "消されてしまったわ。", "おかげでこちらは大迷惑よ。"}),
    Say(L, kUlvenmarSlot, kNuvareskSlot, {"うわぁ、ばれてたんですか……"}),
    Say(R, kUlvenmarSlot, kDrubelleSlot, {"はっはっは！"}),
    Say(L, kNuvareskSlot, kDrubelleSlot, {"笑いごとではないわ。", "霊を消したのは", "あなたたちでしょう。"}),
    Say(R, kNuvareskSlot, kCalvessaSlot, {"あら、いつの間にか", "私たちのせいになってるわね。"}),
    Say(L, kNuvareskSlot, kCalvessaSlot, {"私がここへ来たのは、", "Ulvenmarを連れ戻すため。", "そしてCalvessa、あなたに", "罰を与えるためよ。"}),
    Say(L, kNuvareskSlot, kCalvessaSlot, {"あなたの業は深すぎるわ。", "妖怪を退治しては宴会、", "賽銭箱を覗いてはため息、", "働くのは気が向いた時だけ。"}),
    Say(L, kNuvareskSlot, kCalvessaSlot, {"しかも騒ぎが片付いた後も、", "こうして戦い続けている。", "終わった騒ぎに、いつまで", "しがみつくつもりなの？"}),
    Say(R, kNuvareskSlot, kCalvessaSlot, {"説教なんて聞きたくないわ。", "さっさと帰ってくれる？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"だいたい、裁く側のお前は", "誰に裁かれるんだ？"}),
    Say(R, kDrubelleSlot, kUlvenmarSlot, {"ちょ、ちょっと！", "火に油を注がないでおくれよ！"}),
    Say(L, kNuvareskSlot, kUlvenmarSlot, {"……どうやらあなたたちは、", "もう一度悔い改める", "必要がありそうね。"}),
    SayThenBattle(L, kNuvareskSlot, kUlvenmarSlot, {"白黒はっきりつけるのが、", "私の仕事よ。", "この場で裁きを下してあげるわ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kNuvareskSlot, 0, {"どうして……", "また負けてしまうなんて……", "こんなはずでは……"}),
    Say(R, kNuvareskSlot, kDrubelleSlot, {"へっ、裁く側の業も", "相当深いみたいだな！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そうね。", "その業の分、私たちの手伝いで", "罪滅ぼしをしていきなさい。"}),
    Say(R, kCalvessaSlot, kNuvareskSlot, {"な、なぜ私がそんなことを！", "Ulvenmar、見ていないで", "助けなさい！"}),
    Say(L, kCalvessaSlot, kNuvareskSlot, {"Ulvenmar、", "こいつを縛り上げなさい。", "逃げられないようにね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"「白黒はっきりつけるのが", "私の仕事」だったよな？", "自分で言ってたじゃないか。"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"う、うーん、どうしようかねえ……"}),
    Say(R, kUlvenmarSlot, kNuvareskSlot, {"Ulvenmar、分かっているわね？", "そんなことをしても、", "罰が先に延びるだけよ。"}),
    Say(L, kCalvessaSlot, kNuvareskSlot, {"Ulvenmar！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"Ulvenmar！"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"……悪いね、Nuvaresk様。", "あたいも我が身が可愛いのさ。"}),
    Say(R, kUlvenmarSlot, kNuvareskSlot, {"ちょっと、Ulvenmar！", "何をするの、離しなさい！"}),
    Say(R, kUlvenmarSlot, kNuvareskSlot, {"縄がきつすぎるわ！", "Ulvenmar、覚えていなさい。", "後で必ず罰を与えるから！"}),
    // The notice takes decide from its first frame.
    JoinNotice("Nuvareskが仲間に加わった！", 0),
};
// The steps say when the battle comes; this entry says which one it is, number 74, and its music.
constexpr Scene kScene = MakeScene(2625, kSteps, 10, {74, "bgm3/戦闘04.OGG", assets::music::kEndAreaBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// What her join sets, whatever her record held.
constexpr JoinPresets kPresets = {
    .recoveryRate = 10,
    .resist = {108, 171, 105, 112, 125, 169},
    .poisonResist = 8,
    .paralysisResist = 12,
    .silenceResist = 32,
    .deathResist = 50,
    .debuffResist = 12,
    .maxTp = 10,
};

}  // namespace event2625

CEvent2625::CEvent2625(CEventList* list) {
  // The order must match the slot constants: Nuvaresk third and Ulvenmar fourth. Swapping the last
  // two would put each one's words under the other's picture.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(event2625::kNuvareskChara), Portrait(16)});
}

int CEvent2625::Run() {
  using namespace event2625;
  // True only after the join notice has been played through, so she is not added while the scene
  // is still running, even once the battle is over.
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    CEventList& list = *eventList;
    // The join comes before the done state, and both happen in the same call, so the event is not
    // marked done on a call that has not added her.
    JoinCharaWithPresets(list, kNuvareskChara, kPresets);
    SetState(list, 2625, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  // Taken on the calls before the finish, with this floor's number; no state is changed here.
  return FinishDungeonFrame(*this, 26);
}
