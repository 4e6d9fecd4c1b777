// Floor 7: Ulvenmar naps on duty. Evil spirits got loose in the labyrinth and
// four of them fled to the wide floor above; Calvessa will not fetch them,
// Drubelle takes the job. Her report (761) waits on this cell, and the four
// ghost quests of floor 8 are armed.
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Ulvenmar = 3;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"……あら？"}),
    Say(R, Calvessa, Ulvenmar, {"おや、誰かと思えば", "神殿のところの巫女じゃないか。"}),
    Say(L, Calvessa, Ulvenmar, {"久しぶりね。", "今日もこんなところでサボり？"}),
    Say(R, Calvessa, Ulvenmar, {"失礼だね。", "今日もちゃんと仕事中だよ。", "いつも通り真面目にね。"}),
    Say(L, Drubelle, Ulvenmar, {"昼寝が仕事になるなら、", "私がその仕事を", "代わってやってもいいぜ。"}),
    Say(R, Drubelle, Ulvenmar, {"いや、本当に仕事なんだって。", "今回の騒ぎのどさくさで、", "悪霊がこの迷宮に逃げ込んでね。",
                                "大半はもう連れ戻したんだ。"}),
    Say(R, Drubelle, Ulvenmar, {"ところが、上の階層が", "とにかく広くてさ。", "そっちに逃げた連中を", "どうしたもんかと思ってね。"}),
    Say(L, Drubelle, Ulvenmar, {"どうしたもんかって、", "さっさと行って", "片付けてくればいいだろ。"}),
    Say(R, Drubelle, Ulvenmar, {"あんな広い階層を歩き回るなんて", "面倒くさくてやってられないよ。"}),
    Say(L, Calvessa, Ulvenmar, {"やっぱりサボりじゃないの。"}),
    Say(R, Calvessa, Ulvenmar, {"そこでだ。", "上の階層に残っている", "悪霊四体を、あんたたちで", "連れ戻してくれないかい？"}),
    Say(L, Calvessa, Ulvenmar, {"お断りよ。", "自分で行きなさい。"}),
    Say(R, Calvessa, Drubelle, {"まあいいじゃないか。", "どうせ上の階層は", "探索するんだしな。", "ついでに引き受けてやろうぜ。"}),
    Say(L, Ulvenmar, Drubelle, {"おお、話の分かる人が", "いるじゃないか。"}),
    Say(L, Ulvenmar, Drubelle, {"それじゃ、四体のことは", "あんたたちに任せたよ。", "あたいはここで", "ひと眠りさせてもらうからね。"}),
    Say(R, Ulvenmar, Drubelle, {"ふふふ……"}),
    Say(R, Ulvenmar, Drubelle, {"私たちに借りを作ったこと、", "後で後悔することに", "なるかもしれないぜ。"}),
};
constexpr Scene kScene = MakeScene(760, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent760::CEvent760(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(16)});
}

int CEvent760::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 760, EventDone);
    SetStates(*eventList, {761, 803, 804, 805, 806}, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
