// Floor 6: a second shard that smells of sake.
#include "events/floor06/events.h"
#include "events/templates.h"

using namespace script;

CEvent618::CEvent618(CEventList* list) { LoadShardNote(*this, list); }

int CEvent618::Run() { return RunShardNote(*this, {618, 6}); }
