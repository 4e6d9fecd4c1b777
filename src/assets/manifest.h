// Every asset file the game loads, with what the generator (tools/assetgen)
// needs to make it. The game folder's pictures, sounds and music all come from
// this one list; music that the game names only by its role gets its file name
// here too, so the scenes and the generator agree on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

enum class Media { Picture, Sound, Music };

struct Asset {
  std::string path;    // as the game loads it: "img/System_SFigure.png"
  std::string kind;    // which generator makes it
  Media media = Media::Picture;
  int width = 0;       // pictures: the whole file in pixels
  int height = 0;
  int columns = 1;     // pictures cut into cells: cells across and down
  int rows = 1;
  std::uint32_t colour = 0xFFFFFF;  // the main colour, 0xRRGGBB
  std::string label;   // text shown in the picture; cells separated by '|'
  int seed = 0;        // variant number, so that siblings differ
  int millis = 0;      // sounds and music: length in milliseconds
};

// The whole list, in a fixed order. Paths are unique.
const std::vector<Asset>& Manifest();

// The entry of a path, or nullptr.
const Asset* FindAsset(const std::string& path);

// Music known to the game by its role only.
namespace music {
inline constexpr const char* kTitle = "bgm/Title.ogg";
inline constexpr const char* kTown = "bgm/Town.ogg";
inline constexpr const char* kShrine = "bgm/Shrine.ogg";
inline constexpr const char* kLibrary = "bgm/Library.ogg";
inline constexpr const char* kMansion = "bgm/Mansion.ogg";
inline constexpr const char* kRecordHouse = "bgm/RecordHouse.ogg";
inline constexpr const char* kPrologue = "bgm/Prologue.ogg";  // scene 5 of town event 0
inline constexpr const char* kBattle1 = "bgm/Battle_Normal1.ogg";  // floors 1-11
inline constexpr const char* kBattle2 = "bgm/Battle_Normal2.ogg";  // floors 12-19, 21-23
inline constexpr const char* kBattle3 = "bgm2/Battle_Deep.ogg";    // floors 20, 24-29
// The three fixed-boss pieces of the second music set: the first for the
// story bosses, the second and third where a scene names them.
inline constexpr const char* kBossBattle = "bgm/Battle_Boss.ogg";  // floor 30 and story bosses
inline constexpr const char* kBossBattle2 = "bgm/Battle_Boss2.ogg";
inline constexpr const char* kBossBattle3 = "bgm/Battle_Boss3.ogg";
inline constexpr const char* kMidBossBattle = "bgm/MidBossBattle.ogg";
inline constexpr const char* kHiddenBossBattle = "bgm/HiddenBossBattle.ogg";
// The scripted fights of floors 21-25 under the second music set.
inline constexpr const char* kDeepBossBattle = "bgm2/Battle_DeepBoss.ogg";
inline constexpr const char* kEndAreaBattle = "bgm2/Battle_EndArea.ogg";  // story battles of floors 26-30
inline constexpr const char* kVictory = "bgm/Victory.ogg";
// Floor 12's boss scene: the piece of Wembric's visit, then the one after
// the theft.
inline constexpr const char* kUninvitedGuest = "bgm/Event_UninvitedGuest_Vorrendal.ogg";
inline constexpr const char* kAfterTheTheft = "bgm/Event_AfterTheTheft_Vorrendal.ogg";
inline constexpr const char* kGameOver = "bgm/GameOver.ogg";
inline constexpr const char* kLastBossBattle = "bgm/LastBossBattle.ogg";  // the final battle
inline constexpr const char* kEndingEvent = "bgm/EndingEvent.ogg";        // the scenes after it
inline constexpr const char* kEnding = "bgm/Ending.ogg";                  // the ending pictures
// The floors' music: piece k (1-11) of the floor table.
std::string FloorPiece(int piece);  // "bgm/Floor01.ogg" ...
}  // namespace music

}  // namespace assets
