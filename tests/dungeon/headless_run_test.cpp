// The dungeon in the running program: the gate's entry onto floor 1 at
// (19, 19), a walk along a scripted path through the shipped layout, and the
// full map; the floor view and the map are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/event_factory_test.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "shell/key_input.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

TEST(HeadlessRun, WalksFloorOneFromTheEntryAndOpensTheMap) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});  // every step raises the gauge by 1.5: no battle on the way

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    EnterFloorOne(s);

    const FrameRunner frames{s};
    frames(40, 0);  // the screen uncovers
    ASSERT_EQ(s.system->transitionMode, TransitionNone);

    const std::string path = "UUUUUUUURRUUUUUURRDDDDDDL";
    for (char direction : path) {
      frames(1, PadBit(direction));
      frames(10, 0);
    }
    EXPECT_EQ(dungeon.x, 22);
    EXPECT_EQ(dungeon.y, 11);
    EXPECT_EQ(dungeon.mode, ModeIdle);
    EXPECT_EQ(dungeon.encounterGauge, 1.5f * path.size());
    EXPECT_EQ(dungeon.observMap[19][19], kExplored);
    EXPECT_EQ(dungeon.observMap[11][22], kExplored);
    DumpScreen("dungeon_floor1_walk.png");
    const std::vector<std::uint32_t> view(kit::test::BackScreen(),
                                          kit::test::BackScreen() + kScreenWidth * kScreenHeight);

    frames(1, kPadButton4);  // A: the full map
    EXPECT_EQ(dungeon.mode, ModeMap);
    frames(1, 0);
    DumpScreen("dungeon_floor1_map.png");
    int changed = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) changed += kit::test::BackScreen()[i] != view[i];
    EXPECT_GT(changed, kScreenWidth * kScreenHeight / 2);  // the map darkens the whole screen

    frames(1, kPadButton2);  // X closes it
    EXPECT_EQ(dungeon.mode, ModeIdle);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

// A one-page talk: two portraits in the dialogue frame until decide, then the
// script marks itself done and hands the floor back to the dungeon.
class CTalkScript : public CEvent {
 public:
  CTalkScript(int eventNo, CEventList* list) : eventNo(eventNo) {
    eventList = list;
    image[1] = list->LoadStandPicture(0);
    image[2] = list->LoadStandPicture(1);
    lastImage = 2;
  }
  int Run() override {
    ++frameCounter;
    DrawDialogueFrame(1, 2, 0, eventList->system);
    if (frameCounter < 2 || !eventList->keyInput->IsTriggered(ButtonDecide)) return 0;
    eventList->eventState[eventNo] = EventDone;
    eventList->running = 0;
    eventList->dungeon->SetActive(1);
    return 1;
  }
  int eventNo;
};

std::unique_ptr<CEvent> CreateTalk(int eventNo, CEventList* list) {
  return std::make_unique<CTalkScript>(eventNo, list);
}

TEST(HeadlessRun, AnArmedEventStartsOnItsCellTalksAndHandsTheFloorBack) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});
  const ScriptCreator floorOne = ReplaceFloorScripts(1, CreateTalk);
  constexpr int kTalk = 110;

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    for (int n = 100; n < 200; ++n) events.eventState[n] = EventOff;
    events.eventState[kTalk] = EventArmed;
    events.eventLocation[kTalk] = 1 * 10000 + 19 * 100 + 18;  // one step up from the entry
    EnterFloorOne(s);

    const FrameRunner frames{s};
    frames(40, 0);
    EXPECT_EQ(events.running, 0);  // nothing armed on the entry cell

    frames(1, kPadUp);
    frames(10, 0);  // the ten frames of the step
    ASSERT_EQ(dungeon.y, 18);
    EXPECT_EQ(events.running, 0);
    frames(1, 0);  // the first idle frame on the new cell looks its events up
    ASSERT_EQ(events.running, 1);
    ASSERT_NE(events.currentEvent, nullptr);
    EXPECT_EQ(dungeon.IsActive(), 0);

    kit::test::StartRecording();
    frames(1, 0);
    const std::vector<std::string> calls = kit::test::StopRecording();
    int portraits = 0;
    for (const std::string& c : calls) portraits += c.rfind("DrawImage", 0) == 0;
    EXPECT_GE(portraits, 3);  // two portraits and the balloon
    DumpScreen("event_dialogue_frame.png");

    frames(1, kPadButton1);  // decide ends the talk; the loop deletes the script
    EXPECT_EQ(events.running, 0);
    EXPECT_EQ(events.currentEvent, nullptr);
    EXPECT_EQ(events.eventState[kTalk], EventDone);
    EXPECT_EQ(dungeon.IsActive(), 1);
    EXPECT_EQ(dungeon.mode, ModeIdle);

    frames(20, 0);  // done, it never starts again on its cell
    EXPECT_EQ(events.running, 0);
    dungeon.ReleaseFloor();
  });
  ReplaceFloorScripts(1, floorOne);
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace
