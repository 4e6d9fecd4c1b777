// Floor 11: Sevrilla turns up uninvited, quarrels with her sister and runs
// off into the labyrinth; the party will meet her again on floor 12.
#include "dungeon/event_list.h"
#include "events/floor11/events.h"
#include "events/scene.h"

using namespace script;

namespace event1125 {

// Plays one conversation as three step tables in a row, then unlocks a later event. Run picks the
// table from the current step: the arrival covers 0 to 80, the retort is 81 alone, and the sulk
// covers 90 to 180. When a table finishes, Run jumps to the first step of the next one with the
// frame counter at 0. The end of the last table marks this event done and arms 1232.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kSevrillaSlot = 6;
// The arrival ends at 80 and the sulk starts at 90, so this single page takes a number in between
// instead of shifting the later ones.
constexpr int kRetortStep = 81;  // the retort between 80 and 90
constexpr int kSulkStep = 90;
constexpr int kMeetAgain = 1232;

// Slot 0 stands for nobody: the third page has a voice on the left with no portrait, and Sevrilla
// first appears two pages later.
constexpr SceneStep kArrival[] = {
    Say(L, kCalvessaSlot, 0, {"何なの、ここ……", "すごく大きな力を感じるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"この力、どこかで", "感じたことがあるような……"}),
    Say(L, 0, kDrubelleSlot, {"お姉様ーっ！"}),
    Say(R, 0, kQuenlithSlot, {"この声は……", "まさか。"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"あはは、来ちゃった！", "お姉様たちだけで", "楽しそうなことしてるんだもん。"}),
    Say(R, kSevrillaSlot, kTolvanneSlot, {"Sevrilla様……！？", "お屋敷にいらしたはずでは。"}),
    Say(L, kDrubelleSlot, kTolvanneSlot, {"なるほどな。", "どこかで覚えのある物騒な力は、", "こいつだったってわけか。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"Sevrilla、", "どうしてここにいるのかしら？", "屋敷でおとなしくしていなさいと", "言ったはずよ。"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"だって、お姉様ばっかり", "ずるいんだもん。", "私だけ仲間外れなの？"}),
};
constexpr SceneStep kRetort[] = {
    Say(R, kSevrillaSlot, kQuenlithSlot, {"仲間外れになんてしてないわ。", "でもあなた、", "敵だけを狙って", "壊すことができるのかしら？"}),
};
constexpr SceneStep kSulk[] = {
    Say(L, kSevrillaSlot, kQuenlithSlot, {"うーん……", "たぶん無理。"}),
    Say(R, kSevrillaSlot, kQuenlithSlot, {"ほら、ごらんなさい。"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"むー！", "お姉様のいじわる！", "けち！　おたんこなす！"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"いいもん。", "それなら私、ひとりで遊ぶもん！", "この迷宮、ぜーんぶ", "おもちゃにしちゃうんだから！"}),
    Say(R, kSevrillaSlot, kHembrelSlot, {"あっ……！"}),
    Say(L, kQuenlithSlot, kHembrelSlot, {"待ちなさい、Sevrilla！", "勝手にうろつくんじゃないわ！"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"厄介なのが", "暴れ出しちゃったわね。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"すっかり", "あの子のことを忘れていたわ。"}),
    Say(R, kQuenlithSlot, kHembrelSlot, {"最近はずっと屋敷の中で", "おとなしくしていたはずなのに。", "困ったものね。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"とにかく、", "あいつが妙なことを", "しでかす前に、", "早いとこ見つけた方がいいぜ。"}),
};
constexpr Scene kArrivalScene = MakeScene(1125, kArrival, 10);
constexpr Scene kRetortScene = MakeScene(1125, kRetort, 10).NumberedFrom(kRetortStep);
constexpr Scene kSulkScene = MakeScene(1125, kSulk, 10).NumberedFrom(kSulkStep);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kArrivalScene) && RegisterScene(kRetortScene) && RegisterScene(kSulkScene);

}  // namespace event1125

CEvent1125::CEvent1125(CEventList* list) {
  // The order gives the slots: the sixth picture, Portrait(25), is kSevrillaSlot.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(4), Portrait(25)});
}

int CEvent1125::Run() {
  using namespace event1125;
  // The branches exclude one another, so after a jump the next table starts on the following call
  // of Run.
  if (step < kRetortStep) {
    // Steps 80 and 81 both let the portraits slide in again.
    if (PlaySceneStep(*this, kArrivalScene) == kSceneFinished) GoTo(*this, kRetortStep, 0);
  } else if (step < kSulkStep) {
    if (PlaySceneStep(*this, kRetortScene) == kSceneFinished) GoTo(*this, kSulkStep, 0);
  } else if (PlaySceneStep(*this, kSulkScene) == kSceneFinished) {
    SetState(*eventList, 1125, EventDone);
    // Arms the next meeting once the whole quarrel has been played, not when it starts.
    SetState(*eventList, kMeetAgain, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Reached on calls that don't end the script, including those that have just jumped to another
  // table.
  return FinishDungeonFrame(*this, 11);
}
