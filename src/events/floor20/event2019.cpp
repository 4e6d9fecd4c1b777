// Floor 20's final event, at the centre of the space: Ivrelle's power runs
// wild, the party fights her (battle 46, or 68 with the four barriers of
// floor 20 down), Kwellith sends her home with Zintara as a dream, the space
// fades, and the ending's pictures play. The closing fade to black ends in
// the town, with the stars of the clear, the post-game events armed and the
// town's formation restored. The event never writes its own state: it stays
// to be played again, and its closing work only raises states.
#include "assets/manifest.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/event_music.h"
#include "events/floor20/events.h"
#include "events/overlays.h"
#include "events/post_game_battles.h"
#include "events/scene.h"
#include "party/party.h"
#include "shell/system.h"
#include "town/town.h"

using namespace script;

namespace event2019 {

// Slots count from 1 in the order of the constructor's LoadPictures list: 1 to 17 are the
// speakers, 18 to 21 the four ending pictures. Portrait(32) is fourth there, hence 4 for Zintara.
// An entry added in the middle of that list shifts every number after it. In a page, slot 0 leaves
// its side empty.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kKwellithSlot = 3;
constexpr int kZintaraSlot = 4;
constexpr int kIvrelleWildSlot = 5;  // variant A, her picture while her power runs wild
constexpr int kWembricSlot = 6;
constexpr int kHembrelSlot = 7;
constexpr int kMorvaineSlot = 8;
constexpr int kBolinzerSlot = 9;
constexpr int kIsmerdaSlot = 10;
constexpr int kGlimovaSlot = 11;
constexpr int kVestraneSlot = 12;
constexpr int kHalveskSlot = 13;
constexpr int kPirrowSlot = 14;
constexpr int kQuenlithSlot = 15;
constexpr int kTolvanneSlot = 16;
constexpr int kIvrelleSlot = 17;
constexpr int kFirstEndingSlot = 18;
constexpr int kFloor = 20;

// Work entries: the music of the scenes and the ending, and the counters
// of the fades.
constexpr int kMusicWork = 2;
constexpr int kBlackWork = 9996;
constexpr int kPictureWork = 9997;
constexpr int kWhiteWork = 9998;
// Serves two flashes, after the waking talk and at the departure. The first has counted down to 0
// before the second starts to rise.
constexpr int kFlashWork = 9999;

// Steps with more than a page.
constexpr int kBattleStep = 390;
// These steps lie between the talks: 400 and 410 follow the meeting's last page at 390 and lead to
// the waking at 420. No talk may cover one of these numbers, because Run asks the talks first and
// its switch would then not see the step.
constexpr int kSwirlStep = 400;
constexpr int kAfterBattleStep = 410;
constexpr int kMusicFrame = 2;  // the ending-event music starts on this frame of the wait
constexpr int kGuideFlashStep = 810;
constexpr int kGuideFlashFadeStep = 820;
constexpr int kFarewellStep = 1020;
constexpr int kDepartureRiseStep = 1030;
constexpr int kDepartureFadeStep = 1040;
constexpr int kHomeStep = 1360;
constexpr int kWhiteningStep = 1370;
constexpr int kEndingStep = 1380;
constexpr int kFirstPictureStep = 1390;
constexpr int kLastPictureStep = 1440;
constexpr int kClosingStep = 1450;

constexpr int kFlashFrames = 60;
constexpr int kWhiteningFrames = 300;
constexpr int kPictureFrames = 60;
constexpr int kBlackFrames = 360;

// Both pieces use the same work entry, so the first has to be released before the second starts.
// AfterTalk does that when the home talk ends, and the whitening step starts the second.
constexpr EventMusic kEndingEventMusic = {.entry = kMusicWork, .piece = assets::music::kEndingEvent};
constexpr EventMusic kEndingMusic = {.entry = kMusicWork, .piece = assets::music::kEnding};

constexpr int kAlphaBlend = 1;
constexpr int kNoBlend = 0;
// Drawn from first to last, so the white and black screens lie over the pictures. The three later
// pictures share one counter, and their step ranges decide which of them it shows: each range
// holds a rising step and the fading step ten above it, such as 1390 and 1400. The counter is back
// at 0 before the next range begins.
constexpr WorkOverlay kOverlays[] = {
    // The first ending picture stays under the others and under the black.
    {.screen = OverlayScreen::Slot, .blendMode = kNoBlend, .factor = 0, .entry = kBlackWork, .transparent = 1,
     .slot = kFirstEndingSlot, .firstStep = kEndingStep, .lastStep = kClosingStep},
    {.screen = OverlayScreen::Slot, .blendMode = kAlphaBlend, .factor = 6, .entry = kPictureWork,
     .slot = kFirstEndingSlot + 1, .firstStep = 1390, .lastStep = 1400},
    {.screen = OverlayScreen::Slot, .blendMode = kAlphaBlend, .factor = 6, .entry = kPictureWork,
     .slot = kFirstEndingSlot + 2, .firstStep = 1410, .lastStep = 1420},
    {.screen = OverlayScreen::Slot, .blendMode = kAlphaBlend, .factor = 6, .entry = kPictureWork,
     .slot = kFirstEndingSlot + 3, .firstStep = 1430, .lastStep = 1440},
    {.screen = OverlayScreen::White, .blendMode = kAlphaBlend, .factor = 6, .entry = kFlashWork, .skipAtZero = 1},
    {.screen = OverlayScreen::White, .blendMode = kAlphaBlend, .factor = 1, .entry = kWhiteWork, .skipAtZero = 1},
    {.screen = OverlayScreen::Black, .blendMode = kAlphaBlend, .factor = 1, .entry = kBlackWork, .skipAtZero = 1},
};

// ---- The conversation ---------------------------------------------------------

constexpr SceneStep kMeeting[] = {
    Say(L, kKwellithSlot, 0, {"ここは……どこかしら？"}),
    Say(R, kKwellithSlot, kHembrelSlot, {"ものすごい力を感じるわ。", "いろんな概念が渦巻いているみたい。"}),
    Say(L, kWembricSlot, kHembrelSlot, {"混沌そのものだね。", "ここが、", "今回の騒ぎの源だよ。"}),
    Say(R, kWembricSlot, kMorvaineSlot, {"なんだか不気味な場所ね。", "長くいると", "お肌に悪そうだわ。"}),
    Say(L, kCalvessaSlot, kMorvaineSlot, {"で、ここで何をすればいいわけ？"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"見て。", "裂け目の中心に", "誰かいるわ。"}),
    Say(L, kKwellithSlot, kBolinzerSlot, {"あれは……", "間違いないわ。"}),
    Say(R, kKwellithSlot, kIvrelleWildSlot, {"うう……"}),
    Say(L, kZintaraSlot, kIvrelleWildSlot, {"Ivrelle！"}),
    Say(R, kZintaraSlot, kDrubelleSlot, {"あいつが、", "もう一人の", "外から来たやつってわけか。"}),
    Say(L, kIsmerdaSlot, kDrubelleSlot, {"……なんという力だ。"}),
    Say(L, kIsmerdaSlot, kDrubelleSlot,
        {"境界を動かす程度の力だと", "聞いていたが、とんでもない。", "Kwellithをも超えているやもしれん。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"まさか、ここまでとはね……"}),
    Say(L, kIvrelleWildSlot, kKwellithSlot, {"Zintara……", "どこにいるの、Zintara……"}),
    Say(R, kIvrelleWildSlot, kZintaraSlot, {"Ivrelle！", "私はここよ！"}),
    Say(L, kIvrelleWildSlot, kZintaraSlot, {"私の力のせいで、", "Zintaraが消えちゃった……", "私が、私が……"}),
    Say(L, kIvrelleWildSlot, kZintaraSlot, {"もう嫌……", "こんな力、", "なくなっちゃえばいいのに……"}),
    Say(R, kIvrelleWildSlot, kZintaraSlot, {"違うの、Ivrelle！", "私はちゃんとここにいるわ。", "だから落ち着いて！"}),
    Say(L, kKwellithSlot, kZintaraSlot, {"無駄よ。", "今のあの子には、", "あなたの声は届かないわ。"}),
    Say(R, kKwellithSlot, kZintaraSlot, {"そんな……", "じゃあ、どうすればいいんですか？"}),
    Say(L, kCalvessaSlot, kZintaraSlot, {"あの子の感情に引きずられて、", "力が暴走してるのね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot,
        {"なら話は簡単だぜ。", "一度ぶっ飛ばしておとなしくさせてから、", "Zintaraが顔を見せてやればいい。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"はあ……", "結局、最後もそうなるんだね。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"まあ、", "君たちらしいと言えば君たちらしいよ。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"Zintara、", "あなたの友達は", "必ず連れ戻してあげるわ。"}),
    Say(L, kGlimovaSlot, kKwellithSlot, {"ここは、", "最強のあたいの", "出番ってわけね！"}),
    Say(R, kGlimovaSlot, kPirrowSlot, {"こ、怖いですけど……", "Ismerda様とKwellith様の前で", "恥ずかしい真似はできません！"}),
    Say(L, kVestraneSlot, kPirrowSlot, {"迷いなんて、", "この二本の剣で断ち切ってみせるわ。"}),
    Say(R, kVestraneSlot, kHalveskSlot,
        {"私はただ、", "あの男に仕返しがしたかっただけなのに……", "まさか、こんなに大きな話に", "なるなんてね。"}),
    Say(L, kBolinzerSlot, kHalveskSlot, {"CalvessaやDrubelleと一緒にいると、", "本当に退屈しないわね。", "いい意味でも、悪い意味でも。"}),
    Say(R, kBolinzerSlot, kMorvaineSlot, {"なるようになるわ。", "ここまで来たら、あとはやるだけよ。", "お肌の手入れは、", "帰ってからにしましょう。"}),
    Say(L, kQuenlithSlot, kMorvaineSlot, {"犯人に屋敷の修理代を", "請求できないなら、", "せめてここで", "思う存分暴れさせてもらうわ。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot,
        {"お嬢様が本気を出されるのでしたら、", "わたくしも", "全力でお仕えしなければ", "なりませんわね。"}),
    Say(L, kHembrelSlot, kTolvanneSlot, {"私だって、", "ただの本の虫じゃないってところを", "見せてあげるわ。"}),
    Say(R, kHembrelSlot, kWembricSlot, {"回り道ばかりだったけど、", "これで全部", "決着をつけるよ。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"はあ……", "若さゆえの過ち、", "というものかしらね。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"Ivrelleは必ず、", "Zintaraと一緒に元の世界へ帰すわ。"}),
    Say(R, kKwellithSlot, kDrubelleSlot, {"長い長い探索だったが、", "それもここでおしまいだ。", "さあ、みんな、", "さっさと終わらせようぜ！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"これが最後のひと仕事ね。", "気合い入れていくわよ！"}),
    Say(R, kCalvessaSlot, kIvrelleWildSlot, {"いや……", "来ないでええぇぇっ！"}),
};
// From here on Ivrelle is drawn from kIvrelleSlot instead of the wild picture used in the meeting.
constexpr SceneStep kWaking[] = {
    Say(L, kCalvessaSlot, 0, {"…………。"}),
    Say(R, kCalvessaSlot, kWembricSlot, {"……終わった、", "のかい？"}),
    Say(L, kZintaraSlot, kWembricSlot, {"Ivrelle！"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"…………。"}),
    Say(L, kZintaraSlot, kIvrelleSlot, {"イヴ、しっかりして！", "お願い、返事をして！"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"……ん……"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"あれ……", "Zintara……？"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"おはよう……"}),
    Say(L, kZintaraSlot, kIvrelleSlot, {"……よかった。"}),
    Say(L, kZintaraSlot, kIvrelleSlot, {"もう、Ivrelleったら！", "どれだけ心配したと思ってるの！"}),
    Say(L, kZintaraSlot, kIvrelleSlot, {"勝手に一人で", "先に行っちゃうし、", "本当に世話が焼けるんだから！"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"ごめんね……", "私、すごく怖い夢を", "見ていた気がするの。"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"力がどんどん強くなる中、", "二人で旅をしていたの。"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"そうしたら、", "境界に裂け目ができて……", "二人とも飲み込まれて……"}),
    Say(R, kZintaraSlot, kIvrelleSlot, {"それから、", "真っ暗な場所で、", "ずっと一人で", "Zintaraを探していたの……"}),
    Say(L, kKwellithSlot, kIvrelleSlot, {"その先は、", "まだ思い出さない方が", "いいと思うわよ。"}),
    Say(R, kKwellithSlot, kIvrelleSlot, {"あなたは誰ですか？", "ここは、どこなんでしょうか？"}),
    Say(R, kKwellithSlot, kIvrelleSlot, {"……そっか。", "私、まだ夢を見ているのかしら？"}),
    Say(L, kZintaraSlot, kIvrelleSlot, {"今ごろ気づいたの？", "まったく、", "Ivrelleらしいんだから。"}),
    Say(R, kZintaraSlot, kKwellithSlot, {"ふふ、そうよ、Ivrelle。", "私はあなたの", "夢の案内人。"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"夢の案内人……不思議ですね。"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"あらあら、", "不思議とはご挨拶ね。"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"それより、", "ずいぶん疲れているみたいね。", "無理もないわ。"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"はい……", "すごく眠いです……"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"なら、眠りなさい。", "目が覚めたら、元の世界よ。"}),
    Say(R, kIvrelleSlot, kKwellithSlot,
        {"それから、", "もう二度とこんなところに", "迷い込んではだめよ。", "あなたの力は、とても危ういものなの。"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"おやすみなさい。"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"あの……", "夢の案内人さん。"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"何かしら？"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"あなたの……", "お名前は？"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"私？"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"私の名前は、", "Kwellith。ただのKwellithよ。"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"Kwellithさん……", "変わったお名前ですね……"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"おやすみなさい……", "Kwellithさん……"}),
    Say(R, kIvrelleSlot, kKwellithSlot, {"ええ、おやすみ。", "いい夢を。"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"すう……"}),
    Say(L, kIvrelleSlot, kKwellithSlot, {"すう……すう……"}),
    Say(R, kIvrelleSlot, kZintaraSlot, {"……Kwellithさん。"}),
    Say(R, kIvrelleSlot, kZintaraSlot, {"今のやりとりは、", "いったいどういう意味なんですか？"}),
    Say(L, kKwellithSlot, kZintaraSlot, {"…………。"}),
};
constexpr SceneStep kGap[] = {
    Say(R, kKwellithSlot, kZintaraSlot, {"きゃっ！？", "Kwellithさん、今開いたのは……？"}),
    Say(L, kKwellithSlot, kZintaraSlot, {"外の世界へ通じる、", "結界の隙間よ。"}),
    Say(L, kKwellithSlot, kZintaraSlot, {"急ぎなさい。", "Ivrelleの力が落ち着いた今、", "この空間はじきに", "消えてしまうわ。"}),
    Say(R, kKwellithSlot, kZintaraSlot, {"は、はい！", "すぐに行きます！"}),
    Say(R, kKwellithSlot, kZintaraSlot, {"よいしょ……", "Ivrelle、", "帰るわよ。"}),
    Say(R, kKwellithSlot, kZintaraSlot, {"それでは、私たちはこれで失礼します。"}),
    Say(L, kKwellithSlot, kZintaraSlot, {"さようなら。", "その子のこと、頼んだわよ。"}),
    Say(R, kKwellithSlot, kZintaraSlot, {"はい、任せてください。", "皆さん、いろいろとお世話になりました。"}),
};
constexpr SceneStep kParting[] = {
    Say(L, kCalvessaSlot, kZintaraSlot, {"また、", "遊びに来るつもり？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"いや、", "もう二度と", "来ないでほしいぜ。"}),
    Say(L, kZintaraSlot, kDrubelleSlot, {"あはは……"}),
    Say(R, kZintaraSlot, kDrubelleSlot, {"本気だからな。"}),
};
constexpr SceneStep kFarewell[] = {
    Say(L, kZintaraSlot, kDrubelleSlot, {"ふふっ、分かりました。", "それでも、", "もう一度、お礼を言わせてください。"}),
    Say(L, kZintaraSlot, kDrubelleSlot,
        {"皆さん、", "本当にありがとうございました。", "もう会うことはないと思いますけど……", "さようなら！"}),
};
// The left side starts empty, as the departure left it: kThanksAlone has slot 0 there.
constexpr SceneStep kHome[] = {
    Say(R, 0, kKwellithSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kKwellithSlot, {"……行っちまったな。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"感傷に浸っている", "暇はないよ。", "僕たちも急がないと。"}),
    Say(L, kHembrelSlot, kWembricSlot, {"中心を失って、", "この空間が", "消えかけているわ。"}),
    Say(R, kHembrelSlot, kQuenlithSlot, {"冗談じゃないわ。", "こんなところに", "閉じ込められるなんて御免よ。", "さっさと帰るわよ。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"帰ったら、", "Quenlithの屋敷で", "打ち上げの宴会ね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ついでにTovarekの神殿の掃除も", "みんなでやらないとな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"それは言わないで……", "思い出したくないわ。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"ちょっと、", "勝手に決めないでちょうだい！"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"いいじゃない。", "どうせ屋敷は", "もうボロボロなんだし。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"だからこそよ！", "修理もまだなのに、", "どうしてまた", "うちで宴会なのよ！"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"ははっ。"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"本当に君たちは", "どこまでいっても", "君たちだね。"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"ねえ、夢の案内人さん。", "彼女たちのことが", "眩しくはないかい？"}),
    Say(R, kWembricSlot, kKwellithSlot, {"…………。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……僕なりに", "考えてみたんだけどね。"}),
    Say(L, kWembricSlot, kKwellithSlot,
        {"君があの二人のことを伏せて、", "一人で罪をかぶったのは、", "Oboroyaの誰かに", "あの子たちを傷つけさせないためだろう？"}),
    Say(L, kWembricSlot, kKwellithSlot, {"外の人間が原因だと知れたら、", "きっと、ただでは", "済まなかっただろうからね。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"さあ、", "何のことかしら。", "私には分からないわ。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……そうかい。", "なら、", "そういうことにしておくよ。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"おーい、何してるんだ。", "宴会に遅れるぞ。", "お前たちも来るんだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"Quenlithも", "いいって言ってたわよ。"}),
    Say(R, kCalvessaSlot, kIsmerdaSlot, {"言わされた、", "の間違いではないか？"}),
    Say(L, kQuenlithSlot, kIsmerdaSlot, {"もういいわ……", "こうなったら樽ごと飲んでやるわ。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot, {"お嬢様が", "壊れかけておりますわ。"}),
    Say(L, kKwellithSlot, kTolvanneSlot, {"ふふっ……", "ふふふふ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"ははっ。", "参ったね、これは。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"それじゃあ、ありがたく", "お呼ばれするとしようかな。"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"お前に断る権利なんて", "最初からないぜ。", "ほら、急げ急げ！"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"わ、分かったから、", "引っ張らないでくれよ。"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"おーい、Calvessa！", "そろそろ帰るぜ！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"ええ、帰るわよ。", "私たちのOboroyaへ。"}),
};
constexpr Scene kMeetingScene = MakeScene(2019, kMeeting, 10);
// Forty pages from 420 end at 420 + 39 x 10 = 810, just below the flash's fade at 820. One more
// page would take 820 for itself, and the talk would run there in place of the fade.
constexpr Scene kWakingScene = MakeScene(2019, kWaking, 10).NumberedFrom(420);
// Eight pages, 830 to 900. The parting starts at 920, so the numbers do not join up and AfterTalk
// has to make the jump.
constexpr Scene kGapScene = MakeScene(2019, kGap, 10).NumberedFrom(830);
constexpr Scene kPartingScene = MakeScene(2019, kParting, 10).NumberedFrom(920);
constexpr Scene kFarewellScene = MakeScene(2019, kFarewell, 10).NumberedFrom(1010);
constexpr Scene kHomeScene = MakeScene(2019, kHome, 10).NumberedFrom(1050);
// The calls run during static initialization, in this order. && stops at the first false result,
// so the scenes after it would not be registered.
[[maybe_unused]] const bool kChecked = RegisterScene(kMeetingScene) && RegisterScene(kWakingScene) &&
                                       RegisterScene(kGapScene) && RegisterScene(kPartingScene) &&
                                       RegisterScene(kFarewellScene) && RegisterScene(kHomeScene);
const Page& kBattleCry = kMeeting[39].page;
// The last page of the waking talk, kept on screen while the flash fades. The index is written by
// hand: a page added to kWaking before it moves the last one to 40 and needs a new index here.
// Being a reference, it follows changes to the wording.
const Page& kSilence = kWaking[39].page;
// Shown while the departure flash rises. kThanksAlone repeats its four lines as a copy, so a
// change of wording in kFarewell has to be made there as well, or the text would jump at the
// flash's peak.
const Page& kThanks = kFarewell[1].page;
const Page& kGoingHome = kHome[31].page;
// The thanks with Zintara gone from the left.
constexpr Page kThanksAlone = {0, kDrubelleSlot, L, {"皆さん、", "本当にありがとうございました。", "もう会うことはないと思いますけど……", "さようなら！"}};

constexpr int kBarrierFlags[] = {2046, 2047, 2048, 2049};
// True when all four flags hold exactly 1; one flag with any other value is enough for false. It
// is read twice, before the battle to choose its number and at the closing for the awards, so
// nothing may change the flags in between if the two are to agree.
bool BarriersDown(const CEventList& list) {
  for (int flag : kBarrierFlags) {
    if (StateOf(list, flag) != 1) return false;
  }
  return true;
}

// ---- The closing work ---------------------------------------------------------

constexpr JoinPresets kZintaraJoin = {.recoveryRate = 20,
                                      .resist = {102, 105, 100, 101, 107, 108},
                                      .poisonResist = 6,
                                      .paralysisResist = 18,
                                      .silenceResist = 8,
                                      .deathResist = 8,
                                      .debuffResist = 8,
                                      .maxTp = 17};
constexpr JoinPresets kIvrelleJoin = {.recoveryRate = 16,
                                      .resist = {78, 132, 135, 132, 65, 156},
                                      .poisonResist = 12,
                                      .paralysisResist = 12,
                                      .silenceResist = 12,
                                      .deathResist = 12,
                                      .debuffResist = 12,
                                      .maxTp = 14};
constexpr int kZintara = 32;
constexpr int kIvrelle = 33;
constexpr int kStoryCharas = 32;  // characters 0-31 for star 1
constexpr int kStoryItems = 100;  // items 0-99 for star 2
constexpr int kFirstRush = 2037;
constexpr int kSealsStory = 117;  // the floor-1 scene that tells of the seals

// Armed at every closing if still off. 2037, 923 and 2041 are kept out of this list because
// ArmPostGame puts a condition on each of them.
constexpr int kUnlocked[] = {919, 920, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030, 2031, 921, 2038};
constexpr int kBarrierTalks[] = {2042, 2043, 2044, 2045, 2050};
constexpr int kPostGameStart[] = {2100, 2101, 2102, 2103, 2104};

// Changes a state only from EventOff. An event that is armed already or has been played keeps its
// state, which lets the ending be seen again without undoing progress.
void ArmIfOff(CEventList& list, int eventNo) {
  if (StateOf(list, eventNo) == EventOff) SetState(list, eventNo, EventArmed);
}

template <class Range>
bool AllSet(const Range& values, int count) {
  // Reads indices 0 to count - 1 and stops at the first zero; the range must hold at least count
  // values, as its size is not checked. With a count of 32 the last index is 31, so Zintara (32)
  // and Ivrelle (33) have no bearing on star 1.
  for (int i = 0; i < count; ++i) {
    if (values[i] == 0) return false;
  }
  return true;
}

// Stars are only raised here: a condition that fails leaves its star as it was instead of clearing
// it. This has to run before ArmPostGame, which reads star[1] to decide on the first rush; the
// other way round, a star won on this clear would not arm it until the next one.
void AwardStarsAndJoins(CEventList& list) {
  CParty& party = *list.party;
  party.star[0] = 1;
  if (AllSet(party.joined, kStoryCharas)) party.star[1] = 1;
  if (AllSet(party.itemSeen, kStoryItems)) party.star[2] = 1;
  if (BarriersDown(list)) {
    party.star[5] = 1;
    JoinCharaWithPresets(list, kZintara, kZintaraJoin);
    JoinCharaWithPresets(list, kIvrelle, kIvrelleJoin);
  }
}

void ArmPostGame(CEventList& list) {
  const CParty& party = *list.party;
  for (int n : kUnlocked) ArmIfOff(list, n);
  if (party.star[1] == 1) ArmIfOff(list, kFirstRush);
  if (StateOf(list, kSealsStory) == EventDone) {
    ArmIfOff(list, 923);
    ArmIfOff(list, 2041);
  }
  for (const Rematch& r : kRematches) {
    // A rematch whose character has not joined is passed over, not lost: the loop runs again at
    // each closing and arms it once the character is there.
    if (party.joined[r.chara] == 1) ArmIfOff(list, r.eventNo);
  }
  for (int n : kBarrierTalks) ArmIfOff(list, n);
  // The post-game area's start is armed again unless it has been played.
  for (int n : kPostGameStart) {
    if (StateOf(list, n) != EventDone) SetState(list, n, EventArmed);
  }
}

// From the last picture into the town: the floor left, the ending's music
// and the battle's pictures released, the town's music and formation back,
// the screen uncovering over the town. The fades' counters are cleared once
// this frame is drawn (ClearFades).
void ReturnToTown(CEvent& e) {
  CEventList& list = *e.eventList;
  CDungeon& dungeon = *list.dungeon;
  dungeon.floor = 0;
  // By now the entry holds the ending piece, started at the whitening's last frame.
  ReleaseEventMusic(e, kMusicWork);
  dungeon.ReleaseFloor();
  list.battle->ReleaseResources();
  list.town->EnterFromCampMenu();
  list.system->transitionMode = TransitionUncover;
}

// The closing frame is still the fade's last: drawn with its counters
// already cleared, it would show the first picture at full strength for one
// frame between the black and the town.
void ClearFades(CEvent& e) {
  for (int entry : {kBlackWork, kPictureWork, kWhiteWork, kFlashWork}) SetWork(e, entry, 0);
}

void CloseTheStory(CEvent& e) {
  CEventList& list = *e.eventList;
  // The map is written first, while the dungeon still has its floor; ReturnToTown sets the floor
  // to 0 and releases it, so it must stay last.
  list.dungeon->WriteObservMap();
  AwardStarsAndJoins(list);
  ArmPostGame(list);
  ReturnToTown(e);
}

// ---- Steps of the script's own -------------------------------------------------

const Scene* kTalks[] = {&kMeetingScene, &kWakingScene, &kGapScene, &kPartingScene, &kFarewellScene, &kHomeScene};

// Finds the talk whose pages include the current step, or nullptr when the step is one of the
// script's own. The talks' numbers do not overlap, so their order in kTalks has no effect. The
// pointer leads to the scene itself, not a copy, which AfterTalk relies on.
const Scene* TalkHolding(const CEvent& e) {
  for (const Scene* s : kTalks) {
    if (SceneIndex(e, *s) >= 0) return s;
  }
  return nullptr;
}

// A talk's last page decided: the step that follows it.
void AfterTalk(CEvent& e, const Scene& talk) {
  CEventList& list = *e.eventList;
  // Talks are told apart by address, so the caller must pass the scene found by TalkHolding. The
  // last else stands for the home talk; a talk added to kTalks needs a branch of its own above it,
  // or it would lead straight into the whitening.
  if (&talk == &kMeetingScene) {
    // The flags are read at the moment the last page is decided: all four down gives battle 68,
    // anything else battle 46.
    const ScriptBattle battle = {BarriersDown(list) ? 68 : 46, "bgm3/戦闘08.OGG", assets::music::kLastBossBattle};
    HandOffBattle(e, battle);
    GoTo(e, kSwirlStep, e.frameCounter);
  } else if (&talk == &kWakingScene) {
    // This flash has no rising step. The counter is set straight to 60, so the white stands at its
    // peak at once and step 820 only has to count it down.
    SetWork(e, kFlashWork, kFlashFrames);
    GoTo(e, kGuideFlashFadeStep, e.frameCounter);
  } else if (&talk == &kGapScene) {
    GoTo(e, kPartingScene.first, CounterBetween(e, kGapScene, kPartingScene));
  } else if (&talk == &kPartingScene) {
    GoTo(e, kFarewellScene.first, CounterBetween(e, kPartingScene, kFarewellScene));
  } else if (&talk == &kFarewellScene) {
    GoTo(e, kDepartureRiseStep, e.frameCounter);
  } else {
    ReleaseEventMusic(e, kMusicWork);
    GoTo(e, kWhiteningStep, e.frameCounter);
  }
}

// Steps 1390-1440: a picture fades in over the first, waits for decide at
// full strength, and fades out.
void PlayPicture(CEvent& e) {
  // Rising and fading steps alternate in tens. 1390 - 1390 = 0 and 1410 - 1390 = 20 leave no
  // remainder and rise; 1400 - 1390 = 10 leaves 10 and fades.
  const bool rising = (e.step - kFirstPictureStep) % 20 == 0;
  if (rising) {
    // The count stands on the left of && because it must go on in every frame. Decide is not asked
    // for until the counter is at 60, so a press during the fade-in does not skip the picture.
    if (WorkCountUp(e, kPictureWork, kPictureFrames) == kPictureFrames && DecidePressed(e)) GoTo(e, e.step + 10, 0);
  } else if (WorkCountDown(e, kPictureWork) == 0) {
    // Leaving 1440 this way gives 1450, the closing step.
    GoTo(e, e.step + 10, 0);
  }
}

}  // namespace event2019

CEvent2019::CEvent2019(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(30), Portrait(32), File("img/Chara_IvrelleA_Stand.png"),
                File("img/Chara_Wembric_Stand.png"), Portrait(4), Portrait(22), Portrait(10), Portrait(20),
                Portrait(7), Portrait(9), Portrait(21), Portrait(5), Portrait(2), Portrait(3), Portrait(33),
                File("img/Event_EV2019_Graph18.png"), File("img/Event_EV2019_Graph19.png"),
                File("img/Event_EV2019_Graph20.png"), File("img/Event_EV2019_Graph21.png")});
}

// Each call plays one frame: a page of the talk that holds the step, or else one of the script's
// own steps over the dungeon view. Both paths then share the footer, the overlays and the screen
// transition. Own steps time themselves with the frame counter or a work entry and move on through
// GoTo.
int CEvent2019::Run() {
  using namespace event2019;
  // Set by the closing step in place of an immediate return, so that the last frame still gets its
  // footer, its overlays and its transition step before the script ends.
  bool closed = false;
  if (const Scene* talk = TalkHolding(*this)) {
    if (PlaySceneStep(*this, *talk) == kSceneFinished) AfterTalk(*this, *talk);
  } else {
    DrawDungeonView(*this);
    switch (step) {
      case kSwirlStep:
        if (BattleWaitStep(*this)) GoTo(*this, kAfterBattleStep, 0);
        break;
      case kAfterBattleStep:
        // The test is for equality, so the music changes once as the counter passes 2 on its way
        // up from 0. The wait must therefore last beyond that frame, or the ending-event piece
        // would not start.
        if (frameCounter == kMusicFrame) {
          StopFloorMusic(*this);
          StartEventMusic(*this, kEndingEventMusic);
        }
        if (PauseStep(*this, kAfterBattleFrames)) GoTo(*this, kWakingScene.first, 0);
        break;
      case kGuideFlashFadeStep:
        DrawHeldPage(*this, kSilence);
        if (WorkCountDown(*this, kFlashWork) == 0) GoTo(*this, kGapScene.first, 0);
        break;
      case kDepartureRiseStep:
        DrawSettledPage(*this, kThanks);
        // The page changes at the flash's peak: kThanks is drawn while the counter climbs to 60,
        // kThanksAlone while it falls back to 0. The white hides the moment Zintara's picture
        // disappears.
        if (WorkCountUp(*this, kFlashWork, kFlashFrames) == kFlashFrames) GoTo(*this, kDepartureFadeStep, 0);
        break;
      case kDepartureFadeStep:
        DrawSettledPage(*this, kThanksAlone);
        if (WorkCountDown(*this, kFlashWork) == 0) GoTo(*this, kHomeScene.first, 0);
        break;
      case kWhiteningStep:
        DrawHeldPage(*this, kGoingHome);
        if (WorkCountUp(*this, kWhiteWork, kWhiteningFrames) == kWhiteningFrames) {
          // The step changes before the overlays of this frame are drawn, so the first ending
          // picture, shown from kEndingStep, already lies under the full white. The next step
          // takes the 300 counts back down and uncovers it.
          GoTo(*this, kEndingStep, 0);
          StartEventMusic(*this, kEndingMusic);
        }
        break;
      case kEndingStep:
        if (WorkCountDown(*this, kWhiteWork) == 0) GoTo(*this, kFirstPictureStep, 0);
        break;
      case kClosingStep:
        // The first picture stays up to and including this step, so the black closes over it and
        // not over the dungeon view. Reaching 360 happens once, as Run ends the script in the same
        // call, and the closing work is therefore done a single time.
        if (WorkCountUp(*this, kBlackWork, kBlackFrames) == kBlackFrames) {
          CloseTheStory(*this);
          closed = true;
        }
        break;
      default:
        // The six picture steps share one handler. Any other number that reaches this point draws
        // the dungeon view and stays where it is.
        if (step >= kFirstPictureStep && step <= kLastPictureStep) PlayPicture(*this);
        break;
    }
  }
  DrawDungeonFooter(*this, kFloor);
  // Comes after the footer so that the white and the black cover it too.
  DrawWorkOverlays(*this, kOverlays);
  StepTransitionIfRunning(*this);
  if (closed) {
    ClearFades(*this);
    eventList->running = 0;
    return 1;
  }
  return 0;
}
