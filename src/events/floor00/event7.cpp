// Town event 7: after floor 9, Wembric explains what the household in the
// labyrinth intends, and stays behind with a resolve of his own.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace event7 {

// Positions in the constructor's picture list. The last two do not follow portrait order: slot 4
// is Portrait(4) and slot 5 is Portrait(2).
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kWembricSlot = 3;
constexpr int kHembrelSlot = 4;
constexpr int kQuenlithSlot = 5;
// Zero-based index into kSteps of the second Own step: the opening is 0, the conversation fills 1
// to 29, and this one is 30. Adding or removing a page before it means changing this number too,
// or OwnStep would pass the pause on to Opening.
constexpr int kAlone = 30;  // step 300: the party gone, before Wembric speaks alone

// Declared ahead because kScene stores its address before the definition appears.
int OwnStep(CEvent& e, const Scene& scene, int index);

// The two Own steps carry no dialogue and are left to OwnStep. The second one splits the talk:
// before it the party leaves with a shout, and after it each page has Wembric on the left and 0 on
// the right, so he speaks to nobody.
constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, kCalvessaSlot, 0, {"あ、Wembric。", "ちょうどいいところに来たわね。"}),
    Say(R, kCalvessaSlot, kWembricSlot, {"やあ。", "どうかしたのかい？"}),
    Say(L, kCalvessaSlot, kWembricSlot, {"Morvaineと", "Dremmickの一家、", "裂け目が開く前に、何か", "変わったことをしてなかった？"}),
    Say(R, kCalvessaSlot, kWembricSlot, {"いや、特に変わった話は", "何も聞いていないな。", "裂け目の中で何かあったのかい？"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"中でKwellithを", "探してたんだが、会えたのは", "Ismerdaだったんだ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"分かったのは、Kwellithが", "中のどこかにいるってことだけ。", "それも本人に会ったんじゃなくて、", "Ismerdaから聞いた話よ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"それに、あの一家が", "いきなり現れて、", "Ismerdaと私たちに", "襲いかかってきたの。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"そういえば、あの一家は去り際に、", "封印の術がどうとか、", "物騒なことを言い残していったな。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"……なるほど。", "そういうことか。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"だとすると、これは", "まずいことになった。"}),
    Say(L, kCalvessaSlot, kWembricSlot, {"ちょっと、", "何が分かったのよ？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"一人で納得してないで、", "私たちにも分かるように", "教えてくれよ。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"ああ、すまない。", "つい独り言をね。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"あの一家が以前に起こした", "騒ぎのことを、", "君たちは覚えているかい？", "町じゅうが大慌てした、あの一件だよ。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"あのとき彼女たちは、", "この土地を丸ごと", "外から封じてしまう術を", "使おうとしていたんだ。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"ああ、そんなことも", "あったような、", "なかったような……。", "昔のことは忘れたわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"で、その術が今使われると、", "何がまずいんだ？"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"もし、その術で", "異空間への入り口が外から封じられたら、", "中で起きている騒ぎは", "いったいどうなると思う？"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"外からは誰も入れなくなる。", "中にある騒ぎの元を、", "誰も止めに行けないまま、", "どうにもできなくなってしまう。"}),
    Say(L, kHembrelSlot, kWembricSlot, {"……確かに、そうね。"}),
    Say(R, kHembrelSlot, kQuenlithSlot, {"鍋のふたを閉めたら、", "焦げつきが見えないのと同じね。"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"妙なたとえだが、", "そういうことだ。"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"裂け目は閉じ込められても、", "中からこの土地を", "蝕み続ける。", "そうなれば、もう手遅れだよ。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"つまり、あの一家が", "封印の術を使う前に、", "こっちから乗り込んで", "懲らしめてやればいいってことね。"}),
    Say(L, kWembricSlot, kCalvessaSlot, {"すまないね。", "戦いは君たちに任せきりだ。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"いつものことだろ。", "気にするなって。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そうよ。", "戦いは私たちの仕事。", "何もできない人は", "おとなしく家で待ってなさい。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"さあ、封印なんてさせる前に、", "あの一家も裂け目の奥の騒ぎの元も、", "まとめて懲らしめに行くわよ！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おう！", "はっはっは！"}),
    Own(),  // nothing but the town
    Say(L, kWembricSlot, 0, {"何もできない人は、", "家で待ってろ、か……。"}),
    Say(L, kWembricSlot, 0, {"まあ、戦えない僕は、", "そう言われても仕方ないな。"}),
    Say(L, kWembricSlot, 0, {"だけど僕にも、", "僕なりのやり方がある。"}),
    Say(L, kWembricSlot, 0, {"この土地は、", "僕のやり方で", "守らせてもらうよ。", "……もちろん、君たちには内緒でね。"}),
};
// Takes OwnStep where the plain town events pass Opening directly, because this scene has a second
// Own step that Opening is not meant to handle.
constexpr Scene kScene = MakeScene(7, kSteps, 10, {}, OwnStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// Handles both Own steps by index. Its return value tells the player whether the step is still
// going on, so each path has to return one.
int OwnStep(CEvent& e, const Scene& scene, int index) {
  // Index 0 takes this path and gets the same opening as the other town events.
  if (index != kAlone) return town_scene::Opening(e, scene, index);
  // Holds the bare town on screen until the decide button is pressed; without this wait the scene
  // would go straight on to Wembric's monologue.
  if (!DecidePressed(e)) return kSceneRunning;
  // Leaves index 30 for the step after it, the first page Wembric speaks alone.
  return AdvanceScene(e, scene, index, 0);
}

constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundTown, 0, nullptr};

}  // namespace event7

CEvent7::CEvent7(CEventList* list) {
  // Five pictures for five slots, with Wembric's standing picture third because kWembricSlot is 3.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), File(town_scene::kWembricStand), Portrait(4),
                Portrait(2)});
}

int CEvent7::Run() { return town_scene::Play(*this, event7::kTownScene); }
