// Floor 4: the guardian of the crest of the blue moon, which seals floor 3's
// circles.
#include "assets/manifest.h"
#include "events/floor04/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event415 {

// Seven guardian pages and one battle description are built as constant data, and the event's
// constructor and per-frame call only hand them on to the shared guardian-battle templates, so the
// flow of the encounter lives there.
constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれがきっと、", "「蒼月の紋章」を守っている", "守護者よ。"}),
    GuardianPage(2, {"なら話は早いぜ。", "さっさと倒しちまおう！"}),
    GuardianPage(3, {"へっ、", "見かけ倒しだったな。"}),
    GuardianPage(4, {"「蒼月の紋章」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"これで三層の魔法陣が", "使えるようになったのかしら？"}),
    GuardianPage(6, {"そのはずよ。", "行って確かめてみましょう。"}),
};
// Evaluated for its side effect: initializing this namespace-scope constant registers the pages at
// program start, and the flag itself is never read.
[[maybe_unused]] const bool kChecked = RegisterPages(415, kPages, kGuardianPageCount);
constexpr GuardianBattle kGuardian = {415, 4, {11, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, kPages};

}  // namespace event415

CEvent415::CEvent415(CEventList* list) { LoadGuardianBattle(*this, list); }

int CEvent415::Run() { return RunGuardianBattle(*this, event415::kGuardian); }
