/*
 * Plays a floor's start scene frame by frame and, once its last step finishes, records the arrival
 * instead of finishing an ordinary dungeon frame.
 */
#include "events/arrival.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "party/party.h"

namespace script {

int PlayArrivalScene(CEvent& e, const Scene& scene) {
  const int floor = FloorOfEvent(scene.eventNo);
  if (PlaySceneStep(e, scene) == kSceneFinished) return EndArrival(e, floor);
  return FinishDungeonFrame(e, floor);
}

int EndArrival(CEvent& e, int floor) {
  SetState(*e.eventList, floor * kEventsPerFloor, EventDone);
  EndDungeonScript(e, kNoTpCheck);
  CParty& party = *e.eventList->party;
  // A party at 12 that plays floor 5's scene keeps 12.
  if (party.deepestFloor < floor) party.deepestFloor = floor;
  return 1;
}

}  // namespace script
