// A story scene as a constant table of steps: dialogue pages, exit slides,
// join notices, the battle hand-off with its wait and pause, the arrival
// banner, and steps of the script's own. PlaySceneStep plays the step that
// `step` names; step k of the table is step number first + k × stride, so a
// script that jumps (the route after a question, the steps after a battle)
// keeps each branch as a scene of its own numbered from where it starts.
//
// Every table registers itself (RegisterScene), so that one test checks that
// every line of every page fits the balloon.
//
// A script file keeps what it defines for itself (its scene, slots, helpers)
// in a namespace named after the file, `namespace event214 { ... }`; the
// class's constructor and Run reach it as `event214::kScene`, or open it with
// `using namespace event214;` as their first line. The content files compile
// sixteen to a translation unit, where an anonymous namespace or a constant
// at file scope would meet the other files' (docs/building.md).
#pragma once

#include <array>
#include <cstddef>

#include "events/steps.h"

class CEvent;

namespace script {

enum class StepKind : unsigned char {
  Say,            // a dialogue step
  SayThenBattle,  // a dialogue step whose decide hands off to the scene's battle
  ExitSlide,      // the right portrait leaves while it speaks
  JoinNotice,     // the notice over the step before at rest, decide from `bound`
  BattleWait,     // the swirl's wait, then the battle
  Pause,          // `bound` frames of the view alone
  ArrivalBanner,  // a floor-start scene's 180 frames; its pictures are page.left and page.right
  Own,            // drawn and advanced by the scene's own step function
};

struct SceneStep {
  StepKind kind = StepKind::Say;
  Page page;
  int bound = 0;
  const char* text = nullptr;  // a notice's text
  int startCounter = -1;       // entered from a page: -1 by the slide rule
  int keepCounter = 0;         // 1: entered with the counter the page before left

  // The same step, entered from a dialogue page with this counter.
  constexpr SceneStep StartingAt(int counter) const {
    SceneStep s = *this;
    s.startCounter = counter;
    return s;
  }
  // The same step, entered with the counter the page before left, so that
  // its portraits stand still although the picture changes.
  constexpr SceneStep KeepingCounter() const {
    SceneStep s = *this;
    s.keepCounter = 1;
    return s;
  }
};

constexpr SceneStep Say(int speaker, int left, int right, Lines line, int pitch = kLinePitch) {
  return {StepKind::Say, {left, right, speaker, line, pitch}};
}
constexpr SceneStep SayThenBattle(int speaker, int left, int right, Lines line) {
  return {StepKind::SayThenBattle, {left, right, speaker, line}};
}
constexpr SceneStep ExitSlide(int left, int right, Lines line) {
  return {StepKind::ExitSlide, {left, right, R, line}};
}
constexpr SceneStep JoinNotice(const char* text, int gate = kJoinNoticeGate) {
  return {StepKind::JoinNotice, {}, gate, text};
}
constexpr SceneStep BattleWait() { return {StepKind::BattleWait, {}, kBattleWaitFrames}; }
constexpr SceneStep Pause(int frames) { return {StepKind::Pause, {}, frames}; }
constexpr SceneStep ArrivalBanner(int slotA, int slotB) {
  return {StepKind::ArrivalBanner, {slotA, slotB, L, {}}, kArrivalFrames};
}
// A step of the script's own that draws a notice; the text is checked with
// the join notices'.
constexpr SceneStep OwnNotice(const char* text) { return {StepKind::Own, {}, 0, text}; }
// A step of the script's own; its lines, if any, are checked with the others.
constexpr SceneStep Own(int speaker = L, int left = 0, int right = 0, Lines line = {},
                        int pitch = kLinePitch) {
  return {StepKind::Own, {left, right, speaker, line, pitch}};
}

inline constexpr int kSceneRunning = 0;
inline constexpr int kSceneFinished = 1;

struct Scene;
// Plays step `index` of the table, a step of kind Own; kSceneFinished when the
// scene is over, else kSceneRunning. It moves `step` on itself (GoTo).
using OwnStep = int (*)(CEvent& e, const Scene& scene, int index);

struct Scene {
  int eventNo = -1;
  const SceneStep* steps = nullptr;
  int count = 0;
  int stride = 1;       // 1 or 10
  ScriptBattle battle{};  // for SayThenBattle
  OwnStep own = nullptr;
  int first = 0;  // the number of step 0

  // The same scene with its steps numbered from `step`.
  constexpr Scene NumberedFrom(int step) const {
    Scene s = *this;
    s.first = step;
    return s;
  }
};

template <int N>
constexpr Scene MakeScene(int eventNo, const SceneStep (&steps)[N], int stride,
                          ScriptBattle battle = {}, OwnStep own = nullptr) {
  return {eventNo, steps, N, stride, battle, own};
}

// Two tables as one, for scenes that share their opening or their end.
template <int A, int B>
constexpr std::array<SceneStep, A + B> JoinSteps(const SceneStep (&a)[A], const SceneStep (&b)[B]) {
  std::array<SceneStep, A + B> steps{};
  for (int i = 0; i < A; ++i) steps[i] = a[i];
  for (int i = 0; i < B; ++i) steps[A + i] = b[i];
  return steps;
}
template <std::size_t N>
constexpr Scene SceneOf(int eventNo, const std::array<SceneStep, N>& steps, int stride) {
  return {eventNo, steps.data(), static_cast<int>(N), stride};
}

// The table's index of `step`, -1 when no step of the table has that number.
int SceneIndex(const CEvent& e, const Scene& scene);
// The view of a dungeon scene (with the banner in a banner step), then the
// current step. kSceneFinished on the frame the last step advances: the
// caller ends the script then.
int PlaySceneStep(CEvent& e, const Scene& scene);
// The current step alone, over a view the caller has drawn (the town's).
int RunSceneStep(CEvent& e, const Scene& scene);
// Moves from step `index` to the next one with `counter`; kSceneFinished when
// `index` was the last.
int AdvanceScene(CEvent& e, const Scene& scene, int index, int counter);
// The counter a jump from the last page of `from` to the first page of `to`
// leaves, by the slide rule.
int CounterBetween(const CEvent& e, const Scene& from, const Scene& to);

// Adds the scene's pages to the checked ones; returns true, for a constant
// that runs it at start-up.
bool RegisterScene(const Scene& scene);
// The same for pages a script keeps outside a scene table.
bool RegisterPages(int eventNo, const Page* pages, int count);

}  // namespace script
