// Floor 5: the guardian of the crest of the green wind, which seals the
// circles 506 and 507 of this floor.
#include "assets/manifest.h"
#include "events/floor05/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event508 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれがきっと、", "「翠風の紋章」を守っている", "守護者よ。"}),
    GuardianPage(2, {"なら話は早いぜ。", "まとめて吹き飛ばしてやる！"}),
    GuardianPage(3, {"へっ、", "歯ごたえのないやつだったな。"}),
    GuardianPage(4, {"「翠風の紋章」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"これで五層の魔法陣が", "使えるようになったのかしら？"}),
    GuardianPage(6, {"そのはずよ。", "行って確かめてみましょう。"}),
};
[[maybe_unused]] const bool kChecked = RegisterPages(508, kPages, kGuardianPageCount);
constexpr GuardianBattle kGuardian = {508, 5, {14, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, kPages};

}  // namespace event508

CEvent508::CEvent508(CEventList* list) { LoadGuardianBattle(*this, list); }

int CEvent508::Run() { return RunGuardianBattle(*this, event508::kGuardian); }
