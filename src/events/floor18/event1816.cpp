// Floor 18's boss scene, in front of the stairs up: Wembric waits for the
// party, fights it (battle 41), and once beaten shows Zintara, a girl from
// the outside world, whose friend Ivrelle's power tore the space open.
// Kwellith's lie comes to light, Drubelle brushes it aside, and Wembric
// joins the exploration by the party's iron rule.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor18/events.h"
#include "events/scene_chain.h"
#include "party/cast.h"

using namespace script;

namespace event1816 {

// Each slot is the 1-based place of a picture in the constructor's list, not a portrait number:
// Wembric is slot 3 because his standing image is third there, and Kwellith is slot 4 through
// Portrait(30). Add a speaker at the end of both lists, since one inserted in the middle shifts
// every later slot and changes the faces in all seven scenes.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kWembricSlot = 3;
constexpr int kKwellithSlot = 4;
constexpr int kZintaraSlot = 5;
constexpr int kIsmerdaSlot = 6;
constexpr int kQuenlithSlot = 7;
constexpr int kMorvaineSlot = 8;
constexpr int kBolinzerSlot = 9;
constexpr int kVestraneSlot = 10;
// Run needs the floor only for the frames on which the chain is still playing.
constexpr int kFloor = 18;

// The last three steps depend on their order: SayThenBattle ends the talk, BattleWait stands
// between the fight and what follows, and the pause of kAfterBattleFrames comes before Wembric's
// first beaten line. These steps need a battle to refer to, so this scene alone is built with
// kBattle.
constexpr SceneStep kBefore[] = {
    Say(L, kWembricSlot, 0, {"…………。"}),
    Say(L, kWembricSlot, 0, {"やあ、CalvessaにDrubelle。", "それに、Kwellithも。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"当然、来たわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"世の中には、", "止めなきゃいけないものがあるんだぜ。", "この騒ぎとか、面倒なやつとかな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あら、追いつかれて", "焦ってるんじゃないの？"}),
    Say(L, kWembricSlot, kCalvessaSlot, {"ははっ、まさか。", "むしろ好都合だよ。", "ちょうど会いたかったんだ。"}),
    Say(L, kWembricSlot, kCalvessaSlot, {"Kwellithに、もう一度", "聞きたいことがあってね。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"…………。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"……本当に見つけたの？"}),
    Say(L, kCalvessaSlot, kKwellithSlot, {"……何の話？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"見つけたって、何をだよ？"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"ははっ、何を、か。", "いや、誰を、と言うべきかな。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"ずっと探していたんだよ。", "Kwellithも、", "そして僕もね。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"……忌々しいわね。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"君は答えてくれないし、", "僕も答えるつもりはない。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"だったら、", "力ずくで聞き出すまでさ。", "お互いにね。"}),
    Say(L, kWembricSlot, kKwellithSlot,
        {"というわけで、", "CalvessaもDrubelleも", "後のことは僕に任せて、", "ここから帰ってくれないかい？"}),
    Say(R, kWembricSlot, kQuenlithSlot, {"こちらからケンカを売る", "手間が省けたわね。", "望むところよ。"}),
    Say(L, kMorvaineSlot, kQuenlithSlot, {"二度あることは三度ある、", "なんて言うけれど……", "三度目の正直という言葉もあるわ。"}),
    Say(L, kMorvaineSlot, kQuenlithSlot, {"今度こそ、負けないわよ。"}),
    Say(R, kMorvaineSlot, kKwellithSlot, {"前は彼の方が一枚上手だったけれど、", "今度も同じようにいくかしら？"}),
    Say(L, kWembricSlot, kKwellithSlot, {"ははっ、Oboroyaに選ばれたのは僕さ。", "Oboroyaは、僕の支配の下で", "平和を望んでいるんだよ。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"君たちが何度挑んでも", "結果は変わらない。", "それを教えてあげるよ。"}),
    SayThenBattle(L, kWembricSlot, kKwellithSlot, {"さあ、おいで。", "僕が治めるOboroyaで、", "君たちには", "永遠の平和をあげよう。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
};
// Wembric speaks alone here, with slot 0 on the right. The chain reaches these lines only after
// the battle steps that close kBefore.
constexpr SceneStep kBeaten[] = {
    Say(L, kWembricSlot, 0, {"……そんな、馬鹿な。", "僕が負けるなんて……"}),
    Say(L, kWembricSlot, 0, {"この力は、", "Oboroyaが僕にくれたものなのに……"}),
};
// Kwellith steps into the side left empty by kBeaten, while Wembric stays on the left. The array
// holds 25 steps, which exactly fill the numbers from 270 to 510; one more step would take 520,
// the number where kOthers starts.
constexpr SceneStep kAnswer[] = {
    Say(R, kWembricSlot, kKwellithSlot, {"さあ、答えてもらうわよ。", "Wembric。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"あなたは、私が探している", "あの子たちを見つけたの？"}),
    Say(L, kIsmerdaSlot, kKwellithSlot, {"あの子たち、とは？"}),
    Say(R, kIsmerdaSlot, kQuenlithSlot, {"誰のことかしら？"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"……昔、Kwellithに言われたよ。", "身の程を知れってね。"}),
    Say(L, kWembricSlot, kQuenlithSlot, {"今なら分かる気がするよ。", "僕の限界が", "どこにあるのか。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"限界なんて、", "自分で決めた場所にあるものよ。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"あなたが今いるその場所は、", "本当にあなたの限界なのかしら？"}),
    Say(R, kWembricSlot, kKwellithSlot, {"……まあ、いいわ。", "それより質問に答えなさい。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……分かったよ。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"外の世界の人たちを", "見つけたかどうか、", "だったね。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"答えるより、見てもらう方が早いね。", "出ておいで。"}),
    Say(R, kWembricSlot, kZintaraSlot, {"はい、Wembricさん。"}),
    Say(L, kCalvessaSlot, kZintaraSlot, {"あら、あなたは……", "確か……"}),
    Say(L, kCalvessaSlot, kZintaraSlot, {"……誰だっけ？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おいおい、", "そこでボケるなよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……って言いたいところだが、", "実は私も", "見覚えがないな。"}),
    Say(L, kBolinzerSlot, kDrubelleSlot, {"妙ね。", "誰とでも顔見知りの", "あなたたち二人が", "知らない相手なんて。"}),
    Say(R, kBolinzerSlot, kKwellithSlot, {"……Zintara。"}),
    Say(L, kZintaraSlot, kKwellithSlot, {"えっ、どうして", "私の名前を知っているんですか？"}),
    Say(R, kZintaraSlot, kWembricSlot, {"紹介するよ。", "彼女の名前はZintara。", "外の世界から", "やって来た人間だよ。"}),
    Say(L, kIsmerdaSlot, kWembricSlot, {"外の世界……", "そうか、その娘が。"}),
    Say(R, kIsmerdaSlot, kQuenlithSlot, {"Kwellithが連れてきた", "外の人間なのかしら？"}),
    Say(L, kZintaraSlot, kQuenlithSlot, {"いいえ、違います。", "外の世界から来たのは本当ですけど。"}),
    Say(R, kZintaraSlot, kWembricSlot, {"どうやら、この二人は", "Kwellithに連れてこられたわけじゃ", "ないみたいだね。"}),
};
// Wembric stays on the right from the last line of kAnswer, so only the left face changes. The two
// steps are numbered one apart, 511 and 512, to fit before kOthers at 520.
constexpr SceneStep kSurprise[] = {
    Say(L, kMorvaineSlot, kWembricSlot, {"あら、そうなの？"}),
    Say(R, kMorvaineSlot, kKwellithSlot, {"…………。"}),
};
// Three steps ten apart take 520, 530 and 540, leaving 541 to 549 for kBoundaries before kAfter
// begins at 550.
constexpr SceneStep kOthers[] = {
    Say(L, kCalvessaSlot, kKwellithSlot, {"ちょっと待って。", "この二人ってことは、", "外から来た人が他にもいるの？"}),
    Say(R, kCalvessaSlot, kZintaraSlot, {"はい。", "もう一人、", "Ivrelleという子がいます。"}),
    Say(R, kCalvessaSlot, kZintaraSlot, {"私はいつも、", "「イヴ」って呼んでいますけど。"}),
};
// A single step in a scene of its own, numbered 541. Its two faces match the end of kOthers, so
// the conversation runs on without a visible break.
constexpr SceneStep kBoundaries[] = {
    Say(R, kCalvessaSlot, kZintaraSlot,
        {"Ivrelleには、", "境界が見えるんです。", "最近では、その境界を", "自由に動かせるようになって……"}),
};
// Zintara remains on the right from kBoundaries while Vestrane replaces Calvessa. The closing
// JoinNotice carries just the message; the roster entry is made in Run once the whole chain has
// finished, so the player reads of the joining before Run performs it. Being the last scene, this
// one can grow without running into another's numbers.
constexpr SceneStep kAfter[] = {
    Say(L, kVestraneSlot, kZintaraSlot, {"なるほど。", "それでOboroyaに来たわけね。"}),
    Say(R, kVestraneSlot, kZintaraSlot, {"Ivrelleはよく道に迷うので、", "月と星を読める私が", "いつも一緒に", "ついて行っていたんです。"}),
    Say(R, kVestraneSlot, kZintaraSlot, {"でも、Ivrelleの力は", "急に強くなりすぎて、", "自分でも抑えきれないみたいでした。"}),
    Say(R, kVestraneSlot, kZintaraSlot, {"だから、放っておけなくて。", "できるだけ", "あの子のそばに", "いるようにしていたんです。"}),
    Say(L, kIsmerdaSlot, kZintaraSlot, {"……話が", "見えてきたな。", "つまり、そういうことか。"}),
    Say(R, kIsmerdaSlot, kMorvaineSlot, {"今回の騒ぎは、", "たった一人の外の人間の力で", "引き起こされた……", "ということかしら？"}),
    Say(L, kWembricSlot, kMorvaineSlot, {"僕にも確かなことは分からない。", "でも、その可能性は", "高いと思うよ。"}),
    Say(L, kWembricSlot, kMorvaineSlot, {"Zintara、続きを頼むよ。"}),
    Say(R, kWembricSlot, kZintaraSlot, {"私たちは何度か、", "こちらの世界と外の世界を", "行き来していました。", "Ivrelleの力を使って。"}),
    Say(R, kWembricSlot, kZintaraSlot, {"でも、行き来するたびに、", "境界もIvrelleも", "どんどんおかしくなっていったんです。"}),
    Say(R, kWembricSlot, kZintaraSlot, {"そして帰り道で、", "とうとうIvrelleが", "力を抑えきれなくなって……", "周りの空間が裂けたんです。"}),
    Say(R, kWembricSlot, kZintaraSlot, {"その裂け目に、", "私も一緒に", "飲み込まれてしまって。", "気がついたら、この空間に……"}),
    Say(R, kWembricSlot, kZintaraSlot, {"Ivrelleとも", "はぐれてしまいました。", "あの子、無事だといいんですけど……"}),
    Say(L, kWembricSlot, kZintaraSlot,
        {"この空間を探っているときに、", "彼女を見つけて保護したんだよ。", "同じ話は、少し前に", "僕も聞かせてもらった。"}),
    Say(R, kWembricSlot, kBolinzerSlot, {"外の人間が、", "Oboroyaの住人と同じか", "それ以上の力を持っているなんてね。"}),
    Say(L, kWembricSlot, kBolinzerSlot, {"それより、", "僕からも一つ", "聞きたいことがある。"}),
    Say(L, kWembricSlot, kBolinzerSlot, {"Kwellith。"}),
    Say(L, kWembricSlot, kBolinzerSlot, {"どうして嘘をついたんだい？", "君は最初から", "被害を抑えようと", "動いていたはずだ。"}),
    Say(L, kWembricSlot, kBolinzerSlot, {"君が自分を犯人だなんて", "名乗らなければ、", "話がここまでこじれることも", "なかったんだよ。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"それは……"}),
    Say(L, kDrubelleSlot, kKwellithSlot, {"まあ、", "今さらそんなことは", "どうでもいいじゃないか。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"Drubelle……"}),
    Say(L, kWembricSlot, kKwellithSlot, {"君はまた、", "そうやって適当なことを……"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"だって、そうだろ？", "私たちはもう十分に戦ったぜ。"}),
    Say(R, kWembricSlot, kDrubelleSlot,
        {"Rostwyndの連中も、", "KwellithもWembricも", "ぶっ倒してきたんだ。", "みんな、元の気楽な暮らしに戻りたいのさ。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"原因も分かったことだし、", "あとはみんなで", "力を合わせて解決すれば", "めでたしめでたし、だぜ。"}),
    Say(L, kMorvaineSlot, kDrubelleSlot, {"…………。"}),
    Say(R, kMorvaineSlot, kKwellithSlot, {"…………。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……やれやれ。", "参ったね。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"ははっ。", "今はそれで", "十分なのかもしれないね。", "実にDrubelleらしいよ。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"そんなに呑気に", "笑ってていいの？"}),
    Say(L, kWembricSlot, kCalvessaSlot, {"え？"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"みんなで力を合わせるってのは、", "倒した相手も含めてだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"私たちに負けた者は、", "探索を手伝う。", "それがこの騒ぎの", "鉄の掟よ。"}),
    Say(R, kCalvessaSlot, kWembricSlot, {"ああ、もちろん", "喜んで手伝うよ。", "話をこじらせた責任は", "僕にもあるからね。"}),
    Say(L, kCalvessaSlot, kWembricSlot, {"……なんだ、つまんないの。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……まあ、いいか。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"……君たちは", "いったいどうしたんだい？"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"そこは", "「嫌だ！」って", "大声で抗議するところでしょ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"嫌がるやつを引きずり込むのが", "楽しいんじゃないか。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"……僕は", "どう反応すれば", "よかったんだい？"}),
    Say(L, kIsmerdaSlot, kWembricSlot, {"その人さらい二人のことは", "相手にせんでいい。"}),
    Say(R, kIsmerdaSlot, kVestraneSlot, {"ところで、Zintara。", "Ivrelleは今、", "どこにいるのかしら？"}),
    Say(L, kZintaraSlot, kVestraneSlot, {"この空間の中心です。", "この上の階段を上った先に。"}),
    Say(R, kZintaraSlot, kQuenlithSlot, {"ゴールはもう", "目の前ってわけね。"}),
    Say(L, kKwellithSlot, kQuenlithSlot, {"急ぐわよ。", "あまり時間はないわ。"}),
    Say(L, kKwellithSlot, kQuenlithSlot, {"Ivrelleの力が暴走すれば、", "Oboroyaそのものが", "引き裂かれてしまうかもしれないの。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"……Kwellith。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"君のやり方については、", "言いたいことが", "山ほどあるんだけどね。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"それは、", "この騒ぎが片付いてから", "じっくり聞かせてもらうよ。", "今は先を急ごう。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"さあ、行こう。", "Ivrelleが待っている", "この空間の中心へ。"}),
    JoinNotice("Wembricが仲間に加わった！"),
};
// Battle 41 comes with its music given twice, as a file path and as an asset constant; a change of
// track has to touch both.
constexpr ScriptBattle kBattle = {41, "bgm3/戦闘07.OGG", assets::music::kBossBattle3};
// With no NumberedFrom, the numbering keeps its default start. Counted from 0, the 26 steps at a
// spacing of 10 end at 250, just below the 260 of the next scene.
constexpr Scene kBeforeScene = MakeScene(1816, kBefore, 10, kBattle);
// The last argument of MakeScene is the spacing between step numbers and NumberedFrom sets the
// first one, so the scenes of event 1816 share one rising sequence. Here two steps at spacing 1
// give 260 and 261, and kAnswer follows at 270. Before adding steps, work out first number plus
// spacing times (steps - 1) and keep the result below the next scene's start, or the ranges
// overlap.
constexpr Scene kBeatenScene = MakeScene(1816, kBeaten, 1).NumberedFrom(260);
constexpr Scene kAnswerScene = MakeScene(1816, kAnswer, 10).NumberedFrom(270);
constexpr Scene kSurpriseScene = MakeScene(1816, kSurprise, 1).NumberedFrom(511);
constexpr Scene kOthersScene = MakeScene(1816, kOthers, 10).NumberedFrom(520);
constexpr Scene kBoundariesScene = MakeScene(1816, kBoundaries, 1).NumberedFrom(541);
constexpr Scene kAfterScene = MakeScene(1816, kAfter, 10).NumberedFrom(550);
// The calls run during static initialisation, in the order the chain plays the scenes. Because &&
// stops at the first false, a scene that fails to register also keeps the ones after it from being
// registered. A new scene has to be added both here and to the list in Run.
[[maybe_unused]] const bool kChecked = RegisterScene(kBeforeScene) && RegisterScene(kBeatenScene) &&
                                       RegisterScene(kAnswerScene) && RegisterScene(kSurpriseScene) &&
                                       RegisterScene(kOthersScene) && RegisterScene(kBoundariesScene) &&
                                       RegisterScene(kAfterScene);

// These values matter only when the join at the end of Run creates a fresh record. The six resist
// entries are told apart by position alone, so keep their order; the last, 69, is far lower than
// the other five, which lie between 163 and 169. Designated initialisers must follow the order in
// which JoinPresets declares its fields, and a field left out takes its default.
constexpr JoinPresets kWembricJoin = {.recoveryRate = 6,
                                      .resist = {163, 169, 165, 166, 167, 69},
                                      .poisonResist = 15,
                                      .paralysisResist = 15,
                                      .silenceResist = 15,
                                      .deathResist = 15,
                                      .debuffResist = 15,
                                      .maxTp = 2};

}  // namespace event1816

CEvent1816::CEvent1816(CEventList* list) {
  // The order of this list defines the slot constants above: Portrait(0) becomes slot 1 and
  // Portrait(9), the tenth entry, becomes slot 10. Wembric is the one speaker loaded from an image
  // file instead of by portrait number.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), File("img/Chara_Wembric_Stand.png"), Portrait(30), Portrait(32),
                Portrait(20), Portrait(2), Portrait(22), Portrait(10), Portrait(9)});
}

// Each call advances the chain and returns a frame result, so the method is entered again and
// again while the seven scenes play. The join and the done mark sit behind kSceneFinished; moved
// outside that test, they would take effect while Wembric is still talking or before he has been
// fought.
int CEvent1816::Run() {
  using namespace event1816;
  // The list sets the playing order, and it has to agree with the rising numbers given by
  // NumberedFrom. Only kBeforeScene carries a battle, so it must come ahead of the scenes that
  // treat Wembric as beaten.
  if (PlaySceneChain(*this, {&kBeforeScene, &kBeatenScene, &kAnswerScene, &kSurpriseScene, &kOthersScene,
                             &kBoundariesScene, &kAfterScene}) == kSceneFinished) {
    // One already in the roster keeps the record the party made.
    JoinCharaWithPresets(*eventList, cast::kWembric, kWembricJoin);
    // Writing EventDone retires the event, so the boss scene and its battle do not start again on
    // this cell. It comes after the join, so the event is not marked done before Wembric has been
    // added.
    SetState(*eventList, 1816, EventDone);
    // The script ends here with kNoTpCheck, and this return keeps the finished case from also
    // going through the ordinary frame ending below.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Any result other than kSceneFinished comes here, including the frames spent on the battle
  // steps. Nothing is saved on this path: no join and no done mark.
  return FinishDungeonFrame(*this, kFloor);
}
