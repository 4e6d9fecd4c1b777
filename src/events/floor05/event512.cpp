// Floor 5: a smell of sake and a red cup lying there; from the party's
// 400th battle on, Gorvinel is here, tired of the spring's sake, and joins
// once beaten. Before that the scene ends with nothing and stays armed.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor05/events.h"
#include "events/floor_steps3.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Tolvanne = 3;
constexpr int Vestrane = 4;
constexpr int Gorvinel = 5;
constexpr int kShortStep = 10;
constexpr int kRecruitStep = 100;
constexpr int kBattlesNeeded = 400;
constexpr int kGorvinelTp = 25;

constexpr SceneStep kShort[] = {
    Say(L, Tolvanne, 0, {"……お酒の匂いがいたしますわ。"}),
    Say(R, Tolvanne, Drubelle, {"酒！？　どこだ！？"}),
    Say(L, Vestrane, Drubelle, {"あなたたち、お酒のことになると", "目の色が変わるわね。"}),
    Say(R, Vestrane, Calvessa, {"あら？", "何か落ちてるわ。"}),
    Say(L, Vestrane, Calvessa, {"赤い杯ね。"}),
    Say(R, Vestrane, Calvessa, {"何よ、イベントマークの上に", "杯が落ちてただけ？", "つまらないわね、先へ行きましょ。"}),
};
constexpr SceneStep kRecruit[] = {
    Say(L, Tolvanne, 0, {"……お酒の匂いがいたしますわ。"}),
    Say(R, Tolvanne, Calvessa, {"この匂い……", "もしかして、Gorvinel？"}),
    Say(L, Gorvinel, Calvessa, {"おお、CalvessaにDrubelle。", "久しぶりだねえ。", "元気にしてたかい？"}),
    Say(L, Gorvinel, Calvessa, {"で、こんなに大勢で", "こんなところで何してるんだい？"}),
    Say(R, Gorvinel, Calvessa, {"見ての通り、探索よ。", "正直、もう", "うんざりしてるけど。"}),
    Say(R, Gorvinel, Calvessa, {"そうだ、あんたも", "手伝ってくれない？", "自分の力を試すには", "ちょうどいい場所よ。"}),
    Say(L, Gorvinel, Calvessa, {"そうだねえ。", "泉の酒にも", "飽きてきたところだし、", "ついていってもいいかな。"}),
    Say(L, Gorvinel, Calvessa, {"でも、どうせ力を試すなら、", "あんたたちで", "試させてもらおうかね。"}),
    Say(R, Gorvinel, Calvessa, {"……誘うんじゃなかったわ。"}),
    Say(L, Drubelle, Calvessa, {"話が早くていいぜ。", "単純なのは嫌いじゃない。"}),
    SayThenBattle(R, Drubelle, Gorvinel, {"それじゃ、", "いっちょ始めようか！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Gorvinel, 0, {"いやあ、参った参った。", "あんたたち、強いねえ。"}),
    Say(R, Gorvinel, Calvessa, {"約束通り、", "手伝ってもらうわよ。"}),
    Say(L, Gorvinel, Calvessa, {"いいとも。", "鬼に二言はないよ。", "一緒に行こうじゃないか。"}),
    Say(L, Gorvinel, Calvessa, {"ま、これからは", "よろしく頼むよ。"}),
    JoinNotice("Gorvinelが仲間に加わった！", 0),
};
constexpr Scene kShortScene = MakeScene(512, kShort, 10).NumberedFrom(kShortStep);
constexpr Scene kRecruitScene =
    MakeScene(512, kRecruit, 10, {16, "bgm3/戦闘04.OGG", assets::music::kMidBossBattle}).NumberedFrom(kRecruitStep);
[[maybe_unused]] const bool kShortChecked = RegisterScene(kShortScene);
[[maybe_unused]] const bool kRecruitChecked = RegisterScene(kRecruitScene);

}  // namespace

CEvent512::CEvent512(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(9), Portrait(13)});
}

int CEvent512::Run() {
  DrawDungeonView(*this);
  if (step == 0) {
    step = eventList->party->battleCount >= kBattlesNeeded ? kRecruitStep : kShortStep;
  } else if (step < kRecruitStep) {
    // Left armed: the scene plays again on the next visit.
    if (RunSceneStep(*this, kShortScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (RunSceneStep(*this, kRecruitScene) == kSceneFinished) {
    JoinWithTp(*eventList, 13, kGorvinelTp);
    SetState(*eventList, 512, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 5);
}
