// Floor 9: a crest seal of the post-game, armed by the end of the story.
// Breaking it (battle 66) marks it done; leaving it keeps it armed.
#include "assets/manifest.h"
#include "events/floor09/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event923 {

// Supplies the pages, the battle and the numbers of a seal fight and leaves the control flow to
// the shared seal template, to which the constructor and Run simply hand this object.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

// Position matters, since the pages reach the template as a plain array: the question is at index
// 2, the agreement at 3, the talk after the battle starts at 5 and the refusal comes last, at 11.
constexpr Page kPages[kSealPages] = {
    {kCalvessaSlot, 0, L, {"ん。"}},
    {kCalvessaSlot, 0, L, {"これ、話に聞いてた", "紋章の封印の一つね。", "すごい力を感じるわ。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"どうする？", "この封印、解いてみる？"}},
    {kCalvessaSlot, kHembrelSlot, L, {"もちろん。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"来るぞ、構えろ！"}},
    {kCalvessaSlot, 0, L, {"……何だったの、今の。", "いろんな意味で滅茶苦茶だったわ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"名前からして", "舌を噛みそうな奴だったな。", "誰も覚えられないぜ、あれ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"何の話をしてるのよ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"……あら？"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"あいつを倒したら、", "紋章の封印が", "弱まったみたいね。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"これで封印が", "解けてるといいんだがな。", "後で確かめに行こうぜ。"}},
    {kCalvessaSlot, kHembrelSlot, L, {"んー…", "やめとこ。"}},
};
[[maybe_unused]] const bool kChecked = RegisterPages(923, kPages, kSealPages);
constexpr SealBattle kSeal = {923, 9, {66, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, kPages};

}  // namespace event923

CEvent923::CEvent923(CEventList* list) { LoadSealBattle(*this, list); }

int CEvent923::Run() { return RunSealBattle(*this, event923::kSeal); }
