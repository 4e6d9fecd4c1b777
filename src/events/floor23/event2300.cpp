// Floor 23's start scene: the title card, then Pirrow wonders at the
// corners that throw the party back, and Calvessa waves it off.
#include "events/floor23/events.h"
#include "events/scene.h"
#include "events/arrival.h"

using namespace script;

namespace event2300 {

// A table of steps drives the scene: kSteps is packed into kScene, and Run hands that to the
// shared arrival player. The steps name pictures by slot, counted from 1 in the order the
// constructor lists them, so slot 5 shows Pirrow because her portrait is fifth in that list.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kPirrowSlot = 5;

// L or R picks the side that speaks: the second line has Pirrow left and Drubelle right, and R
// gives Drubelle the words.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kPirrowSlot, 0, {"にゃっ、", "ここが二十三層ですか。"}),
    Say(R, kPirrowSlot, kDrubelleSlot, {"どうした、何か見つけたのか？"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"あちこちの隅っこから、", "変な魔力が出ているんです。", "近づくと飛ばされそうですよ。"}),
    Say(R, kPirrowSlot, kCalvessaSlot, {"飛ばされたら、", "また歩けばいいだけでしょ。", "気にしないで行くわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"お前、またそうやって", "面倒なことを後回しにして……", "後で泣きついても", "知らないからな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"泣きつくわけないでしょ。", "ほら、置いていくわよ。", "さっさと来なさい。"}),
};
constexpr Scene kScene = MakeScene(2300, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2300

CEvent2300::CEvent2300(CEventList* list) {
  LoadPictures(*this, list, {File("img2/Event_EV2300_Graph1.png"), File("img2/Event_EV2300_Graph2.png"), Portrait(0), Portrait(1), Portrait(5), Portrait(10), Portrait(2), Portrait(22)});
}

int CEvent2300::Run() {
  return PlayArrivalScene(*this, event2300::kScene);
}
