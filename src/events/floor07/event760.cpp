// Floor 7: Ulvenmar naps on duty. Evil spirits got loose in the labyrinth and
// four of them fled to the wide floor above; Calvessa will not fetch them,
// Drubelle takes the job. Her report (761) waits on this cell, and the four
// ghost quests of floor 8 are armed.
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"

using namespace script;

namespace event760 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kUlvenmarSlot = 3;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"……あら？"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"おや、誰かと思えば", "神殿のところの巫女じゃないか。"}),
    Say(L, kCalvessaSlot, kUlvenmarSlot, {"久しぶりね。", "今日もこんなところでサボり？"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"失礼だね。", "今日もちゃんと仕事中だよ。", "いつも通り真面目にね。"}),
    Say(L, kDrubelleSlot, kUlvenmarSlot, {"昼寝が仕事になるなら、", "私がその仕事を", "代わってやってもいいぜ。"}),
    Say(R, kDrubelleSlot, kUlvenmarSlot, {"いや、本当に仕事なんだって。", "今回の騒ぎのどさくさで、", "悪霊がこの迷宮に逃げ込んでね。",
                                "大半はもう連れ戻したんだ。"}),
    Say(R, kDrubelleSlot, kUlvenmarSlot, {"ところが、上の階層が", "とにかく広くてさ。", "そっちに逃げた連中を", "どうしたもんかと思ってね。"}),
    Say(L, kDrubelleSlot, kUlvenmarSlot, {"どうしたもんかって、", "さっさと行って", "片付けてくればいいだろ。"}),
    Say(R, kDrubelleSlot, kUlvenmarSlot, {"あんな広い階層を歩き回るなんて", "面倒くさくてやってられないよ。"}),
    Say(L, kCalvessaSlot, kUlvenmarSlot, {"やっぱりサボりじゃないの。"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"そこでだ。", "上の階層に残っている", "悪霊四体を、あんたたちで", "連れ戻してくれないかい？"}),
    Say(L, kCalvessaSlot, kUlvenmarSlot, {"お断りよ。", "自分で行きなさい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"まあいいじゃないか。", "どうせ上の階層は", "探索するんだしな。", "ついでに引き受けてやろうぜ。"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"おお、話の分かる人が", "いるじゃないか。"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"それじゃ、四体のことは", "あんたたちに任せたよ。", "あたいはここで", "ひと眠りさせてもらうからね。"}),
    Say(R, kUlvenmarSlot, kDrubelleSlot, {"ふふふ……"}),
    Say(R, kUlvenmarSlot, kDrubelleSlot, {"私たちに借りを作ったこと、", "いずれ後悔することに", "なるかもしれないぜ。"}),
};
constexpr Scene kScene = MakeScene(760, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event760

CEvent760::CEvent760(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(16)});
}

int CEvent760::Run() {
  if (PlaySceneStep(*this, event760::kScene) == kSceneFinished) {
    SetState(*eventList, 760, EventDone);
    SetStates(*eventList, {761, 803, 804, 805, 806}, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
