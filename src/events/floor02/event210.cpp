// Floor 2: Glimova, worn out, fights at last; after the victory Quenlith
// drags her along and she joins. The reminder at the block ends and the
// carrying scene 211 is armed there.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace {

constexpr int Glimova = 1;
constexpr int Calvessa = 2;
constexpr int Drubelle = 3;
constexpr int Quenlith = 4;
constexpr int kDragged = 27;
constexpr int kDragFrames = 120;
constexpr int kDragPerFrame = 4;

constexpr SceneStep kSteps[] = {
    Say(L, Drubelle, 0, {"なんでお前、", "最初の場所に戻ってきてるんだ？"}),
    Say(R, Drubelle, Glimova, {"……疲れたのよ。"}),
    Say(R, Drubelle, Glimova, {"どこに逃げても追いかけてくるし、", "もううんざりよ！"}),
    Say(L, Drubelle, Glimova, {"追いかけ回すくらいがちょうどいいぜ。"}),
    Say(R, Drubelle, Calvessa, {"……意味が分からないわよ。"}),
    Say(L, Glimova, Calvessa, {"最初から逃げずに", "戦えばよかったのよ。", "そうすればすぐ済んだのに。"}),
    Say(L, Glimova, Calvessa, {"そうよ、最強のあたいが", "あんたたちなんかに", "負けるはずないんだから！"}),
    Say(R, Glimova, Quenlith, {"やっとその気に", "なってくれたようね。"}),
    Say(L, Calvessa, Quenlith, {"やっぱり私たちには", "正面からのケンカが", "一番性に合ってるわね。"}),
    SayThenBattle(R, Calvessa, Glimova, {"あたいが勝ったら", "絶対に許さないんだから！", "いっくよー！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(R, 0, Glimova, {"う、うう……"}),
    Say(R, 0, Glimova, {"大勢でよってたかって", "ひどいじゃない！", "ひきょうものー！"}),
    Say(L, Drubelle, Glimova, {"さっきは自分から", "戦えって言ってただろ。"}),
    Say(R, Drubelle, Glimova, {"うるさいうるさい、バーカ！"}),
    Say(L, Quenlith, Glimova, {"あら、それは", "だいたい当たってるわね。"}),
    Say(L, Quenlith, Glimova, {"それはともかく、あなたには", "黙ってついてきてもらうわ。"}),
    Say(L, Quenlith, Glimova, {"これも", "私の仕事のうちなのよ。"}),
    Say(R, Quenlith, Calvessa, {"なんだか昔の映画で", "こういう場面を見たわね。"}),
    Say(R, Quenlith, Calvessa, {"でも、人さらいって", "本当にQuenlithの", "仕事なのかしら？"}),
    Say(L, Quenlith, Calvessa, {"私の仕事は", "なんでもありなのよ。", "覚えておきなさい。"}),
    Say(R, Quenlith, Drubelle, {"自分で言うなよ……"}),
    Say(L, Glimova, Drubelle, {"はーなーしーてー！", "あたいを放しなさいよー！"}),
    Say(R, Glimova, Calvessa, {"ともかく、", "これで戦力が一人増えたわね。"}),
    Say(L, Quenlith, Calvessa, {"この調子でどんどん行きましょ。"}),
    Say(R, Quenlith, Glimova, {"はーなーせー！"}),
    Own(),  // dragged off across the screen, and the join
};
constexpr Scene kScene = MakeScene(
    210, kSteps, 1, {4, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
const Page& kLetGo = kSteps[kDragged - 1].page;

}  // namespace

CEvent210::CEvent210(CEventList* list) {
  LoadPictures(*this, list, {Portrait(7), Portrait(0), Portrait(1), Portrait(2)});
}

int CEvent210::Run() {
  DrawDungeonView(*this);
  switch (step) {
    case kDragged - 1:
      // The drag goes on from the counter this page has reached.
      if (DialogueStep(*this, kLetGo)) GoTo(*this, kDragged, frameCounter);
      break;
    case kDragged:
      CountUp(*this, kDragFrames);
      DrawPageAt(*this, kLetGo, -kDragPerFrame * frameCounter, 356 - kDragPerFrame * frameCounter);
      DrawNotice(*this, kOverDialogue, "Glimova が仲間に加えられた！");
      if (frameCounter == kDragFrames && DecidePressed(*this)) {
        // She is taken along whatever the roster says.
        CParty& party = *eventList->party;
        party.joined[7] = 1;
        party.LoadChara(7, kDataSlot);
        party.Chara(7).Recalculate(0);
        party.Chara(7).exp = party.JoinExp();
        SetStates(*eventList, {206, 210}, EventDone);
        SetState(*eventList, 211, EventArmed);
        return EndDungeonScript(*this, kTpCheck);
      }
      break;
    default:
      RunSceneStep(*this, kScene);
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
