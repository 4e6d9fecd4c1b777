// Floor 4: a switch that says nothing; it shuts off the trap warp 603 of
// floor 6 for good.
#include "dungeon/event_list.h"
#include "events/floor04/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event418 {

constexpr FloorSwitch kSwitch = {
    418, 4, 603, EventDone,
    {1, 2, L, {"何も知らせが出ないってことは、", "本筋とは関係ないスイッチね。", "気にせず先へ進みましょ。"}}};
[[maybe_unused]] const bool kChecked = RegisterPages(418, &kSwitch.last, 1);

}  // namespace event418

CEvent418::CEvent418(CEventList* list) { LoadFloorSwitch(*this, list); }

int CEvent418::Run() { return RunFloorSwitch(*this, event418::kSwitch); }
