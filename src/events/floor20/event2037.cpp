// Floor 20's first boss rush, opened by the ending once everyone of the
// story has joined: the story's twenty-nine fixed fights again, floor 1's
// gatekeeper to the final battle, with the party's chatter between them,
// then item 99 and the second rush armed.
#include "assets/manifest.h"
#include "events/floor20/boss_rush.h"
#include "events/floor20/events.h"

using namespace script;

namespace event2037 {

// Sets the whole rush out as constant tables and leaves the playing of it to RunBossRush. Talk and
// fights are kept in separate lists joined only by step numbers: lines are numbered in tens, and a
// fight hangs on the line whose number is its armStep. The chain runs from the opening talk to the
// last words before the flash, and a second scene, numbered on from there, holds the closing talk.
// Adding or dropping a line shifts the later numbers, so the armSteps, the flash step and the
// closing scene's start must move with it.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kPirrowSlot = 4;
constexpr int kGlimovaSlot = 5;
constexpr int kVestraneSlot = 6;
constexpr int kNestivaSlot = 7;
constexpr int kBolinzerSlot = 8;
constexpr int kPendraskSlot = 9;
constexpr int kAzelbrySlot = 10;
constexpr int kBraskelleSlot = 11;
constexpr int kMorvaineSlot = 12;
constexpr int kWembricSlot = 13;
constexpr int kSelvindeSlot = 14;
constexpr int kJorrithSlot = 15;
constexpr int kSevrillaSlot = 16;
// The last of seventeen slots, matching the seventeen pictures the constructor loads. A new
// speaker goes at the end of both lists; put in earlier, it would shift the slots after it and
// give lines the wrong face.
constexpr int kKwellithSlot = 17;

// Each line names the left slot, then the right, and L or R says which of the two is speaking. The
// talk after each fight starts with 0 on the right, so the second speaker comes in with a later
// line. The first line is step 0, which makes the eighth step 70. A fight then takes up numbers
// without having lines here: after 70, steps 80 and 90 go to the fight and its wait, and the next
// line is 100. A single line can do both jobs, as 460 follows fight 8 and arms fight 9.
constexpr SceneStep kLines[] = {
    Say(L, kDrubelleSlot, 0, {"マップにボスの印があったから", "来てみたんだが……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"何なの、ここ？"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"誇りと誇りがぶつかり合う、", "積み重なった戦場の塔……", "人呼んで――"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"……というのが、", "このボスラッシュの触れ込みよ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"ずいぶん", "投げやりな紹介ね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"その触れ込みの元になったイベントって、", "そんなのだったか？"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"どのみち、あのイベントは", "再現しようがないもの。", "さあ、", "ボスラッシュの始まりよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"うう……", "問答無用ってわけね。"}),  // 70: fight 1
    Say(L, kDrubelleSlot, 0, {"なんだ、", "門番のくせに弱っちいな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"本当に前と同じボスが", "そのまま出てくるのね。", "しかも弱いまま。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"ほら、", "次が来るわよ。"}),  // 120: fight 2
    Say(L, kDrubelleSlot, 0, {"くくっ……", "一撃だったぜ。"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"む、昔のわたしとは違います！", "今のわたしは強いんですから！"}),
    Say(L, kCalvessaSlot, kPirrowSlot, {"ぷっ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"くくっ。"}),
    Say(L, kPirrowSlot, kDrubelleSlot, {"わ、笑わないでください！", "もう！"}),  // 190: fight 3
    Say(L, kCalvessaSlot, 0, {"ああ、", "そういえばこんなのもいたわね。"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"あんたなんか、", "あたいがいないと", "何にもできないくせに！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"はいはい、次行くぞ次。"}),  // 240: fight 4
    Say(L, kCalvessaSlot, 0, {"ねえDrubelle、", "こいつって通り魔だったわよね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おお、怖い怖い。"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"また昔の話を蒸し返すのね……", "もう勘弁してほしいわ。"}),  // 290: fight 5
    Say(L, kNestivaSlot, 0, {"わはー、", "強そうなのだー。"}),
    Say(R, kNestivaSlot, kDrubelleSlot, {"こいつと話しても", "無駄だな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"さ、次よ次。"}),  // 340: fight 6
    Say(L, kDrubelleSlot, 0, {"あの敵の絵って、", "ずいぶん昔に描かれたんだよな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"本当にどうでもいい話ね。"}),  // 380: fight 7
    Say(L, kCalvessaSlot, 0, {"今の敵、", "見かけ倒しもいいところね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ああ。", "手も足も出ない感じが", "足りなかったな。", "Bolinzerらしいぜ。"}),
    Say(L, kBolinzerSlot, kDrubelleSlot, {"どういう意味よ。"}),  // 430: fight 8
    Say(L, kDrubelleSlot, 0, {"このへんはどうでもいいな。", "さっさと次だ。"}),  // 460: fight 9
    Say(L, kHembrelSlot, 0, {"さっきの戦い、", "ボスの印じゃなかったのに", "全滅した人もいたんじゃないかしら。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"とんだ罠だったってわけね。"}),  // 500: fight 10
    Say(L, kPendraskSlot, 0, {"ねえGlimova、", "あんた、またカエルを", "いじめてたんじゃないでしょうね！"}),
    Say(R, kPendraskSlot, kGlimovaSlot, {"いじめてないもん！"}),
    Say(L, kPendraskSlot, kGlimovaSlot, {"そう、ならいいけど……"}),
    Say(R, kPendraskSlot, kGlimovaSlot, {"最近は凍らせるだけだもん！"}),
    Say(L, kPendraskSlot, kGlimovaSlot, {"よくないでしょう！"}),  // 570: fight 11
    Say(L, kDrubelleSlot, 0, {"Azelbryって、", "兵器の試運転みたいな加わり方をして、", "しかも新しい魔法も", "覚えなかったよな。"}),
    Say(R, kDrubelleSlot, kAzelbrySlot, {"ひゅいっ！？　そこは突っ込まないでよ！"}),  // 610: fight 12
    Say(L, kDrubelleSlot, 0, {"ふあぁ……楽勝すぎて眠くなるぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"気をつけるのはTPくらいね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"だな。", "さっさと次に行こうぜ。"}),  // 660: fight 13
    Say(L, kBraskelleSlot, 0, {"うふふふふ……", "次はどんないたずらをしようかしら。"}),
    Say(R, kBraskelleSlot, kDrubelleSlot, {"おい、", "あんまり調子に乗るなよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"言っても無駄よ。", "むしろ喜ぶだけだわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……まったく、", "面倒なやつだぜ。"}),
    Say(L, kBraskelleSlot, kDrubelleSlot, {"うふふふふ。"}),  // 730: fight 14
    Say(L, kMorvaineSlot, 0, {"こうして", "あなたと肩を並べて", "戦っているなんて、", "不思議なものね。"}),
    Say(R, kMorvaineSlot, kWembricSlot, {"……昔のことは、", "悪かったよ。"}),
    Say(L, kCalvessaSlot, kWembricSlot, {"いいから。", "次が来るわよ。"}),  // 780: fight 15
    Say(L, kDrubelleSlot, 0, {"……ノーコメントだ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"同感ね。", "次に行くわよ。"}),  // 820: fight 16
    Say(L, kDrubelleSlot, 0, {"小物が相手だと、", "何とも言いようがないな。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"そうね。", "さっさと次に行くわよ。"}),  // 860: fight 17
    Say(L, kSelvindeSlot, 0, {"あらあら、", "これだけ続けて戦うのは", "大変でしょう？", "TPは大丈夫かしら？"}),
    Say(R, kSelvindeSlot, kCalvessaSlot, {"それはどうも、", "ご親切にありがとう。"}),  // 900: fight 18
    Say(L, kDrubelleSlot, 0, {"おいおい、", "あと何回戦えばいいんだよ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"たぶん、", "そろそろ後半戦ってところね。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"もう、", "へとへとよ……", "そろそろTPも", "心配になってきたわ。"}),  // 950: fight 19
    Say(L, kCalvessaSlot, 0, {"こんなに長いなら、", "最初にそう", "言っておいてほしかったわ。"}),  // 1000
    Say(R, kCalvessaSlot, kJorrithSlot, {"あたいに言われても困るよ。"}),  // 1010: fight 20
    Say(L, kDrubelleSlot, 0, {"小物のボスって、", "本当にコメントしづらいな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"こんなボス、いたっけ？"}),  // 1050: fight 21
    Say(L, kDrubelleSlot, 0, {"これだけいると、", "見たこともないボスが混ざってても", "気づかないかもな。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"まあ、", "戦う回数が増えないなら", "それでいいよ。"}),  // 1090: fight 22
    Say(L, kSevrillaSlot, 0, {"今の私なら、", "もっと綺麗に", "壊せちゃうもん。"}),
    Say(R, kSevrillaSlot, kDrubelleSlot, {"頼むから、", "ここでは絶対に", "武器を振り回すなよ。", "絶対だぞ。"}),  // 1130: fight 23
    Say(L, kKwellithSlot, 0, {"ここから先は、", "何も考えずに戦っていると", "痛い目を見るわよ。", "気をつけなさい。"}),
    Say(R, kKwellithSlot, kHembrelSlot, {"ダメージで", "余計にTPが減ることにも", "注意が必要ね。"}),  // 1170: fight 24
    Say(L, kCalvessaSlot, 0, {"無駄に変身するボスって、", "本当にイライラするわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"まったくだぜ。", "一回倒したんだから、", "おとなしく", "倒れとけってんだ。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"……そんなに", "睨まないでくれるかい？"}),  // 1220: fight 25
    Say(L, kKwellithSlot, 0, {"今のは、", "十九層の守護者ね。"}),
    Say(R, kKwellithSlot, kDrubelleSlot, {"ってことは、しばらく", "退屈なボスが続くのか。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"Drubelle、", "何か話題を考えておきなさい。"}),  // 1270: fight 26
    Say(L, kCalvessaSlot, 0, {"さあ、", "何か話題を出しなさい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"えっ、", "そ、そうだな……"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"キ、キノコって", "おいしいよな！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……最低ね。"}),  // 1330: fight 27
    Say(L, kCalvessaSlot, 0, {"はい、", "次の話題。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"えーと……", "紅茶には", "ミルクを入れる派だぜ！"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"キノコにミルクティーか。", "ずいぶん可愛らしい趣味だね。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"う、うるさいな！"}),  // 1390: fight 28
    Say(L, kWembricSlot, 0, {"Drubelleをからかって", "時間を潰しているうちに……"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"今のが最後のボスね。", "やっと終わったわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"うう……", "覚えてろよ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"まだ", "終わっていないわよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"え？", "まだ何か", "残ってるっていうの？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"ええ。", "あと一つだけ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"最後の戦いよ。", "さあ、始めるわよ！"}),  // 1480: fight 29
    Say(L, kCalvessaSlot, 0, {"ラスボスまで出すなんて反則よ……"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"さすがに私も驚いたわ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"ノリノリで", "始めたのは誰だったっけ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……ん？"}),  // 1540: the flash stands over it
};
// Steps 1580 to 1610, spoken after the flash. The talk before it ends with Drubelle on the left
// and Calvessa on the right, and these lines keep that pair, so only the speaking side changes.
constexpr SceneStep kClosing[] = {
    Say(L, kDrubelleSlot, kCalvessaSlot, {"なんだ、その趣味の悪い仮面は。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"さあ？", "欲しいならあげるわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いらないぜ。", "見た目が悪すぎる。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あれだけ苦労して、", "手に入ったのが", "変な仮面一つだけなんて……", "やってられないわ。"}),
};

// Shared by twenty-six of the twenty-nine fights. The bgm3 path beside it is chosen separately:
// here kMid goes with both 戦闘03 and 戦闘08, so changing one of the two does not settle the other.
constexpr const char* kMid = assets::music::kMidBossBattle;
// The second set's three fixed-boss pieces, each fight taking the one
// named for it.
constexpr const char* kBoss = assets::music::kBossBattle;
constexpr const char* kBoss2 = assets::music::kBossBattle2;
constexpr const char* kBoss3 = assets::music::kBossBattle3;
// In playing order, which is not the order of battle numbers: battle 2 comes before battle 1. Each
// armStep must be the number of the line that leads into the fight. Talk normally picks up 30
// steps after the arming one, as 120 leads to 150. Fight 19 sets resumeStep because its talk
// starts at 1000 instead of 980; without it the two lines that follow would be 980 and 990, and
// fight 20's armStep of 1010 would match neither.
constexpr ChainFight kFights[] = {
    {.armStep = 70, .battle = {2, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 120, .battle = {1, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 190, .battle = {4, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 240, .battle = {5, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 290, .battle = {13, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 340, .battle = {11, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 380, .battle = {10, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 430, .battle = {15, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 460, .battle = {16, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 500, .battle = {18, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 570, .battle = {20, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 610, .battle = {21, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 660, .battle = {23, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 730, .battle = {22, "bgm3/戦闘05.OGG", kBoss}},
    {.armStep = 780, .battle = {37, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 820, .battle = {38, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 860, .battle = {29, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 900, .battle = {34, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 950, .battle = {33, "bgm3/戦闘03.OGG", kMid}, .resumeStep = 1000},
    {.armStep = 1010, .battle = {39, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 1050, .battle = {40, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 1090, .battle = {36, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 1130, .battle = {25, "bgm3/戦闘06.OGG", kBoss2}},
    {.armStep = 1170, .battle = {41, "bgm3/戦闘07.OGG", kBoss3}},
    {.armStep = 1220, .battle = {42, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 1270, .battle = {43, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 1330, .battle = {44, "bgm3/戦闘03.OGG", kMid}},
    {.armStep = 1390, .battle = {45, "bgm3/戦闘03.OGG", kMid}},
    // The final battle again, under the mid-boss piece rather than the last boss's.
    {.armStep = 1480, .battle = {46, "bgm3/戦闘08.OGG", kMid}},
};
// Joins the two lists at compile time, leaving room in the talk's numbering for each fight. The 10
// is the spacing between lines, which the armSteps above count on.
constexpr FightChain kChain = MakeFightChain(MakeScene(2037, kLines, 10), kFights);
// Starts 30 steps after the flash at 1550, the same gap a fight leaves. Without NumberedFrom the
// closing lines would not carry on from the flash but share numbers with the opening talk.
constexpr Scene kClosingScene = MakeScene(2037, kClosing, 10).NumberedFrom(1580);
// Nothing reads the value; it exists so that both scenes are registered during static
// initialisation. The && stops at the first false, so the closing scene is registered only if the
// talk was.
[[maybe_unused]] const bool kChecked = RegisterScene(kChain.talk) && RegisterScene(kClosingScene);
// Points at the chain and the closing scene, which must therefore stay at namespace scope to
// outlive it. The flash takes the step right after the last line of talk, 1540 + 10. The event
// number is repeated in both scenes above and has to agree with them.
constexpr BossRush kRush = {.eventNo = 2037, .chain = &kChain, .closing = &kClosingScene, .flashStep = 1550, .arms = 2040};

}  // namespace event2037

// The order here decides the slots, starting from 1: Portrait(4) is third and so answers to
// kHembrelSlot. Portrait numbers do not follow slot order, with 11 ahead of 10 because Nestiva's
// slot comes before Bolinzer's. Wembric's picture is loaded by file name but takes its place in
// the row like the others, as slot 13.
CEvent2037::CEvent2037(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(4), Portrait(5), Portrait(7), Portrait(9), Portrait(11),
                Portrait(10), Portrait(17), Portrait(19), Portrait(23), Portrait(22),
                File("img/Chara_Wembric_Stand.png"), Portrait(29), Portrait(26), Portrait(25), Portrait(30)});
}

// The tables are constant, so no progress is kept in them; the event passes itself along with them
// and returns whatever the shared runner returns.
int CEvent2037::Run() { return RunBossRush(*this, event2037::kRush); }
