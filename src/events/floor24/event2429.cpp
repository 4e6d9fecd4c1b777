// Floor 24: in a field of white flowers Prasmoor, bored and proud, will go
// with the party only if it beats her (battle 72); then she joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor24/events.h"
#include "events/scene.h"
#include "events/templates_post_game.h"
#include "party/cast.h"

using namespace script;

namespace event2429 {

// One scene holds the talk, the battle and the aftermath, and Run plays it over many calls. The
// battle's number and music sit in kScene, apart from the step that starts it. When the last step,
// the join notice, is over, Run hands Prasmoor and her presets to the shared join ending.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kPrasmoorSlot = 3;

// Slot 0 leaves a side without a picture. Prasmoor's first words come from the left with slot 0,
// so she is heard before she is seen, and slot 3 takes that side once she says where she is.
// BattleWait must stay between the challenge and the later lines, which take the win for granted.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"一面、白い花畑ね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"こんな迷宮の奥に", "花畑なんて妙だな。"}),
    Say(L, 0, kDrubelleSlot, {"……誰？", "私の花畑に勝手に入ってくるのは。"}),
    Say(R, 0, kDrubelleSlot, {"おっ、誰かいるのか？", "姿を見せろよ。"}),
    Say(L, kPrasmoorSlot, kDrubelleSlot, {"ここよ、ここ。", "ずっと一人で退屈してたのよ。", "少しは構ってくれてもいいじゃない。"}),
    Say(R, kPrasmoorSlot, kCalvessaSlot, {"知らないわよ、そんなの。", "私たちは先を急いでるの。", "邪魔しないでくれる？"}),
    Say(L, kPrasmoorSlot, kCalvessaSlot, {"ひどいわね。", "せっかく見つけたお客なのに、", "話も聞かずに行っちゃうなんて", "あんまりだわ。"}),
    Say(R, kPrasmoorSlot, kDrubelleSlot, {"面倒なのに捕まったな……"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あんたが声をかけたからでしょ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"いや、先に話しかけてきたのは", "向こうだろ。", "まあいいや。", "で、何の用なんだ？"}),
    Say(L, kPrasmoorSlot, kDrubelleSlot, {"用なんてないわ。", "ただ退屈なのよ。", "何か面白いことはないの？"}),
    Say(R, kPrasmoorSlot, kDrubelleSlot, {"面白いことねえ。", "私たちは上を目指してるんだ。", "ついてくるか？"}),
    Say(L, kPrasmoorSlot, kDrubelleSlot, {"ふうん……", "でも、弱い人たちについていっても", "退屈なだけだもの。"}),
    Say(R, kPrasmoorSlot, kCalvessaSlot, {"言ってくれるじゃない。", "試してみる？"}),
    Say(L, kPrasmoorSlot, kCalvessaSlot, {"いいわよ。", "私に勝てたら、", "ついていってあげる。"}),
    Say(R, kPrasmoorSlot, kDrubelleSlot, {"決まりだな。", "手加減はしないぜ！"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"自分で言っておいてなんだけど、", "面倒なことになったわね……", "まあいいわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ほら、構えろよ。", "来るぞ！"}),
    SayThenBattle(L, kPrasmoorSlot, kDrubelleSlot,
                  {"ふふ、久しぶりに", "遊び相手ができたわね。", "さあ、私を楽しませなさい！", "いくわよ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"ふう……", "なかなか手強かったぜ。", "でも、", "私たちの勝ちだな。"}),
    Say(R, kDrubelleSlot, kPrasmoorSlot, {"……負けちゃったわ。"}),
    Say(L, kCalvessaSlot, kPrasmoorSlot, {"約束は約束よ。", "ついてきなさい。"}),
    Say(R, kCalvessaSlot, kPrasmoorSlot, {"仕方ないわね。", "あなたたちといれば、", "少しは退屈しないで", "済みそうだもの。"}),
    Say(L, kCalvessaSlot, kPrasmoorSlot, {"はいはい。", "その代わり、", "しっかり働いてもらうわよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"にぎやかになったもんだぜ。"}),
    // Decide is taken on any frame of the notice.
    JoinNotice("Prasmoorが仲間に加わった！", 0),
};
// SayThenBattle carries only its text, so the battle it leads to is the one given here, number 72.
constexpr Scene kScene = MakeScene(2429, kSteps, 10, {72, "bgm3/戦闘04.OGG", assets::music::kDeepBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// Designated initializers have to follow the order in which JoinPresets declares its members. The
// six resist values go by position, so swapping two changes which resistance each one sets.
constexpr JoinPresets kPresets = {.recoveryRate = 8,
                                  .resist = {76, 78, 142, 254, 176, 120},
                                  .poisonResist = 30,
                                  .paralysisResist = 30,
                                  .silenceResist = 8,
                                  .deathResist = 16,
                                  .debuffResist = 8,
                                  .maxTp = 5};

}  // namespace event2429

CEvent2429::CEvent2429(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(36)}); }

int CEvent2429::Run() {
  using namespace event2429;
  // The battle does not end the scene: the lines after it and the notice must also play before
  // this holds.
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    return FinishJoin(*this, 2429, cast::kPrasmoor, kPresets, kTpCheck);
  }
  return FinishDungeonFrame(*this, 24);
}
