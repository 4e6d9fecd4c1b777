// Floor 6: one of the seals the story of floor 1 speaks of. Hembrel asks
// whether to break it; breaking it whitens the screen into a hard battle,
// after which the seal has weakened. Leaving it keeps the event armed.
#include "assets/manifest.h"
#include "events/floor06/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event617 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

constexpr Page kPages[kSealPages] = {
    {kCalvessaSlot, 0, L, {"……ん？"}},
    {kCalvessaSlot, 0, L, {"これって、", "例の封印の一つね。", "ものすごい力を感じるわ。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"どうする？", "この封印、解いてみる？"}},
    {kCalvessaSlot, kHembrelSlot, L, {"もちろん、解くわよ。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"おい、何か来るぜ！"}},
    {kCalvessaSlot, 0, L, {"……今の戦いは、", "いったい何だったの？"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"前に戦ったやつより、", "ずっと強かったぜ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"ま、勝ったんだから", "どうでもいいけどね。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"……あら？"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"封印の力が", "弱まってるみたい。", "さっきの戦いのせいかしら。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"これで壊れてくれてれば", "いいんだがな。", "後でまた確かめに来ようぜ。"}},
    {kCalvessaSlot, kHembrelSlot, L, {"んー…", "やめとこ。"}},
};
[[maybe_unused]] const bool kChecked = RegisterPages(617, kPages, kSealPages);
constexpr SealBattle kSeal = {617, 6, {27, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, kPages};

}  // namespace event617

CEvent617::CEvent617(CEventList* list) { LoadSealBattle(*this, list); }

int CEvent617::Run() { return RunSealBattle(*this, event617::kSeal); }
