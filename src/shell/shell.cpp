#include "shell/shell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_check.h"
#include "archive/archive_key.h"
#include "archive/file_stream.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/dialog_window.h"
#include "kit/kit.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/switches.h"
#include "party/equip.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/savedata.h"
#include "shell/folders.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "shell/title.h"
#include "shell/window_mode.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

constexpr int kWindowModePreselected = 1;  // a window
constexpr int kEscapeScanCode = 1;
constexpr int kBackScreen = -2;
constexpr int kSoundStreamed = 3;
constexpr int kBilinear = 1;
constexpr int kFramesPerSecond = 60;

// The asset folders, each served by its archive (img by IMG.DXA).
const std::vector<std::string>& AssetFolders() {
  static const std::vector<std::string> folders = {"img", "img2", "wav", "bgm", "bgm2", "bgm3"};
  return folders;
}

// Runs the first active scene, in priority order; at most one runs a frame.
void RunPlayFrame(const Scenes& s) {
  if (s.battle->IsActive() == 1) {
    s.battle->Run();
  } else if (s.menu->IsActive() == 1) {
    s.menu->Run();
  } else if (s.dungeon->IsActive() == 1) {
    s.dungeon->Run();
  } else if (s.town->IsActive() == 1) {
    s.town->Run();
  } else if (s.eventList->running == 1) {
    // A finished script has already cleared running and reactivated its scene.
    std::unique_ptr<CEvent>& script = s.eventList->currentEvent;
    if (script && script->Run() == 1) script.reset();
  }

  CParty& party = *s.party;
  if (++party.playFrames == kFramesPerSecond) {
    party.playFrames = 0;
    CountUp(party.playSeconds);
  }
}

}  // namespace

void SetDefaultFont() {
  SetFontStyle(3);
  SetFontWeight(4);
  SetFontPixelSize(15);
  SetFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
}

int ReadAnimationSetting(const char* path) {
  constexpr std::size_t kSwitch = 8;  // the one byte of the file that has an effect
  std::vector<std::uint8_t> bytes;
  std::int64_t size = 0;
  int error = 0;
  // The player may put anything in the file's place: a FIFO would hold the
  // start for ever, so it is read as every such file is.
  const PlainFileState found = ReadPlainFileHead(path, kSwitch + 1, &bytes, &size, &error);
  if (found == PlainFileState::Missing) return 1;
  std::string said;
  if (found != PlainFileState::File) {
    said = PlainFileSaid(found, error);
  } else if (bytes.size() <= kSwitch) {
    said = "is damaged: " + std::to_string(size) + " bytes, short of the " + std::to_string(kSwitch + 1) +
           " that hold the animation switch";
  }
  if (!said.empty()) {
    ReportFileFault(path, said, "spell animations stay on");
    return 1;
  }
  return bytes[kSwitch];
}

void WithScenes(int showAnimation, const std::function<void(const Scenes&)>& use) {
  // No constructor uses a peer, so each object is built first and wired after.
  CKeyInput KeyInput;
  CSystem System;
  CEquip Equip;

  CParty Party;
  Party.LoadImages();
  Party.Load(kDataSlot);
  Party.SetSystem(&System);
  Party.SetEquip(&Equip);

  CTitle Title;
  Title.SetSystem(&System);
  Title.SetKeyInput(&KeyInput);
  Title.SetParty(&Party);

  CTown Town;
  Town.SetKeyInput(&KeyInput);
  Town.SetParty(&Party);
  Town.SetSystem(&System);
  Town.LoadResources();  // reads the party's music option and pictures
  Title.SetTown(&Town);

  CDungeon Dungeon;
  Dungeon.SetKeyInput(&KeyInput);
  Dungeon.SetParty(&Party);
  Dungeon.SetSystem(&System);
  Dungeon.SetTown(&Town);
  Town.SetDungeon(&Dungeon);

  CMenu Menu;
  Menu.SetKeyInput(&KeyInput);
  Menu.SetSystem(&System);
  Menu.SetParty(&Party);
  Menu.SetTown(&Town);
  Menu.SetDungeon(&Dungeon);
  Dungeon.SetMenu(&Menu);
  Town.SetMenu(&Menu);

  CBattle Battle;
  Battle.SetKeyInput(&KeyInput);
  Battle.SetSystem(&System);
  Battle.SetParty(&Party);
  Battle.SetTown(&Town);
  Battle.SetDungeon(&Dungeon);
  Town.SetBattle(&Battle);
  Dungeon.SetBattle(&Battle);
  Menu.SetBattle(&Battle);

  CEventList EventList;
  EventList.SetSystem(&System);
  EventList.SetKeyInput(&KeyInput);
  EventList.SetParty(&Party);
  EventList.SetTown(&Town);
  EventList.SetDungeon(&Dungeon);
  EventList.SetBattle(&Battle);
  Title.SetEventList(&EventList);
  Town.SetEventList(&EventList);
  Dungeon.SetEventList(&EventList);
  Battle.SetEventList(&EventList);

  Battle.showAnimation = showAnimation;

  use(Scenes{&KeyInput, &System, &Equip, &Party, &Title, &Town, &Dungeon, &Menu, &Battle,
             &EventList});
  // A script still running when the program ends is deleted with EventList,
  // built last and so destroyed first, while its peers still stand.
}

int RunFrame(const Scenes& s) {
  ClearScreen();
  s.keyInput->Update();
  if (s.system->gameMode == GameModeTitle) {
    // Quitting leaves at once: this frame is neither shown nor followed by messages.
    if (s.title->Run() == 1) return 0;
  } else {
    // Under a transition much of the scene's screen is hidden (the swirl grows
    // over all of it, the wipe's tiles over more of it frame by frame):
    // stacked with the transition's draws, only what shows of it is drawn.
    const bool stacked = s.system->transitionMode != TransitionNone;
    if (stacked) BeginStackedDraws();
    RunPlayFrame(s);
    if (stacked) EndStackedDraws();
    // A game over with no save to load ends the game.
    if (s.system->gameMode == GameModeTitle) s.title->Reopen();
  }
  PresentScreen();
  if (PumpMessages() == -1) return 0;
  if (IsKeyDown(kEscapeScanCode) == 1) return 0;
  return 1;
}

void RunMainLoop(const Scenes& scenes) {
  while (RunFrame(scenes) == 1) {
  }
}

int ReportAlreadyRunning(const char* saveFolder) {
  ReportLine("the game is already running with the saves in " + kit::Named(saveFolder) + "; this copy ends");
  if (!HeadlessRun() && kit::MissingDisplay().empty() && !kit::DisplayShowsNothing()) {
    ShowChoiceDialog(kWindowTitle, "終了", "ゲームはすでに起動しています", {}, 0);
  }
  return 1;
}

bool CanOpenWindow() {
  // Without a display the window-mode question would wait for ever.
  const std::string missing = HeadlessRun() ? "" : kit::MissingDisplay();
  if (missing.empty()) return true;
  ReportLine("cannot open a window: " + missing + "; VORRENDAL_HEADLESS=1 runs the game without one");
  return false;
}

bool ArchivesOpenWithTheKeySet() {
  const std::string& key = kit::switches::Current().archiveKey;
  if (key.empty()) return true;
  const std::vector<std::string> closed = ArchivesClosedToKey(AssetFolders(), key.c_str());
  if (closed.empty()) return true;
  std::string names;
  for (const std::string& name : closed) names += (names.empty() ? "" : ", ") + name;
  ReportLine("VORRENDAL_ARCHIVE_KEY: not the key of the archives (none of " + names + " opens with it)");
  return false;
}

int RunGame() {
  SetWindowTitle(kWindowTitle);
  // A dialog nobody sees would wait for ever: its preselected choice is
  // taken, and the line says why nothing asks.
  const bool unseen = !HeadlessRun() && kit::DisplayShowsNothing();
  if (unseen) {
    ReportLine("SDL's video driver " + kit::NamedValue(kit::VideoDriverInUse()) +
               " shows nothing: the game plays in a window nobody sees, without the window-mode dialog, until "
               "VORRENDAL_FRAMES, the input script or Ctrl+C ends it");
  }
  const int windowed = SelectWindowMode(kWindowTitle, kWindowModePreselected, HeadlessRun() || unseen);
  ChangeWindowMode(windowed);
  SetLogOutput(0);
  if (InitPlatform() == -1) return 1;
  SetDefaultFont();
  SetFilterMode(kBilinear);
  SetSoundLoadMode(kSoundStreamed);
  SetArchiveKey(kBuiltInArchiveKey);  // before the first asset is loaded
  // A missing or damaged archive leaves the game without its pictures or
  // sounds: say which before the first of them fails.
  for (const std::string& line : CheckAssetArchives(AssetFolders(), StoredArchiveKey())) ReportLine(line);
  if (FileLayerLost()) {
    EndPlatform();
    return 1;  // rather than play without the pictures and sounds of the game folder
  }
  SelectDrawScreen(kBackScreen);
  const int showAnimation = ReadAnimationSetting(folders::SettingPath().c_str());

  WithScenes(showAnimation, RunMainLoop);

  // A trace or a dumped frame that could not be written whole fails the run it belonged to.
  return EndPlatform() == 0 ? 0 : 1;
}
