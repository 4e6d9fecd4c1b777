// Floor 6: the guardian of the crest of the red sun, with its three guards;
// it opens the circles 504 and 505 of floor 5.
#include "assets/manifest.h"
#include "events/floor06/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event605 {

constexpr Page kPages[kGuardianPageCount] = {
    GuardianPage(0, {"何かいるわね。", "見るからに強そうなのが。"}),
    GuardianPage(1, {"あれがきっと、", "「紅陽の紋章」を守っている", "守護者よ。"}),
    GuardianPage(2, {"取り巻きごと", "まとめて片付けてやるぜ！"}),
    GuardianPage(3, {"へっ、", "数だけは多かったな。"}),
    GuardianPage(4, {"「紅陽の紋章」の封印が", "解けたみたいね。"}),
    GuardianPage(5, {"これで五層の魔法陣が", "使えるようになったのかしら？"}),
    GuardianPage(6, {"そのはずよ。", "行って確かめてみましょう。"}),
};
[[maybe_unused]] const bool kChecked = RegisterPages(605, kPages, kGuardianPageCount);
constexpr GuardianBattle kGuardian = {605, 6, {15, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}, kPages};

}  // namespace event605

CEvent605::CEvent605(CEventList* list) { LoadGuardianBattle(*this, list); }

int CEvent605::Run() { return RunGuardianBattle(*this, event605::kGuardian); }
