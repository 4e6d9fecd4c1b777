// Floor 9: Azelbry's camouflage has burnt out. Cornered, she tests her new
// electromagnetic cannon on the party, loses, and is taken along.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor09/events.h"
#include "events/scene.h"

using namespace script;

namespace event906 {

// Plays one scene from talk through battle to joining, a frame for each call of Run. Until
// PlaySceneStep reports kSceneFinished, Run only finishes the frame; after that it adds the
// character, marks the event done and ends the script. Roster and event state therefore change
// together, behind the last entry.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kAzelbrySlot = 3;
// The roster number, not a slot: the same character is slot 3 in the scene's entries.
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

// Entries lie ten steps apart: the line leading into the battle is 100, the wait 110, the pause
// 120, and talk resumes at 130. The first entry has 0 on both sides, so its words come without a
// portrait.
constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"あちゃー……", "ここが焼き切れちゃってるよ。"}),
    Say(L, kAzelbrySlot, 0, {"これじゃもう使い物にならないね。", "やっぱり耐久性が課題だなあ。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"おっ、あの忌々しい機械も", "とうとう壊れたか？"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"げっ、あんたは……", "それにお仲間たちも！"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"困ったなあ。", "光学迷彩が壊れちゃったから、", "もう逃げる手段が", "ないんだよね。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"そいつはいいことを聞いたぜ。", "今度こそ逃がさないからな。"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"……どうせ逃げられないなら、", "この新兵器の", "試し撃ちをさせてもらうよ！"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"電磁砲っていうんだ。", "本当は人に向けるつもりは", "なかったんだけどね。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"大砲がでかけりゃ", "強いってもんじゃないぜ。"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"そう言ってくれると助かるよ。", "怖がらずに", "どーんとかかってきてね。",
                               "その方が試し甲斐がある。"}),
    SayThenBattle(L, kAzelbrySlot, kDrubelleSlot, {"あんたたちなら直撃しても", "死にはしないでしょ。", "それじゃ、いくよー！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"なんだ、", "楽勝じゃないか。"}),
    Say(R, kDrubelleSlot, kAzelbrySlot, {"うう……", "やっぱりあんたたちは", "強いなあ。"}),
    Say(R, kDrubelleSlot, kAzelbrySlot, {"威力は十分なんだけど、", "連射が利かないのが問題だね。"}),
    Say(L, kCalvessaSlot, kAzelbrySlot, {"試し撃ちはもうおしまい。", "負けた以上は、私たちの探索に", "付き合ってもらうわよ。"}),
    Say(R, kCalvessaSlot, kAzelbrySlot, {"発射の熱を逃がすには、", "どうしたらいいのかな……"}),
    Say(L, kDrubelleSlot, kAzelbrySlot, {"聞いてないぞ、こいつ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"いいわよ、別に。", "このまま連れていきましょ。"}),
    Say(L, kAzelbrySlot, kCalvessaSlot, {"熱として逃げるエネルギーを", "うまく回収できれば……", "うーん……"}),
    JoinNotice("Azelbryが仲間に加わった！"),
};
// The braces hold battle 20 and its music; that number is unrelated to the character's 19.
constexpr Scene kScene = MakeScene(906, kSteps, 10, {20, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event906

CEvent906::CEvent906(CEventList* list) {
  // The order sets the slots, counted from 1: Portrait(19) is slot 3.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(19)});
}

int CEvent906::Run() {
  using namespace event906;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinCharaWithPresets(*eventList, kAzelbryChara, kAzelbry);
    // Set only here, so a scene that has not run to its end does not count as done.
    SetState(*eventList, 906, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 9);
}
