// Floor 9: Azelbry's camouflage has burnt out. Cornered, she tests her new
// electromagnetic cannon on the party, loses, and is taken along.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Azelbry = 3;
constexpr int kAzelbryChara = 19;

constexpr JoinPresets kAzelbry = {
    .recoveryRate = 14,
    .resist = {75, 169, 113, 167, 104, 72},
    .poisonResist = 10,
    .paralysisResist = 10,
    .silenceResist = 10,
    .deathResist = 10,
    .debuffResist = 10,
    .maxTp = 14,
};

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"あちゃー……", "ここが焼き切れちゃってるよ。"}),
    Say(L, Azelbry, 0, {"これじゃもう使い物にならないね。", "やっぱり耐久性が課題だなあ。"}),
    Say(R, Azelbry, Drubelle, {"おっ、あの忌々しい機械も", "とうとう壊れたか？"}),
    Say(L, Azelbry, Drubelle, {"げっ、あんたは……", "それにお仲間たちも！"}),
    Say(L, Azelbry, Drubelle, {"困ったなあ。", "光学迷彩が壊れちゃったから、", "もう逃げる手段が", "ないんだよね。"}),
    Say(R, Azelbry, Drubelle, {"そいつはいいことを聞いたぜ。", "今度こそ逃がさないからな。"}),
    Say(L, Azelbry, Drubelle, {"……どうせ逃げられないなら、", "この新兵器の", "試し撃ちをさせてもらうよ！"}),
    Say(L, Azelbry, Drubelle, {"電磁砲っていうんだ。", "本当は人に向けるつもりは", "なかったんだけどね。"}),
    Say(R, Azelbry, Drubelle, {"大砲がでかけりゃ", "強いってもんじゃないぜ。"}),
    Say(L, Azelbry, Drubelle, {"そう言ってくれると助かるよ。", "怖がらずに", "どーんとかかってきてね。",
                               "その方が試し甲斐がある。"}),
    SayThenBattle(L, Azelbry, Drubelle, {"あんたたちなら直撃しても", "死にはしないでしょ。", "それじゃ、いくよー！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Drubelle, 0, {"なんだ、", "楽勝じゃないか。"}),
    Say(R, Drubelle, Azelbry, {"うう……", "やっぱりあんたたちは", "強いなあ。"}),
    Say(R, Drubelle, Azelbry, {"威力は十分なんだけど、", "連射が利かないのが問題だね。"}),
    Say(L, Calvessa, Azelbry, {"試し撃ちはもうおしまい。", "負けた以上は、私たちの探索に", "付き合ってもらうわよ。"}),
    Say(R, Calvessa, Azelbry, {"発射の熱を逃がすには、", "どうしたらいいのかな……"}),
    Say(L, Drubelle, Azelbry, {"聞いてないぞ、こいつ。"}),
    Say(R, Drubelle, Calvessa, {"いいわよ、別に。", "このまま連れていきましょ。"}),
    Say(L, Azelbry, Calvessa, {"熱として逃げるエネルギーを", "うまく回収できれば……", "うーん……"}),
    JoinNotice("Azelbryが仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(906, kSteps, 10, {20, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent906::CEvent906(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(19)});
}

int CEvent906::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinCharaWithPresets(*eventList, kAzelbryChara, kAzelbry);
    SetState(*eventList, 906, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 9);
}
