// Floor 27's start scene: the floor's title card, then Morvaine asks whether
// the party came prepared, Dremmick corrects her quotation, and nobody gets
// Calvessa to say the catchphrase. The deepest floor reached becomes 27.
#include "events/floor27/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event2700 {

// Slots count from 1 in the order the constructor loads the pictures. A 0 in a Say line is
// nobody's slot and leaves that side without a speaker.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kMorvaineSlot = 5;
constexpr int kDremmickSlot = 6;

// L or R says which of the two slots talks: R with Morvaine and Dremmick gives Dremmick the line.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kMorvaineSlot, 0, {"あなたたち、", "覚悟はできているのかしら？"}),
    Say(L, kMorvaineSlot, 0, {"覚悟とは、どんな結末でも", "胸を張って受け入れる心のこと。", "とある物語の台詞よ。", "素敵だと思わない？"}),
    Say(R, kMorvaineSlot, kDremmickSlot, {"Morvaine、それは別の作品の台詞よ。", "ここで言うべきなのは", "「さあ、最後の冒険を始めよう」じゃない！"}),
    Say(L, kMorvaineSlot, kDremmickSlot, {"姫様、こちらのほうが", "ずっとよく知られているんですよ。", "皆に通じる言葉のほうがいいでしょう？"}),
    Say(R, kMorvaineSlot, kDrubelleSlot, {"そういう楽屋ネタは", "ほどほどにしてくれよ。", "話がちっとも進まないぜ。"}),
    Say(L, kDremmickSlot, kDrubelleSlot, {"そう言うDrubelleだって、", "こういうネタは好きでしょう？"}),
    Say(R, kDremmickSlot, kDrubelleSlot, {"さあ、最後の冒険を始めようぜ！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"なんであんたまで乗ってるのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"そう言うCalvessaだって、", "本当は好きなんだろ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"…………。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……言わないわよ。", "そんな期待した目で見ても、", "絶対に言わないからね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"…………。"}),
    Say(L, kDremmickSlot, kDrubelleSlot, {"…………。"}),
    Say(R, kDremmickSlot, kCalvessaSlot, {"何よ、その目は！", "言わないって言ってるでしょ！"}),
};
constexpr Scene kScene = MakeScene(2700, kSteps, 10);
// Nothing reads this flag; its initialiser is there to make the registration run at start-up.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2700

// The order here must match the slot constants: Portrait(22) is fifth and so becomes slot 5,
// Morvaine. Swapping two entries would give their lines the wrong faces.
CEvent2700::CEvent2700(CEventList* list) {
  LoadPictures(*this, list,
               {File("img2/Event_EV2700_Graph1.png"), File("img2/Event_EV2700_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(22), Portrait(27)});
}

int CEvent2700::Run() {
  return PlayArrivalScene(*this, event2700::kScene);
}
