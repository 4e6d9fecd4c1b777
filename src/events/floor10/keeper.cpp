// Floor 10: Braskelle, the keeper of the glowing butterflies. On her first
// appearance (1018) she has let ten butterflies loose on the floors behind
// the party and arms their fights; her challenge (1019) waits on the same
// cell until all ten are beaten, then she fights and joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor10/events.h"
#include "events/scene.h"

using namespace script;

namespace keeper {

// Runs two linked events. Finishing the first marks it done and arms both the second event and ten
// butterfly events on other floors. The second looks at those ten states when it starts and
// branches into a refusal, which leaves its own state alone so that it can be met again, or a
// challenge with a battle, after which the character joins and the event is closed. The event
// states in the shared list are the link between the two classes; neither holds a reference to the
// other.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kBelvorithSlot = 3;
constexpr int kBraskelleSlot = 4;
// Serves both as the portrait number in the two constructors and as the number passed to
// JoinChara, so one change affects both uses.
constexpr int kBraskelleChara = 23;
constexpr int kRefusalStep = 10;
constexpr int kChallengeStep = 100;

// One on each of floors 1-10; only the keeper's first appearance arms them.
constexpr int kButterflies[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};

// The first page names no portrait slot on either side, so the voice is heard before its owner is
// shown; her slot first appears on the fourth page.
constexpr SceneStep kFirst[] = {
    Say(L, 0, 0, {"うふふふふ……", "ちょっと待ちなさい、あなたたち。"}),
    Say(R, 0, kDrubelleSlot, {"誰だ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"行き止まりで「待て」って", "言われても困るんだけど。"}),
    Say(R, kCalvessaSlot, kBraskelleSlot, {"ようこそ、迷える冒険者さん。", "ここがあなたたちの", "旅の終着点よ。"}),
    Say(L, kCalvessaSlot, kBraskelleSlot, {"あら、Braskelleじゃない。"}),
    Say(R, kCalvessaSlot, kBelvorithSlot, {"お嬢様！", "こんなところにいらしたのですね。"}),
    Say(L, kBraskelleSlot, kBelvorithSlot, {"ずるいわ、あなたたち。", "私の知らないところで", "面白そうなことを", "始めちゃって。"}),
    Say(R, kBraskelleSlot, kCalvessaSlot, {"別に私たちが", "起こしたわけじゃないわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"私たちは、この異変を", "解決しに来たんだぜ。"}),
    Say(R, kDrubelleSlot, kBraskelleSlot, {"まあ！"}),
    Say(R, kDrubelleSlot, kBraskelleSlot, {"こんなに大きな異変なのに、", "どうして私を", "呼んでくれなかったの？", "ひどいわ。"}),
    Say(L, kCalvessaSlot, kBraskelleSlot, {"話の変え方が雑ね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"いつの間にか私たち、", "こいつの遊び仲間にされてるぜ。"}),
    Say(L, kBelvorithSlot, kDrubelleSlot, {"さあ、お嬢様。", "私と一緒に帰りましょう。"}),
    Say(R, kBelvorithSlot, kBraskelleSlot, {"もう遅いわ。", "仲間外れにされた腹いせに、", "私も自分の異変を", "起こしちゃったもの。"}),
    Say(R, kBelvorithSlot, kBraskelleSlot, {"時空を歪める蝶を十匹、", "あなたたちが通ってきた", "階層に放しておいたの。"}),
    Say(R, kBelvorithSlot, kBraskelleSlot, {"早く退治しないと、", "大変なことに", "なっちゃうわよ？"}),
    Say(L, kBelvorithSlot, kBraskelleSlot, {"…………。"}),
    Say(R, kBelvorithSlot, kDrubelleSlot, {"Braskelle、お前なあ、", "何やってるんだよ。"}),
    Say(L, kBraskelleSlot, kDrubelleSlot, {"さあさあ、私の異変を", "見事解決してごらんなさい。", "うふふ、楽しみにしてるわ。"}),
    Say(L, kBraskelleSlot, kDrubelleSlot,
        {"貴方達が10匹全部倒し終わるまで", "私は引っ込んでるわ。", "ボスは最後に出てくるものでしょう？", "じゃあ、頑張ってね。"}),
    Say(R, kBraskelleSlot, kDrubelleSlot, {"おい、待てって！"}),
    Say(L, kBelvorithSlot, kDrubelleSlot, {"お嬢様……", "どうしてこんなことに……"}),
    Say(R, kBelvorithSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kBelvorithSlot, kCalvessaSlot, {"お嬢様がご迷惑を", "おかけして申し訳ございません。"}),
    Say(R, kBelvorithSlot, kDrubelleSlot, {"蝶の退治は", "Calvessaに任せたぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"何言ってるの。", "あんたも手伝うのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……頭が痛くなってきたぜ。"}),
};

// Eight entries numbered from 10 in tens occupy steps 10 to 80. Run tells the scenes apart by step
// < 100, so a tenth entry would land on 100 and be taken for the challenge.
constexpr SceneStep kRefusal[] = {
    Say(L, kBraskelleSlot, 0, {"あら、ごきげんよう。"}),
    Say(L, kBraskelleSlot, 0, {"中ボスを倒したら、", "次は大ボスの出番よね。"}),
    Say(L, kBraskelleSlot, 0, {"…って。何よ、まだ蝶を", "ちゃんと倒してないじゃない。", "出てきて損したわ。じゃーねぇ。"}),
    Say(R, kBraskelleSlot, kBelvorithSlot, {"お嬢様！"}),
    Say(L, kCalvessaSlot, kBelvorithSlot, {"…………。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"なんだか無性に、", "でっかい魔法を", "ぶっ放したくなってきたぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"私は帰って", "昼寝したくなってきたわ。"}),
    Say(R, kCalvessaSlot, kBelvorithSlot, {"本当に、", "申し訳ございません……"}),
};

// Numbered from 100, the page that starts the battle is step 170, the wait is 180 and the pause
// after it is 190. The join notice is the last entry, at 270, so the joining itself in Run follows
// the notice.
constexpr SceneStep kChallenge[] = {
    Say(L, kBraskelleSlot, 0, {"すごいわ。", "蝶を全部倒しちゃったのね。"}),
    Say(L, kBraskelleSlot, 0, {"でも、私を倒さないかぎり、", "何度でも同じことを", "繰り返しちゃうわよ？", "うふふふふ。"}),
    Say(L, kBraskelleSlot, 0, {"止めたかったら、", "全力でかかってきなさい。"}),
    Say(R, kBraskelleSlot, kDrubelleSlot, {"遠慮しとくぜ。", "好きなだけ繰り返してな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"疲れたし、先に行きましょ。", "ねえ、Drubelle。"}),
    Say(R, kCalvessaSlot, kBraskelleSlot, {"問答無用よ。", "覚悟しなさい！"}),
    Say(L, kCalvessaSlot, kBraskelleSlot, {"誰も問答なんて", "してないわよ。"}),
    SayThenBattle(R, kCalvessaSlot, kDrubelleSlot, {"本当に戦うのか、", "これ？"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kCalvessaSlot, 0, {"退屈だから構ってほしいにしても、", "ちょっとやりすぎよ。"}),
    Say(R, kCalvessaSlot, kBraskelleSlot, {"あーあ、負けちゃった。", "やっぱり強いのね、あなたたち。"}),
    Say(R, kCalvessaSlot, kBraskelleSlot, {"負けたからには、", "私も探索とやらに", "付き合うのよね？"}),
    Say(L, kDrubelleSlot, kBraskelleSlot, {"いや、そこは", "Belvorithと一緒に", "おとなしく帰れよ。"}),
    Say(R, kDrubelleSlot, kBraskelleSlot, {"嫌よ。あんな退屈な家に", "帰るなんて。", "毎日同じことの繰り返しだもの。"}),
    Say(R, kDrubelleSlot, kBraskelleSlot, {"ここでは、いったいどんな", "苦難が待っているのかしら。", "うふふ、楽しみだわ。"}),
    Say(L, kDrubelleSlot, kBraskelleSlot, {"誰か、こいつを", "なんとかしてくれ……"}),
    JoinNotice("Braskelleが仲間に加わった！"),
};

// Keeps the default numbering, because event 1018 has a single scene and its Run does not compare
// step with anything.
constexpr Scene kFirstScene = MakeScene(1018, kFirst, 10);
constexpr Scene kRefusalScene = MakeScene(1019, kRefusal, 10).NumberedFrom(kRefusalStep);
// The 23 in the braces is the number of the battle. It has the same value as kBraskelleChara but
// is a separate setting, so changing one must not change the other.
constexpr Scene kChallengeScene =
    MakeScene(1019, kChallenge, 10, {23, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle})
        .NumberedFrom(kChallengeStep);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kFirstScene) && RegisterScene(kRefusalScene) && RegisterScene(kChallengeScene);

}  // namespace keeper

CEvent1018::CEvent1018(CEventList* list) {
  // The order of the portraits must follow the slot constants, which count from 1: the third
  // picture, Portrait(15), is kBelvorithSlot, and the fourth is kBraskelleSlot.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(15), Portrait(keeper::kBraskelleChara)});
}

int CEvent1018::Run() {
  if (PlaySceneStep(*this, keeper::kFirstScene) == kSceneFinished) {
    CEventList& list = *eventList;
    SetState(list, 1018, EventDone);
    SetState(list, 1019, EventArmed);
    // Arms each butterfly without looking at its present state. Running this a second time would
    // set beaten ones back to armed, which is why 1018 is marked done in the same pass.
    for (int n : keeper::kButterflies) SetState(list, n, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 10);
}

CEvent1019::CEvent1019(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(15), Portrait(keeper::kBraskelleChara)});
}

int CEvent1019::Run() {
  using namespace keeper;
  CEventList& list = *eventList;
  if (step == 0) {
    // No scene step is played on this frame, so the view is drawn here; the first page of the
    // chosen scene follows on the next call.
    DrawDungeonView(*this);
    // Decided once per visit, since later frames have a step other than 0. With nine of the ten
    // done the result is still step 10, the refusal; all ten give step 100.
    step = AllDone(list, kButterflies) ? kChallengeStep : kRefusalStep;
  } else if (step < kChallengeStep) {
    // Stays armed: she waits for the last butterfly.
    if (PlaySceneStep(*this, kRefusalScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (PlaySceneStep(*this, kChallengeScene) == kSceneFinished) {
    // Reached only when the whole challenge scene has finished, battle included. Marking 1019 done
    // in the same pass keeps the event from being left armed with the character already in the
    // party.
    JoinChara(list, kBraskelleChara);
    SetState(list, 1019, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Shared by the entry frame and by frames on which a scene is still running; the two finishing
  // paths return earlier and skip it.
  return FinishDungeonFrame(*this, 10);
}
