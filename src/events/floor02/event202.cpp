// Floor 2: Hembrel and Drubelle rework a transport circle into a mark that
// later expeditions can start from. The cell is looked up again at the end,
// so the relay point on it follows at once.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace event202 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTolvanneSlot = 3;
constexpr int kHembrelSlot = 4;

constexpr SceneStep kSteps[] = {
    Say(L, kTolvanneSlot, 0, {"あら、この魔法陣は何ですの？"}),
    Say(R, kTolvanneSlot, kHembrelSlot, {"これは……見覚えがあるわ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"Hembrel、知ってるの？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"いいえ、詳しくは", "分からないんだけど……"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"Drubelle、少し", "手伝ってくれる？"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"おう、なんだ？"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"この陣のここと、ここを", "書き換えてほしいの。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"ふむふむ、なるほどな。", "ここをこうして……", "こっちをこうだな。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"はい、これで完成よ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"ふう、一丁上がりだぜ。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"お二人とも、いったい何を", "なさっていたんですの？", "ご説明くださいませ。"}),
    Say(L, kHembrelSlot, kTolvanneSlot, {"この魔法陣は、もともと", "どこかへ物を運ぶための", "転送用の陣だったのよ。", "それを少し作り変えたの。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"異空間に入るための", "目印にしたってわけだ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"目印ねえ。", "それって、何の役に", "立つのかしら？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"次からの探索は、", "町からここへ直接", "来られるようになるわ。"}),
    Say(L, kTolvanneSlot, kHembrelSlot, {"それは便利ですわね。"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"やるじゃない、二人とも。", "たまには役に立つのね。", "見直したわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"ふふん、もっと褒めていいぜ。", "私にかかれば", "魔法陣の一つや二つ、", "朝飯前ってやつだ。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"ほとんどHembrel様のお手柄ですわね？"}),
    Say(L, kCalvessaSlot, kTolvanneSlot, {"……まあ、そうよね。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"Drubelleも頑張ったわよ。"}),
};
constexpr Scene kScene = MakeScene(202, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event202

CEvent202::CEvent202(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(4)});
}

int CEvent202::Run() {
  if (PlaySceneStep(*this, event202::kScene) == kSceneFinished) {
    SetState(*eventList, 202, EventDone);
    EndDungeonScript(*this, kNoTpCheck);
    // The relay point on this cell starts on the dungeon's next idle frame.
    eventList->dungeon->cellChecked = 0;
    return 1;
  }
  return FinishDungeonFrame(*this, 2);
}
