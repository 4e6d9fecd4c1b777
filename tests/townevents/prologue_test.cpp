// The prologue frame by frame: its opening pause, pages and slides, the
// holds between its scenes, the white-out and the closing wipe.
#include "town_script_fixture.h"

#include "events/floor00/events.h"

namespace {

const std::string kMark = std::to_string(kTownMusicMark);

std::unique_ptr<CEvent> MakePrologue(CEventList* list) { return std::make_unique<CEvent0>(list); }

class PrologueTest : public TownScriptTest {
 protected:
  // Puts the running prologue on `step` with the counter at `counter`.
  void Jump(int step, int counter) {
    Script()->step = step;
    Script()->frameCounter = counter;
  }
};

TEST_F(PrologueTest, OpensWithSixtyFramesThatIgnoreConfirmAndStopsTheTownMusicFirst) {
  Play(MakePrologue, [&](const Scenes& s) {
    const std::vector<std::string> first = RecordFrame(kDecide);
    EXPECT_TRUE(Has(first, "StopSound\t" + kMark));
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Counter(), 1);
    Frames(58, kDecide);  // held: presses on frames 17, 33 and 49 change nothing
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Counter(), 59);
    Frames(1);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Counter(), 0);
    // Frame 61 shows the first page; confirm on it advances at once, and the
    // next page, with the same portrait and speaker, keeps the counter.
    const std::vector<std::string> page = RecordFrame(kDecide);
    EXPECT_TRUE(Has(page, "DrawTextFormat\t208,230,16777215,\"……やはり、ここは特にひどいな。\""));
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(s.eventList->running, 1);
  });
}

TEST_F(PrologueTest, PortraitsSlideAgainOnlyWhenTheSpeakerOrAPortraitChanges) {
  Play(MakePrologue, [&](const Scenes&) {
    const struct {
      int step;
      int next;
      int counter;  // what the next page starts from after confirm at rest
    } kCases[] = {
        {2, 3, 4},      // Wembric alone, both times
        {11, 12, 0},    // Tolvanne comes in on the right and speaks
        {12, 13, 0},    // the speaker changes
        {65, 66, 4},    // Tolvanne again beside Quenlith
        {66, 67, 0},    // Calvessa replaces Quenlith on the left
        {73, 80, 0},    // a jump; the voice has no portrait
        {125, 140, 4},  // a jump to the same two and speaker
        {155, 160, 0},  // a jump; the speaker changes
    };
    for (const auto& c : kCases) {
      Jump(c.step, 4);
      Press(kDecide);
      EXPECT_EQ(Step(), c.next) << c.step;
      EXPECT_EQ(Counter(), c.counter) << c.step;
    }
  });
}

TEST_F(PrologueTest, HeldConfirmAdvancesOnItsFirstFrameAndThenEverySixteen) {
  Play(MakePrologue, [&](const Scenes&) {
    Jump(1, 0);
    Frames(1, kDecide);
    EXPECT_EQ(Step(), 2);
    Frames(15, kDecide);
    EXPECT_EQ(Step(), 2);
    Frames(1, kDecide);
    EXPECT_EQ(Step(), 3);
    Frames(16, kDecide);
    EXPECT_EQ(Step(), 4);
  });
}

TEST_F(PrologueTest, ASceneEndsUnderTheWipeAndTheNextOpensOnTheMansionWithItsMusic) {
  Play(MakePrologue, [&](const Scenes& s) {
    constexpr int kMansion = 4242;
    s.town->backGroundMansion = kMansion;
    s.party->musicSet = 0;
    Jump(8, 4);
    Press(kDecide);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(s.system->transitionMode, TransitionCover);
    const std::vector<std::string> held = RecordPress(kDecide);  // confirm means nothing here
    EXPECT_FALSE(Has(held, "DrawImage\t0,0," + std::to_string(kMansion)));
    EXPECT_TRUE(Has(held, "DrawTextFormat\t208,247,16777215,\"ここまで進んでいるとは……！\""));
    Frames(33);
    EXPECT_EQ(Counter(), 34);
    // The wipe, begun on the confirm frame, covers on the hold's 35th frame;
    // that covered frame does not end the prologue.
    Frames(1);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(s.system->transitionFrame, 36);
    EXPECT_EQ(s.eventList->running, 1);
    // At 36 the next scene's first step changes what lies under the cover.
    const std::vector<std::string> covered = RecordFrame();
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(s.system->transitionMode, TransitionUncover);
    EXPECT_TRUE(Has(covered, "StopSound\t" + kMark));
    EXPECT_TRUE(Has(covered, "ReleaseSound\t" + kMark));
    EXPECT_TRUE(Has(covered, "LoadSoundFile\t\"bgm3/町03.OGG\",3,-1"));
    // The scene's opening pause: 60 frames under the uncover, on the mansion,
    // then its first page.
    EXPECT_TRUE(Has(RecordFrame(), "DrawImage\t0,0," + std::to_string(kMansion) + ",1"));
    Frames(58);
    EXPECT_EQ(Step(), 10);
    Frames(1);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(s.system->transitionMode, TransitionNone);
  });
}

TEST_F(PrologueTest, TheRiftSceneTakesItsOwnMusicWhateverTheMusicSet) {
  Play(MakePrologue, [&](const Scenes& s) {
    s.party->musicSet = 1;
    Jump(54, 35);
    const std::vector<std::string> covered = RecordFrame();
    EXPECT_EQ(Step(), 60);
    EXPECT_TRUE(Has(covered, "LoadSoundFile\t\"bgm/Prologue.ogg\",3,-1"));
  });
}

TEST_F(PrologueTest, TheWhiteOutTakesConfirmOnlyAfter180FramesAndIsFullFromFrame170) {
  Play(MakePrologue, [&](const Scenes& s) {
    Jump(98, 0);
    for (int frame = 1; frame <= 178; ++frame) {
      // 1.5 times the counter, the fraction dropped: 1, 3, 4, ... 255 at 170.
      EXPECT_EQ(Count(RecordFrame(kDecide), "SetBlend\t2," + std::to_string(3 * frame / 2)), 1) << frame;
      ASSERT_EQ(Step(), 98) << frame;
    }
    EXPECT_EQ(Count(RecordFrame(), "SetBlend\t2,268"), 1);  // frame 179; the kit holds it at 255
    EXPECT_EQ(Counter(), 179);
    Frames(1, kDecide);  // frame 180
    EXPECT_EQ(Step(), 99);
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(s.system->transitionMode, TransitionCover);
    // White leaves after 35 frames, a frame before its wipe covers.
    for (int frame = 1; frame <= 34; ++frame) {
      EXPECT_EQ(Count(RecordFrame(), "SetBlend\t2,255"), 1) << frame;
    }
    EXPECT_EQ(Step(), 99);
    s.party->musicSet = 0;
    const std::vector<std::string> leaving = RecordFrame();
    EXPECT_EQ(Step(), 110);
    EXPECT_TRUE(Has(leaving, "LoadSoundFile\t\"bgm3/町03.OGG\",3,-1"));
    EXPECT_TRUE(Has(leaving, "StopSound\t" + std::to_string(Script()->sound[0])));
    // The pause after it leaves after 36 frames.
    Frames(35);
    EXPECT_EQ(Step(), 110);
    Frames(1);
    EXPECT_EQ(Step(), 111);
  });
}

TEST_F(PrologueTest, WithoutAFinishedGameTheLastConfirmClosesAndTheWipeEndsTheEvent) {
  Play(MakePrologue, [&](const Scenes& s) {
    Jump(195, 4);
    s.system->work[1000] = 7;
    const std::vector<std::string> confirm = RecordFrame(kDecide);
    EXPECT_EQ(Step(), 195);
    EXPECT_EQ(s.system->transitionMode, TransitionCover);
    EXPECT_TRUE(Has(confirm, "LoadSoundFile\t\"bgm3/町00.OGG\",3,-1"));
    EXPECT_FALSE(Has(confirm, "PlaySoundHandle"));  // the town starts it
    EXPECT_FALSE(Has(confirm, "DrawRect"));         // no box
    Frames(9);
    // A second confirm under the wipe asks nothing and restarts nothing.
    const std::vector<std::string> again = RecordFrame(kDecide);
    EXPECT_FALSE(Has(again, "LoadSoundFile"));
    Frames(24);
    EXPECT_EQ(s.eventList->running, 1);
    Frames(1);  // the wipe's 36th frame
    EXPECT_EQ(s.eventList->running, 0);
    EXPECT_EQ(s.eventList->currentEvent, nullptr);
    EXPECT_EQ(s.eventList->eventState[0], EventDone);
    EXPECT_EQ(s.town->IsActive(), 1);
    EXPECT_EQ(s.system->work[1000], 0);
  });
}

TEST_F(PrologueTest, LoadsEightPicturesAndTwoSoundsAndReleasesThemAll) {
  Play(
      [](CEventList* list) {
        kit::test::StartRecording();
        std::unique_ptr<CEvent> script = std::make_unique<CEvent0>(list);
        const std::vector<std::string> calls = CallsOf(kit::test::StopRecording());
        const std::vector<std::string> kLoads = {
            "LoadImageFile\t\"img/Town_BackGround_Quarvel.png\",0",
            "LoadImageFile\t\"img/Chara_Wembric_Stand.png\",0",
            "LoadImageFile\t\"img/Chara_Calvessa_Stand.png\",0",
            "LoadImageFile\t\"img/Chara_Quenlith_Stand.png\",0",
            "LoadImageFile\t\"img/Chara_Tolvanne_Stand.png\",0",
            "LoadImageFile\t\"img/Event_EV0_Graph6.png\",0",
            "LoadImageFile\t\"img/Chara_Drubelle_Stand.png\",0",
            "LoadImageFile\t\"img/Chara_Hembrel_Stand.png\",0",
            "LoadSoundFile\t\"wav/Event_EV0_0.wav\",3,-1",
            "LoadSoundFile\t\"wav/Event_EV0_1.wav\",3,-1",
        };
        EXPECT_EQ(calls, kLoads);
        return script;
      },
      [&](const Scenes& s) {
        const CEvent* script = Script();
        EXPECT_EQ(script->lastImage, 8);
        EXPECT_EQ(script->lastSound, 1);
        kit::test::StartRecording();
        s.eventList->running = 0;
        s.eventList->currentEvent.reset();
        int images = 0, sounds = 0;
        for (const std::string& c : kit::test::StopRecording()) {
          images += c.rfind("ReleaseImage", 0) == 0;
          sounds += c.rfind("ReleaseSound", 0) == 0;
        }
        EXPECT_EQ(images, 9);  // slots 0-8; slot 0 holds nothing
        EXPECT_EQ(sounds, 2);
      });
}

}  // namespace
