// Floor 4's start scene: the floor's title card, then Hembrel explains the
// floor's name and Glimova scorns the one who set dolls on them. The
// deepest floor reached becomes 4.
#include "events/floor04/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event400 {

// The two title card images take slots 1 and 2, so the portraits start at 3: Glimova, slot 5, is
// Portrait(7), the fifth picture the constructor loads.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kGlimovaSlot = 5;
constexpr int kHembrelSlot = 6;

// The banner comes first and is the only step that uses the card slots. Hembrel's tale and
// Glimova's boast each run over two pages with unchanged portraits.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"今度の階層も、よく分からない名前ね。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"その名前……聞いたことがあるわ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"知ってるのか？"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"ええ。", "この名前には由来があるのよ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"昔、人形遣いたちが", "通っていたという聖堂の名前で、", "夜になると人形たちが", "勝手に歩き回ったそうよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"さっぱり意味が分からないわ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"階層の名前なんて、", "あまり意味はないのかもしれないわね。"}),
    Say(L, kGlimovaSlot, kHembrelSlot, {"人形といえば、", "誰かが言ってた四体の人形って", "この階層にもいるんでしょ？", "あたいがまとめて倒してやる！"}),
    Say(L, kGlimovaSlot, kHembrelSlot, {"あたいたちを止めようなんて、", "百年早いわよ。", "人形なんかに頼るやつは、", "大したことないに決まってるもん！"}),
    Say(R, kGlimovaSlot, kDrubelleSlot, {"お前だって二層で", "私たちの邪魔をしてたじゃないか。", "人のこと言えないぜ。"}),
};
constexpr Scene kScene = MakeScene(400, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event400

CEvent400::CEvent400(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV400_Graph1.png"), File("img/Event_EV400_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(7), Portrait(4)});
}

int CEvent400::Run() {
  // There is no branch for the finished scene as in 413: the result of PlayArrivalScene is
  // returned as it is, and no state is set in this method itself.
  return PlayArrivalScene(*this, event400::kScene);
}
