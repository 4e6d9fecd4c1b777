// Floor 2: Zobrelle's insect of this floor, fought to the mid-boss piece
// whatever the music set.
#include "assets/manifest.h"
#include "events/floor02/events.h"
#include "events/templates.h"

using namespace script;

namespace event224 {

constexpr QuestBattle kQuest = {
    224, 2, {12, assets::music::kMidBossBattle, assets::music::kMidBossBattle}};

}  // namespace event224

CEvent224::CEvent224(CEventList* list) { LoadQuestBattle(*this, list); }

int CEvent224::Run() { return RunQuestBattle(*this, event224::kQuest); }
