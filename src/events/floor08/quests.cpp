// Floor 8's four ghosts, the ones Ulvenmar left to the party: each is found,
// fought (battle 17) and seen off with a closing exchange of its own.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor08/events.h"
#include "events/scene.h"

using namespace script;

namespace quests {

// Runs four events through one shared routine: the same meeting and fight, then a closing picked
// by event number. RunQuest finds its place from the event's step, with the meeting at 0 to 80 and
// the closing from 90, and marks the event done only when the closing is over. The classes at the
// end add just their own number, so each event has its own step and its own state.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
// The meeting's nine entries, ten apart from 0, end at 80, which makes 90 the first free number. A
// tenth entry would land on 90, where RunQuest already plays the closing, so this constant has to
// grow with the meeting.
constexpr int kFirstClosing = 90;
constexpr ScriptBattle kGhost = {17, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};

constexpr SceneStep kMeeting[] = {
    Say(L, kCalvessaSlot, 0, {"……っ！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"うわ、いかにも", "悪そうな幽霊だな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"こいつがUlvenmarの言ってた", "悪霊ってやつね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"そういえば、そんなことを", "頼まれてたっけな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"それじゃ、除霊を始めるわよ！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おう、頑張れ。", "お前の専門分野だろ？"}),
    SayThenBattle(L, kCalvessaSlot, kDrubelleSlot, {"あんたも少しは", "働きなさいよ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
};
// Carries 803 for all four events. The closing played and the state set depend on RunQuest's
// eventNo instead.
constexpr Scene kMeetingScene = MakeScene(803, kMeeting, 10, kGhost);

constexpr SceneStep kClosing803[] = {
    Say(L, kCalvessaSlot, 0, {"悪霊退散、成仏しなさい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お前が言っても、ありがたみがないな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"一度言ってみたかっただけよ。", "さ、次に行くわよ。", "ぐずぐずしてられないわ。"}),
};
constexpr SceneStep kClosing804[] = {
    Say(L, kDrubelleSlot, 0, {"アイル・ビー・バック……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"それ、昔のテレビゲーム？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"なんでそうなるんだよ。"}),
};
constexpr SceneStep kClosing805[] = {
    Say(L, kDrubelleSlot, 0, {"なあ、除霊って本当に", "お前の仕事なのか？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"除霊も妖怪退治も、", "巫女の仕事のうちよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"まあ、そういうことにしておくか。"}),
};
constexpr SceneStep kClosing806[] = {
    Say(L, kDrubelleSlot, 0, {"幽霊なんてものは、", "全部プラズマで説明がつくんだぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"そうね。", "宇宙人の仕業かもしれないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いつも話が", "かみ合わないんだよな、", "お前とは……"}),
};
// The order is the lookup: entry 0 is 803 and entry 3 is 806. All four can start at 90 because an
// event plays just one of them.
constexpr Scene kClosings[] = {
    MakeScene(803, kClosing803, 10).NumberedFrom(kFirstClosing),
    MakeScene(804, kClosing804, 10).NumberedFrom(kFirstClosing),
    MakeScene(805, kClosing805, 10).NumberedFrom(kFirstClosing),
    MakeScene(806, kClosing806, 10).NumberedFrom(kFirstClosing),
};
[[maybe_unused]] const bool kChecked = RegisterScene(kMeetingScene) && RegisterScene(kClosings[0]) &&
                                       RegisterScene(kClosings[1]) && RegisterScene(kClosings[2]) &&
                                       RegisterScene(kClosings[3]);

// Fills slots 1 and 2, the two the meeting and the closings use.
void LoadQuest(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

// eventNo must lie in 803 to 806, since eventNo - 803 is the index into kClosings: 805 gives 2.
int RunQuest(CEvent& e, int eventNo) {
  if (e.step < kFirstClosing) {
    // The frame that ends the meeting only moves the step on; the closing begins with the next
    // call.
    if (PlaySceneStep(e, kMeetingScene) == kSceneFinished) GoTo(e, kFirstClosing, 0);
  } else if (PlaySceneStep(e, kClosings[eventNo - 803]) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, 8);
}

}  // namespace quests

CEvent803::CEvent803(CEventList* list) { quests::LoadQuest(*this, list); }
int CEvent803::Run() { return quests::RunQuest(*this, 803); }

CEvent804::CEvent804(CEventList* list) { quests::LoadQuest(*this, list); }
int CEvent804::Run() { return quests::RunQuest(*this, 804); }

CEvent805::CEvent805(CEventList* list) { quests::LoadQuest(*this, list); }
int CEvent805::Run() { return quests::RunQuest(*this, 805); }

CEvent806::CEvent806(CEventList* list) { quests::LoadQuest(*this, list); }
int CEvent806::Run() { return quests::RunQuest(*this, 806); }
