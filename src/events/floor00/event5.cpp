// Town event 5: the record house. Teskaril will keep the party's records.
#include "events/floor00/events.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace event5 {

// Slots 1 and 2 are numbered portraits, while slot 3 is a picture loaded by file name. The steps
// treat them alike, because they see only the position in the list.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTeskarilSlot = 3;  // the keeper of the record house

// Drubelle opens with the right side at 0, so she stands alone until Teskaril answers from slot 3.
// The last page puts Calvessa on the right in Teskaril's place, so the closing words to Drubelle
// are hers.
constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, kDrubelleSlot, 0, {"よう、邪魔するぜ。"}),
    Say(R, kDrubelleSlot, kTeskarilSlot, {"いらっしゃい。"}),
    Say(L, kCalvessaSlot, kTeskarilSlot, {"ちょっと、あなたに", "頼みたいことがあるの。"}),
    Say(R, kCalvessaSlot, kTeskarilSlot, {"屋敷の上の", "裂け目のことかしら？"}),
    Say(L, kCalvessaSlot, kTeskarilSlot, {"……まだ何も言ってないのに、", "どうして分かったの？"}),
    Say(R, kCalvessaSlot, kTeskarilSlot, {"顔に書いてあるわ。", "分かりやすい人たちね。"}),
    Say(R, kCalvessaSlot, kTeskarilSlot, {"それに、あなたたちは", "いつだって、町で起きる", "騒ぎという騒ぎに", "首を突っ込むもの。"}),
    Say(L, kDrubelleSlot, kTeskarilSlot, {"いやあ、大げさだな。", "あの裂け目の向こうまで、ちょっと", "ピクニックに行くだけだぜ。"}),
    Say(R, kDrubelleSlot, kTeskarilSlot, {"ピクニックですって？", "あれは、私がここで記録を", "つけ始めてからの数十年で、", "一番の騒ぎよ。"}),
    Say(L, kDrubelleSlot, kTeskarilSlot, {"へえ、数十年で一番か。", "そんなに大ごとだったとはな。", "ますます中を覗きたくなったぜ。"}),
    Say(R, kDrubelleSlot, kTeskarilSlot, {"あなたたちの冒険の記録は、", "一行残らず私がしっかり", "書き残しておくわ。", "だから安心して死んでいいわよ。"}),
    Say(L, kCalvessaSlot, kTeskarilSlot, {"ちょっと！", "縁起でもないこと言わないで！"}),
    Say(R, kCalvessaSlot, kTeskarilSlot, {"冗談よ。私はただ、", "全部終わった後に、", "中で見たことを残らず", "話して聞かせてほしいだけ。"}),
    Say(R, kCalvessaSlot, kTeskarilSlot, {"この記録館の古い帳面には、", "誰にも読み解けない記録が", "いくつも残っているの。", "その謎が解けるかもしれないわ。"}),
    Say(L, kCalvessaSlot, kTeskarilSlot, {"……謎？", "何のこと？"}),
    Say(R, kCalvessaSlot, kTeskarilSlot, {"いいえ、", "こちらの話よ。"}),
    Say(L, kDrubelleSlot, kTeskarilSlot, {"まったく、本と記録に", "囲まれてる連中は、", "みんなこうだぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"大事なのは記録よ。", "見たもの、聞いたもの、", "ちゃんと覚えておいてね、Drubelle。"}),
};
constexpr Scene kScene = MakeScene(5, kSteps, 1, {}, town_scene::Opening);
// kScene is constexpr and therefore complete before any run-time initializer starts, so
// RegisterScene gets a finished scene whatever the order of the source files.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundRecord, 0, nullptr};

}  // namespace event5

CEvent5::CEvent5(CEventList* list) {
  // The order here is what gives the slot constants their meaning: the third entry is the one
  // kTeskarilSlot shows.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), File("img/Town_TeskarilHouse_Teskaril.png")});
}

// Play receives the whole scene description on every call, and this class keeps no progress of its
// own.
int CEvent5::Run() { return town_scene::Play(*this, event5::kTownScene); }
