// Floor 1: Dasthea, the gatekeeper who fled her post, takes the party for
// ghosts, fights (battle 2) and is pressed into the party as a shield. Found
// before the sobbing voice of 114 was heard, she puts 134 in its place.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event116 {

// Plays one straight conversation with a battle in the middle, then adds a party member and
// settles two related events. Run works frame by frame: PlaySceneStep draws and advances the step
// table, and lasting state changes only once the scene reports its end. The slot constants tie the
// table to the constructor, because a slot is a picture's place, counted from 1, in the
// LoadPictures list. Reordering one without the other puts the wrong face beside a line.
constexpr int kCalvessaSlot = 1;
constexpr int kQuenlithSlot = 2;
constexpr int kTolvanneSlot = 3;
constexpr int kHembrelSlot = 4;
constexpr int kDastheaSlot = 5;
constexpr int kDrubelleSlot = 6;

// Steps run in array order from 0. The first two name slot 0 on both sides, so the sobbing is
// heard before a face is shown. SayThenBattle, BattleWait and Pause must keep this order: step 8
// starts the fight, step 9 waits for it, and the talk resumes at step 11.
constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"うっ……ううっ……", "ぐすっ……ひっく……"}),
    Say(R, 0, 0, {nullptr, "みんな、死んじゃった……", "これから、どうしたらいいの……"}),
    Say(L, kTolvanneSlot, 0, {"皆が死んだとは、どういう意味ですの？"}),
    Say(R, kTolvanneSlot, kDastheaSlot, {"ひゃあっ！？", "だ、誰ですかっ！？"}),
    Say(R, kTolvanneSlot, kDastheaSlot, {"き、きゃあああっ！", "Tolvanneさんの幽霊ーっ！", "ごめんなさい、ごめんなさいっ！"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"幽霊ですって？", "何を馬鹿なことを言っているの。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"あんたも、お化けは大の苦手なくせに。"}),
    Say(L, kDastheaSlot, kCalvessaSlot, {"ひいいっ！", "お嬢様の幽霊まで出たーっ！"}),
    SayThenBattle(L, kDastheaSlot, kCalvessaSlot, {"悪霊退散、悪霊退散っ！", "迷わず成仏してくださーいっ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kQuenlithSlot, 0, {"それで、幽霊がどうとか、", "私たちが死んだとか、どういうこと？"}),
    Say(R, kQuenlithSlot, kDastheaSlot,
        {"急にこの場所が現れて、", "お屋敷が半分壊れちゃって……", "てっきり、皆さん",
         "死んじゃったものだとばかり……"}),
    Say(L, kTolvanneSlot, kDastheaSlot, {"それで門番の持ち場を放り出して、", "ここまで逃げてきたというわけですのね。"}),
    Say(R, kTolvanneSlot, kDastheaSlot, {"す、すみません……", "本当に、本当に怖かったんですっ！"}),
    Say(L, kDrubelleSlot, kDastheaSlot, {"こいつらがそう簡単に", "くたばるわけないだろ。", "殺しても死なない連中だぜ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot,
        {"それに、あなたが門に残っていても、", "何も変わらなかったでしょうから、", "気にすることはないわ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"それって遠回しに", "役立たずって言ってないか？"}),
    Say(R, kDrubelleSlot, kDastheaSlot, {"うう、すみません……"}),
    Say(R, kDrubelleSlot, kDastheaSlot, {"それで、私はこれから", "どうすればいいんでしょう？"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"半分壊れた屋敷の門なんて、", "今さら守ったところで", "たいして意味はないわね。"}),
    Say(L, kQuenlithSlot, kDastheaSlot,
        {"ちょうど今、私たちは", "この迷宮の探索で忙しいのよ。", "人手が足りなくて困っていたの。"}),
    Say(R, kQuenlithSlot, kDastheaSlot, {"……はい？"}),
    Say(L, kTolvanneSlot, kDastheaSlot, {"そういえば、弾除けになる盾が", "ひとつ欲しいと思っておりましたの。"}),
    Say(R, kTolvanneSlot, kDastheaSlot, {"ひっ！？"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"ちょうどいいところに、", "手頃な盾があるじゃない。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot, {"かしこまりました、お嬢様。", "では、この盾を連れて", "探索を続けましょう。"}),
    Say(L, kDastheaSlot, kTolvanneSlot, {"ちょ、ちょっと待ってくださ……"}),
    Say(R, kDastheaSlot, kQuenlithSlot,
        {"何か文句でもあるのかしら？", "まさか、主の頼みを", "断るなんてことは", "ないわよね？"}),
    Say(L, kDastheaSlot, kQuenlithSlot, {"……ありません。"}),
    Say(R, kDastheaSlot, kQuenlithSlot, {"よろしい。"}),
    JoinNotice("Dasthea が仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(116, kSteps, 1, {2, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event116

CEvent116::CEvent116(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(2), Portrait(3), Portrait(4), Portrait(6), Portrait(1)});
}

int CEvent116::Run() {
  if (PlaySceneStep(*this, event116::kScene) == kSceneFinished) {
    // The 6 is a character number, not kDastheaSlot, which is 5. It agrees with the Portrait(6)
    // loaded into that slot.
    JoinChara(*eventList, 6);
    SetState(*eventList, 116, EventDone);
    // The voice of 114 is hers: once she is found, 134 tells it instead.
    if (StateOf(*eventList, 114) == EventArmed) {
      // Both changes depend on 114 still being armed at this moment. In any other state 134 is
      // left exactly as it was.
      SetState(*eventList, 114, EventDone);
      SetState(*eventList, 134, EventArmed);
    }
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
