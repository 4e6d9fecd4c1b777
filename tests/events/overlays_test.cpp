// The overlays that follow a counter of the system's work area, frame by
// frame in scripts built as the scenes that use them are: the flash and the
// darkness of a confrontation, the white flash and the long white of an
// ending with its picture cross-fades and its black fade; and the event's own
// music around them.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/event_music.h"
#include "events/overlays.h"
#include "events/steps.h"
#include "kit/kit_args.h"
#include "script_fixture.h"

namespace overlays_test {

using namespace script;

constexpr int kWhiteHandle = 9101;
constexpr int kBlackHandle = 9102;
constexpr int kGrayHandle = 9103;

// A script whose Run is the test's.
class COverlayProbe : public CEvent {
 public:
  COverlayProbe(CEventList* list, std::function<int(CEvent&)> run) : run_(std::move(run)) {
    LoadPictures(*this, list, {Portrait(0), Portrait(1)});
  }
  int Run() override { return run_(*this); }

 private:
  std::function<int(CEvent&)> run_;
};

class OverlayTest : public ScriptTest {
 protected:
  OverlayTest() {
    system.whiteScreen = kWhiteHandle;
    system.blackScreen = kBlackHandle;
    system.grayScreen = kGrayHandle;
  }
  void Begin(std::function<int(CEvent&)> run, int step) {
    events.currentEvent = std::make_unique<COverlayProbe>(&events, std::move(run));
    events.running = 1;
    GoTo(Script(), step, 4);
  }
  // The blend parameters under which `handle` was drawn full-screen on one
  // frame with these buttons.
  std::vector<int> BlendsOf(int handle, std::initializer_list<int> buttons = {}) {
    Press(buttons);
    kit::test::StartRecording({"SetBlend", "DrawImage"});
    events.currentEvent->Run();
    const auto calls = ParseTrace(kit::test::StopRecording());
    std::vector<int> blends;
    const std::string at = "0,0," + std::to_string(handle) + ",";
    for (size_t i = 1; i < calls.size(); ++i) {
      if (calls[i].op != "DrawImage" || calls[i].args.rfind(at, 0) != 0) continue;
      if (calls[i - 1].op != "SetBlend") continue;
      blends.push_back(std::stoi(calls[i - 1].args.substr(calls[i - 1].args.find(',') + 1)));
    }
    return blends;
  }
};

constexpr Page kConfrontPage = {1, 2, L, {"……！"}};

// The confrontation's two overlays, drawn after the footer: the flash of the
// blow and the darkness that swallows the scene.
constexpr WorkOverlay kFlash = {.screen = OverlayScreen::White, .blendMode = kit::kAdd, .factor = 4, .entry = 0};
constexpr WorkOverlay kDarkness = {.screen = OverlayScreen::Black,
                                   .blendMode = kit::kAlpha,
                                   .factor = 6,
                                   .entry = 1,
                                   .firstStep = 900,
                                   .lastStep = 1200};

int Confrontation(CEvent& e) {
  DrawDungeonView(e);
  if (e.step == 830 && DialogueStep(e, kConfrontPage)) {
    SetWork(e, 0, 60);
    GoTo(e, 840, 0);
  } else if (e.step == 1000) {
    DrawSettledPage(e, kConfrontPage);
    // Step 1001 runs in the frame step 1000 reaches 60.
    if (WorkCountUp(e, 1, 60) == 60) GoTo(e, 1001, 0);
  }
  if (e.step == 1001 && WorkCountDown(e, 1) == 0) GoTo(e, 1010, 0);
  DrawDungeonFooter(e, 12);
  if (e.step >= 840 && e.step <= 900) WorkCountDown(e, 0);
  DrawWorkOverlay(e, kFlash);
  DrawWorkOverlay(e, kDarkness);
  return 0;
}

TEST_F(OverlayTest, TheBlowsFlashStartsAt236OnThePressAndIsGoneOnTheSixtiethFrame) {
  Begin(Confrontation, 830);
  EXPECT_EQ(BlendsOf(kWhiteHandle), std::vector<int>{0});  // drawn, at nothing
  std::vector<int> flash = BlendsOf(kWhiteHandle, {ButtonDecide});
  for (int f = 2; f <= 61; ++f) {
    const auto b = BlendsOf(kWhiteHandle);
    ASSERT_EQ(b.size(), 1u) << f;
    flash.push_back(b[0]);
  }
  ASSERT_EQ(flash.size(), 61u);
  EXPECT_EQ(flash[0], 236);   // the press's frame, the first
  EXPECT_EQ(flash[1], 232);   // 4 a frame
  EXPECT_EQ(flash[58], 4);
  EXPECT_EQ(flash[59], 0);    // the sixtieth
  EXPECT_EQ(flash[60], 0);    // and it stays out
  EXPECT_EQ(system.work[0], 0);
}

TEST_F(OverlayTest, TheDarknessIsOpaqueOnThirtyFourFramesAndDrawnOnlyFromStep900To1200) {
  Begin(Confrontation, 1000);
  int opaque = 0;
  int frames = 0;
  int peak = 0;
  while (Script().step != 1010 && frames < 200) {
    const auto b = BlendsOf(kBlackHandle);
    ASSERT_EQ(b.size(), 1u);
    opaque += b[0] >= 255;
    peak = std::max(peak, b[0]);
    ++frames;
  }
  // 1-59 in step 1000, 59 again as step 1001 counts the 60 down at once,
  // then 58 to 0.
  EXPECT_EQ(frames, 119);
  EXPECT_EQ(peak, 6 * 59);
  EXPECT_EQ(opaque, 34);
  SetWork(Script(), 1, 50);
  for (const auto& [step, drawn] : {std::pair{899, 0u}, {900, 1u}, {1200, 1u}, {1201, 0u}}) {
    GoTo(Script(), step, 0);
    EXPECT_EQ(BlendsOf(kBlackHandle).size(), drawn) << step;
  }
  SetWork(Script(), 1, 0);
}

// The ending's overlays in the order it stacks them: the three pictures'
// cross-fades (pictures 19-21 stand in slots 1-3 here), the white flash, the long white, the black fade.
constexpr WorkOverlay kEnding[] = {
    {.screen = OverlayScreen::Slot, .blendMode = kit::kAlpha, .factor = 6, .entry = 9997, .slot = 1,
     .firstStep = 1390, .lastStep = 1400},
    {.screen = OverlayScreen::Slot, .blendMode = kit::kAlpha, .factor = 6, .entry = 9997, .slot = 2,
     .firstStep = 1410, .lastStep = 1420},
    {.screen = OverlayScreen::Slot, .blendMode = kit::kAlpha, .factor = 6, .entry = 9997, .slot = 3,
     .firstStep = 1430, .lastStep = 1440},
    {.screen = OverlayScreen::White, .blendMode = kit::kAlpha, .factor = 6, .entry = 9999, .skipAtZero = 1},
    {.screen = OverlayScreen::White, .blendMode = kit::kAlpha, .factor = 1, .entry = 9998, .skipAtZero = 1},
    {.screen = OverlayScreen::Black, .blendMode = kit::kAlpha, .factor = 1, .entry = 9996, .skipAtZero = 1},
};

constexpr Page kSilencePage = {1, 2, L, {"…………。"}};

int Ending(CEvent& e) {
  DrawDungeonView(e);
  switch (e.step) {
    case 810:
      if (DialogueStep(e, kSilencePage)) {
        SetWork(e, 9999, 60);
        e.step = 820;  // the counter stays
      }
      break;
    case 820:
      DrawHeldPage(e, kSilencePage);
      if (WorkCountDown(e, 9999) == 0) GoTo(e, 830, 0);
      break;
    case 1370:
      DrawHeldPage(e, kSilencePage);
      if (WorkCountUp(e, 9998, 300) == 300) GoTo(e, 1380, 0);
      break;
    case 1380:
      if (WorkCountDown(e, 9998) == 0) GoTo(e, 1390, 0);
      break;
    case 1450:
      // The closing work clears the counter on the frame it reaches 360.
      if (WorkCountUp(e, 9996, 360) == 360) SetWork(e, 9996, 0);
      break;
    default:
      break;
  }
  DrawDungeonFooter(e, 20);
  DrawWorkOverlays(e, kEnding);
  return 0;
}

TEST_F(OverlayTest, TheEndingsWhiteFlashIsOpaqueForEighteenFramesFromThePress) {
  Begin(Ending, 810);
  EXPECT_TRUE(BlendsOf(kWhiteHandle).empty());  // a counter of 0 draws nothing
  std::vector<int> flash = BlendsOf(kWhiteHandle, {ButtonDecide});
  while (Script().step == 820) {
    const auto b = BlendsOf(kWhiteHandle);
    flash.insert(flash.end(), b.begin(), b.end());
  }
  EXPECT_EQ(flash.front(), 360);
  EXPECT_EQ(flash.back(), 6);  // the frame it reaches 0 draws no white
  EXPECT_EQ(flash.size(), 60u);
  int opaque = 0;
  for (int b : flash) opaque += b >= 255;
  EXPECT_EQ(opaque, 18);  // 60 down to 43
  EXPECT_EQ(Script().frameCounter, 0);
}

TEST_F(OverlayTest, TheLongWhiteHoldsOpaqueFortyFiveFramesOnceItHasRisenTo300) {
  Begin(Ending, 1370);
  int rising = 0;
  while (Script().step == 1370 && rising < 400) {
    BlendsOf(kWhiteHandle);
    ++rising;
  }
  EXPECT_EQ(rising, 300);
  int opaque = 0;
  int falling = 0;
  while (Script().step == 1380 && falling < 400) {
    const auto b = BlendsOf(kWhiteHandle);
    if (!b.empty()) opaque += b[0] >= 255;
    ++falling;
  }
  EXPECT_EQ(falling, 300);
  EXPECT_EQ(opaque, 45);  // 299 down to 255
}

TEST_F(OverlayTest, TheBlackFadeIsFullyBlackForCounters255To359) {
  Begin(Ending, 1450);
  std::vector<int> fade;
  for (int f = 1; f <= 360; ++f) {
    const auto b = BlendsOf(kBlackHandle);
    if (f < 360) {
      ASSERT_EQ(b.size(), 1u) << f;
      fade.push_back(b[0]);
    } else {
      EXPECT_TRUE(b.empty());  // cleared by the closing work
    }
  }
  int opaque = 0;
  for (int b : fade) opaque += b >= 255;
  EXPECT_EQ(opaque, 105);
  EXPECT_EQ(fade[253], 254);
  EXPECT_EQ(fade[254], 255);
  EXPECT_EQ(fade.back(), 359);
}

TEST_F(OverlayTest, EachCrossFadeDrawsItsOwnPictureOnlyInItsTwoSteps) {
  Begin(Ending, 1390);
  SetWork(Script(), 9997, 10);
  // Distinct handles stand for the three pictures, put back afterwards.
  int loaded[4];
  for (int slot = 1; slot <= 3; ++slot) {
    loaded[slot] = Script().image[slot];
    Script().image[slot] = 9200 + slot;
  }
  const struct {
    int step;
    int drawnSlot;  // 0: none of the three
  } kCases[] = {{1389, 0}, {1390, 1}, {1400, 1}, {1410, 2}, {1420, 2}, {1430, 3}, {1440, 3}, {1441, 0}};
  for (const auto& c : kCases) {
    for (int slot = 1; slot <= 3; ++slot) {
      GoTo(Script(), c.step, 0);
      const auto b = BlendsOf(9200 + slot);
      EXPECT_EQ(b, slot == c.drawnSlot ? std::vector<int>{60} : std::vector<int>{}) << c.step << " " << slot;
    }
  }
  for (int slot = 1; slot <= 3; ++slot) Script().image[slot] = loaded[slot];
  SetWork(Script(), 9997, 0);
}

TEST_F(OverlayTest, CountersHoldAtTheirEndsAndEntriesOutsideTheWorkAreaAreLeftAlone) {
  Begin(Ending, 0);
  CEvent& e = Script();
  SetWork(e, 5, 59);
  EXPECT_EQ(WorkCountUp(e, 5, 60), 60);
  EXPECT_EQ(WorkCountUp(e, 5, 60), 60);
  SetWork(e, 5, 1);
  EXPECT_EQ(WorkCountDown(e, 5), 0);
  EXPECT_EQ(WorkCountDown(e, 5), 0);
  for (int entry : {-1, kSystemWorkSize}) {
    SetWork(e, entry, 7);
    EXPECT_EQ(WorkValue(e, entry), 0);
    EXPECT_EQ(WorkCountUp(e, entry, 60), 0);
    const WorkOverlay outside = {.screen = OverlayScreen::Gray, .blendMode = kit::kAdd, .entry = entry};
    kit::test::StartRecording();
    DrawWorkOverlay(e, outside);
    EXPECT_TRUE(kit::test::StopRecording().empty());
  }
  // Any counter, the frame counter here, under the same row.
  const WorkOverlay gray = {.screen = OverlayScreen::Gray, .blendMode = kit::kAdd, .factor = 7, .transparent = 1};
  kit::test::StartRecording();
  DrawCountedOverlay(e, gray, 40);
  EXPECT_EQ(CallsOf(kit::test::StopRecording()),
            (std::vector<std::string>{"SetBlend\t2,280", "DrawImage\t0,0,9103,1", "SetBlend\t0,0"}));
}

// ---- The event's own music ------------------------------------------------------

constexpr EventMusic kFirstPiece = {.entry = 2, .piece = "bgm/EventA.ogg", .buffers = 3, .playType = kit::kLooped,
                                    .fromStart = 1};
constexpr EventMusic kSecondPiece = {.entry = 2, .piece = "bgm/EventB.ogg", .buffers = 3, .playType = kit::kLooped,
                                     .fromStart = 1};

TEST_F(OverlayTest, TheScenesMusicReplacesTheFloorsAndIsReleasedBeforeTheNextPiece) {
  Begin([](CEvent&) { return 0; }, 0);
  CEvent& e = Script();
  dungeon.floorMusic = 4242;
  auto calls = [](const std::function<void()>& f) {
    kit::test::StartRecording();
    f();
    return CallsOf(kit::test::StopRecording());
  };
  EXPECT_EQ(calls([&] { StopFloorMusic(e); }), std::vector<std::string>{"StopSound\t4242"});

  auto started = calls([&] { StartEventMusic(e, kFirstPiece); });
  const int first = system.work[2];
  EXPECT_EQ(started, (std::vector<std::string>{"LoadSoundFile\t\"bgm/EventA.ogg\",3,-1",
                                               "PlaySoundHandle\t" + std::to_string(first) + ",3,1"}));
  EXPECT_EQ(calls([&] { StopEventMusic(e, 2); }), std::vector<std::string>{"StopSound\t" + std::to_string(first)});
  EXPECT_EQ(system.work[2], first);  // stopped, still held
  EXPECT_EQ(calls([&] { ReleaseEventMusic(e, 2); }),
            (std::vector<std::string>{"StopSound\t" + std::to_string(first), "ReleaseSound\t" + std::to_string(first)}));
  EXPECT_EQ(system.work[2], 0);

  started = calls([&] { StartEventMusic(e, kSecondPiece); });
  EXPECT_EQ(started.front(), "LoadSoundFile\t\"bgm/EventB.ogg\",3,-1");
  ReleaseEventMusic(e, 2);
  EXPECT_EQ(calls([&] { PlayFloorMusic(e, kit::kLooped, 1); }), std::vector<std::string>{"PlaySoundHandle\t4242,3,1"});

  // A piece with nowhere to keep its handle is not loaded at all.
  EXPECT_TRUE(calls([&] { StartEventMusic(e, {.entry = kSystemWorkSize, .piece = "bgm/EventA.ogg"}); }).empty());
}

}  // namespace overlays_test
