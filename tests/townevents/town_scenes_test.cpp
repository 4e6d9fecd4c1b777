// The facilities' introductions and Wembric's visits frame by frame: the
// opening, the slide rule, each scene's own step, the closing wipe and the end.
#include "town_script_fixture.h"

#include "events/floor00/events.h"

namespace {

// Gives each scene class a creator with one common signature, so that a table can hold creators of
// different classes as plain function pointers.
template <class T>
std::unique_ptr<CEvent> Make(CEventList* list) {
  return std::make_unique<T>(list);
}

// Written into the one place field that a case names, so that finding this handle in a DrawImage
// call shows which field the scene reads.
constexpr int kScreen = 5151;  // the town's picture of the scene's place

class TownScenesTest : public TownScriptTest {
 protected:
  // Skips whatever the earlier steps would have done. The tests pass 4 as the counter for a page
  // whose portraits are at rest, and 0 for a step's first frame.
  void Jump(int step, int counter) {
    Script()->step = step;
    Script()->frameCounter = counter;
  }
};

// The opening is counted as 1 + 1 + 57 + 1 = 60 frames. Confirm is down on the first and again
// from the third to the 59th, so both a fresh press and a held one must leave step 0 alone.
TEST_F(TownScenesTest, EachSceneOpensOnItsPlaceWithSixtyFramesAndItsMusicFromTheTop) {
  const struct {
    std::unique_ptr<CEvent> (*make)(CEventList*);
    int CTown::*place;
    int firstStep;
  } kCases[] = {
      {Make<CEvent1>, &CTown::backGroundShrine, 1},   {Make<CEvent2>, &CTown::backGroundLibrary, 1},
      {Make<CEvent3>, &CTown::backGroundMansion, 1},  {Make<CEvent5>, &CTown::backGroundRecord, 1},
      {Make<CEvent6>, &CTown::backGroundTown, 10},    {Make<CEvent7>, &CTown::backGroundTown, 10},
  };
  for (const auto& c : kCases) {
    Play(c.make, [&](const Scenes& s) {
      // The script already exists at this point, so the draw below also shows that the picture is
      // looked up while drawing and not when the scene is created.
      s.town->*c.place = kScreen;
      const std::vector<std::string> first = RecordFrame(kDecide);
      EXPECT_TRUE(Has(first, "PlaySoundHandle\t" + std::to_string(kTownMusicMark) + ",3,1"));
      EXPECT_TRUE(Has(first, "DrawImage\t0,0," + std::to_string(kScreen) + ",1"));
      EXPECT_FALSE(Has(RecordFrame(), "PlaySoundHandle"));
      Frames(57, kDecide);
      EXPECT_EQ(Step(), 0);
      Frames(1);
      EXPECT_EQ(Step(), c.firstStep);
      EXPECT_EQ(Counter(), 0);
    });
  }
}

TEST_F(TownScenesTest, TheFlashFadesByTenAFrameAndConfirmWaitsForFrameThirty) {
  Play(Make<CEvent1>, [&](const Scenes& s) {
    Jump(10, 4);
    Press(kDecide);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(Counter(), 0);
    // The blend value is logged as the script asks for it, without a floor: 5 on frame 25, -5 on
    // frame 26 and -35 on frame 29. The step therefore still makes its call once a frame after the
    // flash has gone.
    for (int frame = 1; frame <= 29; ++frame) {
      const std::vector<std::string> calls = RecordFrame(kDecide);
      // 245 on the first frame, nothing from frame 26 on; the lines of step 10 stay.
      EXPECT_EQ(Count(calls, "SetBlend\t1," + std::to_string(255 - 10 * frame)), 1) << frame;
      EXPECT_TRUE(Has(calls, "DrawTextFormat\t208,247,16777215,\"……そこっ！\"")) << frame;
      ASSERT_EQ(Step(), 11);
    }
    // The 30th frame of the step, the first on which confirm counts.
    Press(kDecide);
    EXPECT_EQ(Step(), 12);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(s.eventList->running, 1);
  });
}

TEST_F(TownScenesTest, TheSkillPointNoticeWaitsSixtyFramesAndThePointsComeWithTheEnd) {
  Play(Make<CEvent2>, [&](const Scenes& s) {
    // 2147483600 + 100 would pass the largest int, 2147483647, by 53, so only 47 of the points can
    // be added.
    s.party->skillPts = 2147483600;  // the gain holds at the top instead of wrapping
    Jump(17, 4);
    Press(kDecide);
    EXPECT_EQ(Step(), 18);
    const std::vector<std::string> notice = RecordFrame(kDecide);
    EXPECT_TRUE(Has(notice, "DrawTextFormat\t188,182,16777215,\"SkillPtsを100もらった！\""));
    EXPECT_TRUE(Has(notice, "DrawImageMirrored\t88,200,"));
    Frames(58, kDecide);
    EXPECT_EQ(Step(), 18);
    EXPECT_EQ(Counter(), 59);
    // The 60th frame of the notice, after 1 + 58. Leaving it must not yet change the points,
    // though its text already speaks of them.
    Press(kDecide);
    EXPECT_EQ(Step(), 19);
    EXPECT_EQ(s.party->skillPts, 2147483600);
    Jump(21, 4);
    Press(kDecide);
    EXPECT_EQ(s.system->transitionMode, TransitionCover);
    Frames(34);
    EXPECT_EQ(s.party->skillPts, 2147483600);
    EXPECT_EQ(s.eventList->running, 1);
    // The confirm frame is the wipe's first, so this is its 36th: 1 + 34 + 1. The points, the end
    // of the event and the town's return all come on this one frame.
    Frames(1);
    EXPECT_EQ(s.eventList->running, 0);
    EXPECT_EQ(s.party->skillPts, 2147483647);
    EXPECT_EQ(s.eventList->eventState[2], EventDone);
    EXPECT_EQ(s.town->IsActive(), 1);
  });
}

TEST_F(TownScenesTest, TheTrainingKeeperGivesAHundredPointsWithHerNoticeOverAWholeRun) {
  Play(Make<CEvent2>, [&](const Scenes& s) {
    s.party->skillPts = 1000;
    std::vector<std::string> notices;  // the texts of the notice box
    // Confirm on every other frame makes each press a new one instead of a held one that repeats
    // every 16 frames. The limit of 2000 turns a scene that hangs into a failed check on running.
    for (int n = 1; n <= 2000 && s.eventList->running == 1; ++n) {
      for (const std::string& call : RecordFrame(n % 2 ? kDecide : 0)) {
        // The position tells the notice box from the balloon, whose lines start elsewhere. The box
        // is drawn again each frame, so a text is kept only when it differs from the last one
        // kept.
        const std::string at = "DrawTextFormat\t188,182,16777215,";
        if (call.rfind(at, 0) == 0 && (notices.empty() || notices.back() != call.substr(at.size()))) {
          notices.push_back(call.substr(at.size()));
        }
      }
    }
    EXPECT_EQ(s.eventList->running, 0);
    EXPECT_EQ(s.eventList->eventState[2], EventDone);
    EXPECT_EQ(s.party->skillPts, 1100);
    EXPECT_EQ(notices, std::vector<std::string>{"\"SkillPtsを100もらった！\""});
  });
}

TEST_F(TownScenesTest, TheVoiceHasNoPortraitsAndTheBlankStepTakesConfirmAtOnce) {
  Play(Make<CEvent6>, [&](const Scenes&) {
    Jump(10, 0);
    const std::vector<std::string> voice = RecordFrame();
    EXPECT_TRUE(Has(voice, "DrawImageMirrored\t88,200,"));
    EXPECT_TRUE(Has(voice, "DrawTextFormat\t128,230,16777215,\"おーい、Calvessa！\""));
    // Slot 0 on both sides: handle 0, which draws nothing.
    EXPECT_TRUE(Has(voice, "DrawImage\t-4,30,0,1"));
    EXPECT_TRUE(Has(voice, "DrawImage\t352,30,0,1"));
  });
  Play(Make<CEvent7>, [&](const Scenes&) {
    // Both portraits of step 290 are gone on step 300. Its first frame already takes confirm,
    // unlike the flash with its 30 frames and the notice with its 60.
    Jump(290, 4);
    Press(kDecide);
    EXPECT_EQ(Step(), 300);
    const std::vector<std::string> blank = RecordPress(kDecide);
    EXPECT_FALSE(Has(blank, "DrawTextFormat"));
    EXPECT_EQ(Step(), 310);
    EXPECT_EQ(Counter(), 0);
  });
}

TEST_F(TownScenesTest, TheClosingWipeEndsTheSceneOnItsCoveredFrameWhateverIsPressed) {
  const struct {
    std::unique_ptr<CEvent> (*make)(CEventList*);
    int eventNo;
    // Each closing step is the last page of its scene. Events 0 and 2 have tests of their own for
    // their ends.
    int closing;
  } kCases[] = {{Make<CEvent1>, 1, 38}, {Make<CEvent3>, 3, 22}, {Make<CEvent5>, 5, 18},
                {Make<CEvent6>, 6, 130}, {Make<CEvent7>, 7, 340}};
  for (const auto& c : kCases) {
    Play(c.make, [&](const Scenes& s) {
      // Armed beforehand, so that the done state seen at the end must have been set by the scene's
      // end.
      s.eventList->eventState[c.eventNo] = EventArmed;
      const int points = s.party->skillPts;
      Jump(c.closing, 4);
      const std::vector<std::string> confirm = RecordFrame(kDecide);
      EXPECT_TRUE(Has(confirm, "StopSound\t" + std::to_string(kTownMusicMark)));
      EXPECT_EQ(s.system->transitionMode, TransitionCover);
      EXPECT_EQ(Step(), c.closing);
      Frames(20, kDecide);  // a held confirm presses again on the wipe's 17th frame
      EXPECT_EQ(Step(), c.closing);
      // With the confirm frame and the 20 before, this makes 35 frames of the wipe; the event must
      // still run until the 36th.
      Frames(14);
      EXPECT_EQ(s.eventList->running, 1);
      Frames(1);
      EXPECT_EQ(s.eventList->running, 0);
      EXPECT_EQ(s.eventList->eventState[c.eventNo], EventDone);
      EXPECT_EQ(s.town->IsActive(), 1);
      // None of these scenes gives skill points.
      EXPECT_EQ(s.party->skillPts, points);
    });
  }
}

// The page tables name portraits by slot number, so two paths in another order would show the
// wrong character without any load failing.
TEST_F(TownScenesTest, LoadsItsPicturesInSlotOrder) {
  const struct {
    std::unique_ptr<CEvent> (*make)(CEventList*);
    std::vector<std::string> paths;
  } kCases[] = {
      {Make<CEvent1>, {"img/Chara_Calvessa_Stand.png", "img/Chara_Drubelle_Stand.png",
                       "img/Town_TovarekShrine_Solberrin.png"}},
      {Make<CEvent2>, {"img/Chara_Calvessa_Stand.png", "img/Chara_Drubelle_Stand.png",
                       "img/Chara_Hembrel_Stand.png"}},
      {Make<CEvent3>, {"img/Chara_Calvessa_Stand.png", "img/Chara_Drubelle_Stand.png",
                       "img/Chara_Quenlith_Stand.png", "img/Chara_Tolvanne_Stand.png"}},
      {Make<CEvent5>, {"img/Chara_Calvessa_Stand.png", "img/Chara_Drubelle_Stand.png",
                       "img/Town_TeskarilHouse_Teskaril.png"}},
      {Make<CEvent6>, {"img/Chara_Calvessa_Stand.png", "img/Chara_Drubelle_Stand.png",
                       "img/Chara_Wembric_Stand.png"}},
      {Make<CEvent7>, {"img/Chara_Calvessa_Stand.png", "img/Chara_Drubelle_Stand.png",
                       "img/Chara_Wembric_Stand.png", "img/Chara_Hembrel_Stand.png",
                       "img/Chara_Quenlith_Stand.png"}},
  };
  for (const auto& c : kCases) {
    Play(
        [&](CEventList* list) {
          // Recording covers the constructor alone, since the pictures are loaded there, before
          // the scene's first frame.
          kit::test::StartRecording();
          std::unique_ptr<CEvent> script = c.make(list);
          std::vector<std::string> expected;
          for (const std::string& p : c.paths) expected.push_back("LoadImageFile\t\"" + p + "\",0");
          EXPECT_EQ(CallsOf(kit::test::StopRecording()), expected);
          // Picture slots start at 1, so the last slot used equals the number of paths. Sound
          // slots start at 0, which is why -1 below means that none was loaded.
          EXPECT_EQ(script->lastImage, static_cast<int>(c.paths.size()));
          EXPECT_EQ(script->lastSound, -1);
          return script;
        },
        [](const Scenes&) {});
  }
}

TEST_F(TownScenesTest, TheTownsSwitchCreatesEachEventsOwnClass) {
  // Play gets no script here, and running is cleared, because the test creates the scripts itself
  // through the list.
  Play([](CEventList*) { return std::unique_ptr<CEvent>(); },
       [&](const Scenes& s) {
         CEventList& events = *s.eventList;
         s.eventList->running = 0;
         const struct {
           int eventNo;
           bool (*is)(const CEvent*);
         } kCases[] = {
             {0, [](const CEvent* e) { return dynamic_cast<const CEvent0*>(e) != nullptr; }},
             {1, [](const CEvent* e) { return dynamic_cast<const CEvent1*>(e) != nullptr; }},
             {2, [](const CEvent* e) { return dynamic_cast<const CEvent2*>(e) != nullptr; }},
             {3, [](const CEvent* e) { return dynamic_cast<const CEvent3*>(e) != nullptr; }},
             {5, [](const CEvent* e) { return dynamic_cast<const CEvent5*>(e) != nullptr; }},
             {6, [](const CEvent* e) { return dynamic_cast<const CEvent6*>(e) != nullptr; }},
             {7, [](const CEvent* e) { return dynamic_cast<const CEvent7*>(e) != nullptr; }},
         };
         for (const auto& c : kCases) {
           // Cleared first, so that a script found after the call can only come from that call.
           events.currentEvent = nullptr;
           events.CreateEventScript(c.eventNo);
           ASSERT_NE(events.currentEvent, nullptr) << c.eventNo;
           EXPECT_TRUE(c.is(events.currentEvent.get())) << c.eventNo;
           EXPECT_EQ(events.currentEvent->eventList, &events);
           events.currentEvent.reset();
         }
         events.currentEvent = nullptr;
         // No script belongs to number 4: the pointer must stay null and not receive another
         // event's class.
         events.CreateEventScript(4);
         EXPECT_EQ(events.currentEvent, nullptr);
       });
}

}  // namespace
