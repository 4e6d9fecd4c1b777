// Floor 14: Ismerda spots her mistress Kwellith ahead; the screen goes black
// and opens on Kwellith and Wembric, the man who wants the space for himself.
// She warns him off, he laughs and leaves; she goes her own way while
// Ismerda calls after her, and the party is left to wonder.
#include "dungeon/event_list.h"
#include "events/floor14/events.h"
#include "events/scene.h"
#include "events/scene_cut.h"

using namespace script;

namespace event1403 {

// Plays two talks with a black cut between them as one event. PlaySceneCutStep takes the script
// through the party's short talk, the fade and the long talk, and Run closes the event once the
// whole of it has finished. While it runs, each call also draws the footer and the black overlay,
// whose strength lives in a work entry that the cut and the overlay share. The slots below count
// the constructor's portraits from 1, so that list and these constants must keep the same order.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kIsmerdaSlot = 3;
constexpr int kKwellithSlot = 4;
constexpr int kWembricSlot = 5;
constexpr int kHembrelSlot = 6;
// The fade steps lie between the two scenes' numbers. The first talk has two lines at steps 0 and
// 10, so 20 and 21 are free, and the second talk starts at 30. A third line in kSpotted would take
// step 20 and collide with the fade.
constexpr int kFadeUp = 20;
constexpr int kFadeDown = 21;
constexpr int kTalkStep = 30;

// Short forms of the two slots that most lines of the long talk use, so that its table stays
// readable.
constexpr int K = kKwellithSlot;
constexpr int W = kWembricSlot;

constexpr SceneStep kSpotted[] = {
    Say(L, kCalvessaSlot, 0, {"あら？", "向こうに誰かいるわね。"}),
    Say(R, kCalvessaSlot, kIsmerdaSlot, {"……あれは、Kwellithか？"}),
};

// Slot 0 on the right shows Kwellith alone until Wembric answers, and again once he has left.
// Ismerda then takes the right side while Kwellith still stands on the left. From the next line on
// the party fills both sides, in the same scene and without a second cut.
constexpr SceneStep kTalk[] = {
    Say(L, K, 0, {"やっと見つけたわ。", "こんなところに隠れていたのね。"}),
    Say(L, K, 0, {"この空間で何をしているのか、", "説明してもらおうかしら。", "出てきなさい、Wembric。"}),
    Say(R, K, W, {"ははっ、見つかっちゃったか。", "さすがはKwellithだね。", "鼻が利くじゃないか。"}),
    Say(L, K, W, {"ごまかさないで。", "何を企んでいるのかしら？"}),
    Say(R, K, W, {"企むなんて人聞きが悪いな。", "僕はただ、この空間を", "育てているだけだよ。"}),
    Say(R, K, W, {"迷い込んだ者の力を集めて、", "空間そのものを大きくする。", "よくできた仕組みだろう？", "我ながら感心するよ。"}),
    Say(L, K, W, {"集めた力を", "どうするつもりなの？", "答えなさい。"}),
    Say(R, K, W, {"さあ、どうしようかな。"}),
    Say(L, K, W, {"……ふざけないで。"}),
    Say(R, K, W, {"怖い顔だね。", "じゃあ、少しだけ教えようか。", "この空間が十分に育ったら、", "僕はその力を手に入れる。"}),
    Say(R, K, W, {"そうすれば、", "外の世界のことだって", "思いのままさ。", "悪い話じゃないだろう？"}),
    Say(L, K, W, {"思いのまま、ですって？", "この空間は、外と", "つながりかけているのよ。"}),
    Say(R, K, W, {"知ってるよ。", "裂け目が誰の仕業だろうと、", "使えるものは使わせてもらうさ。"}),
    Say(R, K, W, {"裂け目から人を呼び込んで、", "この空間で戦わせる。", "戦えば戦うほど", "力が集まっていくんだ。"}),
    Say(R, K, W, {"あの巫女たちも", "よく働いてくれているよ。", "毎日、せっせと", "力を運んでくれている。"}),
    Say(L, K, W, {"あの子たちを利用しているというの？"}),
    Say(R, K, W, {"利用だなんて。", "彼女たちは好きで冒険しているだけだよ。"}),
    Say(L, K, W, {"…………。"}),
    Say(R, K, W, {"君だって同じさ。", "何度もこの空間を", "出入りしているだろう？", "それも力になっているんだよ。"}),
    Say(R, K, W, {"だから、君が僕を", "止めようとしても無駄さ。", "動けば動くほど、", "僕の得になるんだからね。"}),
    Say(R, K, W, {"つまり、", "そういうことさ。", "誰にも止められない", "仕組みなんだ。"}),
    Say(R, K, W, {"君も手を引いたほうがいい。", "無駄な苦労は", "したくないだろう？"}),
    Say(L, K, W, {"忌々しい……。"}),
    Say(R, K, W, {"そう怒らないでくれよ。", "僕は君と争う気はないんだ。", "むしろ、手を組めたら", "いいと思っているくらいさ。"}),
    Say(R, K, W, {"君の力があれば、", "この空間はもっと早く育つ。", "分け前だってあげるよ。", "どうだい？"}),
    Say(L, K, W, {"お断りよ。", "あなたの遊びに付き合うほど、", "私は暇じゃないの。"}),
    Say(L, K, W, {"それに、この空間が", "外とつながってしまえば、", "ただでは済まないわ。"}),
    Say(R, K, W, {"済まなくてもいいさ。", "僕にとっては", "そのほうが都合がいい。", "外の世界は退屈だからね。"}),
    Say(R, K, W, {"この空間の一番奥で、", "僕は待っているよ。", "来られるものならね。"}),
    Say(L, K, W, {"逃げるつもり？", "話はまだ", "終わっていないわよ。"}),
    Say(R, K, W, {"逃げるんじゃないよ。", "僕には準備があるんだ。", "君と話している暇は", "もうあまりないのさ。"}),
    Say(R, K, W, {"それじゃあ、", "また会おう。"}),
    Say(L, K, W, {"待ちなさい！", "Wembric！"}),
    Say(R, K, W, {"ああ、そうだ。ひとつ忠告しておくよ。", "この先の階層は、", "これまでとは違うからね。"}),
    Say(R, K, W, {"迷い込んだ者を", "簡単には帰さない。", "あの巫女たちにも", "伝えておいてくれないかい。"}),
    Say(R, K, W, {"もっとも、", "彼女たちが倒れたら", "それはそれで", "力になるんだけどね。"}),
    Say(R, K, W, {"ははっ、冗談だよ。", "半分くらいはね。", "巫女の勘がどこまで通じるか、", "見ものだよ。"}),
    Say(R, K, W, {"それから、君のことだけど。", "この空間で何をしても", "構わないよ。", "好きに嗅ぎ回るといい。"}),
    Say(R, K, W, {"僕の邪魔さえ", "しなければね。", "邪魔をするなら、", "そのときは容赦しないよ。"}),
    Say(L, K, W, {"ずいぶんと", "偉そうになったものね。", "昔のあなたとは大違いだわ。"}),
    Say(L, K, W, {"あなたが何を", "手に入れようとしても、", "この空間は", "あなたのものにはならないわ。"}),
    Say(L, K, W, {"覚えておきなさい。", "必ず、あなたを", "止めてみせるわ。"}),
    Say(R, K, W, {"それは楽しみだね。", "でも、君一人で", "何ができるのかな？", "お手並み拝見といこうか。"}),
    Say(R, K, W, {"まあ、せいぜい頑張ってよ。", "君も、あの巫女たちもね。", "……ははっ。"}),
    Say(R, K, W, {"君のところのIsmerdaにも、", "よろしく伝えておいてくれ。"}),
    Say(L, K, W, {"……本当に", "忌々しい男ね。"}),
    Say(L, K, W, {"でも、これで", "はっきりしたわ。", "この空間の奥に行けば、", "あなたに会えるのね。"}),
    Say(R, K, W, {"そうさ。", "隠すつもりもないよ。", "用があるなら、", "奥まで来ることだね。"}),
    Say(R, K, W, {"その頃には、", "この空間も", "すっかり育っているだろうね。", "楽しみにしているよ。"}),
    Say(R, K, W, {"それじゃあ、", "今度こそ本当にさようなら。", "……ははっ。"}),
    Say(L, K, 0, {"……行ったわね。"}),
    Say(L, K, 0, {"あの男の好きには", "させないわ。", "ぐずぐずしてはいられない。"}),
    Say(L, K, 0, {"……さて、", "私も行くわ。"}),
    Say(R, K, kIsmerdaSlot, {"Kwellith！", "待て、話を聞かせろ！"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"……行っちまったな。", "こっちには気づいてたのか？"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"気づいていないはずがない。"}),
    Say(L, kCalvessaSlot, kIsmerdaSlot, {"何よ、あの男。", "この空間を育ててるとか、", "外の世界がどうとか、", "勝手なことばかり言って。"}),
    Say(L, kCalvessaSlot, kIsmerdaSlot, {"しかも、私たちまで", "利用されてたってわけ？", "冗談じゃないわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"要するに、", "一番奥にいる奴を", "ぶっ飛ばせばいいんだろ？"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"単純ね。", "でも、それしかないわ。", "あの男の言う通りなら、", "この先はもっと厳しくなるわよ。"}),
};
constexpr Scene kSpottedScene = MakeScene(1403, kSpotted, 10);
// Without the renumbering this talk would start at step 0 like the first one, and a step number
// could no longer tell the two apart.
constexpr Scene kTalkScene = MakeScene(1403, kTalk, 10).NumberedFrom(kTalkStep);
[[maybe_unused]] const bool kSpottedChecked = RegisterScene(kSpottedScene);
[[maybe_unused]] const bool kTalkChecked = RegisterScene(kTalkScene);
// The entry is taken from kBlackCut because Run draws that same overlay. If the cut counted in a
// different entry, the fade would run without being seen.
constexpr SceneCut kCut = {.before = kSpottedScene, .after = kTalkScene, .upStep = kFadeUp, .downStep = kFadeDown,
                           .entry = kBlackCut.entry, .frames = kBlackCutFrames};

}  // namespace event1403

CEvent1403::CEvent1403(CEventList* list) {
  // The order sets the slots: Ismerda's portrait 20 is third and Hembrel's portrait 4 is last, in
  // slot 6.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(20), Portrait(30), Portrait(31), Portrait(4)});
}

int CEvent1403::Run() {
  using namespace event1403;
  // The end is reported once for the cut as a whole, after the second talk, so the event's state
  // stays untouched until then.
  if (PlaySceneCutStep(*this, kCut) == kSceneFinished) {
    SetState(*eventList, 1403, EventDone);
    // The work entry does not belong to this object and outlives it. It is set back to zero so
    // that no blackness is left over for whatever uses the entry next.
    SetWork(*this, kBlackCut.entry, 0);
    // No battle takes place here, and the script ends without the TP check, as 1407 does; the
    // scripts with a fight on this floor ask for it.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // The footer goes first so that the black overlay, drawn after it, covers it as well during the
  // fade.
  DrawDungeonFooter(*this, 14);
  DrawWorkOverlay(*this, kBlackCut);
  return 0;
}
