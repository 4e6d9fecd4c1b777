// Floor 20's second boss rush, armed by the first: the eighteen rematches
// back to back with no word between them, then item 99 again.
#include "assets/manifest.h"
#include "events/floor20/boss_rush.h"
#include "events/floor20/events.h"

using namespace script;

namespace event2040 {

// Uses the same runner and table layout as event 2037, with talk only before the first fight and
// after the last. With no lines in between, the fights follow each other by step number alone. The
// closing scene is again a separate one, numbered on from the flash.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

// The first eight lines are steps 0 to 70, and the last of them arms the first fight. The ninth
// line is already 440, 30 steps after the last armStep of 410, because the fights use up the
// numbers between.
constexpr SceneStep kLines[] = {
    Say(L, kDrubelleSlot, 0, {"またボスの印があったから", "来てみたんだが……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"今度は何なの？"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"同じ場所だから、", "またボスラッシュね。", "今度は退屈しないように", "少し強くしてあるそうよ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"それと、", "手間を省くために", "会話は一切なしですって。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"余計な気遣いと", "手抜きが", "一度に来たわね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"強くする必要なんてないだろ……"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"私に言わないでちょうだい。", "さあ、", "楽しい戦いの始まりよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"うう……", "またしても問答無用ね。"}),  // 70: the eighteen fights
    Say(L, kCalvessaSlot, 0, {"やっと……", "終わったの？"}),  // 440
    Say(R, kCalvessaSlot, kHembrelSlot, {"さすがに疲れたわね。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"嬉々として説明してたのは", "誰だったっけ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……ん？"}),  // 470: the flash stands over it
};
constexpr SceneStep kClosing[] = {
    Say(L, kDrubelleSlot, kCalvessaSlot, {"また、その趣味の悪い仮面か。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"でも、これ結構強いのよ。", "いる？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いらないって。", "見た目が悪すぎるぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"また変な仮面……", "もうくたくたよ……", "帰って寝るわ。"}),
};

// The rematches in the rush's order; after the first, each is armed by the
// wait after the one before.
constexpr const char* kMid = assets::music::kMidBossBattle;
// The second set's three fixed-boss pieces, each fight taking the one
// named for it.
constexpr const char* kBoss = assets::music::kBossBattle;
constexpr const char* kBoss2 = assets::music::kBossBattle2;
constexpr const char* kBoss3 = assets::music::kBossBattle3;
// With no talk to wait for, the armSteps are 20 apart: 70 is followed by 90, and the eighteenth is
// 70 + 17 * 20 = 410. Battles 47 to 64 each appear once. Adding a fight at the end moves the talk
// after it, the flash and the closing scene by 20.
constexpr ChainFight kFights[] = {
    {.armStep = 70, .battle = {48, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 90, .battle = {54, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 110, .battle = {58, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 130, .battle = {64, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 150, .battle = {59, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 170, .battle = {62, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 190, .battle = {63, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 210, .battle = {49, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 230, .battle = {60, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 250, .battle = {52, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 270, .battle = {61, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 290, .battle = {53, "bgm3/戦闘05.OGG", kBoss}},
    {.armStep = 310, .battle = {50, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 330, .battle = {47, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 350, .battle = {51, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 370, .battle = {57, "bgm3/戦闘04.OGG", kMid}},
    {.armStep = 390, .battle = {56, "bgm3/戦闘06.OGG", kBoss2}},
    {.armStep = 410, .battle = {55, "bgm3/戦闘07.OGG", kBoss3}},
};
constexpr FightChain kChain = MakeFightChain(MakeScene(2040, kLines, 10), kFights);
constexpr Scene kClosingScene = MakeScene(2040, kClosing, 10).NumberedFrom(510);
[[maybe_unused]] const bool kChecked = RegisterScene(kChain.talk) && RegisterScene(kClosingScene);
// Unlike the first rush, this one names no event in arms, so it leaves that field at its default.
constexpr BossRush kRush = {.eventNo = 2040, .chain = &kChain, .closing = &kClosingScene, .flashStep = 480};

}  // namespace event2040

// Three pictures for slots 1 to 3, in the order of the constants above.
CEvent2040::CEvent2040(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent2040::Run() { return RunBossRush(*this, event2040::kRush); }
