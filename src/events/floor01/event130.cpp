// Floor 1: one of the giant insects Zobrelle asked the party to get rid of.
// It ends like a story, without the TP check of the other battles.
#include "assets/manifest.h"
#include "events/floor01/events.h"
#include "events/templates.h"

using namespace script;

namespace event130 {

constexpr QuestBattle kQuest = {130, 1, {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}};

}  // namespace event130

CEvent130::CEvent130(CEventList* list) { LoadQuestBattle(*this, list); }

int CEvent130::Run() { return RunQuestBattle(*this, event130::kQuest); }
