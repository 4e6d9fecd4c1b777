// Floor 14: the chase's end. Cornered, Jorrith sends her followers in five
// fights, then fights herself; beaten, she says sorry and joins. A lost fight
// loses the whole run: the event stays armed and starts again from the first.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/fight_chain.h"
#include "events/floor14/chase.h"
#include "events/floor14/events.h"
#include "events/scene.h"
#include "kit/kit.h"

using namespace script;

namespace event1410 {

// Runs a talk with six battles and then a separate join scene, both within one event. Below step
// 480 Run plays the fight chain; when that ends it moves to the join scene, whose own drawing
// function puts the notice over a held line. The character, the event state and the end of the
// script follow once the notice is dismissed. Both scenes use the same six portraits, with slots
// counted from 1 in the constructor's order.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kSelvindeSlot = 3;
constexpr int kJorrithSlot = 4;
constexpr int kPirrowSlot = 5;
constexpr int kIsmerdaSlot = 6;
constexpr int kJorrithChara = 26;
// The first number free after the chain. Its 36 lines and two extra steps for each of the six
// fights make 48 steps of ten, from 0 to 470. A line added to kLines moves the end to 480, so this
// value must then grow too.
constexpr int kJoinStep = 480;

// Handed over at the join only; the Jorrith met in battle is set by floor14::kJorrith. The resist
// values count by position.
constexpr JoinPresets kJorrith = {
    .recoveryRate = 16,
    .resist = {180, 52, 102, 60, 99, 160},
    .poisonResist = 8,
    .paralysisResist = 8,
    .silenceResist = 8,
    .deathResist = 24,
    .debuffResist = 12,
    .maxTp = 15,
};

// Only spoken lines stand here, as MakeFightChain adds the steps that follow each fight. That is
// why the numbers run ahead of the positions: the sixth line is step 50, its fight takes 60 and
// 70, the seventh line is 80 and the eighth, with the second fight, is 90. Adding or removing a
// line shifts the later numbers, and the armStep values in kFights have to follow.
constexpr SceneStep kLines[] = {
    Say(L, kDrubelleSlot, 0, {"見つけたぜ！", "もう逃げ場はないぞ。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"ちっ、追いつかれたか。", "ここは行き止まりだし、", "しょうがないねえ。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"こうなったら、", "あたいの子分を総動員して", "相手してやるさ！"}),
    Say(L, kCalvessaSlot, kJorrithSlot, {"子分ですって？", "あんた、まだ", "何か隠してるの？"}),
    Say(R, kCalvessaSlot, kJorrithSlot, {"隠してなんかいないさ。", "この迷宮に住んでる", "あたいの子分たちだよ。"}),
    // 50: the first fight
    Say(R, kCalvessaSlot, kJorrithSlot, {"さあ、みんな出ておいで！", "この人間たちを", "追い返してやりな！", "あたいは奥で見物してるからさ。"}),
    Say(L, kDrubelleSlot, 0, {"まだまだ出てくるぜ。", "いったい何体いるんだ？", "きりがないな。"}),
    // 90: the second
    Say(R, kDrubelleSlot, kJorrithSlot, {"まだまだいるよ！", "次はこいつだ、", "かかっていきな！"}),
    Say(L, kCalvessaSlot, 0, {"ふう……", "ちょっと、いい加減に", "しなさいよ！", "こっちも疲れてるのよ。"}),
    // 130: two at once
    Say(R, kCalvessaSlot, kJorrithSlot, {"へへっ、まだ終わらないよ。", "今度は二体まとめて", "かかってもらおうか。", "覚悟しなってば！"}),
    Say(L, kPirrowSlot, 0, {"にゃっ、", "また出てきましたよ！"}),
    // 170: two more
    Say(R, kPirrowSlot, kJorrithSlot, {"あんたも猫なら", "あたいの味方をしなよ。", "……まあいいさ、", "こいつらの相手をしてな！"}),
    Say(L, kSelvindeSlot, 0, {"あらあら、", "次から次へと出てくるのね。", "こんなに運動したら、", "晩ご飯がおいしくなりそう。"}),
    // 210: three at once
    Say(R, kSelvindeSlot, kJorrithSlot, {"のんきだねえ。", "次は三体だよ！", "これで終わりにしてやるさ。", "さあ、行きな！"}),
    Say(L, kCalvessaSlot, 0, {"さあ、子分は", "みんな片付けたわよ。", "残るはあんた一人ね。", "観念しなさい。"}),
    Say(R, kCalvessaSlot, kJorrithSlot, {"うう……", "まさか全部やられるなんて。", "こうなったら、", "あたいが直々に相手するよ！"}),
    Say(L, kDrubelleSlot, kJorrithSlot, {"最初からそうしろよ。", "手間をかけさせやがって。", "一発で", "吹き飛ばしてやるぜ！"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"言ったね？", "後悔しても知らないよ。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"あたいは", "Oxvaldeの黒猫さ。", "そこらの猫と", "一緒にされちゃ困るってば。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"この爪で", "引っかかれたら痛いよ？", "今ならまだ", "見逃してあげるけどさ。"}),
    Say(L, kCalvessaSlot, kJorrithSlot, {"見逃してもらう", "筋合いはないわ。", "かかってきなさい。"}),
    Say(R, kCalvessaSlot, kSelvindeSlot, {"がんばってね。", "私は後ろで応援してるわ。"}),
    Say(L, kDrubelleSlot, kSelvindeSlot, {"お前も戦えよ！"}),
    // 330: Jorrith herself
    Say(R, kDrubelleSlot, kJorrithSlot, {"ごちゃごちゃうるさいねえ。", "まとめて", "相手してあげるよ！", "いくよっ！"}),
    Say(L, kCalvessaSlot, 0, {"どう？　参った？"}),
    Say(R, kCalvessaSlot, kJorrithSlot, {"うう……", "参った、参ったってば。", "あんたたち、強いねえ。"}),
    Say(L, kDrubelleSlot, kJorrithSlot, {"さて、", "散々逃げ回ってくれたな。", "何か言うことは", "ないのか？"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"……ごめんってば。"}),
    Say(L, kCalvessaSlot, kJorrithSlot, {"まあいいわ。", "その代わり、", "あんたもこれからは", "探索を手伝いなさい。"}),
    Say(R, kCalvessaSlot, kJorrithSlot, {"えっ、あたいが？", "……まあ、暇だしいいけどさ。"}),
    Say(L, kDrubelleSlot, kJorrithSlot, {"決まりだな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"これでまた一人", "仲間が増えたわね。", "戦力は多いに越したことはないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"猫の手も借りたいってやつだな。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"猫の手って……", "あたいをなんだと思ってるのさ。"}),
    Say(L, kDrubelleSlot, kJorrithSlot, {"猫だろ？", "間違ってないじゃないか。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"……もういいよ。", "よろしく頼むってば。"}),
};
// Brightness runs up to 255, so the dimmed portrait shows at two thirds.
constexpr int kDim = 170;
constexpr int kFull = 255;

// The join's notice over Ismerda's word held still, drawn in a form of its
// own: Ismerda dimmed on the left, Jorrith, who joins, bright on the right,
// the balloon and lines still Ismerda's. It counts from its first frame.
int JoinOverIsmerdasWord(CEvent& e, const Scene& scene, int index) {
  // The held line is the entry just before the notice. In kJoin the notice has index 1 and reads
  // entry 0; as a first entry it would read in front of the array.
  const Page& word = scene.steps[index - 1].page;
  SetBrightness(kDim, kDim, kDim);
  DrawImage(0, 30, e.image[word.left], kit::kTransparent);
  // Brightness stays set until it is changed. Without this reset Jorrith, the balloon and the text
  // would come out dark as well.
  SetBrightness(kFull, kFull, kFull);
  DrawImage(356, 30, e.image[word.right], kit::kTransparent);
  DrawSettledBalloon(e, L);
  DrawLines(word);
  // Drawn last so that it lies on top of the held line.
  DrawNotice(e, kOverDialogue, scene.steps[index].text);
  // The key is tested after the drawing, so the frame in which it is pressed still shows the
  // complete picture.
  if (!DecidePressed(e)) return kSceneRunning;
  return AdvanceScene(e, scene, index, 0);
}

// Ismerda's word, then the join's notice over it.
constexpr SceneStep kJoin[] = {
    Say(L, kIsmerdaSlot, kJorrithSlot, {"猫が一匹増えたか。", "足を引っ張るなよ。"}),
    OwnNotice("おJorrithが仲間に加わった！"),
};
// The armStep values are step numbers of the finished chain, not positions in kLines. Each must
// hit the line that calls the fight: the last is 330, Jorrith's own challenge, which is only the
// 24th line.
constexpr ChainFight kFights[] = {
    {.armStep = 50, .battle = floor14::kOneFollower},     {.armStep = 90, .battle = floor14::kOneFollower},
    {.armStep = 130, .battle = floor14::kTwoFollowers},   {.armStep = 170, .battle = floor14::kTwoFollowers},
    {.armStep = 210, .battle = floor14::kThreeFollowers}, {.armStep = 330, .battle = floor14::kJorrith},
};
constexpr FightChain kChain = MakeFightChain(MakeScene(1410, kLines, 10), kFights);
[[maybe_unused]] const bool kChecked = RegisterScene(kChain.talk);
// The empty braces stand for no battle. The function is passed along because the OwnNotice entry
// needs its drawing from here.
constexpr Scene kJoinScene = MakeScene(1410, kJoin, 10, {}, JoinOverIsmerdasWord).NumberedFrom(kJoinStep);
[[maybe_unused]] const bool kJoinChecked = RegisterScene(kJoinScene);

}  // namespace event1410

CEvent1410::CEvent1410(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(29), Portrait(26), Portrait(5), Portrait(20)});
}

int CEvent1410::Run() {
  using namespace event1410;
  if (step < kJoinStep) {
    // Stays in this branch through all six fights. No event state is written here, so a run that
    // breaks off leaves 1410 as it was.
    if (PlayFightChainStep(*this, kChain) == kSceneFinished) {
      // The join is a scene of its own, so the step has to be moved by hand. At 480 the next call
      // takes the other branch, while this one still finishes its frame below.
      GoTo(*this, kJoinStep, CounterBetween(*this, kChain.talk, kJoinScene));
    }
  } else if (PlaySceneStep(*this, kJoinScene) == kSceneFinished) {
    JoinCharaWithPresets(*eventList, kJorrithChara, kJorrith);
    // The chase ends here, so unlike 1406 to 1409 no further event is armed.
    SetState(*eventList, 1410, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 14);
}
