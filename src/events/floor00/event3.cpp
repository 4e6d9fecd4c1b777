// Town event 3: the party-change facility. The ruined mansion becomes the
// home of everyone the party will recruit.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace event3 {

// In this event each slot is its portrait number plus one, from Portrait(0) in slot 1 to
// Portrait(3) in slot 4. Other events break that pattern, so copy steps between them by name and
// not by number.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;

// A speech too long for one page is split over several steps that repeat the same side and slots,
// as Calvessa does when she explains why recruits need a home. A new speaker takes over the side
// named by L or R, and the other portrait is carried over unchanged.
constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, kQuenlithSlot, 0, {"壁は崩れて、窓ガラスは粉々……！", "廊下には瓦まで落ちてるし、", "ああもう、腹が立つわ！"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"それでも、無事なところだけで", "うちの神殿の母屋より", "ずっと広いじゃない。ぜいたくね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"私の本だらけの家より", "ずっと綺麗だしな。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"お屋敷を皆様のお宅と", "比べないでくださいませ。"}),
    Say(L, kCalvessaSlot, kTolvanneSlot, {"寝室と台所が", "無事でよかったわ。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"……あなた、まさか", "またここに居座る気？"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"そうよ。", "当然でしょ？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"じゃあ、私もそうするか。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"ちょっと、", "誰が許したのよ！"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"まあ聞いて。", "ただ居座るんじゃないわ。", "これはあなたが屋敷の仕返しを", "するためでもあるのよ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"……どういうこと？", "説明なさい。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"あの中は広いし、", "何がいるかも分からない。", "探索は大勢でやったほうが", "有利でしょ？　人手は多いほどいいわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"中で会った人は、", "話が通じるなら片っ端から", "仲間にしていくの。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"でも、それだけの人数が", "集まって、休んで、", "また出かけられる場所は、", "勝手にできるものじゃないわ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"……一理あるわね。", "続けなさい。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"だから、仲間になった人は", "みんなで裂け目のすぐ近くに", "住めばいいのよ。", "行き帰りも楽だしね。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"裂け目の真下にあって、", "大勢が寝泊まりできる家。", "そんな場所は、", "ここしかないってわけ。分かった？"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"なるほど、", "理にかなっておりますわ。"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"なんだか、うまく", "言いくるめられた気がするわ。"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"……まあいいわ。", "屋敷の主として、", "私の寛大さを見せてあげる。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"やったー！", "これでまた掃除もご飯も", "お任せの生活に戻れるわ！", "探索はほどほどにね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……それが狙いだったのか。"}),
};
// The empty braces take the place of a scripted battle, which this scene does not have. Opening is
// the handler for the Own step at index 0, so the two belong together.
constexpr Scene kScene = MakeScene(3, kSteps, 1, {}, town_scene::Opening);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// No skill points are given here, hence the 0. The background is a pointer to a CTown member, so
// naming it needs no CTown object.
constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundMansion, 0, nullptr};

}  // namespace event3

CEvent3::CEvent3(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent3::Run() { return town_scene::Play(*this, event3::kTownScene); }
