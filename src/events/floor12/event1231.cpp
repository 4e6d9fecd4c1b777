// Floor 12, after Tindrisk: until floor 16 has been reached, Lirawen has
// joined and four of the party have fought 1,000 battles between them,
// Dremmick only lounges in her barrier. Then a monster has burnt her table
// and television; after battle 35 she will not be left behind again.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor12/events.h"
#include "events/follow_up.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event1231 {

// Slots follow the order of the pictures loaded in the constructor, so kDre is 4 while
// kDremmickChara, the number used for joining, is 27.
constexpr int kCal = 1;  // Calvessa
constexpr int kDru = 2;  // Drubelle
constexpr int kMor = 3;  // Morvaine
constexpr int kDre = 4;  // Dremmick
constexpr int kDremmickChara = 27;
constexpr int kFloor16Arrival = 1600;
constexpr int kLirawenChara = 18;
// Character numbers used as indices into party.chara, not slots; 18 is Lirawen, 22 Morvaine and 24
// Tindrisk.
constexpr int kCountedCharas[] = {18, 21, 22, 24};
constexpr int kBattlesNeeded = 1000;

constexpr ScriptBattle kBattle = {35, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};

constexpr SceneStep kLoungeFirst[] = {
    Say(L, kMor, 0, {"姫様、今日も", "結界からは出ないこと。"}),
};
constexpr SceneStep kLoungeRest[] = {
    Say(R, kMor, kDre, {"はいはい。", "こたつとみかんがあれば、", "私は満足なのよ。"}),
    Say(L, kDru, kDre, {"相変わらず", "くつろいでるなあ。"}),
};
// The fight falls early in this scene: the pages up to SayThenBattle only find the ashes, and
// Dremmick's slot is not used until after BattleWait and the pause. Keep her out of the earlier
// pages, since her sudden appearance is what Drubelle remarks on.
constexpr SceneStep kAshes[] = {
    Say(L, kDru, 0, {"おーい、Dremmickー！"}),
    Say(L, kDru, 0, {"……いないのか？", "おーい！"}),
    Say(R, kDru, kCal, {"ちょっと、", "あれを見て。"}),
    Say(L, kDru, kCal, {"なんだ、", "何かの燃えかすか？"}),
    Say(R, kDru, kCal, {"何よ、これ……"}),
    Say(R, kDru, kCal, {"こたつと、", "テレビの燃えかすみたいね。"}),
    SayThenBattle(L, kDru, kCal, {"おい、Calvessa！", "後ろだ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDru, 0, {"なんなんだ、", "何度も出てくるあの魔物は。"}),
    Say(R, kDru, kDre, {"三回出てきたから、", "もう終わりよ。"}),
    Say(L, kCal, kDre, {"……意味が分からないわ。"}),
    Say(R, kCal, kDru, {"おい、Dremmick。", "何事もなかったみたいに", "出てくるんじゃない。", "何があったんだ？"}),
    Say(L, kDre, kDru, {"テレビを見てのんびりしてたら、", "さっきのが現れて、", "こたつごと私を", "燃やしてくれたのよ！"}),
    Say(L, kDre, kDru, {"それより、Calvessa。", "あなたの張った結界は", "どうなってたのよ？"}),
    Say(R, kDre, kCal, {"あんな炎、", "どんな結界でも防げないわよ。"}),
    Say(L, kMor, kCal, {"とにかく、姫様が", "無事でよかったわ。"}),
    Say(R, kMor, kDre, {"無事？", "どこがよ……"}),
    Say(R, kMor, kDre, {"安全のためって", "ひとり残されたのに、", "一番危ない目に", "遭ったじゃない！"}),
    Say(L, kMor, kDre, {"申し訳ありません、", "姫様……"}),
    Say(R, kMor, kDre, {"今度こそ、私も", "一緒に行くわよ。", "文句は言わせないんだから。"}),
    Say(L, kMor, kDre, {"……分かりました。", "今度こそ、姫様は", "私がお守りします。"}),
    Say(R, kMor, kDre, {"今まで一度だって、", "最後まで守ってもらえた", "ためしがないじゃない。"}),
    Say(L, kMor, kDre, {"それを言われると", "耳が痛いです……"}),
    JoinNotice("Dremmick が仲間に加わった！", 0),
};
// The three bases match the roles given in kFollowUp: short first, short rest and battle. Changing
// a base here without changing the role would leave the scene numbered for a part it does not
// play.
constexpr Scene kLoungeFirstScene = MakeScene(1231, kLoungeFirst, 10).NumberedFrom(kFollowUpShortStep);
constexpr Scene kLoungeRestScene = MakeScene(1231, kLoungeRest, 10).NumberedFrom(kFollowUpShortRest);
constexpr Scene kAshesScene = MakeScene(1231, kAshes, 10, kBattle).NumberedFrom(kFollowUpBattleStep);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kLoungeFirstScene) && RegisterScene(kLoungeRestScene) && RegisterScene(kAshesScene);

// The counts are read from the four records whether or not they have joined.
bool Ready(const CEventList& list) {
  // list.party is dereferenced without a test, so the event list must already have its party when
  // Ready is called.
  const CParty& party = *list.party;
  int battles = 0;
  // The total counts, not each share: 700 + 300 + 0 + 0 passes just as 250 four times does, while
  // 999 in all still fails. Every listed record must exist, because each pointer is followed.
  for (int c : kCountedCharas) battles += party.chara[c]->battleCount;
  // All three conditions must hold at once. Of the four counted characters only Lirawen has to
  // have joined; the others add their battles either way.
  return StateOf(list, kFloor16Arrival) == EventDone && party.joined[kLirawenChara] == 1 &&
         battles >= kBattlesNeeded;
}

// Unlike event 1225, no arms entry is given, so that member keeps its default and this event names
// no successor. The name in the JoinNotice text and joinChara must both stay Dremmick's.
constexpr FollowUp kFollowUp = {
    .eventNo = 1231,
    .ready = Ready,
    .shortFirst = &kLoungeFirstScene,
    .shortRest = &kLoungeRestScene,
    .battle = &kAshesScene,
    .joinChara = kDremmickChara,
    .presets = {.recoveryRate = 15,
                .resist = {149, 156, 151, 146, 158, 155},
                .poisonResist = 10,
                .paralysisResist = 10,
                .silenceResist = 17,
                .deathResist = 17,
                .debuffResist = 17,
                .maxTp = 12},
};

}  // namespace event1231

CEvent1231::CEvent1231(CEventList* list) {
  // Five pictures in the same order as event 1225, which lets both files use the same values for
  // their shared slots.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(22), Portrait(27), Portrait(24)});
}

int CEvent1231::Run() { return RunFollowUp(*this, event1231::kFollowUp); }
