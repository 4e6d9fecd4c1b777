// Floor 21: Gastova, weakened by Vardessa's rods, proclaims her season of
// destruction, fights (battle 75) and, told she has found new friends,
// joins.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor21/events.h"
#include "events/scene.h"
#include "events/templates_post_game.h"
#include "party/cast.h"

using namespace script;

namespace event2125 {

// A character keeps the same Portrait number from event to event but not the same slot: Drubelle
// is Portrait(1) throughout, yet slot 2 here and slot 4 in event 2100.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kGastovaSlot = 3;
constexpr int kVardessaSlot = 4;

// The battle splits the steps: SayThenBattle shows Gastova's challenge and starts the fight,
// BattleWait holds the scene while it lasts, and Pause leaves a gap before the talk resumes. These
// three have to stay together and ahead of the joining lines, or she would join before being
// fought. The talk then opens with slot 0 opposite Calvessa, as at the start of the scene, so that
// side is empty until Gastova answers.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"……それにしても暑いわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"こんな暑さじゃ、", "茹で上がっちまうぜ。"}),
    Say(L, kGastovaSlot, kDrubelleSlot, {"破壊の季節が", "やってきたぞー！"}),
    Say(R, kGastovaSlot, kDrubelleSlot, {"……もう一人、", "頭が茹で上がってるのがいたな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"で、Gastova。", "あんたはここで何してるのよ？"}),
    Say(R, kCalvessaSlot, kGastovaSlot, {"どんどん強くなる", "この力を使って、", "地上でいろんなことを", "するんだよ！"}),
    Say(L, kVardessaSlot, kGastovaSlot, {"制御棒は、ちゃんと", "効いたみたいだね。", "前よりずいぶん", "力が弱まってるよ。"}),
    Say(R, kVardessaSlot, kGastovaSlot, {"うん、", "なんだか力が", "出ないんだよね。", "どうしてだろ？"}),
    Say(R, kVardessaSlot, kGastovaSlot, {"……ところで、あなた誰だっけ？"}),
    Say(L, kVardessaSlot, kGastovaSlot, {"その力をあげた相手を", "忘れるなんて、", "ひどいじゃないか。"}),
    Say(R, kVardessaSlot, kCalvessaSlot, {"鳥頭ね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"感謝されたかったなら、", "鳥じゃなくて猫の方に", "力をやればよかったのにな。"}),
    Say(R, kDrubelleSlot, kVardessaSlot, {"感謝なんていらないよ。", "でも、自分が与えた力が", "暴れているのを", "放ってはおけないからね。"}),
    Say(R, kDrubelleSlot, kVardessaSlot, {"外の世界の人間と", "同じ過ちを繰り返したら、", "神の名折れだよ。"}),
    Say(L, kGastovaSlot, kVardessaSlot, {"さては、", "私の邪魔をしに来たんだな！"}),
    Say(R, kGastovaSlot, kCalvessaSlot, {"そうよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"そうだぜ。"}),
    SayThenBattle(R, kDrubelleSlot, kGastovaSlot, {"いいよ、相手してあげる！", "みんなまとめて", "干物にしてやるぞー！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kCalvessaSlot, 0, {"それで、", "破壊の季節って何だったのよ？"}),
    Say(R, kCalvessaSlot, kGastovaSlot, {"みんなを干物みたいに", "カラカラにするってことだよ！"}),
    Say(L, kDrubelleSlot, kGastovaSlot, {"それ、うまいこと言ったつもりか？"}),
    Say(R, kDrubelleSlot, kGastovaSlot, {"えへへ。"}),
    Say(L, kCalvessaSlot, kGastovaSlot, {"……やっぱり", "よく分からないわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"深く考えるなって。", "新しい下僕ができたことを", "喜ぼうぜ。"}),
    Say(L, kGastovaSlot, kDrubelleSlot, {"げぼくって", "なあに？"}),
    Say(R, kGastovaSlot, kCalvessaSlot, {"新しいお友達のことよ。"}),
    Say(L, kGastovaSlot, kCalvessaSlot, {"わーい！", "仲間に入れてくれるの？", "嬉しいな！"}),
    Say(R, kGastovaSlot, kDrubelleSlot, {"……こいつも", "頭が弱いんだな。"}),
    JoinNotice("Gastovaが仲間に加わった！"),
};
// SayThenBattle names no battle, so the scene carries it: number 75 and its music. The floor's
// other three scenes have no fight and leave this argument out.
constexpr Scene kScene = MakeScene(2125, kSteps, 10, {75, "bgm3/戦闘04.OGG", assets::music::kDeepBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// Shares its name with event 2108's presets; the event namespaces keep the two apart, and Run sees
// this one through its using directive.
constexpr JoinPresets kPresets = {.recoveryRate = 10,
                                  .resist = {282, 54, 187, 76, 186, 61},
                                  .poisonResist = 4,
                                  .paralysisResist = 4,
                                  .silenceResist = 4,
                                  .deathResist = 4,
                                  .debuffResist = 30,
                                  .maxTp = 6};

}  // namespace event2125

CEvent2125::CEvent2125(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(34), Portrait(35)});
}

int CEvent2125::Run() {
  using namespace event2125;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    // State 2125 was armed by the start scene as part of the run 2114-2133; its number goes to
    // FinishJoin just as 2108 does for Vardessa. Of the floor's four scene scripts this one alone
    // passes kTpCheck instead of kNoTpCheck.
    return FinishJoin(*this, 2125, cast::kGastova, kPresets, kTpCheck);
  }
  return FinishDungeonFrame(*this, 21);
}
