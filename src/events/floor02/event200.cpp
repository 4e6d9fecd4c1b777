// Floor 2's start scene: the floor's title card, then the party makes fun of
// the floor's name; the deepest floor reached becomes 2.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event200 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
// The cards are the fourth and fifth pictures in the constructor's list, after the three
// portraits; the numbers must follow that order.
constexpr int kCardA = 4;
constexpr int kCardB = 5;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"ここが二層ね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"氷の妖精が迷い戸惑う通路、だとさ。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"迷い戸惑う氷の妖精って……", "どう考えてもGlimovaのことよね。", "名前にされるなんて気の毒だわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"あの子なら本当に", "迷ってそうだけどね。", "もし見かけたら連れていきましょ。",
         "人手は多い方が探索も楽になるわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"あいつが素直に", "ついてくるとは思えないがな。", "どうせ「あたいが最強だ！」とか",
         "言って逃げ回るに決まってるぜ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"それより、迷い戸惑う通路ってことは、", "ここは迷路なのね。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"名前からして", "そういうことだろうな。", "面倒くさそうだぜ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"私、迷路って嫌いなのよ。", "同じ景色ばかりで", "頭が痛くなるもの。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"私も迷路は退屈で嫌いだな。", "どうせなら壁ごと", "吹き飛ばして進みたいぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"はいはい、おしゃべりはそこまで。", "さっさと先へ進むわよ。"}),
};
// Step 0 is the title card and the ten pages of talk are steps 1 to 10.
constexpr Scene kScene = MakeScene(200, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event200

CEvent200::CEvent200(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), File("img/Event_EV200_Graph4.png"),
                File("img/Event_EV200_Graph5.png")});
}

int CEvent200::Run() {
  if (PlaySceneStep(*this, event200::kScene) == kSceneFinished) {
    SetState(*eventList, 200, EventDone);
    // The result is not returned here, because the party's record still has to be updated; the 1
    // below reports the end instead.
    EndDungeonScript(*this, kNoTpCheck);
    CParty& party = *eventList->party;
    // Only ever raised: a party that has already been to floor 5 keeps its 5 when this scene
    // plays.
    if (party.deepestFloor < 2) party.deepestFloor = 2;
    return 1;
  }
  // Reached on the frames where the scene is still running; the 2 is the floor.
  return FinishDungeonFrame(*this, 2);
}
