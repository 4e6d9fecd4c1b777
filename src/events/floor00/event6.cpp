// Town event 6: Wembric brings the news that Morvaine's household went into
// the rift too; the party has not heard it before, and thanks him with a cold
// stare for it.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace event6 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kWembricSlot = 3;

constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(R, 0, 0, {"おーい、Calvessa！"}),
    Say(L, kCalvessaSlot, 0, {"誰かいるの？"}),
    Say(R, kCalvessaSlot, kWembricSlot, {"ああ、よかった。", "ここにいたのか。"}),
    Say(L, kCalvessaSlot, kWembricSlot, {"あら、Wembric。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"外から調べてたんだろ？", "何か役に立つことでも分かったか？"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"ああ、役に立つかはともかく、", "ちょっと驚く話だよ。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"Morvaineと", "Dremmickのところの一家も、", "あの裂け目に入っていったらしい。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"彼女たちは強い。", "中で出くわしたら、", "くれぐれも気をつけるんだよ。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"……ん？", "なんだい、", "その冷たい目は。", "僕、何か変なことを言ったかい？"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"……役に立たない", "道具屋だな。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"え、もう行くのかい？", "話はまだ途中で、", "これからが大事なところなんだが……"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"わざわざ知らせに来たんだから、", "せめてお礼の一言くらいは", "あってもいいだろう？", "おーい、聞こえてるかい！"}),
};
constexpr Scene kScene = MakeScene(6, kSteps, 10, {}, town_scene::Opening);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundTown, 0, nullptr};

}  // namespace event6

CEvent6::CEvent6(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), File(town_scene::kWembricStand)});
}

int CEvent6::Run() { return town_scene::Play(*this, event6::kTownScene); }
