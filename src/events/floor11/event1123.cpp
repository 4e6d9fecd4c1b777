// Floor 11: Hembrel feels unpleasant souls about the place. Until she has
// fought more than 200 battles she only wonders; afterwards the party sees a
// black cat and a great spirit vanish in a flash, and the souls with them.
#include "events/floor11/events.h"
#include "events/scene.h"
#include "events/soul_thread.h"

using namespace script;

namespace event1123 {

// Holds two versions of one scene and leaves the choice and the playing to RunSoulSighting. The
// step tables become scenes with separate number ranges, and kSighting bundles both with the event
// number, the key character and the step of the flash. The constructor loads the portraits that
// the tables address by slot, so the slot constants, the picture list and the tables have to
// agree.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kHembrelChara = 4;

constexpr SceneStep kWonder[] = {
    Say(L, kHembrelSlot, 0, {"……嫌な感じがするわね。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"Hembrel、", "どうかしたの？"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"ここ、何なのかしら。", "Oboroyaの霊とは全然違う、", "たちの悪い霊の気配がするのよ。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"Calvessa、お前は何か感じるか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ぜーんぜん。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"はは、こりゃ駄目だな。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"何なのかしら……", "気になるわね。"}),
};
// The third entry is an Own step without text: it keeps a number free for the flash between two
// spoken pages.
constexpr SceneStep kVanish[] = {
    Say(L, kCalvessaSlot, 0, {"……あら、あれは何？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ずっと向こうに、黒い猫と", "でっかい霊が見えるぜ。", "なんだ、あいつら？"}),
    Own(),  // the flash over the page above
    Say(L, kCalvessaSlot, kDrubelleSlot, {"わっ、黒猫と霊が……！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"跡形もなく消えちまったな。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"……あら？"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"今度は何よ？"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"さっきまでここに漂っていた", "変な魂の気配が、消えているわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"それって、どういうこと？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"あれだ、猫のそばにいた霊が", "とんでもない悪霊だったんだよ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"で、あの猫は悪霊を退治する", "正義の化け猫だったってわけね。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"面白い冗談ね。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"……まるで通じてないわね。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"分からないことは、", "放っておくのが一番よ。", "先を急ぎなさい。"}),
};
constexpr Scene kWonderScene = MakeScene(1123, kWonder, 10).NumberedFrom(10);
// Steps count in tens, so the short scene's seven entries take 10 to 70 and these fourteen take
// 300 to 430. The ranges must not overlap, since both scenes share one step counter.
constexpr Scene kVanishScene = MakeScene(1123, kVanish, 10).NumberedFrom(300);
[[maybe_unused]] const bool kChecked = RegisterScene(kWonderScene) && RegisterScene(kVanishScene);
// flashStep has to match the Own entry of kVanish: third in the table, so 300 + 2 * 10 = 320.
// Adding a page before it moves the flash to another number.
constexpr SoulSighting kSighting = {.eventNo = 1123,
                                    .keyChara = kHembrelChara,
                                    .shortScene = &kWonderScene,
                                    .fullScene = &kVanishScene,
                                    .flashStep = 320};

}  // namespace event1123

CEvent1123::CEvent1123(CEventList* list) {
  // Slots count from 1 in list order, so Portrait(4) lands in slot 3, which is kHembrelSlot.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(event1123::kHembrelChara)});
}

int CEvent1123::Run() { return RunSoulSighting(*this, event1123::kSighting); }
