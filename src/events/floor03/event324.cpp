// Floor 3: a shard that smells of sake.
#include "events/floor03/events.h"
#include "events/templates.h"

using namespace script;

CEvent324::CEvent324(CEventList* list) { LoadShardNote(*this, list); }

int CEvent324::Run() { return RunShardNote(*this, {324, 3}); }
