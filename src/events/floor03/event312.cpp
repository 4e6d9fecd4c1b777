// Floor 3: Zobrelle's insect of this floor.
#include "assets/manifest.h"
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

namespace event312 {

// Event 312 on floor 3 names battle 12; the same battle number and music stand in the 312 row of
// members.cpp.
constexpr QuestBattle kQuest = {312, 3, {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}};

}  // namespace event312

CEvent312::CEvent312(CEventList* list) { LoadQuestBattle(*this, list); }

int CEvent312::Run() { return RunQuestBattle(*this, event312::kQuest); }
