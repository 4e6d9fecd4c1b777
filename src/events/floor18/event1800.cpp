// Floor 18's start scene: the floor's title card, then Drubelle takes the
// spiral in the floor's name to heart, the party feels the man ahead, and
// Calvessa's joke from the floor below falls flat again. The deepest floor
// becomes 18.
#include "dungeon/event_list.h"
#include "events/floor18/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event1800 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kIsmerdaSlot = 5;
constexpr int kMorvaineSlot = 6;
constexpr int kKwellithSlot = 7;
constexpr int kFloor = 18;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"いいか、私が信じるお前でもない。", "お前が信じる私でもない……"}),
    Say(L, kDrubelleSlot, 0, {"お前が信じる、お前を信じろ！"}),
    Say(R, kDrubelleSlot, kMorvaineSlot, {"螺旋という言葉に", "反応しすぎよ、Drubelle。"}),
    Say(L, kIsmerdaSlot, kMorvaineSlot, {"ここからでも分かる。", "あの男の力が", "ひしひしと伝わってくるぞ。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"ええ、彼はすぐ近くにいるわ。", "前はあなたたちが負けたそうだけど、", "今度はどうかしらね。"}),
    Say(L, kMorvaineSlot, kKwellithSlot, {"あの無茶苦茶な理屈をこねる男には、", "きっちり借りを", "返させてもらうわ。"}),
    Say(R, kMorvaineSlot, kCalvessaSlot, {"みんな、頑張ってね。", "私は行かないから。"}),
    Say(L, kMorvaineSlot, kCalvessaSlot, {"そのネタ、下の階層でも使ったわよね。", "みんな、", "もう聞き飽きているわよ。"}),
    Say(R, kMorvaineSlot, kDrubelleSlot, {"ははっ、", "見事にスベったな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot,
        {"だって、どうせこの階層も", "下と同じで", "面倒くさいに決まってるじゃない。", "やる気なんて出るわけないでしょ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"はあああぁぁ……"}),
    Say(L, kMorvaineSlot, kDrubelleSlot, {"……まあ、その気持ちも", "半分くらいは分かるわ。"}),
    Say(R, kMorvaineSlot, kCalvessaSlot, {"ほらね。", "……はあ、憂鬱だわ。"}),
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"最後が近いというのに、", "皆の士気を下げる大将など", "聞いたことがないぞ。"}),
};
constexpr Scene kScene = MakeScene(1800, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1800

CEvent1800::CEvent1800(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV1800_Graph1.png"), File("img/Event_EV1800_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(20), Portrait(22), Portrait(30)});
}

int CEvent1800::Run() {
  using namespace event1800;
  return PlayArrivalScene(*this, kScene);
}
