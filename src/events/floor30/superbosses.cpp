// Floor 30's three superbosses and their rematches. Each cell holds a first
// fight and a rematch that plays the same script (the town arms the
// rematches once all three first fights are won). The wins over battle 79
// are counted in state 3013, which holds at 255.
#include <array>

#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor30/events.h"
#include "events/scene.h"

using namespace script;

namespace superbosses {

// Slots follow the order of the pictures in Load, starting at 1, and hold for all six events.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kWembricSlot = 4;
// Steps below 60 belong to the talk before the fight and the rest to the fight scene, so the
// numbers of a longer opening talk must stay under 60.
constexpr int kHandOffStep = 60;
constexpr int kWinCounter = 3013;
constexpr int kMostWins = 255;
constexpr const char* kMusic = "bgm3/戦闘09.OGG";

// Script A (3010, 3014): the ancient slaughterer, battle 77.
constexpr SceneStep kBeforeA[] = {
    Say(L, kWembricSlot, 0, {"……この先に、とんでもない気配がするよ。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"どうしたのよ、Wembric。"}),
    Say(L, kWembricSlot, kCalvessaSlot, {"待っているのは、", "宇宙が生まれる前から在る", "太古の殺戮機構ってやつさ。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"ずいぶん大げさな話だな。", "で、「殺戮機構」ってのは何なんだ？"}),
};
// Both versions of script A share this length. If kFightA had fewer entries than this, the array
// would be silently filled up with empty steps.
constexpr int kFightSteps = 9;
// Index of the page the rematch alters. The fight is numbered from 60 in tens, so index 4 is step
// 60 + 4 * 10 = 100. Inserting a step before it means raising this index too.
constexpr int kAvengedPage = 4;  // step 100
constexpr std::array<SceneStep, kFightSteps> kFightA = {
    SayThenBattle(L, kWembricSlot, kCalvessaSlot, {"説明している暇はなさそうだ。", "構えて。来るよ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kWembricSlot, 0, {"…………。"}),
    Say(L, kWembricSlot, 0, {"これで、", "散っていった英雄たちの無念も", "少しは晴れたかな。"}),
    Say(R, kWembricSlot, kHembrelSlot, {"でも実のところ、", "あれが誰かを倒したなんて話は", "ほとんど聞かないのよね。"}),
    Say(L, kWembricSlot, kHembrelSlot, {"だから、薬を出し惜しみする", "必要もなかったってわけさ。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"お前ら、何の話をしてるんだ？"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"いや、なんでもないよ。", "さあ、先を急ごう。"}),
};
// The rematch says "again" in its first line after the battle.
constexpr std::array<SceneStep, kFightSteps> kRematchA = [] {
  // std::array is used because it can be copied whole, which a plain array cannot. Only one line
  // of the copy differs, so other edits to kFightA reach the rematch as well.
  std::array<SceneStep, kFightSteps> steps = kFightA;
  steps[kAvengedPage].page.line[0] = "これでまた、";
  return steps;
}();

// Script B (3011, 3015): the pair beaten once before, battle 78.
constexpr SceneStep kBeforeB[] = {
    Say(L, kCalvessaSlot, 0, {"あら、こいつら……", "前にも倒したことがあるわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"まさか、こいつらと", "また戦うことになるとはな。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ほら、Calvessa、さっさと行くぜ！"}),
};
// A plain array is enough here, since the rematch plays these steps unchanged.
constexpr SceneStep kFightB[] = {
    SayThenBattle(L, kCalvessaSlot, kDrubelleSlot, {"はあ……面倒ねえ。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"あの二人を倒せるやつなんて、", "いつか現れるのかな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"何言ってるのよ。", "たった今、私たちが倒したじゃない。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"何よ、その目は。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いや、なんでもないぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……なんか腹立つわね。"}),
};

// Script C (3012, 3016): the shabby thing that learns, battle 79.
constexpr SceneStep kBeforeC[] = {
    Say(L, kDrubelleSlot, 0, {"なんだ、こいつは？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"今までのボスに比べて、", "ずいぶんみすぼらしいわね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"さっさと片付けちまおうぜ。"}),
};
constexpr SceneStep kFightC[] = {
    SayThenBattle(R, kDrubelleSlot, kHembrelSlot, {"待って、これはまさか……"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"見た目のわりに", "とんでもなく強かったぜ……", "何なんだ、こいつは。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"これの本当の恐ろしさは、", "負けるたびに学んで、", "前より強くなって", "また立ち上がることなのよ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"何百回倒されても起き上がり、", "最後はたった一人の人間が", "ようやく勝ったというわ。", "その折れない意志こそが……"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"でも、私たちのほうが強かったぜ。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"Hembrel、Drubelleは", "君の話を聞いていないみたいだよ。"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"つまり、私たちが最強ってことだな！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"最強でも何でもいいから、", "早く帰りたいわ。"}),
    Say(L, kWembricSlot, kCalvessaSlot, {"……君たちには、かなわないよ。"}),
};

// Takes a pointer and a count because the fights differ in length and in array type. The Scene is
// given the bare pointer, so the steps must be static data.
constexpr Scene Fight(int eventNo, const SceneStep* steps, int count, int battleId) {
  return Scene{eventNo, steps, count, 10, {battleId, kMusic, assets::music::kEndAreaBattle}}.NumberedFrom(kHandOffStep);
}

// One script in two halves, which Run plays one after the other.
struct Superboss {
  Scene before;
  Scene fight;
  int counted;  // a win adds to the counter
};
constexpr Superboss kFirstA = {MakeScene(3010, kBeforeA, 10), Fight(3010, kFightA.data(), kFightSteps, 77), 0};
// The opening talk is the first fight's own scene and still carries number 3010; only the fight
// half is numbered 3014.
constexpr Superboss kRematchAScript = {kFirstA.before, Fight(3014, kRematchA.data(), kFightSteps, 77), 0};
constexpr Superboss kScriptB = {MakeScene(3011, kBeforeB, 10), Fight(3011, kFightB, std::size(kFightB), 78), 0};
// The only script that counts its wins, whether it is played as 3012 or as 3016.
constexpr Superboss kScriptC = {MakeScene(3012, kBeforeC, 10), Fight(3012, kFightC, std::size(kFightC), 79), 1};
// The rematch's opening talk is missing from this list because it is the same scene as
// kFirstA.before. The chain stops at the first registration that returns false.
[[maybe_unused]] const bool kChecked = RegisterScene(kFirstA.before) && RegisterScene(kFirstA.fight) &&
                                       RegisterScene(kRematchAScript.fight) && RegisterScene(kScriptB.before) &&
                                       RegisterScene(kScriptB.fight) && RegisterScene(kScriptC.before) &&
                                       RegisterScene(kScriptC.fight);

void Load(CEvent& e, CEventList* list) {
  // Wembric's picture is always the packed one, never a loose replacement.
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4), File("img/Chara_Wembric_Stand.png")});
}

// Plays one step of the current half per call. eventNo is passed separately because a rematch may
// play a scene that bears the first fight's number.
int Run(CEvent& e, int eventNo, const Superboss& boss) {
  CEventList& list = *e.eventList;
  if (e.step < kHandOffStep) {
    if (PlaySceneStep(e, boss.before) == kSceneFinished) {
      // The frame counter is worked out from both scenes instead of simply restarting at 0. The
      // fight's first step is played on the next call, as this one goes on to finish the frame.
      GoTo(e, kHandOffStep, CounterBetween(e, boss.before, boss.fight));
    }
  } else if (PlaySceneStep(e, boss.fight) == kSceneFinished) {
    // Marks the event that was really played: 3015 runs scenes numbered 3011 but must set its own
    // state.
    SetState(list, eventNo, EventDone);
    const int wins = StateOf(list, kWinCounter);
    // A count of 254 becomes 255, and at 255 nothing is written any more.
    if (boss.counted && wins < kMostWins) SetState(list, kWinCounter, wins + 1);
    return EndDungeonScript(e, kTpCheck);
  }
  // Reached on every call except the one that ends the script.
  return FinishDungeonFrame(e, 30);
}

}  // namespace superbosses

CEvent3010::CEvent3010(CEventList* list) { superbosses::Load(*this, list); }
int CEvent3010::Run() { return superbosses::Run(*this, 3010, superbosses::kFirstA); }
CEvent3014::CEvent3014(CEventList* list) { superbosses::Load(*this, list); }
int CEvent3014::Run() { return superbosses::Run(*this, 3014, superbosses::kRematchAScript); }
CEvent3011::CEvent3011(CEventList* list) { superbosses::Load(*this, list); }
// 3011 and 3015 share kScriptB and differ only in the state they mark as done.
int CEvent3011::Run() { return superbosses::Run(*this, 3011, superbosses::kScriptB); }
CEvent3015::CEvent3015(CEventList* list) { superbosses::Load(*this, list); }
int CEvent3015::Run() { return superbosses::Run(*this, 3015, superbosses::kScriptB); }
CEvent3012::CEvent3012(CEventList* list) { superbosses::Load(*this, list); }
int CEvent3012::Run() { return superbosses::Run(*this, 3012, superbosses::kScriptC); }
CEvent3016::CEvent3016(CEventList* list) { superbosses::Load(*this, list); }
// Shares kScriptC with 3012, so wins in the rematch go into the same counter.
int CEvent3016::Run() { return superbosses::Run(*this, 3016, superbosses::kScriptC); }
