// The program: start-up, the scene objects and their wiring, the main loop.
#pragma once

#include <functional>

class CKeyInput;
class CSystem;
class CEquip;
class CParty;
class CTitle;
class CTown;
class CDungeon;
class CMenu;
class CBattle;
class CEventList;

inline constexpr const char* kWindowTitle = "Vorrendal ver3.01";

// The ten scene objects, each wired to the peers it uses.
struct Scenes {
  CKeyInput* keyInput;
  CSystem* system;
  CEquip* equip;
  CParty* party;
  CTitle* title;
  CTown* town;
  CDungeon* dungeon;
  CMenu* menu;
  CBattle* battle;
  CEventList* eventList;
};

// Whether the game can open its window (or runs headless); when it cannot,
// one line on stderr says why. Asked before the saves are touched, so that a
// start that cannot show anything leaves no folder, lock or file behind.
bool CanOpenWindow();

// Whether the archives open with the key the player set (VORRENDAL_ARCHIVE_KEY),
// or none was set; when none of them opens with it, one line on stderr says
// so: the game would otherwise play on with neither a picture nor a sound.
// Asked in the game folder, before the window and before anything of the
// player's is made.
bool ArchivesOpenWithTheKeySet();

// The whole program once CanOpenWindow holds; returns the exit code: 0 after
// a normal end, 1 when the game window cannot be made (said on stderr).
int RunGame();

// Says on stderr, and in a window where there is a display, that another copy
// of the game runs on the same saves; returns the exit code, 1.
int ReportAlreadyRunning(const char* saveFolder);

// The game's text face, size and weight, as the start sets them.
void SetDefaultFont();

// The spell-animation switch from byte 8 of the "setting" file: 1 (on) when
// the file is missing, and when it is shorter than 9 bytes, not a regular
// file or cannot be read, which stderr names.
int ReadAnimationSetting(const char* path);

// Builds the scene objects in their order, wires them, hands them to `use`,
// and lets them go when it returns. Needs the kit to be running.
void WithScenes(int showAnimation, const std::function<void(const Scenes&)>& use);

// One iteration of the main loop: 1 to go on, 0 when the program ends.
int RunFrame(const Scenes& scenes);

// Runs frames until the player quits, the window closes or Escape is down.
void RunMainLoop(const Scenes& scenes);
