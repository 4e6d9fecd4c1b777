// The scripted-battle templates and the scrapbook note: their conversations
// are the same on every floor, so the pages live here once.
#include "assets/manifest.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/templates.h"
#include "party/party.h"

namespace script {

namespace {

// Each table registers its pages under its first member, floor 1's.
constexpr int kCalvessa = 1;
constexpr int kDrubelle = 2;
constexpr int kThird = 3;  // Hembrel for the butterflies and guardians, Tolvanne for the insects

constexpr SceneStep kButterflySteps[] = {
    Say(L, kDrubelle, 0, {"おっ、見ろよ。", "蝶々が飛んでるぜ。"}),
    Say(R, kDrubelle, kCalvessa, {"不気味に光ってるけど、", "なんだか綺麗ね。"}),
    Say(L, kDrubelle, kCalvessa, {"お前に綺麗なものが", "分かるとは驚きだぜ。"}),
    Say(R, kDrubelle, kThird, {"あの蝶の周りに、強い歪みを感じます。", "もしかして、Braskelleさんが", "言っていた蝶でしょうか？"}),
    Say(L, kDrubelle, kThird, {"なら話は早いぜ。", "まとめて", "吹き飛ばしてやる！"}),
    Say(R, kDrubelle, kCalvessa, {"綺麗なのに、", "もったいないわね。"}),
    SayThenBattle(L, kThird, kCalvessa, {"見た目に騙されないでください。", "油断していると", "痛い目を見ますよ。"}),
    BattleWait(),
    Pause(AfterBattleFrames),
    Say(L, kDrubelle, 0, {"どうだ、", "私の魔法にかかれば楽勝だぜ！"}),
    Say(R, kDrubelle, kCalvessa, {"襲いかかったのは", "こっちが先だけどね。"}),
    Say(L, kThird, kCalvessa, {"蝶は全部で", "十匹いるそうですよ。"}),
    Say(R, kThird, kDrubelle, {"へえ。", "今ので何匹目だっけ？"}),
};
constexpr Scene kButterfly =
    MakeScene(133, kButterflySteps, 10, {24, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kButterflyChecked = RegisterScene(kButterfly);

constexpr SceneStep kQuestSteps[] = {
    Say(L, kCalvessa, 0, {"うわっ、何あれ！？"}),
    Say(R, kCalvessa, kDrubelle, {"でっかい虫だな。", "背中に気味の悪い", "模様があるぜ。"}),
    Say(L, kThird, kDrubelle, {"もしかして、Zobrelleさんが", "話していた虫でしょうか？"}),
    Say(R, kThird, kDrubelle, {"……ああ、", "たぶん、そうだろうな。"}),
    Say(L, kCalvessa, kDrubelle, {"で、Zobrelleは", "あの虫をどうしてほしいって", "言ってたんだっけ？"}),
    Say(R, kCalvessa, kThird, {"全部退治してほしい、", "とかなんとか。"}),
    SayThenBattle(L, kDrubelle, kThird, {"退治なら", "私たちの得意分野だぜ。", "任せとけ！"}),
    BattleWait(),
    Pause(AfterBattleFrames),
    Say(L, kCalvessa, 0, {"退治完了ね。"}),
    Say(R, kCalvessa, kThird, {"全部で四匹いるそうですが、", "これは何匹目でしょうね？"}),
};
// The battle is the member's; the table keeps the steps.
constexpr Scene kQuest = MakeScene(130, kQuestSteps, 10);
[[maybe_unused]] const bool kQuestChecked = RegisterScene(kQuest);

constexpr SceneStep kNoteSteps[] = {
    Say(L, kCalvessa, 0, {"あら？", "地面に手帳が落ちてるわ。"}),
    Say(R, kCalvessa, kDrubelle, {"そいつは", "Kolvennaのスクラップ帳だな。"}),
    Say(L, kCalvessa, kDrubelle, {"そういえば、あの子", "こういう手帳を", "何冊も持ってたわね。"}),
    Say(R, kCalvessa, kDrubelle, {"ま、一冊くらいは", "私がもらっておくぜ。"}),
};
constexpr Scene kNote = MakeScene(132, kNoteSteps, 10);
[[maybe_unused]] const bool kNoteChecked = RegisterScene(kNote);

constexpr int kForcedWait = 10;
constexpr int kForcedAfter = 20;

}  // namespace

void LoadButterfly(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int RunButterfly(CEvent& e, const Butterfly& butterfly) {
  if (PlaySceneStep(e, kButterfly) == SceneFinished) {
    SetState(*e.eventList, butterfly.eventNo, EventDone);
    return EndDungeonScript(e, TpCheck);
  }
  return FinishDungeonFrame(e, butterfly.floor);
}

void LoadQuestBattle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(3)});
}

int RunQuestBattle(CEvent& e, const QuestBattle& quest) {
  Scene scene = kQuest;
  scene.battle = quest.battle;
  if (PlaySceneStep(e, scene) == SceneFinished) {
    SetState(*e.eventList, quest.eventNo, EventDone);
    return EndDungeonScript(e, NoTpCheck);
  }
  return FinishDungeonFrame(e, quest.floor);
}

void LoadGuardianBattle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int RunGuardianBattle(CEvent& e, const GuardianBattle& guardian) {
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
        GoTo(e, 30, e.frameCounter);
      }
      break;
    case 30:
      if (BattleWaitStep(e)) GoTo(e, 40, 0);
      break;
    case 40:
      if (PauseStep(e, AfterBattleFrames)) GoTo(e, 50, 0);
      break;
    case 50:
    case 60:
    case 70: {
      const int i = e.step / 10 - 2;
      if (DialogueStep(e, p[i])) GoTo(e, e.step + 10, 0);
      break;
    }
    case 80:
      if (DialogueStep(e, p[6])) {
        SetState(*e.eventList, guardian.eventNo, EventDone);
        return EndDungeonScript(e, TpCheck);
      }
      break;
  }
  return FinishDungeonFrame(e, guardian.floor);
}

void LoadForcedBattle(CEvent& e, CEventList* list) {
  // Loaded with the others of its kind, though never shown.
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int RunForcedBattle(CEvent& e, const ForcedBattle& battle) {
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
      if (PauseStep(e, AfterBattleFrames)) {
        CEventList& list = *e.eventList;
        SetState(list, battle.eventNo, EventDone);
        EndDungeonScript(e, TpCheck);
        bool all = battle.starEventCount > 0;
        for (int i = 0; i < battle.starEventCount && all; ++i) {
          all = StateOf(list, battle.starEvents[i]) == EventDone;
        }
        if (all && battle.star >= 0 && battle.star < 6) list.party->star[battle.star] = 1;
        return 1;
      }
      break;
  }
  return FinishDungeonFrame(e, battle.floor);
}

void LoadScrapbookNote(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1)});
}

int RunScrapbookNote(CEvent& e, const ScrapbookNote& note) {
  if (PlaySceneStep(e, kNote) == SceneFinished) {
    SetState(*e.eventList, note.eventNo, EventDone);
    return EndDungeonScript(e, NoTpCheck);
  }
  return FinishDungeonFrame(e, note.floor);
}

}  // namespace script
