// Floor 12, after the boss: until floor 14 has been reached Dremmick only
// lounges in her barrier. Then Tindrisk has raided her mandarins, wants a
// bout out of boredom, loses battle 34 and joins; the next scene on the cell
// waits from now on.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor12/events.h"
#include "events/follow_up.h"
#include "events/scene.h"

using namespace script;

namespace event1225 {

// Slot numbers, not character numbers: each is the one-based position of the picture in the
// constructor's LoadPictures list, and 0 in a page leaves that side empty. Dremmick is slot 4
// because Portrait(27) is fourth in the list.
constexpr int kCal = 1;  // Calvessa
constexpr int kDru = 2;  // Drubelle
constexpr int kMor = 3;  // Morvaine
constexpr int kDre = 4;  // Dremmick
constexpr int kTin = 5;  // Tindrisk
constexpr int kTindriskChara = 24;
// Number of the event whose state Ready tests, not a floor number.
constexpr int kFloor14Arrival = 1400;

constexpr ScriptBattle kBattle = {34, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle};

// Only Morvaine is on screen here. Dremmick's side stays 0 until kLoungeRest puts her on the right
// to answer.
constexpr SceneStep kLoungeFirst[] = {
    Say(L, kMor, 0, {"姫様、言った通り、", "結界の中から出ないこと。"}),
};
constexpr SceneStep kLoungeRest[] = {
    Say(R, kMor, kDre, {"分かってるわよ。", "こたつはあったかいし、", "みかんは甘酸っぱくて最高だわ。"}),
    Say(L, kDru, kDre, {"すっかりくつろいでるな……", "自分の家みたいだぜ。"}),
};
// The order around the fight matters: SayThenBattle shows the last page before it, BattleWait
// holds the script, and only after the pause come the pages that speak of her defeat. A page moved
// across BattleWait would be told on the wrong side of the battle. The name in the closing notice
// is plain text, so it has to agree with joinChara in kFollowUp.
constexpr SceneStep kRaid[] = {
    Say(L, 0, 0, {"いやあああああっ！"}),
    Say(R, 0, kCal, {"今の声……", "誰よ、いったい？"}),
    Say(L, kMor, kCal, {"今の声は……", "姫様の声だわ。"}),
    Say(L, kMor, kCal, {"まさか、姫様の身に", "何かあったのかしら……"}),
    Say(R, kMor, 0, {"いやああっ、やめてー！"}),
    // The unseen voice shows herself where the slide of the page before
    // stands: at rest, or still coming in after an early press.
    Say(R, kMor, kDre, {"お願い、私のみかんを", "返してー！", "それは最後の一箱なのよ！"}).KeepingCounter(),
    Say(L, kTin, kDre, {"いやよ。", "もぐもぐ……"}),
    Say(L, kTin, kDre, {"……何これ、", "すっごく美味しいじゃない。", "あんた、こんないいもの", "ひとりで食べてたわけ？"}),
    Say(R, kTin, kDre, {"ちょっと、", "食べないでよー！"}),
    Say(L, kTin, kDre, {"みかんならここにあるわ。", "欲しいなら、", "取りに来なさいよ。"}),
    Say(R, kTin, kDre, {"いやよ、", "こたつから出たくないもの。"}),
    Say(L, kTin, kDre, {"あっそ。", "じゃあ、もう一個もらうわね。"}),
    Say(R, kTin, kDre, {"うわああん！"}),
    Say(L, kMor, kDre, {"…………。"}),
    Say(R, kMor, kCal, {"…………。"}),
    Say(R, kMor, kCal, {"……何やってんの、あんたたち。"}),
    Say(L, kTin, kCal, {"あら、Calvessaじゃない。", "どうしてこんなところにいるのよ？"}),
    Say(R, kTin, kCal, {"異変の解決は", "私の仕事だもの。", "あんたこそ、", "どうしてここにいるのよ。"}),
    Say(L, kTin, kCal, {"いつもみたいに", "Rostwyndに殴り込んだら、", "屋敷はめちゃくちゃで、", "Dremmickもいなかったのよ。"}),
    Say(L, kTin, kCal, {"それで、空に浮かんでる", "妙なもやもやを調べに、", "ここまで乗り込んできたってわけ。"}),
    Say(L, kTin, kCal, {"そうしたら、こいつが", "みかんとテレビで", "のんびりくつろいでるじゃない。", "なんだか腹が立ってきて。"}),
    Say(L, kTin, kCal, {"ついでに、", "テレビも消してやったわ。", "いい気味よ。"}),
    Say(R, kTin, kDre, {"Morvaineー！", "なんとかしてよー！"}),
    Say(L, kMor, kDre, {"Tindrisk、せめて", "みかんだけは返してあげて。"}),
    Say(R, kMor, kTin, {"いいわよ、返してあげる。", "でも、こいつが", "やり返してこないなら、", "何をして暇を潰せばいいのよ。"}),
    Say(L, kCal, kTin, {"暇なら、私たちの", "探索を手伝いなさいよ。", "人手はいくらあっても", "足りないんだから。"}),
    Say(R, kCal, kDru, {"そうそう、Tindrisk。", "お前ほどの奴が、Oboroyaの危機に", "遊んでるなんて罪だぜ。"}),
    Say(L, kTin, kDru, {"へえ、", "分かってるじゃない。", "手伝ってあげてもいいわよ。"}),
    Say(L, kTin, kDru, {"でも、自分より弱い奴の", "下につくのはごめんよ。", "ひと勝負しましょ。"}),
    Say(R, kTin, kCal, {"はあ……", "これだから熱血な連中は。"}),
    SayThenBattle(L, kTin, kCal, {"生きることは、", "終わりのない暇潰しよ。", "あんたたちの退屈、", "まとめて燃やしてあげるわ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kTin, 0, {"あー、負けた負けた。", "これ、二日後に", "筋肉痛になるやつだわ。"}),
    Say(R, kTin, kDru, {"本気で燃やしに", "来やがって……", "不死身って怖いな。"}),
    Say(L, kCal, kDru, {"ともかく、新しい仲間ね。"}),
    Say(R, kCal, kDru, {"不死身なんだし、", "いい盾になりそうだぜ。"}),
    Say(L, kTin, kDru, {"不死身だって、", "怪我をすれば痛いのよ。", "お手柔らかに頼むわ。"}),
    JoinNotice("Tindrisk が仲間に加わった！", 0),
};
// All three scenes carry event number 1225, so the starting step is what tells them apart. Each
// needs its own base from follow_up.h, or a step number could belong to two scenes. Only the raid
// is given kBattle, as only its steps contain a battle.
constexpr Scene kLoungeFirstScene = MakeScene(1225, kLoungeFirst, 10).NumberedFrom(kFollowUpShortStep);
constexpr Scene kLoungeRestScene = MakeScene(1225, kLoungeRest, 10).NumberedFrom(kFollowUpShortRest);
constexpr Scene kRaidScene = MakeScene(1225, kRaid, 10, kBattle).NumberedFrom(kFollowUpBattleStep);
// Nothing reads the flag; it exists so that its initialiser runs the registrations. The && chain
// stops at the first one that returns false, leaving the later scenes unregistered.
[[maybe_unused]] const bool kChecked =
    RegisterScene(kLoungeFirstScene) && RegisterScene(kLoungeRestScene) && RegisterScene(kRaidScene);

// The comparison is exact: an arrival event that is merely armed does not count, so the raid stays
// closed until event 1400 is done.
bool Ready(const CEventList& list) { return StateOf(list, kFloor14Arrival) == EventDone; }

// Everything RunFollowUp needs to know about this event. The scenes are held by address, which
// works because constexpr objects at namespace scope live as long as the program. The arms entry
// names 1231, the next follow-up in the chain, whose own scenes assume that this one has been
// played.
constexpr FollowUp kFollowUp = {
    .eventNo = 1225,
    .ready = Ready,
    .shortFirst = &kLoungeFirstScene,
    .shortRest = &kLoungeRestScene,
    .battle = &kRaidScene,
    .joinChara = kTindriskChara,
    .presets = {.recoveryRate = 24,
                .resist = {176, 71, 140, 136, 89, 92},
                .poisonResist = 12,
                .paralysisResist = 12,
                .silenceResist = 4,
                .deathResist = 30,
                .debuffResist = 12,
                .maxTp = 18},
    .arms = 1231,
};

}  // namespace event1225

CEvent1225::CEvent1225(CEventList* list) {
  // The order fixes the slot constants above: inserting a picture anywhere but at the end shifts
  // every later speaker to the wrong face.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(22), Portrait(27), Portrait(24)});
}

int CEvent1225::Run() { return RunFollowUp(*this, event1225::kFollowUp); }
