// Floor 4: Zobrelle's insect of this floor.
#include "assets/manifest.h"
#include "events/floor04/events.h"
#include "events/templates.h"

using namespace script;

namespace event416 {

// The event is a single constant battle description, which the shared quest-battle template plays;
// loading and running both go through that template.
constexpr QuestBattle kQuest = {416, 4, {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}};

}  // namespace event416

CEvent416::CEvent416(CEventList* list) { LoadQuestBattle(*this, list); }

int CEvent416::Run() { return RunQuestBattle(*this, event416::kQuest); }
