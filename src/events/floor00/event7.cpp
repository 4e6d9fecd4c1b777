// Town event 7: after floor 9, Wembric explains what the household in the
// labyrinth intends, and stays behind with a resolve of his own.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Wembric = 3;
constexpr int Hembrel = 4;
constexpr int Quenlith = 5;
constexpr int kAlone = 30;  // step 300: the party gone, before Wembric speaks alone

int OwnStep(CEvent& e, const Scene& scene, int index);

constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, Calvessa, 0, {"あ、Wembric。", "ちょうどいいところに来たわね。"}),
    Say(R, Calvessa, Wembric, {"やあ。", "どうかしたのかい？"}),
    Say(L, Calvessa, Wembric, {"Morvaineと", "Dremmickの一家、", "裂け目が開く前に、何か", "変わったことをしてなかった？"}),
    Say(R, Calvessa, Wembric, {"いや、特に変わった話は", "何も聞いていないな。", "裂け目の中で何かあったのかい？"}),
    Say(L, Drubelle, Wembric, {"中でKwellithを", "探してたんだが、会えたのは", "Ismerdaだったんだ。"}),
    Say(R, Drubelle, Calvessa, {"分かったのは、Kwellithが", "中のどこかにいるってことだけ。", "それも本人に会ったんじゃなくて、", "Ismerdaから聞いた話よ。"}),
    Say(R, Drubelle, Calvessa, {"それに、あの一家が", "いきなり現れて、", "Ismerdaと私たちに", "襲いかかってきたの。"}),
    Say(L, Drubelle, Calvessa, {"そういえば、あの一家は去り際に、", "封印の術がどうとか、", "物騒なことを言い残していったな。"}),
    Say(R, Drubelle, Wembric, {"……なるほど。", "そういうことか。"}),
    Say(R, Drubelle, Wembric, {"だとすると、これは", "まずいことになった。"}),
    Say(L, Calvessa, Wembric, {"ちょっと、", "何が分かったのよ？"}),
    Say(R, Calvessa, Drubelle, {"一人で納得してないで、", "私たちにも分かるように", "教えてくれよ。"}),
    Say(L, Wembric, Drubelle, {"ああ、すまない。", "つい独り言をね。"}),
    Say(L, Wembric, Drubelle, {"あの一家が以前に起こした", "騒ぎのことを、", "君たちは覚えているかい？", "町じゅうが大慌てした、あの一件だよ。"}),
    Say(L, Wembric, Drubelle, {"あのとき彼女たちは、", "この土地を丸ごと", "外から封じてしまう術を", "使おうとしていたんだ。"}),
    Say(R, Wembric, Calvessa, {"ああ、そんなことも", "あったような、", "なかったような……。", "昔のことは忘れたわ。"}),
    Say(L, Drubelle, Calvessa, {"で、その術が今使われると、", "何がまずいんだ？"}),
    Say(R, Drubelle, Wembric, {"もし、その術で異空間への", "入り口が外から封じられたら、", "中で起きている騒ぎは", "いったいどうなると思う？"}),
    Say(R, Drubelle, Wembric, {"外からは誰も入れなくなる。", "中にある騒ぎの元を、", "誰も止めに行けないまま、", "どうにもできなくなってしまう。"}),
    Say(L, Hembrel, Wembric, {"……確かに、そうね。"}),
    Say(R, Hembrel, Quenlith, {"鍋のふたを閉めたら、", "焦げつきが見えないのと同じね。"}),
    Say(L, Wembric, Quenlith, {"妙なたとえだが、", "そういうことだ。"}),
    Say(L, Wembric, Quenlith, {"裂け目は閉じ込められても、", "中からこの土地を", "蝕み続ける。", "そうなれば、もう手遅れだよ。"}),
    Say(R, Wembric, Calvessa, {"つまり、あの一家が", "封印の術を使う前に、", "こっちから乗り込んで", "懲らしめてやればいいってことね。"}),
    Say(L, Wembric, Calvessa, {"すまないね。", "戦いは君たちに任せきりだ。"}),
    Say(R, Wembric, Drubelle, {"いつものことだろ。", "気にするなって。"}),
    Say(L, Calvessa, Drubelle, {"そうよ。", "戦いは私たちの仕事。", "何もできない人は", "大人しく家で待ってなさい。"}),
    Say(L, Calvessa, Drubelle, {"さあ、封印なんてさせる前に、", "あの一家も裂け目の奥の騒ぎの元も、", "まとめて懲らしめに行くわよ！"}),
    Say(R, Calvessa, Drubelle, {"おう！", "はっはっは！"}),
    Own(),  // nothing but the town
    Say(L, Wembric, 0, {"何もできない人は、", "家で待ってろ、か……。"}),
    Say(L, Wembric, 0, {"まあ、戦えない僕は、", "そう言われても仕方ないな。"}),
    Say(L, Wembric, 0, {"だけど僕にも、", "僕なりのやり方がある。"}),
    Say(L, Wembric, 0, {"この土地は、", "僕のやり方で", "守らせてもらうよ。", "……もちろん、君たちには内緒でね。"}),
};
constexpr Scene kScene = MakeScene(7, kSteps, 10, {}, OwnStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

int OwnStep(CEvent& e, const Scene& scene, int index) {
  if (index != kAlone) return town_scene::Opening(e, scene, index);
  if (!DecidePressed(e)) return kSceneRunning;
  return AdvanceScene(e, scene, index, 0);
}

constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundTown, 0, nullptr};

}  // namespace

CEvent7::CEvent7(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), File(town_scene::kWembricStand), Portrait(4),
                Portrait(2)});
}

int CEvent7::Run() { return town_scene::Play(*this, kTownScene); }
