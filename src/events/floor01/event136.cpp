// Floor 1: Tullivar's food stall. Once the party has reached floor 21 she
// joins, for the experience, with her own fixed resistances and TP.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "party/party.h"
#include "party/presets.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Tullivar = 3;
constexpr int kTullivar = 37;

constexpr SceneStep kAtTheStall[] = {
    Say(L, Calvessa, 0, {"……何かいい匂いがするわね。"}),
    Say(R, Calvessa, Drubelle, {"見ろよ、", "あんなところに屋台があるぜ。"}),
    Say(L, Calvessa, Drubelle, {"歌も聞こえるわ。"}),
    Say(R, Calvessa, 0, {"ちんちろりん～♪", "焼き魚はいかが～♪"}),
    Say(L, Calvessa, 0, {"……。"}),
    Say(R, Calvessa, Drubelle, {"この調子っぱずれの歌声は、", "あいつだな。"}),
    Say(L, Calvessa, Drubelle, {"いい匂いの正体も気になるし、", "とりあえず行ってみましょう。"}),
    Say(R, Calvessa, Drubelle, {"おーい！"}),
    Say(L, Tullivar, Drubelle, {"ら～ら～♪"}),
    Say(R, Tullivar, Calvessa, {"ちょっと、Tullivar。", "あんた、こんなところで", "何してるのよ？"}),
    Say(L, Tullivar, Calvessa, {"いらっしゃい、いらっしゃい！", "炭火でじっくり焼いたお魚は", "いかがかしら？", "今なら安くしておくわよ～。"}),
    Say(R, Tullivar, Calvessa, {"そういう意味じゃないわよ。"}),
    Say(L, Drubelle, Calvessa, {"こいつに売りつけても無駄だぜ。", "貧乏だからな。"}),
    Say(R, Drubelle, Tullivar, {"あら、残念。", "それじゃ、お飲み物を", "一杯サービスするわ。", "お水だけど。"}),
};
// Step 131, between 130 and 140.
constexpr SceneStep kThreat[] = {
    Say(L, Calvessa, Tullivar, {"……あんたを", "今夜の焼き鳥にしてやろうかしら。"}),
};
constexpr SceneStep kInvited[] = {
    Say(R, Calvessa, Tullivar, {"ひいっ！", "焼き鳥だけは勘弁して～！", "私は焼く方専門なのよ～！"}),
    Say(L, Drubelle, Tullivar, {"それにしても、魔物がうろつく", "こんな物騒な場所で、なんでまた", "屋台なんか出してるんだ？"}),
    Say(R, Drubelle, Tullivar, {"私も、この場所を", "探検してみたいのよ。"}),
    Say(R, Drubelle, Tullivar, {"でも、奥には", "怖いものがいっぱいいるから……"}),
    Say(L, Drubelle, Tullivar, {"ははは！"}),
    Say(R, Drubelle, Calvessa, {"やれやれね。"}),
    Say(L, Tullivar, Calvessa, {"ちょっと、今の笑い方、", "馬鹿にしてるでしょ！"}),
    Say(R, Tullivar, Calvessa, {"してないわよ。"}),
    Say(L, Tullivar, Calvessa, {"……そう？", "ならいいけど。"}),
    Say(R, Tullivar, Drubelle, {"……。"}),
    Say(R, Tullivar, Drubelle, {"なあ、一人で奥が怖いなら、", "私たちと一緒に来ないか？", "お得だぜ。"}),
    Say(L, Tullivar, Drubelle, {"なんで？"}),
    Say(R, Tullivar, Drubelle, {"仲間になった途端に、", "とんでもない量の経験値が", "もらえるんだぜ。", "今までの分をまとめてな。"}),
    Say(L, Tullivar, Drubelle, {"なんで？"}),
    Say(R, Tullivar, Drubelle, {"……。"}),
    Say(R, Tullivar, Drubelle, {"……なんでだろうな？"}),
    Say(L, Calvessa, Drubelle, {"細かいことは気にしないの。", "そういう決まりなんだから、", "とにかくお得なのよ。"}),
    Say(R, Calvessa, Tullivar, {"わーい！", "それなら一緒に行くわ！"}),
    Say(L, Drubelle, Tullivar, {"攫っていく手間が", "省けてよかったぜ。"}),
    Say(R, Drubelle, Calvessa, {"なんだか拍子抜けね。", "ひと暴れして連れていくつもり", "だったのに、ちょっとつまらないわ。"}),
    Say(L, Drubelle, Calvessa, {"……。"}),
    JoinNotice("Tullivarが仲間に加わった！"),
};
constexpr int kThreatStep = 131;
constexpr int kInvitedStep = 140;
constexpr Scene kAtTheStallScene = MakeScene(136, kAtTheStall, 10);
constexpr Scene kThreatScene = MakeScene(136, kThreat, 1).NumberedFrom(kThreatStep);
constexpr Scene kInvitedScene = MakeScene(136, kInvited, 10).NumberedFrom(kInvitedStep);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kAtTheStallScene) && RegisterScene(kThreatScene) && RegisterScene(kInvitedScene);

}  // namespace

CEvent136::CEvent136(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(kTullivar)});
}

int CEvent136::Run() {
  DrawDungeonView(*this);
  if (step < kThreatStep) {
    if (RunSceneStep(*this, kAtTheStallScene) == kSceneFinished) {
      GoTo(*this, kThreatStep, CounterBetween(*this, kAtTheStallScene, kThreatScene));
    }
  } else if (step < kInvitedStep) {
    if (RunSceneStep(*this, kThreatScene) == kSceneFinished) {
      GoTo(*this, kInvitedStep, CounterBetween(*this, kThreatScene, kInvitedScene));
    }
  } else if (RunSceneStep(*this, kInvitedScene) == kSceneFinished) {
    CParty& party = *eventList->party;
    // Only a newcomer takes her fixed values; one carried over keeps hers.
    const bool newcomer = party.joined[kTullivar] == 0;
    JoinChara(*eventList, kTullivar);
    if (newcomer) ApplyPresetRow(party.Chara(kTullivar), kTullivar);
    SetState(*eventList, 136, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
