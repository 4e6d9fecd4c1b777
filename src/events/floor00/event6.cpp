// Town event 6: Wembric brings news the party already has.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Wembric = 3;

constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(R, 0, 0, 1, {"おーい、Calvessa！"}),
    Say(L, Calvessa, 0, 1, {"誰かいるの？"}),
    Say(R, Calvessa, Wembric, 2, {"ああ、よかった。", "ここにいたのか。"}),
    Say(L, Calvessa, Wembric, 1, {"あら、Wembric。"}),
    Say(R, Calvessa, Drubelle, 2, {"何か", "役に立つことでも分かったか？"}),
    Say(L, Wembric, Drubelle, 2, {"ああ、", "ちょっと驚く話だよ。"}),
    Say(L, Wembric, Drubelle, 3, {"Morvaineと", "Dremmickのところの一家も、", "あの裂け目に入っていったらしい。"}),
    Say(L, Wembric, Drubelle, 3, {"彼女たちは強い。", "中で会ったら", "気を付けるんだよ。"}),
    Say(L, Wembric, Drubelle, 4, {"……ん？", "なんだい、", "その冷たい目は。", "僕、何か変なことを言ったかい？"}),
    Say(R, Wembric, Calvessa, 1, {"…………。"}),
    Say(L, Drubelle, Calvessa, 2, {"……役に立たない", "道具屋だな。"}),
    Say(R, Drubelle, Wembric, 3, {"え、", "もう行くのかい？", "話はまだ……"}),
    Say(R, Drubelle, Wembric, 4, {"せめて", "お礼の一言くらい", "あってもいいだろう？", "おーい！"}),
};
constexpr Scene kScene = MakeScene(6, kSteps, 10, {}, town_scene::Opening);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundTown, 0, nullptr};

}  // namespace

CEvent6::CEvent6(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), File(town_scene::WembricStand)});
}

int CEvent6::Run() { return town_scene::Play(*this, kTownScene); }
