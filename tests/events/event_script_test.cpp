/*
 * Tests how the event list turns an event number into a script, starts one from the town, and
 * cleans up when a script is destroyed. Factory tests swap each floor's creator for one that
 * builds a script remembering its number, so they see which number was chosen without running a
 * real scene. Drawing, releasing and loading are checked by recording the kit's calls and
 * comparing them as text, an operation name, a tab and its arguments. The creators are shared by
 * the whole process, so each test that replaces them puts them back.
 */
#include <algorithm>
#include <memory>

#include "dungeon/event.h"
#include "event_fixture.h"
#include "events/event_factory_test.h"
#include "shell/system.h"

namespace {

// A script standing for whichever event the factory was asked for.
class CTestScript : public CEvent {
 public:
  // eventList belongs to CEvent, so it is assigned in the body; a derived initializer list cannot
  // name an inherited member.
  CTestScript(int eventNo, CEventList* list) : eventNo(eventNo) { eventList = list; }
  int eventNo;
};

// Returns a script for whatever number it is given, so when Create reports -1 the refusal came
// from the factory's lookup and not from here.
std::unique_ptr<CEvent> CreateTestScript(int eventNo, CEventList* list) {
  return std::make_unique<CTestScript>(eventNo, list);
}

// Matches the name together with its tab at position 0, so an operation whose name merely begins
// with op is not counted.
int Count(const std::vector<std::string>& calls, const std::string& op) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(op + "\t", 0) == 0;
  }));
}

// Every floor's scripts replaced by test scripts for the length of a test.
class FactoryTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    // ReplaceFloorScripts hands back the creator it displaced, which TearDown needs to undo the
    // swap.
    for (int f = 0; f < kScriptFloorCount; ++f) saved_[f] = ReplaceFloorScripts(f, CreateTestScript);
  }
  // The creators go back first so later tests get the real scripts. The current script must be
  // dropped before the base TearDown, because events() dereferences the list that the base
  // destroys.
  void TearDown() override {
    for (int f = 0; f < kScriptFloorCount; ++f) ReplaceFloorScripts(f, saved_[f]);
    events().currentEvent.reset();
    EventTest::TearDown();
  }

  // The number of the script the factory made of eventNo; -1 when none.
  int Create(int eventNo) {
    // Cleared first because a number without a script leaves the old one in place, which would
    // then be mistaken for a new creation.
    events().currentEvent.reset();
    events().CreateEventScript(eventNo);
    // The cast holds only while every floor uses CreateTestScript, as FactoryTest arranges.
    auto* script = static_cast<CTestScript*>(events().currentEvent.get());
    if (script == nullptr) return -1;
    EXPECT_EQ(script->eventList, &events());
    return script->eventNo;
  }

  ScriptCreator saved_[kScriptFloorCount] = {};
};

TEST_F(FactoryTest, LooksNumbersUpUnderTheCurrentFloor) {
  // With the dungeon inactive, floors 31 and -1 fall back to the town's numbers, so 0 and 3 are
  // found, yet floor 1 still refuses 0. Floor 0 with the dungeon active finds nothing, even for 7.
  // 215, 1200 and 3013 have no location, 110 belongs to another floor than 2, and 3100 is one past
  // floor 30's last number, 3099.
  const struct {
    int floor;
    int dungeonActive;
    int eventNo;
    int created;
  } kCases[] = {
      {1, 1, 129, 129}, {2, 1, 215, -1},  {2, 1, 110, -1},   {12, 1, 1200, -1}, {0, 0, 7, 7},
      {0, 0, 4, -1},    {0, 1, 7, -1},    {1, 0, 0, -1},     {31, 0, 0, 0},     {-1, 0, 3, 3},
      {31, 0, 3100, -1}, {30, 1, 3013, -1}, {30, 1, 3016, 3016}, {30, 1, 3100, -1}, {0, 0, -5, -1},
  };
  for (const auto& c : kCases) {
    dungeon_.floor = c.floor;
    dungeon_.active = c.dungeonActive;
    EXPECT_EQ(Create(c.eventNo), c.created) << "floor " << c.floor << " event " << c.eventNo;
  }
}

TEST_F(FactoryTest, CreatesEveryPlacedEventOnItsOwnFloor) {
  int created = 0;
  for (int n = 0; n < kEventCount; ++n) {
    // The number carries its floor: 2617 / 100 gives 26. Numbers 0-99 are the town's and are found
    // with the dungeon inactive.
    dungeon_.floor = n / kEventsPerFloor;
    dungeon_.active = dungeon_.floor == 0 ? 0 : 1;
    const int made = Create(n);
    if (events().eventLocation[n] == -1) {
      EXPECT_EQ(made, -1) << n;
    } else {
      EXPECT_EQ(made, n);
      ++created;
    }
  }
  // The 1119 events placed on dungeon floors plus the town's seven, 0-3 and 5-7.
  EXPECT_EQ(created, 1126);
}

TEST_F(FactoryTest, ANumberWithoutAScriptKeepsTheCurrentOne) {
  dungeon_.floor = 2;
  events().CreateEventScript(201);
  const CEvent* first = events().currentEvent.get();
  ASSERT_NE(first, nullptr);
  // 215 falls in the gap between floor 2's runs 200-214 and 216-227. The refusal must leave the
  // held script alone, and creating 201 must not have set running, which is left to whoever starts
  // the event.
  events().CreateEventScript(215);
  EXPECT_EQ(events().currentEvent.get(), first);
  EXPECT_EQ(events().running, 0);
}

TEST_F(EventTest, AFloorWithoutItsScriptsCreatesNothing) {
  // 129 is placed on floor 1, so the missing creator alone explains the empty result. The checks
  // below are EXPECTs, so a failure still reaches the line that restores the creator.
  const ScriptCreator saved = ReplaceFloorScripts(1, nullptr);
  dungeon_.floor = 1;
  events().CreateEventScript(129);
  EXPECT_EQ(events().currentEvent, nullptr);
  ReplaceFloorScripts(1, saved);
}

TEST_F(FactoryTest, TheTownStartsTheFirstArmedEventOfAPlace) {
  // The lowest armed number at the place wins: 6 before 7 at place 0. Armed events of other places
  // are passed over, so {0, 1} at place 1 starts 1, and 5 does not start at place 4.
  const struct {
    std::vector<int> armed;
    int location;
    int started;
  } kCases[] = {
      {{6, 7}, 0, 6}, {{7}, 0, 7}, {{0, 1}, 1, 1}, {{1, 2, 3, 5}, 5, 5},
      {{5}, 4, -1},   {{}, 0, -1}, {{1}, 0, -1},
  };
  for (const auto& c : kCases) {
    // The cases share one event list, so states, script and running flag are reset or an earlier
    // case would decide this one.
    std::fill(std::begin(events().eventState), std::end(events().eventState), EventOff);
    for (int n : c.armed) events().eventState[n] = EventArmed;
    events().currentEvent.reset();
    events().running = 0;
    town_.SetActive(1);
    const int result = events().StartTownEvent(c.location);
    EXPECT_EQ(result, c.started >= 0 ? 1 : 0) << c.location;
    EXPECT_EQ(events().running, result);
    // Starting an event switches the town off; when nothing starts, the town keeps control.
    EXPECT_EQ(town_.IsActive(), 1 - result);
    if (c.started >= 0) {
      EXPECT_EQ(static_cast<CTestScript*>(events().currentEvent.get())->eventNo, c.started);
    }
  }
}

TEST_F(EventTest, TheTownStaysWhenTheEventHasNoScript) {
  const ScriptCreator saved = ReplaceFloorScripts(0, nullptr);
  events().eventState[0] = EventArmed;
  // The event is armed, but with no creator there is no script. Switching the town off here would
  // leave neither side running.
  EXPECT_EQ(events().StartTownEvent(kTownFrameLocation), 0);
  EXPECT_EQ(events().running, 0);
  EXPECT_EQ(events().currentEvent, nullptr);
  EXPECT_EQ(town_.IsActive(), 1);
  ReplaceFloorScripts(0, saved);
}

TEST_F(EventTest, DeletingAScriptReleasesItsSlotsAndIdlesTheDungeon) {
  // lastImage and lastSound are the last used indexes, not counts, so slots 0 through last are
  // released: 6 gives 7 images, and -1 gives no sounds.
  const struct {
    int lastImage;
    int lastSound;
    int images;
    int sounds;
  } kCases[] = {{6, -1, 7, 0}, {3, 1, 4, 2}, {0, -1, 1, 0}, {31, 31, 32, 32}};
  for (const auto& c : kCases) {
    std::unique_ptr<CEvent> held = std::make_unique<CTestScript>(0, &events());
    CEvent* script = held.get();
    for (int k = 1; k <= c.lastImage; ++k) script->image[k] = 100 + k;
    for (int k = 0; k <= c.lastSound; ++k) script->sound[k] = 200 + k;
    script->lastImage = c.lastImage;
    script->lastSound = c.lastSound;
    // Both start away from their idle values, so the checks after the deletion show that the
    // destructor reset them.
    dungeon_.mode = ModeTpCheck;
    dungeon_.stepFrame = 5;
    kit::test::StartRecording();
    held.reset();
    const std::vector<std::string> calls = CallsOf(kit::test::StopRecording());
    EXPECT_EQ(Count(calls, "ReleaseImage"), c.images);
    EXPECT_EQ(Count(calls, "ReleaseSound"), c.sounds);
    // Images go in slot order ahead of sounds, so a slot's call sits at the index of the slot.
    // With lastImage 3, calls[3] releases handle 103. Slot 0 was given no handle, so that case is
    // left out.
    if (c.lastImage >= 1) {
      EXPECT_EQ(calls[c.lastImage], "ReleaseImage\t" + std::to_string(100 + c.lastImage) + ",0");
    }
    EXPECT_EQ(dungeon_.mode, ModeIdle);
    EXPECT_EQ(dungeon_.stepFrame, 0);
  }
}

TEST_F(EventTest, AScriptStillHeldGoesWithTheEventListBeforeItsSymbols) {
  auto script = std::make_unique<CTestScript>(0, &events());
  script->image[1] = 101;
  script->image[2] = 102;
  script->lastImage = 2;
  events().currentEvent = std::move(script);
  dungeon_.mode = ModeTpCheck;
  kit::test::StartRecording();
  // Destroying the list destroys the script it holds, and the script still has to reach the
  // dungeon through that list. TearDown's second reset then acts on an empty pointer.
  events_.reset();
  const std::vector<std::string> calls = CallsOf(kit::test::StopRecording());
  // Slots 0-2 of the script, then the twelve symbol pictures.
  ASSERT_EQ(Count(calls, "ReleaseImage"), 3 + kSymbolCount - 1);
  EXPECT_EQ(calls[1], "ReleaseImage\t101,0");
  EXPECT_EQ(calls[2], "ReleaseImage\t102,0");
  EXPECT_EQ(dungeon_.mode, ModeIdle);
}

TEST_F(EventTest, ABareScriptStartsWithNothingToRelease) {
  CEvent script;
  EXPECT_EQ(script.lastImage, 0);
  // An index of 0 would already claim sound slot 0, so no sounds is written as -1.
  EXPECT_EQ(script.lastSound, -1);
  EXPECT_EQ(script.step, 0);
  EXPECT_EQ(script.frameCounter, 0);
  for (int k = 0; k < kEventHandleSlots; ++k) {
    EXPECT_EQ(script.image[k], 0);
    EXPECT_EQ(script.sound[k], 0);
  }
  EXPECT_EQ(script.Run(), 0);
}

TEST_F(EventTest, TheDialogueFrameSlidesTheSpeakerIn) {
  CSystem system;
  system.balloon = 77;
  CTestScript script(0, &events());
  script.image[1] = 11;
  script.image[2] = 12;
  // The speaker slides 16 pixels in as the counter goes from 0 to 4, the left picture from -16 to
  // 0 and the right from 356 to 340, while the listener slides back out dimmed to 170. Brightness
  // is restored before the balloon and blending after it, so neither leaks into later drawing.
  // Speaker 1 gets the balloon mirrored and further left, and any other speaker value tried draws
  // nothing.
  const struct {
    int counter;
    int speaker;
    std::vector<std::string> calls;
  } kCases[] = {
      {0, 0, {"DrawImage\t-16,30,11,1", "SetBrightness\t170,170,170", "DrawImage\t340,30,12,1",
              "SetBrightness\t255,255,255", "SetBlend\t1,200", "DrawImage\t168,200,77,1",
              "SetBlend\t0,0"}},
      {4, 0, {"DrawImage\t0,30,11,1", "SetBrightness\t170,170,170", "DrawImage\t356,30,12,1",
              "SetBrightness\t255,255,255", "SetBlend\t1,200", "DrawImage\t168,200,77,1",
              "SetBlend\t0,0"}},
      {0, 1, {"SetBrightness\t170,170,170", "DrawImage\t0,30,11,1", "SetBrightness\t255,255,255",
              "DrawImage\t356,30,12,1", "SetBlend\t1,200", "DrawImageMirrored\t88,200,77,1",
              "SetBlend\t0,0"}},
      {4, 1, {"SetBrightness\t170,170,170", "DrawImage\t-16,30,11,1", "SetBrightness\t255,255,255",
              "DrawImage\t340,30,12,1", "SetBlend\t1,200", "DrawImageMirrored\t88,200,77,1",
              "SetBlend\t0,0"}},
      {2, 2, {}},
      {2, -1, {}},
  };
  for (const auto& c : kCases) {
    script.frameCounter = c.counter;
    kit::test::StartRecording();
    // 1 and 2 are image slots, not handles; the recorded calls show the handles 11 and 12 stored
    // in them.
    script.DrawDialogueFrame(1, 2, c.speaker, &system);
    EXPECT_EQ(CallsOf(kit::test::StopRecording()), c.calls) << c.counter << " " << c.speaker;
  }
}

TEST_F(EventTest, StandingPicturesPreferTheUsersFile) {
  kit::test::StartRecording();
  // Numbers outside the table return 0 before any kit call, hence the empty recording.
  EXPECT_EQ(events().LoadStandPicture(40), 0);
  EXPECT_EQ(events().LoadStandPicture(-1), 0);
  EXPECT_TRUE(kit::test::StopRecording().empty());

  const struct {
    int chara;
    const char* path;
  } kCases[] = {
      {0, "img/Chara_Calvessa_Stand.png"},
      {31, "img/Chara_WembricB_Stand.png"},
      {34, "img2/Chara_Gastova_Stand.png"},
  };
  // No loose file exists yet, so the shipped picture is the single load; the user's path is not
  // even tried.
  for (const auto& c : kCases) {
    kit::test::StartRecording();
    events().LoadStandPicture(c.chara);
    EXPECT_EQ(CallsOf(kit::test::StopRecording()),
              std::vector<std::string>{"LoadImageFile\t\"" + std::string(c.path) + "\",0"});
  }
  std::filesystem::create_directory("CharaGraph");
  WriteBytes("CharaGraph/Calvessa_Stand.png", Bytes{1});
  kit::test::StartRecording();
  events().LoadStandPicture(0);
  // The loose file first; one byte gives no picture, so the shipped one.
  EXPECT_EQ(CallsOf(kit::test::StopRecording()),
            (std::vector<std::string>{"LoadWholeImageFile\t\"CharaGraph/Calvessa_Stand.png\"",
                                      "LoadImageFile\t\"img/Chara_Calvessa_Stand.png\",0"}));
}

}  // namespace
