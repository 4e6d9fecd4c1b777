// Floor 1: Tullivar's food stall. Once the party has reached floor 21 she
// joins, for the experience, with her own fixed resistances and TP.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "party/cast.h"
#include "party/party.h"
#include "party/presets.h"

using namespace script;

namespace event136 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
// This is her place in the constructor's picture list; JoinChara and the preset row take her cast
// number instead.
constexpr int kTullivarSlot = 3;

// Fourteen pages in tens, numbered 0 to 130, so the last one falls just below kThreatStep.
constexpr SceneStep kAtTheStall[] = {
    Say(L, kCalvessaSlot, 0, {"……何かいい匂いがするわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"見ろよ、", "あんなところに屋台があるぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"歌も聞こえるわ。"}),
    Say(R, kCalvessaSlot, 0, {"ちんちろりん～♪", "焼き魚はいかが～♪"}),
    Say(L, kCalvessaSlot, 0, {"…………。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"この調子っぱずれの歌声は、", "あいつだな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"いい匂いの正体も気になるし、", "とりあえず行ってみましょう。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おーい！"}),
    Say(L, kTullivarSlot, kDrubelleSlot, {"ら～ら～♪"}),
    Say(R, kTullivarSlot, kCalvessaSlot, {"ちょっと、Tullivar。", "あんた、こんなところで", "何してるのよ？"}),
    Say(L, kTullivarSlot, kCalvessaSlot, {"いらっしゃい、いらっしゃい！", "炭火でじっくり焼いたお魚は", "いかがかしら？", "今なら安くしておくわよ～。"}),
    Say(R, kTullivarSlot, kCalvessaSlot, {"そういう意味じゃないわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"こいつに売りつけても無駄だぜ。", "貧乏だからな。"}),
    Say(R, kDrubelleSlot, kTullivarSlot, {"あら、残念。", "それじゃ、お飲み物を", "一杯サービスするわ。", "お水だけど。"}),
};
// Step 131, between 130 and 140.
constexpr SceneStep kThreat[] = {
    Say(L, kCalvessaSlot, kTullivarSlot, {"……あんたを", "今夜の焼き鳥にしてやろうかしら。"}),
};
// Twenty-two steps in tens from 140: the last spoken page is 340 and the join notice 350. She
// therefore enters the party only after the notice has been shown.
constexpr SceneStep kInvited[] = {
    Say(R, kCalvessaSlot, kTullivarSlot, {"ひいっ！", "焼き鳥だけは勘弁して～！", "私は焼く方専門なのよ～！"}),
    Say(L, kDrubelleSlot, kTullivarSlot, {"それにしても、魔物がうろつく", "こんな物騒な場所で、なんでまた", "屋台なんか出してるんだ？"}),
    Say(R, kDrubelleSlot, kTullivarSlot, {"私も、この場所を", "探検してみたいのよ。"}),
    Say(R, kDrubelleSlot, kTullivarSlot, {"でも、奥には", "怖いものがいっぱいいるから……"}),
    Say(L, kDrubelleSlot, kTullivarSlot, {"ははは！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"やれやれね。"}),
    Say(L, kTullivarSlot, kCalvessaSlot, {"ちょっと、今の態度、", "馬鹿にしてるでしょ！"}),
    Say(R, kTullivarSlot, kCalvessaSlot, {"してないわよ。"}),
    Say(L, kTullivarSlot, kCalvessaSlot, {"……そう？", "ならいいけど。"}),
    Say(R, kTullivarSlot, kDrubelleSlot, {"…………。"}),
    Say(R, kTullivarSlot, kDrubelleSlot, {"なあ、一人で奥が怖いなら、", "私たちと一緒に来ないか？", "お得だぜ。"}),
    Say(L, kTullivarSlot, kDrubelleSlot, {"なんで？"}),
    Say(R, kTullivarSlot, kDrubelleSlot, {"仲間になった途端に、", "とんでもない量の経験値が", "もらえるんだぜ。", "今までの分をまとめてな。"}),
    Say(L, kTullivarSlot, kDrubelleSlot, {"なんで？"}),
    Say(R, kTullivarSlot, kDrubelleSlot, {"…………。"}),
    Say(R, kTullivarSlot, kDrubelleSlot, {"……なんでだろうな？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"細かいことは気にしないの。", "そういう決まりなんだから、", "とにかくお得なのよ。"}),
    Say(R, kCalvessaSlot, kTullivarSlot, {"わーい！", "それなら一緒に行くわ！"}),
    Say(L, kDrubelleSlot, kTullivarSlot, {"攫っていく手間が", "省けてよかったぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"なんだか拍子抜けね。", "ひと暴れして連れていく", "つもりだったのに、つまらないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    JoinNotice("Tullivarが仲間に加わった！"),
};
// The two bounds split the step numbers among three scenes: below 131 the stall, 131 to 139 the
// threat, from 140 on the invitation. A page added to the stall would be numbered 140 and fall in
// the wrong branch, so the bounds must move along with the page count.
constexpr int kThreatStep = 131;
constexpr int kInvitedStep = 140;
constexpr Scene kAtTheStallScene = MakeScene(136, kAtTheStall, 10);
// A scene of its own because 131 does not fit the stride of 10; with a single step, its stride
// never comes into play.
constexpr Scene kThreatScene = MakeScene(136, kThreat, 1).NumberedFrom(kThreatStep);
constexpr Scene kInvitedScene = MakeScene(136, kInvited, 10).NumberedFrom(kInvitedStep);
// The && stops at the first scene whose registration returns false, and the ones after it are then
// not registered.
[[maybe_unused]] const bool kChecked =
    RegisterScene(kAtTheStallScene) && RegisterScene(kThreatScene) && RegisterScene(kInvitedScene);

}  // namespace event136

CEvent136::CEvent136(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(cast::kTullivar)});
}

int CEvent136::Run() {
  using namespace event136;
  DrawDungeonView(*this);
  // Each finished scene still has to be followed by a GoTo, because a scene knows nothing of the
  // numbers that come after its own.
  if (step < kThreatStep) {
    if (RunSceneStep(*this, kAtTheStallScene) == kSceneFinished) {
      // The counter for the new page comes from the slide rule, which compares the last page of
      // the first scene with the first page of the second. The arguments must therefore stand in
      // playing order, and the call must come before the jump, while frameCounter still belongs to
      // the old page.
      GoTo(*this, kThreatStep, CounterBetween(*this, kAtTheStallScene, kThreatScene));
    }
  } else if (step < kInvitedStep) {
    if (RunSceneStep(*this, kThreatScene) == kSceneFinished) {
      GoTo(*this, kInvitedStep, CounterBetween(*this, kThreatScene, kInvitedScene));
    }
  } else if (RunSceneStep(*this, kInvitedScene) == kSceneFinished) {
    CParty& party = *eventList->party;
    // Only a newcomer takes her fixed values; one carried over keeps hers.
    const bool newcomer = party.joined[cast::kTullivar] == 0;
    // Whether she is a newcomer is read before this call, so the answer describes the party as it
    // was without her.
    JoinChara(*eventList, cast::kTullivar);
    // Applied after the join, so the preset values have the last word over anything the join sets.
    if (newcomer) ApplyPresetRow(party.Chara(cast::kTullivar), cast::kTullivar);
    SetState(*eventList, 136, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
