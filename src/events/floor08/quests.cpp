// Floor 8's four ghosts, the ones Ulvenmar left to the party: each is found,
// fought (battle 17) and seen off with a closing exchange of its own.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor08/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int kFirstClosing = 90;
constexpr ScriptBattle kGhost = {17, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};

constexpr SceneStep kMeeting[] = {
    Say(L, Calvessa, 0, {"……っ！"}),
    Say(R, Calvessa, Drubelle, {"うわ、いかにも", "悪そうな幽霊だな。"}),
    Say(L, Calvessa, Drubelle, {"こいつがUlvenmarの言ってた", "悪霊ってやつね。"}),
    Say(R, Calvessa, Drubelle, {"そういえば、そんなことを", "頼まれてたっけな。"}),
    Say(L, Calvessa, Drubelle, {"それじゃ、除霊を始めるわよ！"}),
    Say(R, Calvessa, Drubelle, {"おう、頑張れ。", "お前の専門分野だろ？"}),
    SayThenBattle(L, Calvessa, Drubelle, {"あんたも少しは", "働きなさいよ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
};
constexpr Scene kMeetingScene = MakeScene(803, kMeeting, 10, kGhost);

constexpr SceneStep kClosing803[] = {
    Say(L, Calvessa, 0, {"悪霊退散、成仏しなさい。"}),
    Say(R, Calvessa, Drubelle, {"お前が言っても、ありがたみがないな。"}),
    Say(L, Calvessa, Drubelle, {"一度言ってみたかっただけよ。", "さ、次に行くわよ。", "ぐずぐずしてられないわ。"}),
};
constexpr SceneStep kClosing804[] = {
    Say(L, Drubelle, 0, {"アイル・ビー・バック……"}),
    Say(R, Drubelle, Calvessa, {"それ、昔のテレビゲーム？"}),
    Say(L, Drubelle, Calvessa, {"なんでそうなるんだよ。"}),
};
constexpr SceneStep kClosing805[] = {
    Say(L, Drubelle, 0, {"なあ、除霊って本当に", "お前の仕事なのか？"}),
    Say(R, Drubelle, Calvessa, {"除霊も妖怪退治も、", "巫女の仕事のうちよ。"}),
    Say(L, Drubelle, Calvessa, {"まあ、そういうことにしておくか。"}),
};
constexpr SceneStep kClosing806[] = {
    Say(L, Drubelle, 0, {"幽霊なんてものは、", "全部プラズマで説明がつくんだぜ。"}),
    Say(R, Drubelle, Calvessa, {"そうね。", "宇宙人の仕業かもしれないわ。"}),
    Say(L, Drubelle, Calvessa, {"いつも話が", "かみ合わないんだよな、", "お前とは……"}),
};
constexpr Scene kClosings[] = {
    MakeScene(803, kClosing803, 10).NumberedFrom(kFirstClosing),
    MakeScene(804, kClosing804, 10).NumberedFrom(kFirstClosing),
    MakeScene(805, kClosing805, 10).NumberedFrom(kFirstClosing),
    MakeScene(806, kClosing806, 10).NumberedFrom(kFirstClosing),
};
[[maybe_unused]] const bool kChecked = RegisterScene(kMeetingScene) && RegisterScene(kClosings[0]) &&
                                       RegisterScene(kClosings[1]) && RegisterScene(kClosings[2]) &&
                                       RegisterScene(kClosings[3]);

void LoadQuest(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunQuest(CEvent& e, int eventNo) {
  if (e.step < kFirstClosing) {
    if (PlaySceneStep(e, kMeetingScene) == kSceneFinished) GoTo(e, kFirstClosing, 0);
  } else if (PlaySceneStep(e, kClosings[eventNo - 803]) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, 8);
}

}  // namespace

CEvent803::CEvent803(CEventList* list) { LoadQuest(*this, list); }
int CEvent803::Run() { return RunQuest(*this, 803); }

CEvent804::CEvent804(CEventList* list) { LoadQuest(*this, list); }
int CEvent804::Run() { return RunQuest(*this, 804); }

CEvent805::CEvent805(CEventList* list) { LoadQuest(*this, list); }
int CEvent805::Run() { return RunQuest(*this, 805); }

CEvent806::CEvent806(CEventList* list) { LoadQuest(*this, list); }
int CEvent806::Run() { return RunQuest(*this, 806); }
