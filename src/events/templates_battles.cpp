// The scripted-battle templates and the scrapbook note: their conversations
// are the same on every floor, so the pages live here once.
#include <algorithm>
#include <deque>
#include <iterator>

#include "assets/manifest.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/template_slots.h"
#include "events/templates.h"
#include "party/party.h"

namespace script {

namespace {

// Each table registers its pages under its first member, floor 1's.
using portraits::kCalvessaSlot;
using portraits::kDrubelleSlot;
// Slots follow the order of the loader's list: LoadButterfly and LoadGuardianBattle name character
// 4 third, LoadQuestBattle character 3, so the same slot shows a different face in each.
constexpr int kThirdSlot = 3;  // Hembrel for the butterflies and guardians, Tolvanne for the insects

// A Say gives the speaking side, the left slot, the right slot and then the lines. The seventh
// step starts the fight when its page is through; the wait and the pause right after it hold back
// the victory talk until the battle is over.
constexpr SceneStep kButterflySteps[] = {
    Say(L, kDrubelleSlot, 0, {"おっ、見ろよ。", "蝶々が飛んでるぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"不気味に光ってるけど、", "なんだか綺麗ね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"お前に綺麗なものが", "分かるとは驚きだぜ。"}),
    Say(R, kDrubelleSlot, kThirdSlot, {"あの蝶の周りに、強い歪みを感じるわ。", "もしかして、Braskelleが", "言っていた蝶かしら？"}),
    Say(L, kDrubelleSlot, kThirdSlot, {"なら話は早いぜ。", "私の火力で吹き飛ばしてやる！", "覚悟しな！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"綺麗なのに、", "もったいないわね。"}),
    SayThenBattle(L, kThirdSlot, kCalvessaSlot, {"見た目に騙されないで。", "油断していると", "痛い目を見るわよ。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"へっ、私に挑むなんて", "百年早いぜ！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"襲いかかったのは", "こっちが先だけどね。"}),
    Say(L, kThirdSlot, kCalvessaSlot, {"蝶は全部で", "十匹いるそうよ。"}),
    Say(R, kThirdSlot, kDrubelleSlot, {"へえ。", "今ので何匹目だっけ？"}),
};
// Every butterfly fights the same battle, so it sits in the constant and RunButterfly needs no
// copy of the scene.
constexpr Scene kButterfly =
    MakeScene(133, kButterflySteps, 10, {24, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle});
// The constant exists for its initializer: the scene is registered during static initialization,
// and no code has to call for it.
[[maybe_unused]] const bool kButterflyChecked = RegisterScene(kButterfly);

constexpr SceneStep kQuestSteps[] = {
    Say(L, kCalvessaSlot, 0, {"うわっ、何あれ！？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"でっかい虫だな。", "背中に気味の悪い", "模様があるぜ。"}),
    Say(L, kThirdSlot, kDrubelleSlot, {"もしかして、Zobrelle様が", "話していた虫でございましょうか？"}),
    Say(R, kThirdSlot, kDrubelleSlot, {"……ああ、たぶんな。", "見てるだけで鳥肌が立つぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"で、Zobrelleは", "あの虫をどうしてほしいって", "言ってたんだっけ？"}),
    Say(R, kCalvessaSlot, kThirdSlot, {"すべて退治してほしい、", "と伺ったような……"}),
    SayThenBattle(L, kDrubelleSlot, kThirdSlot, {"退治なら", "私たちの得意分野だぜ。", "任せとけ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kCalvessaSlot, 0, {"退治完了ね。"}),
    Say(R, kCalvessaSlot, kThirdSlot, {"全部で四匹いるそうですけれど、", "これは何匹目でございましょうね？"}),
};
// The battle is the member's; the table keeps the steps.
constexpr Scene kQuest = MakeScene(130, kQuestSteps, 10);
// This registers the pages only for the table's sake. kQuest has no battle for its SayThenBattle
// step, so RunQuestBattle plays a copy with the battle filled in.
[[maybe_unused]] const bool kQuestChecked = RegisterScene(kQuest);

constexpr SceneStep kNoteSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら？", "地面に手帳が落ちてるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"そいつは", "Kolvennaのスクラップ帳だな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そういえば、あの子", "こういう手帳を", "何冊も持ってたわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ま、一冊くらいは", "私がもらっておくぜ。"}),
};
// No step here starts a fight, so the scene has no battle and is played as it stands.
constexpr Scene kNote = MakeScene(132, kNoteSteps, 10);
[[maybe_unused]] const bool kNoteChecked = RegisterScene(kNote);

constexpr SceneStep kDollSteps[] = {
    Say(L, kDrubelleSlot, 0, {"ん？　何かいるぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"いたわね。", "あれがBolinzerの人形よ。"}),
    SayThenBattle(L, kDrubelleSlot, kCalvessaSlot, {"よーし、", "気合い入れていくぜ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"へっ、", "大したことなかったな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"早くBolinzerのところへ行って、", "お仕置きしてやりたいわね。"}),
};
// The battle is the member's; the table keeps the steps.
constexpr Scene kDoll = MakeScene(308, kDollSteps, 10);
[[maybe_unused]] const bool kDollChecked = RegisterScene(kDoll);

constexpr SceneStep kShardSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら？　何か落ちてるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"何かの欠片だな。", "割れた焼き物か何かか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"焼き物じゃないわね。", "それに、この欠片……", "かすかにお酒の匂いがするわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"どれどれ……", "くんくん。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"本当だ、酒の匂いがするぜ。", "酒に関係のある", "何かなのかもな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"欲しいの？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"酒の神様の持ち物かもしれないだろ。", "持ってれば、", "いい酒にありつけるかもしれないぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そうやって何でも拾うから、", "あんたの家は", "いつまでも片付かないのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"余計なお世話だぜ。", "後で欲しくなっても", "やらないからな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"はいはい、", "好きにしなさい。"}),
};
constexpr Scene kShard = MakeScene(324, kShardSteps, 10);
[[maybe_unused]] const bool kShardChecked = RegisterScene(kShard);

// Slots 3 and 4 match the order in LoadWanderingRecruit, where characters 7 and 17 come after 0
// and 1. Reordering that list would put the wrong faces over the lines.
constexpr int kGlimovaSlot = 3;
constexpr int kPendraskSlot = 4;
// Also the divider in RunWanderingRecruit: a step below it belongs to kFrog. The frog scene's
// seven steps run from 0 to 60 in tens, so an eleventh would get number 100 and fall into the
// other scene.
constexpr int kPendraskStep = 100;
constexpr const char* kFrogNotice = "耐火の盾章　を手に入れた！";

// Own() has no page; FrogNoticeStep runs it and redraws the page one index before. A Say must
// therefore stand directly in front of it.
constexpr SceneStep kFrogSteps[] = {
    Say(L, kGlimovaSlot, 0, {"あっ！"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"どうしたのよ、", "急に立ち止まって。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"カエルがいたのよ！", "あたいが凍らせてやる！"}),
    Own(),  // the gain's notice over the page above
    Say(R, kGlimovaSlot, kCalvessaSlot, {"凍ったカエルなんて", "もらっても困るわよ。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"いいから持っておきなさいよ。", "きっと役に立つんだから！"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"……これ、何なのかしら。"}),
};
// A row's place fixes its step number, 100 plus ten times its index: the SayThenBattle at index 10
// is step 200, the JoinNotice at index 22 is step 330. Members name the lines they replace by
// these numbers, so inserting a row shifts the target of every later replacement. The left slot is
// 0 on the first two pages because the voice is heard before its owner appears.
constexpr SceneStep kPendraskSteps[] = {
    Say(L, 0, kCalvessaSlot, {"ちょっと、そこのあんたたち！"}),
    Say(R, 0, kCalvessaSlot, {"誰？", "どこにいるの？"}),
    Say(L, kPendraskSlot, kCalvessaSlot, {"あちこちでカエルを", "凍らせて回っているのは、", "あんたたちね！"}),
    Say(R, kPendraskSlot, kCalvessaSlot, {"あら、Pendraskじゃない。", "何を怒ってるのよ。"}),
    Say(L, kPendraskSlot, kCalvessaSlot, {"とぼけないで！", "カエルたちを凍らせたのは", "あんたたちでしょう！"}),
    Say(R, kPendraskSlot, kCalvessaSlot, {"凍らせたのは私じゃないわ。", "Glimovaよ。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"ただの遊びじゃない。", "放っておけば", "そのうち溶けるもん！"}),
    Say(R, kGlimovaSlot, kPendraskSlot, {"そんなわけないでしょう！", "カエルはそんなに丈夫じゃないのよ！"}),
    Say(R, kGlimovaSlot, kPendraskSlot, {"カエルたちの代わりに、", "私がお仕置きしてあげる！"}),
    Say(L, kCalvessaSlot, kPendraskSlot, {"ちょっと待ちなさいよ。", "私は何も", "してないってば！"}),
    SayThenBattle(R, kCalvessaSlot, kPendraskSlot, {"問答無用！", "カエルたちの仇よ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kPendraskSlot, 0, {"うう……", "参りました……"}),
    Say(R, kPendraskSlot, kGlimovaSlot, {"へへん、また神様に勝っちゃった！"}),
    Say(R, kPendraskSlot, kGlimovaSlot, {"やっぱりあたいったら最強ね！"}),
    Say(L, kCalvessaSlot, kGlimovaSlot, {"はいはい。"}),
    Say(L, kCalvessaSlot, kGlimovaSlot, {"それより、Pendrask。", "私たちに負けた者は、", "この空間の探索を", "手伝うことになってるの。"}),
    Say(R, kCalvessaSlot, kPendraskSlot, {"そんなの、", "聞いてないわよ！"}),
    Say(L, kCalvessaSlot, kPendraskSlot, {"聞かれなかったもの。"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"弱いやつは、", "強いやつに従うものなのよ！"}),
    Say(L, kPendraskSlot, kGlimovaSlot, {"うう……", "納得いかない……"}),
    JoinNotice("Pendraskが仲間に加わった！"),
};
// The start number and the spacing of ten must agree with RecruitPageIndex, which turns a step
// back into an index with the same values.
constexpr Scene kPendraskScene = MakeScene(516, kPendraskSteps, 10, {18, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle})
                                .NumberedFrom(kPendraskStep);
[[maybe_unused]] const bool kPendraskChecked = RegisterScene(kPendraskScene);

// Runs the Own() step of kFrog once per frame: it draws the preceding page with the notice on top,
// and stays on the step until the gate is reached and the player confirms.
int FrogNoticeStep(CEvent& e, const Scene& scene, int index) {
  CountUp(e, kFrogNoticeGate);
  DrawSettledPage(e, scene.steps[index - 1].page);
  DrawNotice(e, kOverDialogue, kFrogNotice);
  // Until the counter reaches the gate the button is not even looked at, so an early press cannot
  // skip the notice.
  if (e.frameCounter < kFrogNoticeGate || !DecidePressed(e)) return kSceneRunning;
  // The item is given in the same call that leaves the step. Placed above the early return, it
  // would be given again on every frame of the notice.
  GainItem(*e.eventList->party, kFrogItem);
  return AdvanceScene(e, scene, index, 0);
}
constexpr Scene kFrog = MakeScene(516, kFrogSteps, 10, {}, FrogNoticeStep);
[[maybe_unused]] const bool kFrogChecked = RegisterScene(kFrog);

// Step numbers of RunForcedBattle, which has no pages: 0 starts the fight, 10 waits for it, 20
// pauses and settles the result.
constexpr int kForcedWait = 10;
constexpr int kForcedAfter = 20;

}  // namespace

void LoadButterfly(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

// The scene is shared by all butterflies, but the state is written under the caller's eventNo, so
// finishing one leaves the others as they were.
int RunButterfly(CEvent& e, int eventNo, const Butterfly& butterfly) {
  if (PlaySceneStep(e, kButterfly) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadQuestBattle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(3)});
}

int RunQuestBattle(CEvent& e, int eventNo, const QuestBattle& quest) {
  // The template is constant, so the member's battle goes into a local copy. Rebuilding it each
  // frame loses no progress, since the step and the frame counter live in the event.
  Scene scene = kQuest;
  scene.battle = quest.battle;
  if (PlaySceneStep(e, scene) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadGuardianBattle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

// Plays seven member pages around one battle: pages 0 to 2 before it at steps 0 to 20, the wait
// and pause at 30 and 40, pages 3 to 6 after it at steps 50 to 80. The pages array must hold all
// seven, as no count is checked.
int RunGuardianBattle(CEvent& e, int eventNo, const GuardianBattle& guardian) {
  DrawDungeonView(e);
  const Page* p = guardian.pages;
  switch (e.step) {
    case 0:
      if (DialogueStep(e, p[0])) GoTo(e, 10, 0);
      break;
    case 10:
      if (DialogueStep(e, p[1])) GoTo(e, 20, 0);
      break;
    case 20:
      if (DialogueStep(e, p[2])) {
        HandOffBattle(e, guardian.battle);
        // The frame counter is carried into the waiting step here, while the other transitions
        // start it again from 0.
        GoTo(e, 30, e.frameCounter);
      }
      break;
    case 30:
      if (BattleWaitStep(e)) GoTo(e, 40, 0);
      break;
    case 40:
      if (PauseStep(e, kAfterBattleFrames)) GoTo(e, 50, 0);
      break;
    case 50:
    case 60:
    case 70: {
      // The two steps without a page, 30 and 40, are subtracted: step 50 gives page 3, step 70
      // gives page 5.
      const int i = e.step / 10 - 2;
      if (DialogueStep(e, p[i])) GoTo(e, e.step + 10, 0);
      break;
    }
    case 80:
      if (DialogueStep(e, p[6])) {
        CEventList& list = *e.eventList;
        // Marked done before the group is tested, so that the last guardian of a group counts
        // itself. In the other order the follow-up event would not be armed by that guardian.
        SetState(list, eventNo, EventDone);
        // A negative armsWhenGroupDone means that no event follows, and the group is then not
        // looked at.
        if (guardian.armsWhenGroupDone >= 0 && AllDone(list, guardian.group)) {
          SetState(list, guardian.armsWhenGroupDone, EventArmed);
        }
        return EndDungeonScript(e, kTpCheck);
      }
      break;
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadForcedBattle(CEvent& e, CEventList* list) {
  // Loaded with the others of its kind, though never shown.
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

// Starts the battle on its first frame without any dialogue, then marks the event done after the
// wait and the pause. It may also award a star when a whole set of events is finished.
int RunForcedBattle(CEvent& e, int eventNo, const ForcedBattle& battle) {
  DrawDungeonView(e);
  switch (e.step) {
    case 0:
      HandOffBattle(e, battle.battle);
      GoTo(e, kForcedWait, 0);
      break;
    case kForcedWait:
      if (BattleWaitStep(e)) GoTo(e, kForcedAfter, 0);
      break;
    case kForcedAfter:
      if (PauseStep(e, kAfterBattleFrames)) {
        CEventList& list = *e.eventList;
        // Written before the AllDone test below, so a battle that is itself among the starEvents
        // can complete the set.
        SetState(list, eventNo, EventDone);
        EndDungeonScript(e, kTpCheck);
        // An empty list means the battle has no star to give; the explicit test keeps it from
        // counting as a finished set.
        const bool all = !battle.starEvents.empty() && AllDone(list, battle.starEvents);
        // The index is checked against 0 to 5 before the write, so a star of -1 or 6 changes
        // nothing.
        if (all && battle.star >= 0 && battle.star < 6) list.party->star[battle.star] = 1;
        return 1;
      }
      break;
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadScrapbookNote(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1)});
}

int RunScrapbookNote(CEvent& e, int eventNo, const ScrapbookNote& note) {
  if (PlaySceneStep(e, kNote) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadDollBattle(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunDollBattle(CEvent& e, int eventNo, const DollBattle& doll) {
  Scene scene = kDoll;
  // Members differ only in the battle number; the music is the same for every doll.
  scene.battle = {doll.battleId, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};
  if (PlaySceneStep(e, scene) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadShardNote(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunShardNote(CEvent& e, int eventNo, const ShardNote& note) {
  if (PlaySceneStep(e, kShard) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadWanderingRecruit(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(7), Portrait(17)});
}

namespace {

// A compile-time constant because it also sizes the local array in RunWanderingRecruit.
constexpr int kPendraskCount = static_cast<int>(std::size(kPendraskSteps));

// The index of the recruit's page at `step`, -1 for a step that is no page.
int RecruitPageIndex(int step) {
  const int local = step - kPendraskStep;
  // Rejects steps before the scene, between two tens and past the table: 90, 205 and 330 + 10 all
  // give -1.
  if (local < 0 || local % 10 != 0 || local / 10 >= kPendraskCount) return -1;
  const StepKind kind = kPendraskSteps[local / 10].kind;
  // Step 200 gives index 10, a SayThenBattle, which has a page to replace. Step 210 gives index
  // 11, the BattleWait, and so -1.
  return kind == StepKind::Say || kind == StepKind::SayThenBattle ? local / 10 : -1;
}

// Swaps the text alone; both portraits, the speaking side and the pitch stay those of the template
// page.
Page RecruitPage(int index, const Lines& line) {
  const Page& p = kPendraskSteps[index].page;
  return {p.left, p.right, p.speaker, line, p.pitch};
}

}  // namespace

// Registers a member's replacement pages under its own event number, built by the same helpers
// that RunWanderingRecruit uses, so the registered text is the text shown. A step that names no
// page is skipped, and the result is true in every case so that it can initialize a constant.
bool RegisterRecruitLines(int eventNo, const RecruitLines* own, int count) {
  // The registry keeps pointers: the pages live as long as the program.
  static std::deque<Page> pages;
  for (int i = 0; i < count; ++i) {
    const int index = RecruitPageIndex(own[i].step);
    if (index < 0) continue;
    // Growing a deque at its end does not move the elements it already holds, so the pointers
    // registered earlier stay valid. A vector could reallocate and leave them dangling.
    pages.push_back(RecruitPage(index, own[i].line));
    RegisterPages(eventNo, &pages.back(), 1);
  }
  return true;
}

// Plays the frog scene at steps below 100 and Pendrask's scene from 100 on. The event is already
// done when the frog scene ends; only the member that completes kWanderingSet goes on to the
// second scene, which adds the recruit.
int RunWanderingRecruit(CEvent& e, int eventNo, const WanderingRecruit& recruit) {
  CEventList& list = *e.eventList;
  if (e.step < kPendraskStep) {
    if (PlaySceneStep(e, kFrog) == kSceneFinished) {
      // Must come before the AllDone test, or the last member would find itself unfinished and the
      // second scene would not start.
      SetState(list, eventNo, EventDone);
      // The seventh goes on into Pendrask's scene in the next frame.
      if (!AllDone(list, kWanderingSet)) return EndDungeonScript(e, kNoTpCheck);
      GoTo(e, kPendraskStep, 0);
    }
  } else {
    // The member's own lines in place of the template's.
    SceneStep steps[kPendraskCount];
    // A fresh copy each frame keeps the shared table unchanged for the other members. The scene
    // below points into this array, so it may be used only within this call.
    std::copy(std::begin(kPendraskSteps), std::end(kPendraskSteps), steps);
    for (const RecruitLines& own : recruit.own) {
      const int index = RecruitPageIndex(own.step);
      // A replacement for an unknown step is ignored, and the template's line stays.
      if (index >= 0) steps[index].page = RecruitPage(index, own.line);
    }
    Scene scene = kPendraskScene;
    scene.steps = steps;
    if (PlaySceneStep(e, scene) == kSceneFinished) {
      // Character 17 is the one whose portrait the loader puts in slot 4.
      JoinChara(list, 17);
      return EndDungeonScript(e, kNoTpCheck);
    }
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

}  // namespace script
