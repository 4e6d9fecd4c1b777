/*
 * Runs a scene as a table of steps, where the event's step number selects the row. On each frame
 * SceneIndex finds the row, RunSceneStep plays it by its kind, and once that step is over
 * AdvanceScene moves to the next row with a chosen starting counter, or reports the scene
 * finished. The counter handed on matters because it decides whether portraits slide in again.
 * Pages and notices are also collected in two registries, which hold pointers into the scenes.
 */
#include "events/scene.h"

#include "dungeon/event.h"
#include "events/dialogue_check.h"

namespace script {

namespace {

// A local static is built on the first call, so static initialisers in other source files can
// register pages whatever order they run in.
std::vector<RegisteredPage>& Registry() {
  static std::vector<RegisteredPage> pages;
  return pages;
}

std::vector<RegisteredNotice>& NoticeRegistry() {
  static std::vector<RegisteredNotice> notices;
  return notices;
}

bool IsPage(StepKind kind) { return kind == StepKind::Say || kind == StepKind::SayThenBattle; }

// The counter a page leaves to the step after it.
int CounterAfterPage(const CEvent& e, const Scene& scene, int index) {
  if (index + 1 >= scene.count) return 0;
  const SceneStep& next = scene.steps[index + 1];
  // A kept counter wins over a start value, and either wins over the slide rule.
  if (next.keepCounter) return e.frameCounter;
  if (next.startCounter >= 0) return next.startCounter;
  // Only another page keeps the portraits where they stand; a step that
  // counts something else starts its count afresh.
  if (!IsPage(next.kind)) return 0;
  return SlideRuleCounter(scene.steps[index].page, next.page, e.frameCounter);
}

// The page a notice lies over: the step before it.
const Page& PageBefore(const Scene& scene, int index) {
  static constexpr Page kNone{};
  return index > 0 ? scene.steps[index - 1].page : kNone;
}

}  // namespace

// With first 300 and stride 10, step 320 gives 2, while 290, 325 and any step past the last row
// give -1.
int SceneIndex(const CEvent& e, const Scene& scene) {
  const int local = e.step - scene.first;
  if (scene.stride <= 0 || local < 0 || local % scene.stride != 0) return -1;
  const int index = local / scene.stride;
  return index < scene.count ? index : -1;
}

int AdvanceScene(CEvent& e, const Scene& scene, int index, int counter) {
  // The event's step is left unchanged at the end, so the caller must move on or end the script;
  // otherwise the last step plays again.
  if (index + 1 >= scene.count) return kSceneFinished;
  GoTo(e, scene.first + (index + 1) * scene.stride, counter);
  return kSceneRunning;
}

int CounterBetween(const CEvent& e, const Scene& from, const Scene& to) {
  // An empty scene has no page to compare, and without this test the index below could be -1.
  if (from.count <= 0 || to.count <= 0) return 0;
  return SlideRuleCounter(from.steps[from.count - 1].page, to.steps[0].page, e.frameCounter);
}

int PlaySceneStep(CEvent& e, const Scene& scene) {
  const int index = SceneIndex(e, scene);
  if (index >= 0 && scene.steps[index].kind == StepKind::ArrivalBanner) {
    // For this kind the page's left and right carry the banner's arguments.
    const Page& p = scene.steps[index].page;
    DrawDungeonViewWithBanner(e, p.left, p.right);
  } else {
    DrawDungeonView(e);
  }
  return RunSceneStep(e, scene);
}

int RunSceneStep(CEvent& e, const Scene& scene) {
  const int index = SceneIndex(e, scene);
  if (index < 0) return kSceneRunning;
  const SceneStep& s = scene.steps[index];
  switch (s.kind) {
    case StepKind::Say:
      if (!DialogueStep(e, s.page)) return kSceneRunning;
      return AdvanceScene(e, scene, index, CounterAfterPage(e, scene, index));
    case StepKind::SayThenBattle:
      if (!DialogueStep(e, s.page)) return kSceneRunning;
      HandOffBattle(e, scene.battle);
      // The wait goes on from the counter the page left.
      return AdvanceScene(e, scene, index, e.frameCounter);
    case StepKind::ExitSlide:
      if (!ExitSlideStep(e, s.page)) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    case StepKind::JoinNotice:
      if (!JoinNoticeStep(e, PageBefore(scene, index), s.text, s.bound)) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    case StepKind::BattleWait:
      if (!BattleWaitStep(e)) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    case StepKind::Pause:
    case StepKind::ArrivalBanner:
      if (!PauseStep(e, s.bound)) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    case StepKind::Own:
      // The handler's result is returned as it is, so the handler itself must advance the scene.
      return scene.own != nullptr ? scene.own(e, scene, index) : kSceneRunning;
  }
  return kSceneRunning;
}

bool RegisterScene(const Scene& scene) {
  for (int i = 0; i < scene.count; ++i) {
    // Only the page's address is kept, so the scene's steps must live as long as the registry is
    // read.
    Registry().push_back({scene.eventNo, i, &scene.steps[i].page});
    // A join's notice, or the notice a step of the script's own draws.
    if (scene.steps[i].text != nullptr) {
      NoticeRegistry().push_back({scene.eventNo, i, scene.steps[i].text});
    }
  }
  return true;
}

bool RegisterPages(int eventNo, const Page* pages, int count) {
  for (int i = 0; i < count; ++i) Registry().push_back({eventNo, i, &pages[i]});
  return true;
}

const std::vector<RegisteredPage>& RegisteredPages() { return Registry(); }

const std::vector<RegisteredNotice>& RegisteredNotices() { return NoticeRegistry(); }

}  // namespace script
