// Floor 13's start scene: the floor's title card, then six of the party turn
// over what Wembric wants with the sealing art, and settle on squeezing him.
// The deepest floor becomes 13.
#include "dungeon/event_list.h"
#include "events/floor13/events.h"
#include "events/scene.h"
#include "party/party.h"
#include "events/arrival.h"

using namespace script;

namespace event1300 {

// The two title card images are loaded first, so the portraits begin at slot 3. Slots need not
// follow portrait numbers: Bolinzer is 7 with Portrait(10), Vestrane 8 with Portrait(9).
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kIsmerdaSlot = 5;
constexpr int kTolvanneSlot = 6;
constexpr int kBolinzerSlot = 7;
constexpr int kVestraneSlot = 8;
constexpr int kFloor = 13;

// The banner comes first and refers to its images by slot, just as the pages refer to their
// speakers. Each page names who stands left and right, and the leading L or R says which of them
// talks.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"そういえば、Wembricは", "どうしてあの術を", "狙ってたのかしら。", "Dremmickのせいでうやむやだけど。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"それに、あの店主が", "どうやってあれほどの力を", "手に入れたのかも", "分からないままよ。"}),
    Say(L, kIsmerdaSlot, kBolinzerSlot, {"あの男がこの騒ぎに", "どう関わっているのかも", "はっきりせん。"}),
    Say(R, kIsmerdaSlot, kVestraneSlot, {"分からないことだらけね。"}),
    Say(L, kTolvanneSlot, kVestraneSlot, {"Wembric様は確か、", "今回の騒ぎを起こしたのは", "Kwellith様だと仰っていましたわ。"}),
    Say(L, kTolvanneSlot, kVestraneSlot, {"そして、騒ぎを収めた後で", "封印の術を使うつもりだとも", "仰っていましたわね。", "わたくし、確かに聞きましたわ。"}),
    Say(R, kTolvanneSlot, kIsmerdaSlot, {"……認めたくはないが、", "騒ぎの方はKwellithの仕業だろう。", "考えてみれば、", "あいつのやりそうなことだ。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"そこまでは予想通りだな。", "問題は二つ目の方だぜ。", "何に使う気なんだ？"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"騒ぎを収めるために", "使うというなら、", "まだ分からなくもないわ。", "でも……"}),
    Say(L, kIsmerdaSlot, kVestraneSlot, {"騒ぎが収まった後で、", "あの男は何に使うつもりなのだ？"}),
    Say(R, kIsmerdaSlot, kBolinzerSlot, {"Wembricの目的が", "分からない以上、", "いくら考えても", "答えは出ないわね。"}),
    Say(L, kTolvanneSlot, kBolinzerSlot, {"でしたら、店主様ご本人を", "締め上げるのが", "一番早いですわね。"}),
    Say(R, kTolvanneSlot, kDrubelleSlot, {"術も取り戻せて、", "犯人も捕まえられる。", "最高の作戦だぜ。"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"……いかにも", "Drubelleらしい考えね。"}),
    Say(R, kVestraneSlot, kDrubelleSlot, {"へへ、褒めるなよ。"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"褒めてないわよ。"}),
};
constexpr Scene kScene = MakeScene(1300, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1300

CEvent1300::CEvent1300(CEventList* list) {
  // Files and portraits share one numbering, so adding or removing a card image means renumbering
  // all the speaker slots above.
  LoadPictures(*this, list,
               {File("img/Event_EV1300_Graph1.png"), File("img/Event_EV1300_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(20), Portrait(3), Portrait(10), Portrait(9)});
}

// Unlike CEvent1232::Run, nothing is tested or set here: playing the steps and closing the event
// are both left to PlayArrivalScene, and its result is returned unchanged. Arrival events are
// numbered floor times 100, which is how floor 12's follow-ups come to test 1400 and 1600.
int CEvent1300::Run() {
  using namespace event1300;
  return PlayArrivalScene(*this, kScene);
}
