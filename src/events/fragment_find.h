// The broken fragment that smells of sake, found on floors 7 and 9 (774,
// 917): Drubelle keeps it and the find is done. A later floor counts the
// finds by their done states.
#pragma once

class CEvent;
class CEventList;

namespace script {

void LoadFragmentFind(CEvent& e, CEventList* list);
int RunFragmentFind(CEvent& e, int eventNo);

}  // namespace script
