// Floor 8: Glimova freezes three more frogs. Pendrask, should one of them be
// the seventh, takes the party to task in words of her own.
#include "events/floor08/events.h"
#include "events/templates.h"

using namespace script;

namespace frogs {

constexpr RecruitLines k807[] = {
    {170, {"溶けるから平気ですって！？", "そういう問題じゃないわよ！"}},
};
constexpr RecruitLines k808[] = {
    {170, {"そのうち溶ける！？", "本気で言ってるの！？"}},
    {200, {"言い訳は聞かないわ！", "カエルたちの恨み、思い知りなさい！"}},
};
constexpr RecruitLines k809[] = {
    {170, {"溶ければ元通りですって？", "カエルをなんだと思ってるのよ！"}},
    {270, {"さて、Pendrask。", "私たちに負けたからには、", "この奇妙な空間の探索を", "手伝ってもらうわよ。"}},
    {280, {"ちょっと、", "そんな決まり知らないわよ！"}},
    {290, {"言ってないもの。", "知らなくて当然よ。"}},
    {310, {"うう……", "なんでこうなるのよ……"}},
};
[[maybe_unused]] const bool kChecked = RegisterRecruitLines(807, k807, 1) &&
                                       RegisterRecruitLines(808, k808, 2) &&
                                       RegisterRecruitLines(809, k809, 5);

}  // namespace frogs

CEvent807::CEvent807(CEventList* list) { LoadWanderingRecruit(*this, list); }
int CEvent807::Run() { return RunWanderingRecruit(*this, {807, 8, frogs::k807, 1}); }

CEvent808::CEvent808(CEventList* list) { LoadWanderingRecruit(*this, list); }
int CEvent808::Run() { return RunWanderingRecruit(*this, {808, 8, frogs::k808, 2}); }

CEvent809::CEvent809(CEventList* list) { LoadWanderingRecruit(*this, list); }
int CEvent809::Run() { return RunWanderingRecruit(*this, {809, 8, frogs::k809, 5}); }
