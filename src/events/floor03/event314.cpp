// Floor 3: the party meets Nestiva, starving, who takes Calvessa for
// something to eat; beaten, she follows the promise of a meal and joins.
// It arms the story event 918 of floor 9.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/floor_steps3.h"
#include "events/scene.h"

using namespace script;

namespace event314 {

// Nestiva is slot 4 because Portrait(11) comes fourth in the constructor's list; the slot follows
// the position there, not the portrait number.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kNestivaSlot = 4;
constexpr int kNestivaTp = 14;

// The fight sits in the middle of the talk. SayThenBattle, BattleWait and Pause have to stay
// together in this order, so that Drubelle's next line is spoken only after the battle.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら？　誰かいるわ。"}),
    Say(R, kCalvessaSlot, kNestivaSlot, {"うう……", "お腹空いたー……"}),
    Say(L, kDrubelleSlot, kNestivaSlot, {"お前は確か、", "Nestivaだったな。"}),
    Say(L, kDrubelleSlot, kNestivaSlot, {"さっき迷宮が急に", "真っ暗になったのは、", "お前の仕業だろ？"}),
    Say(L, kDrubelleSlot, kNestivaSlot, {"……まあいいや。", "今日は疲れてるから、", "いつもの騒ぎは勘弁だぜ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"騒ぎの元はあなたでしょうに。"}),
    Say(L, kNestivaSlot, kQuenlithSlot, {"あー、", "紅白の人間がいるー。"}),
    Say(R, kNestivaSlot, kCalvessaSlot, {"紅白って何よ。", "巫女なんだから", "紅白なのは当たり前でしょ。"}),
    Say(L, kNestivaSlot, kCalvessaSlot, {"紅白の人間は", "食べてもいい人間だって", "聞いたのだー。"}),
    Say(R, kNestivaSlot, kCalvessaSlot, {"誰がそんなこと言ったのよ。"}),
    SayThenBattle(L, kNestivaSlot, kCalvessaSlot, {"もう我慢できないのだー。", "いただきまーす！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"これで捕まえたも同然だな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"でも、この子が", "戦いの役に立つのかしら？"}),
    Say(L, kNestivaSlot, kCalvessaSlot, {"お腹空いたー……"}),
    Say(R, kNestivaSlot, kCalvessaSlot, {"ついてくるなら、", "Quenlithの屋敷で", "好きなだけ食べさせてあげるわよ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"ちょっと、", "勝手に決めないでくれる？"}),
    Say(R, kQuenlithSlot, kNestivaSlot, {"わーい！", "ついていくのだー！"}),
    Say(L, kCalvessaSlot, kNestivaSlot, {"いいじゃない、Quenlith。", "あんたのところは", "食べ物が余ってるんだし。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"余ってなんかいないわよ。"}),
    JoinNotice("Nestivaが仲間に加わった！", 0),
};
// The last argument describes the fight that SayThenBattle leads to: battle 13 and its music.
// Scenes without a fight, such as 309, leave it out.
constexpr Scene kScene =
    MakeScene(314, kSteps, 10, {13, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event314

CEvent314::CEvent314(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(11)});
}

int CEvent314::Run() {
  if (PlaySceneStep(*this, event314::kScene) == kSceneFinished) {
    // The JoinNotice page announces the new member, but the joining itself is done here, once the
    // scene has finished. 11 is her portrait number as well.
    JoinWithTp(*eventList, 11, event314::kNestivaTp);
    SetState(*eventList, 314, EventDone);
    SetState(*eventList, 918, EventArmed);
    // kTpCheck is passed here, where 309 and 313, whose scenes bring no new member, pass
    // kNoTpCheck.
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 3);
}
