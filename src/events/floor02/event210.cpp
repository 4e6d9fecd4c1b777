// Floor 2: Glimova, worn out, fights at last; after the victory Quenlith
// drags her along and she joins. The reminder at the block ends and the
// carrying scene 211 is armed there.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event210 {

// Plays a talk, a battle and a second talk from one table, then animates the last step by hand.
// The table's battle entries and the fourth argument of MakeScene cover the fight, so Run has no
// case for it. Run takes over for the last page and the drag that follows it, and the end of the
// drag is where the party data and the event states change.
constexpr int kGlimovaSlot = 1;
constexpr int kCalvessaSlot = 2;
constexpr int kDrubelleSlot = 3;
constexpr int kQuenlithSlot = 4;
// Index of the closing Own() in kSteps. The page before it, at step 26, is needed by both special
// cases, hence kLetGo.
constexpr int kDragged = 27;
constexpr int kDragFrames = 120;
constexpr int kDragPerFrame = 4;

constexpr SceneStep kSteps[] = {
    Say(L, kDrubelleSlot, 0, {"なんでお前、", "最初の場所に戻ってきてるんだ？"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"……疲れたのよ。"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"どこに逃げても追いかけてくるし、", "もううんざりよ！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"追いかけ回すくらいがちょうどいいぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……意味が分からないわよ。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"最初から逃げずに", "戦えばよかったのよ。", "そうすればすぐ済んだのに。"}),
    Say(L, kGlimovaSlot, kCalvessaSlot, {"そうよ、最強のあたいが", "あんたたちなんかに", "負けるはずないんだから！"}),
    Say(R, kGlimovaSlot, kQuenlithSlot, {"やっとその気に", "なってくれたようね。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"やっぱり私たちには", "正面からのケンカが", "一番性に合ってるわね。"}),
    SayThenBattle(R, kCalvessaSlot, kGlimovaSlot, {"あたいを本気にさせたこと、", "後悔させてやるんだから！", "いっくよー！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(R, 0, kGlimovaSlot, {"う、うう……"}),
    Say(R, 0, kGlimovaSlot, {"大勢でよってたかって", "ひどいじゃない！", "ひきょうものー！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"さっきは自分から", "戦えって言ってただろ。"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"うるさいうるさい、バーカ！"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"あら、それは", "だいたい当たってるわね。"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"それはともかく、あなたには", "黙ってついてきてもらうわ。"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"これも", "私の仕事のうちなのよ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"なんだか昔の映画で", "こういう場面を見たわね。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"でも、人さらいって", "本当にQuenlithの", "仕事なのかしら？"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"私の仕事は", "なんでもありなのよ。", "覚えておきなさい。"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"自分で言うなよ……"}),
    Say(L, kGlimovaSlot, kDrubelleSlot, {"はーなーしーてー！", "あたいを放しなさいよー！"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"ともかく、", "これで戦力が一人増えたわね。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"この調子でどんどん行きましょ。"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"はーなーせー！"}),
    Own(),  // dragged off across the screen, and the join
};
constexpr Scene kScene = MakeScene(
    210, kSteps, 1, {4, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
const Page& kLetGo = kSteps[kDragged - 1].page;

}  // namespace event210

CEvent210::CEvent210(CEventList* list) {
  LoadPictures(*this, list, {Portrait(7), Portrait(0), Portrait(1), Portrait(2)});
}

int CEvent210::Run() {
  using namespace event210;
  DrawDungeonView(*this);
  switch (step) {
    // Handled here and not by RunSceneStep because the counter must be passed on to the drag.
    case kDragged - 1:
      // The drag goes on from the counter this page has reached.
      if (DialogueStep(*this, kLetGo)) GoTo(*this, kDragged, frameCounter);
      break;
    case kDragged:
      CountUp(*this, kDragFrames);
      // Both sides move left together, 4 a frame: at count 60 they stand at -240 and 116, at count
      // 120 at -480 and -124. If the counter comes in at 10, the pictures are already more than 40
      // to the left on the first drag frame.
      DrawPageAt(*this, kLetGo, -kDragPerFrame * frameCounter, 356 - kDragPerFrame * frameCounter);
      DrawNotice(*this, kOverDialogue, "Glimova が仲間に加えられた！");
      if (frameCounter == kDragFrames && DecidePressed(*this)) {
        // She is taken along whatever the roster says.
        CParty& party = *eventList->party;
        // The flag is set first, so JoinExp below runs with her already counted as joined. Her
        // data is loaded before Recalculate and the experience are applied to it.
        party.joined[7] = 1;
        party.LoadChara(7, kDataSlot);
        party.Chara(7).Recalculate(0);
        party.Chara(7).exp = party.JoinExp();
        // 206 is the reminder, closed together with this battle so that it does not go on beside
        // 211.
        SetStates(*eventList, {206, 210}, EventDone);
        SetState(*eventList, 211, EventArmed);
        return EndDungeonScript(*this, kTpCheck);
      }
      break;
    // Plays steps 0 to 25. The end of the scene is not tested here because the last step, 27, has
    // its own case.
    default:
      RunSceneStep(*this, kScene);
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
