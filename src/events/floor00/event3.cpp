// Town event 3: the party-change facility. The ruined mansion becomes the
// home of everyone the party will recruit.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Tolvanne = 4;

constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, Quenlith, 0, {"壁は崩れて、窓ガラスは粉々……！", "廊下には瓦まで落ちてるし、", "ああもう、腹が立つわ！"}),
    Say(R, Quenlith, Calvessa, {"それでも、無事なところだけで", "うちの神殿の母屋より", "ずっと広いじゃない。ぜいたくね。"}),
    Say(L, Drubelle, Calvessa, {"私の本だらけの家より", "ずっときれいだしな。"}),
    Say(R, Drubelle, Tolvanne, {"お屋敷を皆様のお宅と", "比べないでくださいませ。"}),
    Say(L, Calvessa, Tolvanne, {"寝室と台所が", "無事でよかったわ。"}),
    Say(R, Calvessa, Quenlith, {"……あなた、まさか", "またここに居座る気？"}),
    Say(L, Calvessa, Quenlith, {"そうよ。", "当然でしょ？"}),
    Say(R, Calvessa, Drubelle, {"じゃあ、私もそうするか。"}),
    Say(L, Quenlith, Drubelle, {"ちょっと、", "誰が許したのよ！"}),
    Say(R, Quenlith, Calvessa, {"まあ聞いて。", "ただ居座るんじゃないわ。", "これはあなたが屋敷の仕返しを", "するためでもあるのよ。"}),
    Say(L, Quenlith, Calvessa, {"……どういうこと？", "説明なさい。"}),
    Say(R, Quenlith, Calvessa, {"あの中は広いし、何がいるかも", "分からない。探索は大勢で", "やったほうが有利でしょ？", "人手は多いほどいいわ。"}),
    Say(R, Quenlith, Calvessa, {"だから中で会った人は、", "話が通じるなら片っ端から", "仲間にしていくの。"}),
    Say(R, Quenlith, Calvessa, {"でも、それだけの人数が", "集まって、休んで、", "また出かけられる場所は、", "放っておいてもできないわ。"}),
    Say(L, Quenlith, Calvessa, {"……一理あるわね。", "続けなさい。"}),
    Say(R, Quenlith, Calvessa, {"だから、仲間になった人は", "みんなで裂け目のすぐ近くに", "住めばいいのよ。", "行き帰りも楽だしね。"}),
    Say(R, Quenlith, Calvessa, {"裂け目の真下にあって、", "大勢が寝泊まりできる家。", "そんな場所は、ここしか", "ないってわけ。分かった？"}),
    Say(L, Tolvanne, Calvessa, {"なるほど、", "理にかなっておりますわ。"}),
    Say(R, Tolvanne, Quenlith, {"なんだか、うまく", "言いくるめられた気がするわ。"}),
    Say(R, Tolvanne, Quenlith, {"……まあいいわ。", "屋敷の主として、", "私の寛大さを見せてあげる。"}),
    Say(L, Calvessa, Quenlith, {"やったー！", "これでまた掃除もご飯も", "お任せの生活に戻れるわ！", "探索はほどほどにね。"}),
    Say(R, Calvessa, Drubelle, {"……それが狙いだったのか。"}),
};
constexpr Scene kScene = MakeScene(3, kSteps, 1, {}, town_scene::Opening);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundMansion, 0, nullptr};

}  // namespace

CEvent3::CEvent3(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent3::Run() { return town_scene::Play(*this, kTownScene); }
