// Floor 15's start scene: the floor's title card, then a dim cave of magic
// circles sealed by flower crests; Hembrel suspects the space is growing.
// The deepest floor becomes 15.
#include "events/arrival.h"
#include "events/floor15/events.h"
#include "events/scene.h"

using namespace script;

namespace event1500 {

// The two title card pictures come first in the constructor's list, so the portraits start at slot
// 3. Adding or dropping a card moves every speaker's slot below.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
// Slot numbers are places in the picture list, not character numbers: slot 6 is the sixth entry,
// Portrait(4), and slot 8 the eighth, Portrait(22).
constexpr int kHembrelSlot = 6;
constexpr int kIsmerdaSlot = 7;
constexpr int kMorvaineSlot = 8;

// The banner stands first so that the title card comes before the talk. Quenlith's hint that a
// guardian may be on the floor below has to agree with the member tables: 1420 and 1421 on floor
// 14 unseal the circles 1516-1521 here, while the Aster guardian 1526 stands on this floor and
// unseals 1522-1525. Moving a guardian or renaming a crest means changing these lines as well.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kHembrelSlot, 0, {"けほっ……", "ずいぶん空気が淀んでいるわね。", "埃っぽいったらないわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"本ばかり読んでるから", "体が弱いのよ。", "たまには外に出なさい。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"ここが外と言えるのかしら。", "……それより、見て。"}),
    Say(R, kHembrelSlot, kIsmerdaSlot, {"魔法陣か。", "それも一つではない。", "あちこちにあるようだな。"}),
    Say(L, kQuenlithSlot, kIsmerdaSlot, {"封印の紋章が刻まれているわね。", "前にも見たことがあるわ。"}),
    Say(L, kQuenlithSlot, kIsmerdaSlot, {"紋章の守護者を倒さないと、", "この魔法陣は", "使えないのだったかしら。"}),
    Say(L, kQuenlithSlot, kIsmerdaSlot, {"花の名前の紋章ばかりね。", "カトレアにドラセナ、", "それにアスター……", "ずいぶん趣味がいいじゃない。"}),
    Say(L, kQuenlithSlot, kIsmerdaSlot, {"守護者は、この階層に", "いるとは限らないわ。", "封印が残っていたら、", "下の階層も探してみなさい。"}),
    Say(L, kQuenlithSlot, kIsmerdaSlot, {"面倒な話だわ。"}),
    Say(R, kQuenlithSlot, kIsmerdaSlot, {"面倒でも進むしかない。", "守護者を探すのだ。", "魔法陣はその後だ。"}),
    Say(L, kCalvessaSlot, kIsmerdaSlot, {"分かってるわよ。", "でも、この階層", "なんだか暗くて", "気が滅入るのよね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"影がうようよしてるな。", "何か出てきそうだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"やめてよ。", "出たら退治するのは私なのよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ただでさえ", "敵が強くなってきてるのに、", "お化けまで出たら最悪よ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そもそも、この迷宮って", "どこまで続いてるのかしら。", "十五層まで来たけど、", "終わりが見えないわ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"Hembrel、あんた", "何か知らないの？", "図書館の本に", "書いてあったりしない？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"残念だけど、", "この空間のことを書いた本は", "一冊もないわ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"ただ、一つだけ", "言えることがあるの。", "この空間は、", "少しずつ広がっているわ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"最初に来たときより、", "階層が増えている気がするの。", "気のせいならいいけど。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"もし本当に広がっているなら、", "誰かが広げていることになるわ。", "……心当たりが、", "ないわけではないけれど。"}),
    Say(L, kMorvaineSlot, kHembrelSlot, {"あら、面白い話ね。", "空間を広げるなんて、", "そう簡単にできることではないわ。"}),
    Say(R, kMorvaineSlot, kCalvessaSlot, {"面白がってる場合じゃないわよ。", "それが本当なら、", "いつまで経っても", "終わらないじゃない。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"終わらないなら、", "終わるまで進めばいいさ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"簡単に言ってくれるわね。", "付き合わされる", "こっちの身にもなりなさいよ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"とにかく、", "守護者を探すのよ。"}),
    Say(R, kHembrelSlot, kMorvaineSlot, {"そうね。", "ここで立ち話をしていても", "何も変わらないもの。"}),
    Say(L, kCalvessaSlot, kMorvaineSlot, {"……分かったわよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"よし、決まりだな。", "行こうぜ。"}),
    Say(L, kMorvaineSlot, kDrubelleSlot, {"ふふ、頼もしいこと。", "期待しているわ。"}),
    Say(R, kMorvaineSlot, kHembrelSlot, {"あなたも戦うのよ。"}),
    Say(L, kMorvaineSlot, kHembrelSlot, {"あら、もちろんよ。", "私だって、退屈は", "嫌いなんだもの。"}),
    Say(R, kMorvaineSlot, kHembrelSlot, {"それなら結構。", "……けほっ。", "さっさと行くわよ。"}),
};
constexpr Scene kScene = MakeScene(1500, kSteps, 10);
// The flag is never read; its initializer is there for the RegisterScene call.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1500

// The order of this list is what gives the slot constants their meaning: two cards, then six
// portraits, eight entries for slots 1 to 8.
CEvent1500::CEvent1500(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV1500_Graph1.png"), File("img/Event_EV1500_Graph2.png"), Portrait(0), Portrait(1), Portrait(2), Portrait(4), Portrait(20), Portrait(22)});
}

// Unlike 1505, this event writes no state and picks no step of its own; the whole frame, and the
// value returned for it, is left to PlayArrivalScene, which floor 16's start scene shares.
int CEvent1500::Run() { return PlayArrivalScene(*this, event1500::kScene); }
