// Floor 16: the boss's room. Behind a black fade Kwellith faces Wembric
// again; he boasts that the party's fights feed his space and leaves.
// Kwellith then bars the way, doubting the party can face him, and tries
// them herself (battle 25); beaten, she joins them.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor16/events.h"
#include "events/scene.h"
#include "events/scene_cut.h"

using namespace script;

namespace event1612 {

// Slots follow the constructor's list and not the portrait numbers: Wembric, Portrait(31), is slot
// 5, and Morvaine, Portrait(22), comes after him as slot 6.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kIsmerdaSlot = 3;
constexpr int kKwellithSlot = 4;
constexpr int kWembricSlot = 5;
constexpr int kMorvaineSlot = 6;
// The character who joins at the end; her picture slot is 4.
constexpr int kKwellithChara = 30;
// The event's steps climb through four stretches: the approach, the fade up from 20, the fade down
// from 30 and the talk from 40. They share one counter, so each stretch has to end before the next
// begins, and a longer approach may mean moving these numbers.
constexpr int kFadeUp = 20;
constexpr int kFadeDown = 30;
constexpr int kTalkStep = 40;

// Handed to JoinCharaWithPresets when the talk scene is over. The six resist values are matched by
// position.
constexpr JoinPresets kKwellith = {
    .recoveryRate = 10,
    .resist = {87, 144, 149, 143, 89, 181},
    .poisonResist = 20,
    .paralysisResist = 20,
    .silenceResist = 20,
    .deathResist = 20,
    .debuffResist = 20,
    .maxTp = 6,
};

// Played before the cut, while the two figures ahead are still unseen; neither Kwellith nor
// Wembric is pictured until kTalk.
constexpr SceneStep kApproach[] = {
    Say(L, kCalvessaSlot, 0, {"なんだか、嫌な気配がするわね。", "この先に誰かいるみたい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ああ、しかも二人だ。", "どっちも見覚えがあるぜ。"}),
};

// One scene holds three parts: the quarrel with Wembric until he leaves, Kwellith's challenge with
// the battle, and her joining. Keeping them together means that Run hears of the end just once,
// after the join notice, and needs no step of its own for the fight. Lines after BattleWait may
// take her defeat as given, so new talk must go on the right side of it.
constexpr SceneStep kTalk[] = {
    Say(L, kKwellithSlot, 0, {"また会ったわね、Wembric。", "今度は逃がさないわよ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"ははっ、しつこいね。", "僕を追いかけて、", "こんなところまで来たのかい？"}),
    Say(L, kKwellithSlot, kWembricSlot, {"当然でしょう。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"この空間は、もう", "外とつながりかけているわ。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"あなたが力を集めるたびに、", "境目が薄くなっていく。", "このままでは町まで", "呑み込まれてしまうのよ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"それがどうかしたのかい？", "僕には関係ないね。", "むしろ望むところさ。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"……本当に", "救いようのない男ね。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"褒め言葉として受け取っておくよ。"}),
    Say(L, kIsmerdaSlot, kWembricSlot, {"Kwellith、無事か。"}),
    Say(R, kIsmerdaSlot, kDrubelleSlot, {"おいおい、", "いきなり割り込むなよ。"}),
    Say(L, kKwellithSlot, kDrubelleSlot, {"あら、あなたたちも来たのね。", "ちょうどいいところだわ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"やあ、巫女さんたち。", "よくここまで来たね。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"Wembric、", "この子たちまで", "巻き込むつもりなの？", "いい加減にしなさい。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"この子たちが倒した魔物の力も、", "みんなあなたのところへ", "流れているのでしょう？", "知っているのよ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"ご名答。", "彼女たちはよく働いてくれるよ。", "おかげで、空間は", "ずいぶん大きくなった。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"感謝しているんだよ、", "本当にね。", "ははっ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"もう少しで、", "この空間は完成する。", "そうしたら、", "君たちにも見せてあげるよ。"}),
    Say(L, kMorvaineSlot, kWembricSlot, {"ずいぶんと", "勝手なことを言うのね。", "私たちを道具扱いかしら？"}),
    Say(R, kMorvaineSlot, kCalvessaSlot, {"まったくよ。", "人を利用しておいて", "感謝してるですって？", "ふざけるんじゃないわよ。"}),
    Say(L, kKwellithSlot, kCalvessaSlot, {"落ち着きなさい。", "あの男の思う壺よ。"}),
    Say(L, kKwellithSlot, kCalvessaSlot, {"怒って戦えば戦うほど、", "あの男に力を", "与えることになるわ。", "それを忘れないで。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"ははっ、その通りさ。", "怒ってくれてもいいんだよ。", "その分だけ、", "僕は強くなるからね。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"さて、僕はそろそろ行くよ。", "ここで君たちと遊ぶより、", "やることがたくさん", "あるんだ。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"続きは、", "この空間の一番奥で", "しようじゃないか。"}),
    Say(R, kKwellithSlot, kWembricSlot, {"待っているよ。", "……ははっ。", "それじゃあね。"}),
    Say(L, kKwellithSlot, kWembricSlot, {"……逃げ足だけは速いわね。"}),
    Say(R, kKwellithSlot, kDrubelleSlot, {"なんだ、行っちまったのか。"}),
    Say(L, kKwellithSlot, kDrubelleSlot, {"ええ。", "でも、ここから先へは", "あなたたちを", "行かせるわけにはいかないわ。"}),
    Say(R, kKwellithSlot, kCalvessaSlot, {"はあ？　どういうことよ。"}),
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"Kwellith、", "なぜ我らを止めるのだ？"}),
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"あの男を止めねば", "ならんのではないのか。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"あなたたちでは無理だからよ。"}),
    Say(L, kIsmerdaSlot, kKwellithSlot, {"……無理だと？"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"ええ。", "あの男はもう、ただの相手ではないの。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"この空間の力を", "自分のものにしつつあるわ。", "今のあなたたちが挑んでも、", "かえって力を与えるだけよ。"}),
    Say(L, kCalvessaSlot, kKwellithSlot, {"ずいぶんと", "見くびってくれるじゃない。"}),
    Say(L, kCalvessaSlot, kKwellithSlot, {"私たちだって、", "ここまで来るのに", "遊んでたわけじゃないのよ。"}),
    Say(R, kCalvessaSlot, kKwellithSlot, {"知っているわ。"}),
    Say(L, kCalvessaSlot, kKwellithSlot, {"じゃあ、何が不満なのよ。"}),
    Say(L, kCalvessaSlot, kKwellithSlot, {"言っておくけど、", "止められたって", "私たちは行くわよ。", "あんたが何を言おうとね。"}),
    Say(R, kCalvessaSlot, kKwellithSlot, {"ふふ、頑固な子ね。"}),
    Say(L, kDrubelleSlot, kKwellithSlot, {"要するに、", "私たちが強いって", "分かればいいんだろ？", "話は簡単じゃないか。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"そうね。", "あの男に力を渡すのは癪だけど、", "あなたたちの腕前、", "確かめさせてもらうわ。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"私に勝てないようでは、", "あの男には", "到底かなわないもの。", "手加減はしないわよ。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"それに、私もあの男に", "聞きたいことがあるの。", "……今はまだ言えないけれど。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"あなたたちの力、", "見せてちょうだい。", "ふふ。"}),
    Say(L, kIsmerdaSlot, kKwellithSlot, {"……承知した。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"Ismerda、", "あなたも遠慮はいらないわ。", "主人だと思わずにかかってきなさい。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"それくらいでなければ、", "私の相手は", "務まらないもの。"}),
    Say(R, kIsmerdaSlot, kKwellithSlot, {"さあ、", "始めるわよ。"}),
    Say(L, kDrubelleSlot, kKwellithSlot, {"へっ、", "望むところだぜ！"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"いい返事ね。", "それじゃあ――"}),
    SayThenBattle(R, kDrubelleSlot, kKwellithSlot, {"行くわよ。", "全力でかかってきなさい！", "あらあら、逃げるなら今のうちよ？"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kKwellithSlot, 0, {"……ふふ。"}),
    Say(L, kKwellithSlot, 0, {"やるじゃない。", "少し見直したわ。"}),
    Say(R, kKwellithSlot, kCalvessaSlot, {"どう？　これで文句ないでしょ？"}),
    Say(L, kKwellithSlot, kCalvessaSlot, {"ええ。", "これなら、あの男とも", "渡り合えるかもしれないわね。"}),
    Say(R, kKwellithSlot, kIsmerdaSlot, {"Kwellith……。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"ふう、", "手強い相手だったぜ。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"さすがはお前の主人だな。", "あと一押しされてたら、", "危なかったぜ。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"でも勝ったのは私たちだ。", "これで、", "先に進んでも", "文句はないよな？"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"ああ。", "Kwellithも認めたはずだ。"}),
    Say(L, kKwellithSlot, kIsmerdaSlot, {"そうね。", "もう止めはしないわ。"}),
    Say(L, kKwellithSlot, kIsmerdaSlot, {"それに、あなたたちを", "放っておいたら", "何をしでかすか", "分からないもの。"}),
    Say(L, kKwellithSlot, kIsmerdaSlot, {"だから、", "私も一緒に行くことにするわ。", "いいでしょう？"}),
    Say(R, kKwellithSlot, kCalvessaSlot, {"え、あんたも来るの？", "さっきまで", "止めようとしてたくせに。", "調子がいいわね。"}),
    Say(R, kKwellithSlot, kCalvessaSlot, {"まあ、いいけど。"}),
    Say(L, kKwellithSlot, kCalvessaSlot, {"ふふ。"}),
    Say(L, kKwellithSlot, kCalvessaSlot, {"あの男の好きにさせたくないのは", "私も同じなのよ。"}),
    Say(R, kKwellithSlot, kCalvessaSlot, {"それなら、", "最初からそう言いなさいよ。"}),
    Say(L, kKwellithSlot, kCalvessaSlot, {"あら、言わなかったかしら？", "あなたたちの力を", "確かめたかっただけよ。", "怒らないでちょうだい。"}),
    Say(R, kKwellithSlot, kIsmerdaSlot, {"Kwellith、感謝する。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"これで心強いな。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"よろしくね、", "魔法使いさん。"}),
    Say(R, kDrubelleSlot, kKwellithSlot, {"期待しているわ。"}),
    Say(L, kCalvessaSlot, kKwellithSlot, {"……足を引っ張らないでよね。"}),
    Say(R, kCalvessaSlot, kKwellithSlot, {"あらあら、", "それはこちらの台詞よ。", "さあ、先へ進むわよ。", "あの男が待っているわ。"}),
    JoinNotice("Kwellithが仲間に加わった！"),
};
// Keeps the numbering MakeScene gives it, while the talk is moved up to step 40 to leave room for
// the fades between them.
constexpr Scene kApproachScene = MakeScene(1612, kApproach, 10);
// Battle 25 and its music are attached to this scene because its SayThenBattle entry starts the
// fight; the approach has none.
constexpr Scene kTalkScene =
    MakeScene(1612, kTalk, 10, {25, "bgm3/戦闘06.OGG", assets::music::kBossBattle2}).NumberedFrom(kTalkStep);
// Each half of the cut is registered on its own. The flags are not read afterwards.
[[maybe_unused]] const bool kApproachChecked = RegisterScene(kApproachScene);
[[maybe_unused]] const bool kTalkChecked = RegisterScene(kTalkScene);
// Joins the two scenes into one run: approach, fade up at 20, fade down at 30, talk. The entry
// comes from kBlackCut, the same cut Run hands to DrawWorkOverlay, so the two uses must be changed
// together or the fade that is stepped and the one that is drawn would differ.
constexpr SceneCut kCut = {.before = kApproachScene, .after = kTalkScene, .upStep = kFadeUp, .downStep = kFadeDown,
                           .entry = kBlackCut.entry, .frames = kBlackCutFrames};

}  // namespace event1612

// Portrait(22) stands last, out of number order; sorting this list would swap the faces of the
// later slots.
CEvent1612::CEvent1612(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(20), Portrait(30), Portrait(31), Portrait(22)});
}

// Plays one frame of the cut per call. There is no choice at step 0 as in 1412 and 1505, since the
// approach, the fade and the talk always come in the same order.
int CEvent1612::Run() {
  using namespace event1612;
  // Finished means that the talk has run to its end, with the battle and the join notice behind
  // it; the end of the approach alone does not lead in here.
  if (PlaySceneCutStep(*this, kCut) == kSceneFinished) {
    // She joins before the event is marked done, both in this same frame, and the return skips the
    // footer and overlay below.
    JoinCharaWithPresets(*eventList, kKwellithChara, kKwellith);
    SetState(*eventList, 1612, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  // The frame is closed by separate calls here, where the other events of this kind use
  // FinishDungeonFrame, because the cut's overlay has to be drawn as well.
  DrawDungeonFooter(*this, 16);
  StepTransitionIfRunning(*this);
  // Comes after the footer so that the black lies over it too; drawn earlier, the footer would
  // show on top of the fade.
  DrawWorkOverlay(*this, kBlackCut);
  // Zero is returned for each frame in which the scene is still going on; the ending frame returns
  // what EndDungeonScript gives.
  return 0;
}
