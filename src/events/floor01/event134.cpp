// Floor 1: a sobbing voice, heard once the gatekeeper has been found; its
// lines stand closer than usual. It arms the grudge's battle (135).
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Tolvanne = 4;
constexpr int P = kNarrowLinePitch;

constexpr SceneStep kSteps[] = {
    Say(L, Tolvanne, 0, {"……あら？"}, P),
    Say(R, Tolvanne, Calvessa, {"どうしたの？"}, P),
    Say(L, Tolvanne, Calvessa, {"何か聞こえませんこと？"}, P),
    Say(R, Tolvanne, Calvessa, {"何かって……", "私には何も聞こえないわよ。"}, P),
    Say(L, Drubelle, Calvessa, {"いや、私にも聞こえるぜ。", "すすり泣くような声だ。"}, P),
    Say(R, Drubelle, Quenlith, {"ちょっと、やめてよ。", "そういうのは苦手なの。"}, P),
    Say(L, Drubelle, Quenlith, {"吸血鬼のくせに", "幽霊が怖いのか？"}, P),
    Say(R, Drubelle, Calvessa, {"この声……", "強い恨みを感じるわ。"}, P),
    Say(L, Quenlith, Calvessa, {"だったら早く", "ここを離れましょう。"}, P),
    Say(R, Quenlith, Drubelle, {"ははは、", "そうだな。", "さっさと先へ進もうぜ。"}, P),
    Say(L, Calvessa, Drubelle, {"……何だったのかしら、今の声。"}, P),
};
constexpr Scene kScene = MakeScene(134, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent134::CEvent134(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent134::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 134, EventDone);
    SetState(*eventList, 135, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
