// Floor 7's start scene: the floor's title card, then Hembrel tells what the
// floor is and the others take it for a cult; the deepest floor becomes 7.
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event700 {

// Positions in the constructor's picture list, counted from 1. They hold for this scene alone:
// Quenlith is 5 here but 9 in event600, because the lists differ.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
constexpr int kHembrelSlot = 6;
constexpr int kVestraneSlot = 7;

// Each Say names its pictures by slot, so a new speaker needs both a slot constant and an entry in
// the constructor's list.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kVestraneSlot, 0, {"なんだか、妙な場所に", "出てしまったわね。"}),
    Say(R, kVestraneSlot, kQuenlithSlot, {"空気が重たいわね。", "それに、あちこちで", "青白い光が揺れてるわ。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"あれ、人魂じゃないの？", "気味が悪いったらないわ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"ここは地球儀へと至る道よ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"亡くなった人たちの魂は、", "みんなこの先にある", "地球儀に引き寄せられて", "ここを通っていくの。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"地球儀ねえ……"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"それって新手の", "宗教か何かじゃないの？"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"魂を集める地球儀なんて、", "いかにも怪しい教団が", "拝んでいそうだものね。"}),
    Say(L, kHembrelSlot, kQuenlithSlot, {"宗教じゃないわよ！", "本当のことなの！"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"はいはい。", "勧誘ならお断りよ。", "壺も買わないからね。"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"待ちなさい。", "死者の魂はちゃんと", "冥界に来るべきなのよ！"}),
    Say(R, kVestraneSlot, kQuenlithSlot, {"あなたの職場の話は", "後にしてちょうだい。"}),
    Say(L, kHembrelSlot, kQuenlithSlot, {"……もういいわ。", "とにかく先へ進みましょう。"}),
};
constexpr Scene kScene = MakeScene(700, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event700

// Append new pictures at the end: one inserted earlier shifts the slots after it. Portrait(4) is
// sixth, which is why kHembrelSlot is 6.
CEvent700::CEvent700(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV700_Graph1.png"), File("img/Event_EV700_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(2), Portrait(4), Portrait(9)});
}

int CEvent700::Run() {
  if (PlaySceneStep(*this, event700::kScene) == kSceneFinished) {
    SetState(*eventList, 700, EventDone);
    // The result is dropped because the party's record is still to be updated; the function
    // returns its own 1 below.
    EndDungeonScript(*this, kNoTpCheck);
    CParty& party = *eventList->party;
    // The record only rises: a party that has reached floor 9 keeps 9, while one at 6 gets 7.
    if (party.deepestFloor < 7) party.deepestFloor = 7;
    return 1;
  }
  // Reached on each frame while the scene is still running.
  return FinishDungeonFrame(*this, 7);
}
