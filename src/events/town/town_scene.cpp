#include "events/town/town_scene.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "shell/system.h"
#include "town/town.h"

namespace town_scene {

namespace {

constexpr int kLooped = 3;
constexpr int kMusicBuffers = 3;

}  // namespace

int TownMusic(const CEventList* list) { return list->town->TownMusic(); }

void SwitchMusic(CEventList* list, const char* piece, int play) {
  CTown& town = *list->town;
  StopSound(town.TownMusic());
  ReleaseSound(town.TownMusic());
  town.SetTownMusic(LoadSoundFile(piece, kMusicBuffers, -1));
  if (play == 1) PlaySoundHandle(town.TownMusic(), kLooped, 1);
}

int Opening(CEvent& e, const script::Scene& scene, int index) {
  script::CountUp(e, kOpeningFrames);
  if (e.frameCounter == 1) PlaySoundHandle(TownMusic(e.eventList), kLooped, 1);
  if (e.frameCounter < kOpeningFrames) return script::kSceneRunning;
  return script::AdvanceScene(e, scene, index, 0);
}

int Play(CEvent& e, const TownScene& scene) {
  CEventList* list = e.eventList;
  CSystem* system = list->system;
  script::DrawTownView(e, list->town->backGroundBase, list->town->*scene.place);
  if (script::RunSceneStep(e, *scene.steps) == script::kSceneFinished &&
      system->transitionMode == TransitionNone) {
    // The closing page stays under the wipe; a second confirm must not start
    // it anew.
    system->transitionMode = TransitionCover;
    StopSound(TownMusic(list));
  }
  script::DrawTownFooter(e);
  if (scene.overlay != nullptr) scene.overlay(e);
  if (script::StepTransitionIfRunning(e) != 1) return 0;
  // A facility's scene starts under the full cover of the way in, whose
  // first step here turns it to the uncover; only the closing wipe covers.
  if (scene.skillPts != 0) script::GainSkillPts(*list->party, scene.skillPts);
  script::SetState(*list, scene.steps->eventNo, EventDone);
  return script::EndTownScript(e);
}

}  // namespace town_scene
