// Floor 19's start scene: the floor's title card, then a great labyrinth
// where Zintara promised the end, Ismerda's knowledge of labyrinths laughed
// at, and Wembric despairing of the company he now keeps. The deepest floor
// becomes 19.
#include "dungeon/event_list.h"
#include "events/floor19/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event1900 {

// Slots count from 1 in the order of the constructor's LoadPictures list: Portrait(32) is the
// fifth entry there, so Zintara's slot is 5. Moving an entry in that list without its number here
// puts another picture beside the lines.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kZintaraSlot = 5;
constexpr int kIsmerdaSlot = 6;
constexpr int kKwellithSlot = 7;
constexpr int kWembricSlot = 8;
constexpr int kHembrelSlot = 9;
constexpr int kFloor = 19;

// In Say the letter picks the side that speaks; then come the left slot, the right slot and the
// lines, with 0 for an empty side. From one page to the next at most one slot changes, and a new
// speaker takes the side that was just silent, so the other picture keeps its place.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"うげぇ……"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"大迷宮かよ。", "よりによって、この期に及んで。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ちょっとZintara、", "もうすぐ着くって", "言ってたじゃない。", "話が違うわよ。"}),
    Say(R, kCalvessaSlot, kZintaraSlot, {"でも、ほら。", "上への階段なら", "すぐそこに見えていますよ。"}),
    Say(L, kIsmerdaSlot, kZintaraSlot, {"こういう場所では大抵、", "この階層を隅々まで", "探索せんことには", "上への道は開かんものだ。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"あらあら、", "ずいぶん迷宮の作法に", "詳しいのね、Ismerda。"}),
    Say(L, kIsmerdaSlot, kKwellithSlot, {"そ、そうか？", "褒められると照れるな……"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"褒めてはいないわよ。"}),
    Say(L, kIsmerdaSlot, kKwellithSlot, {"……だろうな。"}),
    Say(R, kIsmerdaSlot, kCalvessaSlot, {"ぷっ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"あっはっは！", "こいつは恥ずかしいぜ！"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"わ、笑うな！"}),
    Say(L, kWembricSlot, kIsmerdaSlot,
        {"はあ……", "今回の騒ぎには、", "Oboroyaの存続そのものが", "かかっているかもしれないのに……"}),
    Say(L, kWembricSlot, kIsmerdaSlot, {"君たちは、", "いつもこんな調子なのかい？"}),
    Say(R, kWembricSlot, kHembrelSlot, {"いつもよ。"}),
    Say(L, kWembricSlot, kHembrelSlot, {"……頭が痛くなってきたよ。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"ふふ、こんな人たちに", "私たちは負けたのよね。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……泣きたくなってきたよ。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"ハンカチ、使うかしら？"}),
    Say(L, kWembricSlot, kKwellithSlot, {"余計なお世話だよ。", "さあ、CalvessaもDrubelleも、", "さっさと先に進んでくれ。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"えー。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"えー。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"……君たちのやる気のなさは、", "どうやら", "周りにもうつるみたいだね。"}),
    Say(L, kHembrelSlot, kWembricSlot, {"この集団にいると、", "誰でもやる気をなくして", "頭のネジが緩んでいくのよ。"}),
    Say(R, kHembrelSlot, kKwellithSlot, {"一度こっち側に来てしまうと、", "意外と居心地がいいのよね。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"僕だけは、", "正気を保ってみせるよ……"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"ぶー。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"ぶー。"}),
};
constexpr Scene kScene = MakeScene(1900, kSteps, 10);
// RegisterScene runs during static initialization. The constant is there to make that call happen;
// nothing here reads its value.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1900

CEvent1900::CEvent1900(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV1900_Graph1.png"), File("img/Event_EV1900_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(32), Portrait(20), Portrait(30), File("img/Chara_Wembric_Stand.png"),
                Portrait(4)});
}

int CEvent1900::Run() {
  using namespace event1900;
  // kScene is constexpr, so progress through it has to live in the event passed along. The
  // helper's result goes back unchanged as the script's own, so work added for the scene's end
  // would have to test it before this return.
  return PlayArrivalScene(*this, kScene);
}
