// Floor 12's boss scene. The party finds Dremmick's household hiding here
// with the sealing art on a card; a misunderstanding ends in battle 22, then
// in peace, until Wembric walks in, strikes everyone down with a white flash
// and takes the card. After the darkness Halvesk and Morvaine join, and
// Dremmick is left behind the barrier with her comforts. The scene after it
// on the same cell waits from now on.
#include <algorithm>

#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/event_music.h"
#include "events/floor12/events.h"
#include "events/scene.h"
#include "shell/system.h"

using namespace script;

namespace event1224 {

// Plays a long boss scene as four step tables joined by a few hand-written steps. Run draws the
// dungeon, advances the table or special step that owns the current number, then compares the step
// with the one it started from to fire music, flash and joins, and last lays the white or black
// overlay on top. Fade counters and the music handle live in the system's work array, which
// outlasts this event, so the end of the scene clears them. Slots, table lengths and the step
// constants depend on one another.
constexpr int kCal = 1;   // Calvessa
constexpr int kDru = 2;   // Drubelle
constexpr int kIsm = 3;   // Ismerda
constexpr int kHem = 4;   // Hembrel
constexpr int kQue = 5;   // Quenlith
constexpr int kDre = 6;   // Dremmick
constexpr int kMor = 7;   // Morvaine
constexpr int kHal = 8;   // Halvesk
constexpr int kWemFile = 9;  // Wembric's own picture, never the override
// Pages use this slot from step 840 on, the page on which the flash strikes; before that they show
// him through slot 9.
constexpr int kWem = 10;     // Wembric as the party shows him

constexpr int kFlashWork = 0;
constexpr int kDarkWork = 1;
constexpr int kMusicWork = 2;
constexpr int kFlashStart = 60;
// Overlay strength per remaining count. The count drops before drawing, so the flash begins at 59
// * 4 = 236 and fades to 0 over 60 frames.
constexpr int kFlashPerCount = 4;
constexpr int kDarkFrames = 60;
constexpr int kDarkPerCount = 6;
// The page after 830, whose press loads the flash counter. Adding or removing a page before it
// means moving this range and the 830 in Run together.
constexpr int kFlashFirst = 840;
constexpr int kFlashLast = 900;
constexpr int kDarkFirst = 900;
constexpr int kDarkLast = 1200;

constexpr int kTheftStep = 571;  // between 570 and 580
constexpr int kConfrontStep = 580;
// The last entry of kConfrontation: it is the 43rd, so 580 + 42 * 10 = 1000.
constexpr int kDarkenStep = 1000;
constexpr int kLightenStep = 1001;
constexpr int kSecondPieceStep = 1010;
constexpr int kAftermathStep = 1020;
// These two are the numbers of the JoinNotice entries in kAftermath: the eleventh gives 1020 + 10
// * 10 = 1120 and the thirteenth 1140. Pages inserted before them shift the notices but not these
// constants.
constexpr int kHalveskJoins = 1120;
constexpr int kMorvaineJoins = 1140;

constexpr ScriptBattle kBattle = {22, "bgm3/戦闘05.OGG", assets::music::kBossBattle};
// Both pieces share one work entry, so the first has to be released before the second starts; Run
// does this on leaving step 990, well before step 1010.
constexpr EventMusic kVisitPiece = {.entry = kMusicWork, .piece = assets::music::kUninvitedGuest};
constexpr EventMusic kAfterPiece = {.entry = kMusicWork, .piece = assets::music::kAfterTheTheft};

// Steps 0-570: the meeting, battle 22 and the peace, up to Wembric's arrival.
constexpr SceneStep kMeeting[] = {
    Say(L, kHem, 0, {"あら？　向こうに誰か立っているわね。"}),
    Say(R, kHem, kIsm, {"あれは……Morvaineか。"}),
    Say(L, kCal, kIsm, {"やっぱり、Dremmickも一緒ね。", "こんなところに隠れてたなんて。", "ようやく追いついたわ。"}),
    Say(R, kCal, kDre, {"ちょっと、まだ封印の術の", "準備ができてないのよ！", "あなたたち、せっかちすぎるわ。", "少しは待ちなさいよ！"}),
    Say(L, kMor, kDre, {"もう追いつかれたのね。", "フェイルセイフの仕掛けで、", "もう少し時間を稼げると思ったのに。"}),
    Say(R, kMor, kDru, {"ああ、あの仕掛けには", "ずいぶん手こずらされたぜ。"}),
    Say(L, kQue, kDru, {"術の準備ができていないなら、", "封印はここで食い止められたわね。", "まさに「封」じ込め成功、", "といったところかしら。"}),
    Say(L, kQue, kDru, {"ところで、後ろに浮かんでいる", "あのカードは何かしら？"}),
    Say(R, kQue, kCal, {"あのカードが、", "術の触媒ってわけ？"}),
    Say(L, kDru, kCal, {"前の時は、もっと", "大掛かりなものを", "用意してたけどな。"}),
    Say(R, kDru, kDre, {"あの時とは事情が違うのよ。", "このカードは、術を使うための", "間に合わせなんだから。"}),
    Say(L, kQue, kDre, {"どちらにしても、", "あなたたちの企みはここまでよ。"}),
    Say(R, kQue, kHal, {"企んでいるのはあなたたちの方よ。", "私がもっと長く", "足止めできていれば……"}),
    Say(L, kDre, kHal, {"気にしなくていいわ、Halvesk。", "この面子を相手にここまで", "粘ったんだもの、大したものよ。"}),
    Say(L, kDre, kHal, {"しくじったのはもっと前。", "あの男にRostwyndを追われて、", "ここまで逃げてきた時よ。", "あれが運の尽きだったわ。"}),
    Say(R, kDre, kHal, {"姫様、ご安心ください。", "――あなたたち、", "あの男に言われて", "姫様を狙っているのでしょう？"}),
    Say(L, kIsm, kHal, {"……あの男？"}),
    Say(R, kIsm, kDru, {"あの男って、", "誰のことだ？"}),
    Say(L, kCal, kDru, {"私たちの知ってる男で、", "こんなことに首を突っ込みそうなのは", "Wembricくらいだけど……", "まさかね。"}),
    Say(R, kCal, kDru, {"ははっ、あの店主が？　ないない。"}),
    Say(L, kMor, kDru, {"とぼけるのね。", "趣味の悪い冗談だわ。", "笑えないわね。"}),
    Say(R, kMor, kDre, {"私たちは、この術で", "Oboroyaをこの空間から", "切り離そうとして、", "失敗したわ……"}),
    Say(L, kHal, kDre, {"……でも、まだ負けたわけではないわ。"}),
    Say(R, kHal, kMor, {"姫様も術も、", "あなたたちには渡さないわ。"}),
    Say(L, kDre, kMor, {"確かに、今まで", "あなたたちには全敗よ。", "でも、三人揃った今なら……"}),
    SayThenBattle(L, kDre, kMor, {"今度こそ、あなたたちに", "勝てるかしら！？"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kHal, 0, {"そんな……", "三人がかりで負けるなんて。"}),
    Say(R, kHal, kDre, {"まあ、強いのは", "分かってたことよね。"}),
    Say(L, kMor, kDre, {"それでも、姫様は", "渡さないわ。"}),
    Say(R, kMor, kDru, {"なあ、さっきから気になってたんだが、", "どうして私たちが", "Dremmickを狙ってるなんて", "思うんだ？"}),
    Say(L, kHal, kDru, {"とぼけないで。", "なら、どうしてわざわざ", "こんなところまで来て、", "私たちと戦ったのよ。"}),
    Say(R, kHal, kCal, {"この空間を消すためよ。", "あんたたちに封じられたら、", "異変の調べようが", "なくなるじゃない。"}),
    Say(L, kHal, kCal, {"嘘をおっしゃい。", "そんな話、信じられないわ。"}),
    Say(R, kHal, kMor, {"待ちなさい、Halvesk。"}),
    Say(R, kHal, kMor, {"この空間を消す？", "この空間を管理しているのは、", "Calvessa、あなたじゃないの？", "どういうことかしら。"}),
    Say(L, kCal, kMor, {"なんで私がそんなことするのよ。", "また結界の話？"}),
    Say(R, kCal, kMor, {"結界の綻びから", "生まれた騒ぎなら、", "真っ先に疑われるのは", "結界の管理人でしょう？"}),
    Say(L, kDre, kMor, {"でも、本当にこの空間を", "消したいと思ってるなら……"}),
    Say(L, kDre, kMor, {"ここで術を使おうとしてた", "私たちとぶつかるのは、", "当たり前のことだったのね。"}),
    Say(R, kDre, kMor, {"Calvessaの手を離れたこの空間は、", "もしかしたら消せなく", "なっていたかもしれない。", "そういうことね。"}),
    Say(L, kCal, kMor, {"分かってもらえたなら", "いいのよ。", "ちょっと心配だったわ。"}),
    Say(R, kCal, kDru, {"で、お前らは", "どうしてここで術を", "使おうとしてたんだ？"}),
    Say(L, kHal, kDru, {"その前に聞かせて。", "あなたたち、本当に", "あの男に頼まれて", "来たんじゃないのね？"}),
    Say(R, kHal, kIsm, {"だから、", "あの男とは", "誰のことなのだ？"}),
    Say(L, kDre, kIsm, {"それは……"}),
    Say(R, kDre, 0, {"それは、僕のことじゃ", "ないかな？"}),
    Say(L, kMor, 0, {"……！"}),
    Say(R, kMor, kHal, {"あなたは……！"}),
    Say(L, kWemFile, kHal, {"やあ、CalvessaにDrubelle。"}),
    Say(R, kWemFile, kCal, {"嘘……", "Wembric、なの？"}),
    Say(L, kQue, kCal, {"あの軟弱な店主が、", "どうやってこんなところまで", "来られたのかしら？"}),
    Say(R, kQue, kHal, {"みんな、気をつけて。", "その男は危険よ。"}),
    Say(L, kMor, kHal, {"この男がRostwyndを襲って、", "私たちをここまで", "追い立てたのよ。"}),
    Say(R, kMor, kCal, {"そんな……", "信じられないわ。"}),
    Say(L, kDru, kCal, {"悪い冗談だよな？", "Wembric。"}),
    Say(R, kDru, kWemFile, {"僕はただ、Rostwyndを訪ねて、", "封印の術を譲ってほしいと", "お願いしただけだよ。"}),
};
// A table of one page at step 571. It shows the same pair as steps 570 and 580, Drubelle on the
// left and Wembric on the right, so the three read as one speech.
constexpr SceneStep kTheft[] = {
    Say(R, kDru, kWemFile, {"そうしたら、返事の代わりに", "魔法が飛んできてね。", "困ったものさ。"}),
};
// Steps 580-1000: the confrontation, the flash and the theft.
constexpr SceneStep kConfrontation[] = {
    Say(R, kDru, kWemFile, {"まだこの力に慣れていなくてね。", "ついやり過ぎてしまったんだ。", "Rostwyndを壊したことは、", "悪かったと思っているよ。"}),
    Say(L, kCal, kWemFile, {"ちょっと、ちゃんと", "説明しなさいよ。", "何がどうなってるの？"}),
    Say(R, kCal, kWemFile, {"簡単なことさ。", "Oboroyaには、", "封印の術が必要なんだよ。"}),
    Say(R, kCal, kWemFile, {"なのに彼女たちは、", "その術を持ってここへ逃げ込んで、", "使おうとした。", "さすがに慌てたよ。"}),
    Say(R, kCal, kWemFile, {"新しく手に入れたこの力は、", "あまり長くは使えない。", "だから力ずくで", "取り返すのも難しくてね。"}),
    Say(R, kCal, kWemFile, {"そのうち彼女たちは、", "フェイルセイフの仕掛けの向こうに", "閉じこもってしまった。", "お手上げだったよ。"}),
    Say(L, kHem, kWemFile, {"それで、自分では", "手が出せないから、", "代わりに私たちを", "利用したってわけね。"}),
    Say(R, kHem, kWemFile, {"人聞きが悪いなあ。", "封印を止めたいのは", "どっちも同じだった。", "僕は手を借りただけだよ。"}),
    Say(L, kQue, kWemFile, {"そうかもしれないけれど、", "その言い方、", "いちいち癪に障るわね。"}),
    Say(R, kQue, kWemFile, {"Oboroyaが救えるなら、", "気持ちなんて", "些細なことだよ。"}),
    Say(L, kHem, kWemFile, {"救う？　それとも傷つける？", "あなたは何をしたの？", "そして、これから", "何をするつもりなのかしら。"}),
    Say(R, kHem, kWemFile, {"大きな目的のためなら、", "小さな犠牲は仕方ないさ。", "僕が正しいことは、", "結果が証明してくれるよ。"}),
    Say(L, kDre, kWemFile, {"ずいぶんと", "上から目線の理屈ね。", "聞いてて", "寒気がするわ。"}),
    Say(R, kDre, kMor, {"そういう正義は、", "自分一人の胸に", "しまっておきなさい。"}),
    Say(L, kDru, kMor, {"でも、あのWembricが", "Rostwyndを壊して、", "お前らに勝ったってのか？"}),
    Say(R, kDru, kCal, {"ちょっと信じられないわね。"}),
    Say(L, kWemFile, kCal, {"僕も最初は", "信じられなかったよ。", "まあ、話はこのくらいにして……"}),
    Say(L, kWemFile, kCal, {"ところで、Dremmick。", "君の後ろにある", "そのカードが、", "封印の術なのかい？"}),
    Say(R, kWemFile, kDre, {"……っ！"}),
    Say(L, kWemFile, kDre, {"術を手に入れて、", "しかも使うとなると", "骨が折れると思っていたけど……"}),
    Say(L, kWemFile, kDre, {"そんなに手頃な形に", "してくれるなんてね。", "ありがとう、助かるよ。"}),
    Say(R, kWemFile, kHal, {"今度こそ、", "そうはさせないわ！"}),
    Say(L, kDru, kHal, {"どうやら、今は", "Dremmickたちに付くのが", "正解みたいだな。"}),
    Say(R, kDru, kHem, {"それ以上近づいたら、", "私の炎の魔法で", "焼き払うわよ。"}),
    Say(L, kDre, kHem, {"Wembric、術は絶対に", "あなたには渡さないわ。", "残念だったわね。"}),
    Say(R, kDre, kWemFile, {"君たちの意思は関係ないよ。", "通らせてもらうね。"}),
    Say(L, kDre, kWem, {"きゃあっ！"}),
    Say(R, kDre, kDru, {"うわっ！"}),
    Say(L, kIsm, kDru, {"なんだ、", "今の力は……！"}),
    Say(R, kIsm, kWem, {"ははっ。"}),
    Say(R, kIsm, kWem, {"これが、Oboroyaが", "僕にくれた力さ。", "なかなかのものだろう？", "自分でも驚いているよ。"}),
    Say(L, kDru, kWem, {"お前……", "頭がおかしく", "なっちまったのか？"}),
    Say(R, kDru, kCal, {"本当に、こんな力を", "手に入れたっていうの……？"}),
    Say(L, kWem, kCal, {"褒め言葉をありがとう。", "それじゃあ、", "封印の術は", "いただいていくよ。"}),
    Say(R, kWem, kIsm, {"待て。", "その術で何をするつもりだ？"}),
    Say(L, kWem, kIsm, {"何をするつもりか、だって？"}),
    Say(L, kWem, kIsm, {"それは僕が聞きたいね。", "今回の騒ぎを起こしたのは、", "君の主人のKwellithだろう？"}),
    Say(R, kWem, kIsm, {"馬鹿な……", "Kwellithがこんなことを？"}),
    Say(L, kWem, kIsm, {"Calvessa、君たちは", "Oboroyaに帰るといい。", "騒ぎは僕が収める。", "この術を使うのは、その後さ。"}),
    Say(L, kWem, kIsm, {"忠告はしたよ。", "君たちとは戦いたくないんだ。", "それじゃあ、さようなら。"}),
    Say(R, kWem, kDru, {"くそっ……", "Wembricの奴め！"}),
    Say(L, kCal, kDru, {"強い……"}),
    Own(L, kCal, kDru),  // step 1000: the page above held while the screen darkens
};
// Steps 1020-1440: the aftermath, the two joins and Dremmick left behind.
constexpr SceneStep kAftermath[] = {
    Say(L, kCal, 0, {"もちろん、このまま", "帰るつもりなんてないわよ。", "当たり前でしょ。"}),
    Say(R, kCal, kDru, {"ああ、次に会ったら", "ボッコボコにしてやるぜ。", "あいつの店の商品も", "全部タダでもらってやる。"}),
    Say(L, kIsm, kDru, {"……せっかくの", "緊迫した空気が", "台無しだ。"}),
    Say(R, kIsm, kDru, {"このゲームに", "シリアスなんて誰も", "期待してないって。"}),
    Say(L, kCal, kDru, {"それで、あんたたちは", "これからどうするの？"}),
    Say(R, kCal, kDre, {"こんな辱めを受けて、", "おとなしく帰るなんて", "できるわけないじゃない！"}),
    Say(L, kMor, kDre, {"あなたたちを", "あの男の手先だと", "思い込んだ私たちにも、", "責任の一端はあるものね。"}),
    Say(R, kMor, kHal, {"お嬢様がそう仰るなら。", "――あなたたち、", "私も手を貸すわ。", "足手まといにはならないわよ。"}),
    Say(L, kCal, kHal, {"じゃあ、遠慮なく", "これからは", "こき使わせてもらうわね。"}),
    Say(R, kCal, kHal, {"ええ。", "戦いなら、", "それなりにこなせるわ。"}),
    JoinNotice("Halveskが仲間に加わった！"),
    Say(L, kMor, kHal, {"私も久しぶりに、", "暴れさせてもらおうかしら。"}),
    JoinNotice("Morvaineが仲間に加わった！"),
    Say(R, kMor, kDre, {"私も、昔取った", "杵柄を見せてあげるわ。", "腕が鳴るじゃない！"}),
    Say(L, kMor, kDre, {"姫様は駄目です。", "ここに残ってください。"}),
    Say(R, kMor, kDre, {"ちょっと、", "どうしてよ！"}),
    Say(L, kCal, kDre, {"えー、なんでよ。"}),
    Say(R, kCal, kMor, {"声を揃えても駄目よ。"}),
    Say(L, kDre, kMor, {"だって私、さっき", "「昔取った杵柄を見せてあげる」って、", "加入前のお約束の台詞を", "ちゃんと言ったじゃない！"}),
    Say(R, kDre, kMor, {"姫様の加入のメッセージは", "出ていませんから、", "あれは無効です。"}),
    Say(L, kDre, kMor, {"どう考えても、", "主役の私が最後に", "加入する流れでしょう？", "ひどいわ！"}),
    Say(R, kDre, kMor, {"私たちは、姫様をあの男から", "守るためにここへ来たんですよ。"}),
    Say(L, kDre, kMor, {"うう……"}),
    Say(R, kDre, kMor, {"そんな姫様が、危険な場所に", "飛び込んでいくなんて、", "もってのほかです。"}),
    Say(L, kDre, kMor, {"Calvessaー、Drubelleー、", "なんとか言ってよー！"}),
    Say(R, kDre, kCal, {"立ち絵もあって、", "加入しそうな流れなのに", "加入しないキャラって、いるわよね。"}),
    Say(L, kDru, kCal, {"あばよ、Dremmick。", "こればっかりは", "どうしようもないぜ。"}),
    Say(R, kDru, kMor, {"Rostwyndが壊れた今、", "フェイルセイフに守られた", "この場所の方が安全よ。"}),
    Say(R, kDru, kMor, {"Calvessaにここへ結界を", "張ってもらうわ。", "姫様にはその中にいてもらうの。"}),
    Say(L, kDre, kMor, {"いやよ！", "そんなの退屈じゃない！"}),
    Say(R, kDre, kCal, {"ちょっと待って。", "その結界、私が張るの？"}),
    Say(L, kMor, kCal, {"ご心配なく。", "姫様のこたつとテレビと", "みかんは、ちゃんと", "持ってきてあるわ。"}),
    Say(R, kMor, kDre, {"私も一緒に", "行きたいのにー！"}),
    Say(L, kIsm, kDre, {"……と言いながら、", "もうこたつに入って", "みかんを食べているではないか。"}),
    Say(R, kIsm, kDre, {"みかん、食べる？"}),
    Say(L, kIsm, kDre, {"いらん。"}),
    Say(R, kIsm, kHem, {"なんだか、どっと", "疲れたわ……"}),
    Say(L, kDru, kHem, {"さて、", "先に進もうぜ。"}),
    Say(R, kDru, kDre, {"ねえ、たまには", "遊びに来てよね。"}),
    Say(R, kDru, kDre, {"到達階層が16以上になったら、", "私の加入イベントがあるから、", "絶対に来るのよ！"}),
    Say(L, kMor, kDre, {"そんなイベントは", "ありません。", "勝手に作らないでください。"}),
    Say(R, kMor, kDre, {"うう、みかんが", "しょっぱいわ……"}),
    Say(L, kCal, kDre, {"はあ……", "さ、先に進みましょ。"}),
};
// This table alone contains battle steps, so it alone is given kBattle. It has no NumberedFrom and
// starts at 0.
constexpr Scene kMeetingScene = MakeScene(1224, kMeeting, 10, kBattle);
constexpr Scene kTheftScene = MakeScene(1224, kTheft, 10).NumberedFrom(kTheftStep);
constexpr Scene kConfrontationScene = MakeScene(1224, kConfrontation, 10).NumberedFrom(kConfrontStep);
constexpr Scene kAftermathScene = MakeScene(1224, kAftermath, 10).NumberedFrom(kAftermathStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kMeetingScene) && RegisterScene(kTheftScene) &&
                                       RegisterScene(kConfrontationScene) && RegisterScene(kAftermathScene);
// The page of step 990, the last spoken one before the darkness: (1000 - 580) / 10 - 1 = 41,
// counted from 0. The screen darkens over this page.
const Page& kStrong = kConfrontation[(kDarkenStep - kConfrontStep) / 10 - 1].page;

// The counter a page leaves to the next one of another table.
int KeptCounter(CEvent& e, const Scene& from, const Scene& to) { return CounterBetween(e, from, to); }

}  // namespace event1224

CEvent1224::CEvent1224(CEventList* list) {
  // List order defines the slots from 1 upward and doesn't follow the portrait numbers:
  // Portrait(22) is slot 7, kMor, and Portrait(21) is slot 8, kHal. JoinChara further down takes
  // 21 and 22, not the slots.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(20), Portrait(4), Portrait(2), Portrait(27), Portrait(22),
                Portrait(21), File("img/Chara_Wembric_Stand.png"), Portrait(31)});
}

int CEvent1224::Run() {
  using namespace event1224;
  CEventList& list = *eventList;
  int* work = list.system->work;
  // Step and counter are saved before any scene runs, because a press changes both and the
  // reactions below need the old values.
  const int before = step;
  const int counterBefore = frameCounter;
  DrawDungeonView(*this);
  if (step < kTheftStep) {
    if (RunSceneStep(*this, kMeetingScene) == kSceneFinished) {
      // Passes on a counter worked out from both scenes instead of 0, as the portraits on either
      // side of the jump are the same.
      GoTo(*this, kTheftStep, KeptCounter(*this, kMeetingScene, kTheftScene));
    }
  } else if (step == kTheftStep) {
    if (RunSceneStep(*this, kTheftScene) == kSceneFinished) {
      GoTo(*this, kConfrontStep, KeptCounter(*this, kTheftScene, kConfrontationScene));
    }
  } else if (step < kDarkenStep) {
    // The result isn't needed: the table's last entry is step 1000, which the next branch handles,
    // so this scene moves on to it rather than finishing here.
    RunSceneStep(*this, kConfrontationScene);
  } else if (step == kDarkenStep) {
    DrawSettledPage(*this, kStrong);
    if (work[kDarkWork] < kDarkFrames) ++work[kDarkWork];
    // On reaching 60 the step becomes 1001, and the block below takes the count back to 59 in the
    // same frame. The darkest overlay drawn is therefore 59 * 6 = 354, not 360.
    if (work[kDarkWork] == kDarkFrames) GoTo(*this, kLightenStep, 0);
  }
  // The steps from 1001 on are looked at after the others, in the same frame.
  if (step == kLightenStep) {
    if (work[kDarkWork] > 0) --work[kDarkWork];
    if (work[kDarkWork] == 0) GoTo(*this, kSecondPieceStep, 0);
  } else if (step == kSecondPieceStep) {
    // The screen is clear again but no page is shown; the new music and the aftermath wait for a
    // press.
    if (DecidePressed(*this)) {
      StartEventMusic(*this, kAfterPiece);
      GoTo(*this, kAftermathStep, 0);
    }
  } else if (step >= kAftermathStep && RunSceneStep(*this, kAftermathScene) == kSceneFinished) {
    SetState(list, 1224, EventDone);
    SetState(list, 1225, EventArmed);
    // The return value is dropped because the clean-up below still has to happen before Run
    // returns.
    EndDungeonScript(*this, kNoTpCheck);
    ReleaseEventMusic(*this, kMusicWork);
    // Clears the shared entries so that no leftover count reaches whatever uses them next. The
    // flash count can still be above 0 here if the player pressed past step 900 before it ran out.
    work[kDarkWork] = 0;
    work[kFlashWork] = 0;
    PlayFloorMusic(*this, 3, 1);
    return 1;
  }
  // What the presses of a few pages set off besides the page.
  if (before != step) {
    if (before == 460) StopFloorMusic(*this);
    if (before == 500) StartEventMusic(*this, kVisitPiece);
    if (before == 830) work[kFlashWork] = kFlashStart;
    if (before == 990) ReleaseEventMusic(*this, kMusicWork);
    // Leaving 1110 or 1130 leads to a join notice. The old counter runs on by one, capped at
    // kDialogueSlide, so the portraits don't slide in afresh for the notice.
    if (before == 1110 || before == 1130) frameCounter = std::min(counterBefore + 1, kDialogueSlide);
    // The character joins when the notice is dismissed, not when it appears.
    if (before == kHalveskJoins) JoinChara(list, 21);
    if (before == kMorvaineJoins) JoinChara(list, 22);
  }
  FinishDungeonFrame(*this, 12);
  // Tests the new step, so the press on 830 shows the flash at once. Drawn after
  // FinishDungeonFrame so that it covers the page; outside 840 to 900 the count stands still.
  if (step >= kFlashFirst && step <= kFlashLast) {
    if (work[kFlashWork] > 0) --work[kFlashWork];
    DrawOverlay(list.system->whiteScreen, 2, kFlashPerCount * work[kFlashWork], 1);
  }
  if (step >= kDarkFirst && step <= kDarkLast) {
    // The count moves in steps 1000 and 1001 alone; by 1010 it is back at 0, and the rest of the
    // range draws with strength 0.
    DrawOverlay(list.system->blackScreen, 1, kDarkPerCount * work[kDarkWork], 1);
  }
  return 0;
}
