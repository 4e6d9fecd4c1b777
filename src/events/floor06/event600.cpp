// Floor 6's start scene: the floor's title card, then the party argues over
// the best food of autumn until Tolvanne gives up. The deepest floor reached
// becomes 6.
#include "events/floor06/events.h"
#include "events/floor_steps3.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int Calvessa = 3;
constexpr int Drubelle = 4;
constexpr int Bolinzer = 5;
constexpr int Glimova = 6;
constexpr int Vestrane = 7;
constexpr int Tolvanne = 8;
constexpr int Quenlith = 9;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, Bolinzer, 0, {"秋の味覚といえば、やっぱり栗よね。"}),
    Say(R, Bolinzer, Glimova, {"あたいは断然、", "焼き芋だね！"}),
    Say(R, Bolinzer, Glimova, {"落ち葉を集めて火をつけて、", "ほくほくに焼けたのを", "ふーふーしながら食べるんだ！"}),
    Say(L, Vestrane, Glimova, {"それは", "おいしそうね。"}),
    Say(R, Vestrane, Drubelle, {"いやいや、", "秋といえばきのこだろ。", "焼いてよし、煮てよし、", "鍋に入れてもよしだぜ。"}),
    Say(L, Calvessa, Drubelle, {"私は果物ね。", "それにお煎餅と", "熱いお茶があれば十分よ。"}),
    Say(R, Calvessa, Glimova, {"焼き芋が一番だって！", "絶対そうなんだから！"}),
    Say(L, Tolvanne, Glimova, {"あの、探索の方は……"}),
    Say(R, Tolvanne, Bolinzer, {"栗ご飯も", "捨てがたいわね。"}),
    Say(L, Drubelle, Bolinzer, {"きのこご飯なら", "もっとうまいぜ。"}),
    Say(R, Drubelle, Tolvanne, {"お嬢様、", "皆様をまとめてくださいませ。"}),
    Say(L, Quenlith, Tolvanne, {"みんな、", "ちょっと聞きなさい。"}),
    Say(L, Quenlith, Tolvanne, {"秋の味覚といえば、", "新米に決まっているでしょう。"}),
    Say(R, Quenlith, Glimova, {"あっ、新米もいいな！", "あたいもそっちにする！"}),
    Say(L, Drubelle, Glimova, {"いいや、", "やっぱりきのこだぜ。", "これだけは譲れないな。"}),
    Say(R, Drubelle, Tolvanne, {"……もう、", "お好きになさいませ。"}),
};
constexpr Scene kScene = MakeScene(600, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent600::CEvent600(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV600_Graph1.png"), File("img/Event_EV600_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(10), Portrait(7), Portrait(9), Portrait(3), Portrait(2)});
}

int CEvent600::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) return EndArrival(*this, 6);
  return FinishDungeonFrame(*this, 6);
}
