// Floor 6: one of the seals the story of floor 1 speaks of. Hembrel asks
// whether to break it; breaking it whitens the screen into a hard battle,
// after which the seal has weakened. Leaving it keeps the event armed.
#include "assets/manifest.h"
#include "events/floor06/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Hembrel = 3;

constexpr Page kPages[kSealPages] = {
    {Calvessa, 0, L, {"……ん？"}},
    {Calvessa, 0, L, {"これって、", "例の封印の一つね。", "ものすごい力を感じるわ。"}},
    {Calvessa, Hembrel, R, {"どうする？", "この封印、解いてみる？"}},
    {Calvessa, Hembrel, L, {"もちろん、解くわよ。"}},
    {Calvessa, Drubelle, R, {"おい、何か来るぜ！"}},
    {Calvessa, 0, L, {"……今の戦いは、", "いったい何だったの？"}},
    {Calvessa, Drubelle, R, {"前に戦ったやつより、", "ずっと強かったぜ。"}},
    {Calvessa, Drubelle, L, {"ま、勝ったんだから", "どうでもいいけどね。"}},
    {Calvessa, Drubelle, L, {"……あら？"}},
    {Calvessa, Drubelle, L, {"封印の力が", "弱まってるみたい。", "さっきの戦いのせいかしら。"}},
    {Calvessa, Drubelle, R, {"これで壊れてくれてれば", "いいんだがな。", "後でまた確かめに来ようぜ。"}},
    {Calvessa, Hembrel, L, {"んー…", "やめとこ。"}},
};
[[maybe_unused]] const bool kChecked = RegisterPages(617, kPages, kSealPages);
constexpr SealBattle kSeal = {617, 6, {27, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, kPages};

}  // namespace

CEvent617::CEvent617(CEventList* list) { LoadSealBattle(*this, list); }

int CEvent617::Run() { return RunSealBattle(*this, kSeal); }
