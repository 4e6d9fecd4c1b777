// Floor 3: the party meets Nestiva, starving, who takes Calvessa for
// something to eat; beaten, she follows the promise of a meal and joins.
// It arms the story event 918 of floor 9.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/floor_steps3.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Nestiva = 4;
constexpr int kNestivaTp = 14;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"あら？　誰かいるわ。"}),
    Say(R, Calvessa, Nestiva, {"うう……", "お腹すいたー……"}),
    Say(L, Drubelle, Nestiva, {"お前は確か、", "Nestivaだったな。"}),
    Say(L, Drubelle, Nestiva, {"さっきの変な空間で", "急に真っ暗になったのは、", "お前の仕業だろ？"}),
    Say(L, Drubelle, Nestiva, {"……まあいいや。", "今日は疲れてるから、", "いつもの騒ぎは勘弁だぜ。"}),
    Say(R, Drubelle, Quenlith, {"騒ぎの元はあなたでしょうに。"}),
    Say(L, Nestiva, Quenlith, {"あー、", "紅白の人間がいるー。"}),
    Say(R, Nestiva, Calvessa, {"紅白って何よ。", "巫女なんだから", "紅白なのは当たり前でしょ。"}),
    Say(L, Nestiva, Calvessa, {"紅白の人間は", "食べてもいい人間だって", "聞いたのだー。"}),
    Say(R, Nestiva, Calvessa, {"誰がそんなこと言ったのよ。"}),
    SayThenBattle(L, Nestiva, Calvessa, {"もう我慢できないのだー。", "いただきまーす！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Drubelle, 0, {"これで捕まえたも同然だな。"}),
    Say(R, Drubelle, Calvessa, {"でも、この子が", "戦いの役に立つのかしら？"}),
    Say(L, Nestiva, Calvessa, {"お腹すいたー……"}),
    Say(R, Nestiva, Calvessa, {"ついてくるなら、", "Quenlithのお屋敷で", "好きなだけ食べさせてあげるわよ。"}),
    Say(L, Quenlith, Calvessa, {"ちょっと、", "勝手に決めないでくれる？"}),
    Say(R, Quenlith, Nestiva, {"わーい！", "ついていくのだー！"}),
    Say(L, Calvessa, Nestiva, {"いいじゃない、", "あんたのところは", "食べ物が余ってるんだし。"}),
    Say(R, Calvessa, Quenlith, {"余ってなんかいないわよ。"}),
    JoinNotice("Nestivaが仲間に加わった！", 0),
};
constexpr Scene kScene =
    MakeScene(314, kSteps, 10, {13, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent314::CEvent314(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(11)});
}

int CEvent314::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinWithTp(*eventList, 11, kNestivaTp);
    SetState(*eventList, 314, EventDone);
    SetState(*eventList, 918, EventArmed);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 3);
}
