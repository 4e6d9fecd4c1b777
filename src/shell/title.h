// The title screen: an animated intro of 180 frames settling into the menu
// (new game, load, quit), and the load menu with the three slot summaries.
#pragma once

#include "shell/shown_slots.h"

class CKeyInput;
class CParty;
class CSystem;
class CEventList;
class CTown;

enum TitleState : int {
  TitleMenu = 0,
  TitleNewGame = 1,  // fading out to a new game
  TitleLoadMenu = 2,
};

inline constexpr int kSaveSlots = savedata::kSlotCount;

class CTitle {
 public:
  CKeyInput* keyInput = nullptr;
  CParty* party = nullptr;
  CSystem* system = nullptr;
  CEventList* eventList = nullptr;
  CTown* town = nullptr;  // optional: its main menu's pictures are decoded during the intro

  int introFrame = 0;  // 1-180, then stays at 180
  int menuCursor = 0;  // 0 new game, 1 load, 2 quit
  int titleState = TitleMenu;
  int fadeFrame = 0;   // new-game fade, 0-60
  int summaryLoaded = 0;  // 1 once the load menu has read the slots
  int loadState = 0;   // 0 choosing a slot, 1 fading out to the load
  int slotCursor = 0;  // 0-2 for slots 1-3
  int loadFade = 0;    // 0-60
  // After a new game that did not start, until the next try: why not.
  int newGameRefused = 0;  // 0, kNewGameUnreadable or kSaveFolderUnwritable
  ShownSlot shownSlots[kSaveSlots];  // slots 1-3 as the load menu read them

  int titleBack;
  int circleLogo;
  int titleLogo;
  int dataLoad1;
  int dataLoad2;
  int flashPicture;
  int sparkPicture;
  int glowPicture;
  int circle1, circle2;
  int relief1, relief2;
  int colorLayer;
  int menuText[3];  // new game, load, quit
  int titleMusic;

  // Loads the pictures and the music.
  CTitle();

  void SetKeyInput(CKeyInput* p) { keyInput = p; }
  void SetParty(CParty* p) { party = p; }
  void SetSystem(CSystem* p) { system = p; }
  void SetEventList(CEventList* p) { eventList = p; }
  void SetTown(CTown* p) { town = p; }

  // One frame of the title; 1 when the player chose quit in this frame.
  int Run();
  void PrepareAhead() const;
  // Starts the title over from its intro, as at start-up: a game that ended
  // with no save to load comes back here.
  void Reopen();
  void RunLoadMenu();
  void DrawLoadMenu();

 private:
  void DrawLogo(int f);
  void DrawTitlePicture(int f);
  void SpawnGlowParticles(int f);
  void SpawnSparkParticles(int f);
  void DrawGlowParticles();
  void DrawSparkParticles();
  void DrawMenuEntries(int f);
  void StartGame(int slot);
  void StartNewGame();
  void EnterPlay();
};

// What the title's menu shows under a new game that its files keep from starting.
inline constexpr int kNewGameUnreadable = 1;
inline constexpr const char* kNewGameRefusedText = "はじめからのデータが読み込めません";
// ... and under one that the save folder keeps from starting (full, read-only):
// the new-game files are whole, the working maps cannot be written there.
inline constexpr int kSaveFolderUnwritable = 2;
inline constexpr const char* kSaveFolderUnwritableText = "現在セーブフォルダに書き込めません";
