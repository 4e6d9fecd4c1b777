// The fail-safe locks of floors 10-12. Each lock has a terminal: black
// shutters close over the view and open on its screen, which reports the
// lock working; two presses later it reports the release, the shutters close
// and open again on the dungeon, and the terminal is done. Its done state is
// the released lock. The door on floor 12 (event 1221) shows the same screen
// with the four locks and opens only when all are released.
//
//   member  floor  lock
//   1017    10     4
//   1121    11     1
//   1222    12     2
//   1223    12     3
#pragma once

class CEvent;
class CEventList;

namespace script {

// The terminals' events in the order of their locks.
inline constexpr int kFailSafeLocks[] = {1121, 1222, 1223, 1017};
inline constexpr int kShutterFrames = 48;  // each way
inline constexpr int kShutterPerFrame = 10;
inline constexpr int kFailSafeNameX = 424;  // these scripts set the floor's name apart

struct FailSafeTerminal {};
// The terminal's screen into slot 1.
void LoadFailSafeTerminal(CEvent& e, CEventList* list);
int RunFailSafeTerminal(CEvent& e, int eventNo, const FailSafeTerminal& terminal);

// The two shutters at the counter: black from 32 on.
void DrawShutters(const CEvent& e);
// The terminal's picture (slot 1), then, over what a script adds, its three
// lines.
void DrawTerminalPicture(const CEvent& e);
void DrawTerminalLines(const char* const (&lines)[3]);
// The lines of a terminal that is releasing its lock; the door shows them
// when all four are released.
inline constexpr const char* kReleaseLines[3] = {"アクセス…", "フェイル　セイフ　ロック　ヲ", "カイジョ　シマス！"};
// Whether every lock is released.
bool AllLocksReleased(const CEventList& list);

}  // namespace script
