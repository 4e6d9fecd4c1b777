// Floor 3: a switch that says nothing; it opens the teleport tile 523 of
// floor 5.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace {

constexpr FloorSwitch kSwitch = {
    323, 3, 523, EventArmed,
    {1, 2, L, {"何も知らせが出ないってことは、", "本筋とは関係ない", "イベントのスイッチね。", "気にせず先へ進みましょ。"}}};
[[maybe_unused]] const bool kChecked = RegisterPages(323, &kSwitch.last, 1);

}  // namespace

CEvent323::CEvent323(CEventList* list) { LoadFloorSwitch(*this, list); }

int CEvent323::Run() { return RunFloorSwitch(*this, kSwitch); }
