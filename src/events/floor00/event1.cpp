// Town event 1: the level-up facility. Calvessa and Drubelle find the shrine's
// new keeper, Solberrin, a goddess of levels who cannot level up a heroine
// without the experience.
#include "events/floor00/events.h"
#include "dungeon/event_list.h"
#include "shell/system.h"
#include "events/scene.h"
#include "events/town/town_scene.h"
#include "town/town.h"

using namespace script;

namespace event1 {

// The slots follow the order of the pictures in the constructor's LoadPictures call, counted from
// 1, so the two must change together.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kSolberrinSlot = 3;  // the keeper of the shrine
// An index into kSteps: row 0 is the opening, rows 1 to 10 are talk, and row 11 is the second
// Own().
constexpr int kStrike = 11;  // the white flash of her strike
constexpr int kStrikeFrames = 30;

int OwnStep(CEvent& e, const Scene& scene, int index);

// A row's place is its step number, so a row added or removed above the flash shifts kStrike as
// well.
constexpr SceneStep kSteps[] = {
    Own(),  // the opening
    Say(L, kCalvessaSlot, 0, {"よかった、私の神殿は", "無事みたいね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"無事って……十分ボロボロだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"しばらく帰ってなかったからね。", "屋敷の居心地が", "良すぎたのよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"だって、あっちにいれば", "掃除は勝手に済んでるし、", "ご飯も勝手に出てくるんだもの。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ぐうたら巫女め。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……あら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"どうした？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"誰かいるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"空き家には", "泥棒が住みつくって言うしな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そういうのじゃないわ。", "……そこっ！"}),
    Own(),  // the flash of step 10's strike
    Say(R, kCalvessaSlot, kSolberrinSlot, {"きゃあああっ！？"}),
    Say(L, kCalvessaSlot, kSolberrinSlot, {"…………。"}),
    Say(L, kCalvessaSlot, kSolberrinSlot, {"……で、", "これ、誰？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"神殿に住みついた", "座敷わらしじゃないか？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"って、お前、", "この人を知らないのか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"知らないわよ。誰なの？"}),
    Say(R, kCalvessaSlot, kSolberrinSlot, {"え、ええと……。"}),
    Say(L, kDrubelleSlot, kSolberrinSlot, {"この人はSolberrin。", "レベルを司る女神として", "有名なんだぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"レベルの神様なら、", "もっと有名なのが他にいるじゃない。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"お前は知ってなきゃダメだろ。"}),
    Say(R, kDrubelleSlot, kSolberrinSlot, {"は、はじめまして。", "レベルの女神、", "Solberrinと申します。"}),
    Say(L, kCalvessaSlot, kSolberrinSlot, {"それで、あなたは", "何ができるの？"}),
    Say(R, kCalvessaSlot, kSolberrinSlot, {"戦いで十分な経験を積んだ方なら、", "その経験と引き換えに、", "レベルを上げて差し上げられます。"}),
    Say(L, kCalvessaSlot, kSolberrinSlot, {"へえ、異空間の探索には", "ちょうどいいじゃない。", "じゃあ早速、私から", "思いっきり上げてちょうだい。"}),
    Say(R, kCalvessaSlot, kSolberrinSlot, {"わ、分かりました。", "では、始めます。"}),
    Say(R, kCalvessaSlot, kSolberrinSlot, {"れべるれべる、", "あっぷあっぷ……", "経験よ、力となれ……", "Calvessa様、えいっ！"}),
    Say(L, kDrubelleSlot, kSolberrinSlot, {"…………。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……何も起きないわよ？"}),
    Say(L, kSolberrinSlot, kCalvessaSlot, {"Calvessa様は", "まだ経験が足りなくて", "レベルが上がりません……。"}),
    Say(R, kSolberrinSlot, kCalvessaSlot, {"なによそれ。", "役に立たないわね。"}),
    Say(L, kSolberrinSlot, kCalvessaSlot, {"す、すみません", "すみません……。"}),
    Say(R, kSolberrinSlot, kDrubelleSlot, {"いや、Calvessaの経験が", "足りないだけだろ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"女神なら、", "それくらい何とかしなさいよ。"}),
    Say(R, kCalvessaSlot, kSolberrinSlot, {"それは", "ルール違反です……。"}),
    Say(L, kDrubelleSlot, kSolberrinSlot, {"まあいいさ。", "経験さえ積めば、探索では", "世話になりそうだしな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"どうして私の神殿には", "もっと偉い神様が", "来てくれないのかしら。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"神殿をほったらかしてた", "奴の言うことか？"}),
};
// The stride of 1 makes step and table index the same number. OwnStep compares kStrike with the
// index and DrawFlash compares it with the step, so another stride would part the two.
constexpr Scene kScene = MakeScene(1, kSteps, 1, {}, OwnStep);
// Kept for its initializer, which registers the scene during static initialization; the value
// itself is not read here.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// Serves both Own() rows: row 0 goes to the shared town opening, and row 11 is the flash handled
// below.
int OwnStep(CEvent& e, const Scene& scene, int index) {
  if (index != kStrike) return town_scene::Opening(e, scene, index);
  CountUp(e, kStrikeFrames);
  // The flash has no page of its own, so the line from row 10 stays on screen beneath it.
  DrawSettledPage(e, scene.steps[index - 1].page);
  // A confirm counts only once the counter has reached 30; before that the button is not even
  // asked about, so the flash cannot be skipped.
  if (e.frameCounter < kStrikeFrames || !DecidePressed(e)) return kSceneRunning;
  return AdvanceScene(e, scene, index, 0);
}

// White over everything, fading by 10 a frame; the kit's clamp makes it
// nothing from frame 26 on.
void DrawFlash(const CEvent& e) {
  // The hook belongs to the whole scene rather than to one row, so it has to pick out its step
  // itself.
  if (e.step != kStrike) return;
  DrawOverlay(e.eventList->system->whiteScreen, 1, 255 - 10 * e.frameCounter, 0);
}

// The background is given as a pointer to member, because a constexpr table cannot hold an image
// handle that is known only once a town exists.
constexpr town_scene::TownScene kTownScene = {&kScene, &CTown::backGroundShrine, 0, DrawFlash};

}  // namespace event1

CEvent1::CEvent1(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), File("img/Town_TovarekShrine_Solberrin.png")});
}

// The scene's tables are constant; progress lives in the event's own step and counter, which is
// why the same data can be passed on every call.
int CEvent1::Run() { return town_scene::Play(*this, event1::kTownScene); }
