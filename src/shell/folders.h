// Where the game reads its assets and where it keeps what a player makes.
//
// The game folder (archives, new-game files) belongs to the build or the
// installation and may be replaced or read-only; the saves, the working files
// and "setting" live in the player's own folder, so that no rebuild or
// reinstall touches them.
#pragma once

#include <string>

namespace folders {

// A folder the game can run from: something stands at the picture archive's
// name (an archive that cannot be read too), or it holds the loose picture
// folder of a development tree.
bool IsGameFolder(const std::string& dir);

// The game folder: the working directory when it is one, else the one that
// goes with the executable ("game" beside it, as in the build tree, or
// "../share/vorrendal" of an installed game). Empty when there is none.
std::string FindGameFolder(const std::string& workingDir, const std::string& executable);

// The player's folder: VORRENDAL_SAVE_DIR when set, else
// $XDG_DATA_HOME/vorrendal, else ~/.local/share/vorrendal. Empty when none
// of them can be named.
std::string UserFolder(const char* overrideDir, const char* xdgDataHome, const char* home);

// Readies the player's folder `userDir`: the folder and its working folder
// "save/data/" made where missing (no slot is made: a slot comes with the
// game folder's saves or the first save into it), the game folder's old
// saves carried into "save/" (savedata/old_saves.h: whole at the first
// start, a slot it left behind at a later one while the player's slot is
// empty), and a copy of the game folder's "setting" made where nothing
// stands at its name, the copies earlier starts left under names of their
// own removed. False when a folder cannot be made or the old saves cannot
// be copied, with *why naming the entry at fault and what is wrong with it;
// what else cannot be done (a later carry, the setting's copy) is said on
// stderr, and the start goes on.
bool FillUserFolder(const std::string& gameDir, const std::string& userDir, std::string* why);

// Why the saves cannot be kept in `userDir`, in words that name the entry
// at fault, found without making anything that stays: each of the folder,
// its "save/" and "save/data/" that stands must be a folder in which a new
// entry can be made (kit::NewEntryFault: a read-only one would let
// the game play on with no slot to load or save); the first missing one is
// made in the one above. Empty when nothing is found wrong.
std::string SaveFolderFault(const std::string& userDir);

// The "setting" file to read: the player's, when anything stands at its
// name, else the game folder's.
std::string SettingFile(const std::string& userDir);
// The one SetUpSaveFolder chose ("setting" of the game folder until then).
const std::string& SettingPath();

// The game folder and the player's folder of the running program.
struct Places {
  std::string game;
  std::string user;  // empty when none can be named
  // Why the saves cannot be kept in `user`, found by CheckSaveFolder; empty
  // when they can, as far as can be told without making anything.
  std::string fault;
};

// All of the above for the running program, in two steps, so that what is
// checked in the game folder can refuse the start before anything of the
// player's is made. The first finds both folders and changes to the game
// folder; it makes nothing. Returns command_line::kGoOn, else 1 after a
// line on stderr: there is no game folder.
int EnterGameFolder(const std::string& saveDir, Places* found);
// Between them, what can be told of the player's folder without making
// anything (SaveFolderFault): before the run makes its trace or dump folder,
// so that a refused start leaves none of them. Returns command_line::kGoOn,
// else 2 after a line on stderr: the folder asked for (VORRENDAL_SAVE_DIR)
// cannot be used, the trace or the dump folder would stand at a name the
// game keeps beside the saves (savedata::KeptAt), or the trace or the dump
// would stand in a "save/" of
// the player's folder that is not yet made, which only the first start
// makes. Of the usual folder, the fault is kept in `found->fault`, and the
// second step says it and keeps the saves in the game folder.
int CheckSaveFolder(const std::string& saveDir, Places* found);
// The second sends the saves to the player's folder, `saveDir` when one was
// asked for (VORRENDAL_SAVE_DIR, absolute), making it as needed. Returns
// command_line::kGoOn when the game can run, else 2 after a line on stderr:
// the folder asked for cannot be used (never the game folder in its place).
int SetUpSaveFolder(const std::string& saveDir, const Places& places);

}  // namespace folders
