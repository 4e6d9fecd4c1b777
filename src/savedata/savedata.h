// The data folder and the three save slots: paths, slot summaries, and the
// switch that makes a save of a slot all-or-nothing.
//
// A slot is saved into a staging folder beside it ("save/save1.new.PID/",
// the process's own), which starts as a copy of the slot; when every file is
// written and synced, the two folders are exchanged in one step (or the slot
// moved aside and the new one moved in, where no exchange is possible; or,
// for a slot that cannot be moved, the slot cleared once the whole new save
// stands beside it) and the old one is removed. A save killed at any moment
// thus leaves the complete old or the complete new save; RecoverSlots
// finishes or rolls back what an interrupted switch left behind.
//
// CParty::Save is such a save by itself. A caller that writes more files of a
// slot in the same save (event states, automap copies) brackets everything
// with BeginSlotSave and CommitSlotSave and writes with WriteSlotFile:
//
//   savedata::BeginSlotSave(k);
//   Party->Save(k);                            // joins the open save
//   savedata::WriteSlotFile(k, "E00.kzd", ...);  // the event states
//   ...
//   if (!savedata::CommitSlotSave(k)) ...       // the slot still holds the old save
//
// The staging folder shares its files with the slot until they are written:
// never open one of its files for writing in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class LoadResult;
enum class PlainFileState;

namespace savedata {

inline constexpr int kSlotCount = 3;  // save slots 1-3 beside the data folder, slot 0
inline constexpr int kMapBytes = 2500;  // one floor's automap, 50 x 50
inline constexpr int kFloorCount = 30;

// The folder of the three slots and of the working files that every load
// rebuilds: "save" below the working directory unless the game keeps them in
// the player's own folder. The data folder's new-game files stay below the
// game folder ("save/data/"), so a rebuilt game never plays stale ones.
void SetSaveFolder(const std::string& folder);
const std::string& SaveFolder();
// For the tool that writes a game folder's data files from outside it: the
// save folder and the data folder below `folder`, so that every path it
// names in a line is one under the folder it was handed.
void SetGameFolder(const std::string& folder);
// A working file: SaveFolder() + "/data/" + name.
std::string WorkPath(const char* name);

// Locks SaveFolder() for the rest of the process: two copies of the game on
// one save folder would each load and save over the other's progress.
// 1 locked (or already ours), 0 when another process holds it, -1 when the
// folder cannot be locked at all (the saves then go on unguarded, each save
// still whole, and stderr says so).
int LockSaveFolder();
// Whether this process holds the lock of SaveFolder(): then no other
// process saves there, and every neighbour of a switch that is not of an
// open save of ours is a leftover, whichever process now has its number.
bool HoldsSaveFolder();
// Says on stderr, once for each lock file, that it cannot be taken for the
// reason `error` (an errno value) and what then goes unguarded.
void ReportUnguarded(const std::string& lockFile, int error, const char* unguarded);

// "save/data/" for slot 0 (below SetGameFolder's folder), "save/save1/" to
// "save/save3/" for 1-3.
std::string SlotFolder(int slot);
// The slot's file to read: SlotFolder(slot) + name.
std::string SlotPath(int slot, const char* name);

// Reads at most maxBytes of a regular file, through the open that never
// waits on a FIFO: true when a regular file was read.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>* bytes,
              std::size_t maxBytes = 1 << 16);
// Replaces a file so that a crash leaves the old or the new content whole;
// durable also waits until it is on the disk. A write or rename that fails
// leaves no "NAME.tmp" behind, errno its reason.
bool WriteFileAtomic(const std::string& path, const std::uint8_t* bytes, std::size_t size,
                     bool durable = true);
// Writes a file with no care for crashes: for working files that every
// start-up rebuilds.
bool WriteFilePlain(const std::string& path, const std::uint8_t* bytes, std::size_t size);
// Writes a file of the open save of a slot, or atomically into the slot. A
// write that fails is named once on stderr with its reason: by the open
// save's commit, which keeps the old slot, or else here.
bool WriteSlotFile(int slot, const char* name, const std::uint8_t* bytes, std::size_t size);

// Opens a save of the slot. The slot is looked at first (its recovery, which
// may rename and remove folders beside it); false, said on stderr, where
// saves are refused, the slot's save stands beside it, not in place, the
// slot is read-only or a mount point, or the staging folder cannot be made
// and filled from the slot.
bool BeginSlotSave(int slot);
bool SlotSaveOpen(int slot);
// Marks the open save failed: CommitSlotSave then keeps the old slot and
// says why on stderr (`why`, or that a file of the save could not be made).
void FailSlotSave(int slot, const std::string& why = "");
// 1 when the slot now holds the new save; 0 when it keeps the old one (or
// when the switch could not be synced), and stderr says why. unsynced, when
// given, says whether it is the latter: the slot holds the new save, which a
// crash may still undo.
bool CommitSlotSave(int slot, bool* unsynced = nullptr);

// Finishes or rolls back a switch that a killed save left half done, and
// removes what it left that is proved redundant. Only this build's own names
// ("saveK.new.PID", "saveK.old.PID", "saveK.whole.PID") are its leftovers;
// every other folder beside a slot is the player's and stays. It may rename
// and remove folders beside the slots.
void RecoverSlots();
// Whether a folder of a save's switch that may hold a save stands beside
// the slot (MayHoldSave: this build's or an older one's, its process running
// or not), or the save folder cannot be listed to tell: a slot made there
// would hide the save a start puts back.
bool SwitchBeside(int slot);

// What a load of the slot would find: every file it needs whole (the party
// files, the file of each character who has joined, the event states and
// the automap copies that are there); one of them missing or damaged; or one
// whose read failed for a cause that passes, an I/O error, which is no
// damage of the slot. Each fault is named on stderr.
enum class SlotCheck { Loads, Damaged, NotNow };
// header, for a slot that loads, receives the A00 that the check read whole.
SlotCheck CheckSlot(int slot, std::vector<std::uint8_t>* header = nullptr);
bool SlotLoads(int slot);  // CheckSlot(slot) == SlotCheck::Loads
// The same check of a save's folder beside a slot, said on no line: the
// first fault it met (the file quoted, "'…/B01.kzd' is missing") into
// *fault, empty for a save that loads; where that fault is a file that
// stands but cannot be read for a cause that lasts (refused to the
// player), its path into *unreadable, else empty.
SlotCheck CheckSaveBeside(const std::string& folder, std::string* fault, std::string* unreadable = nullptr);
// Names on stderr, once per file and fault, what keeps a slot from loading
// (the path quoted, kit/quote.h): the menus only say that it is damaged. For
// the new-game files it is ReportNewGameRefused, which says at every try what
// keeps a new game from starting.
void ReportRefused(const std::string& path, const std::string& fault);
void ReportNewGameRefused(const std::string& path, const std::string& fault);
// For a file that must be there: true when `found` is a regular file, else
// says with `report` that it is missing or what stands there instead.
bool NeededFileStands(PlainFileState found, int error, const std::string& path,
                      void (*report)(const std::string& path, const std::string& fault));
// Refuses every save into a slot until a load succeeds, each refusal saying
// `why` on stderr; "" allows saves again. A load that failed halfway leaves
// working files that are not the game's own in play.
void RefuseSaves(const std::string& why);
// Whether saves are refused so, until a load succeeds.
bool SavesRefused();

// The summary a load menu shows: bytes 66-79 of the slot's A00.
struct SlotSummary {
  // No A00 (a slot never saved) or the empty mark FF FF at bytes 68-69.
  bool empty;
  // A slot that holds something else than a save that loads: an A00 short
  // of its 100 bytes or showing no character (0-39), or a file that a load
  // needs missing, short or not a regular file. The menus say so instead of
  // inviting a save over it; stderr names the file.
  bool damaged;
  int floor;
  int chara;   // the character whose face stands for the slot
  int level;
  int battles;
  int seconds;
  // The slot cannot be loaded now, though nothing shows it damaged: its
  // save stands beside it, not in place (a switch was cut and putting it
  // back failed; stderr says which folder holds which save, and the next
  // look at the slot tries again), or a file of it could not be read for a
  // cause that passes (an I/O error; the next summary reads it again).
  bool notNow = false;
};
// Reads the summary of the slot. It runs the slot's recovery first (unless a
// save of it is open), which may rename and remove folders beside the slot.
SlotSummary ReadSlotSummary(int slot);
// Whether the slot's save stood beside it, not in place, when the slot was
// last recovered (one cause of SlotSummary::notNow): a save into it is
// refused until a recovery puts that save back, which each look at the slot
// (its summary, a save into it) tries again.
bool SlotNotInPlace(int slot);

// What a load menu shows for a slot, and whether it may be chosen; the
// figures and the face of the character only for a Game.
enum class SlotFace {
  Empty,      // no save
  Damaged,    // a save that does not load
  NotNow,     // a save that cannot be loaded now (SlotSummary::notNow)
  NotLoaded,  // a game whose load failed now, not for damage; it may be tried again
  Game,
};
SlotFace FaceOf(const SlotSummary& summary);
// The face after a load of a Game that failed.
SlotFace FaceAfterFailedLoad(LoadResult loaded);
// Whether the slot holds a game that a menu lets the player choose.
bool HoldsGame(SlotFace face);
// What a load menu writes in place of the slot's figures; nullptr for a Game.
const char* SlotFaceText(SlotFace face);

}  // namespace savedata
