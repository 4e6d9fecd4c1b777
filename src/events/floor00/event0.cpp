// The prologue: six scenes on the town's screen, the rift over the mansion
// and the five who go to explore it, then the offer to carry a finished
// earlier game over into the new one.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "events/floor00/events.h"
#include "events/town/prologue_pages.h"
#include "events/town/town_scene.h"
#include "kit/kit.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/savedata.h"
#include "shell/system.h"
#include "town/town.h"

using namespace script;

namespace event0 {

constexpr int kQuarvelSlot = 1;  // scene 1's place
constexpr int kRiftSlot = 6;     // scene 5's, under the rift
constexpr const char* kSounds[] = {"wav/Event_EV0_0.wav", "wav/Event_EV0_1.wav"};
constexpr int kRumble = 0;  // sound slots
constexpr int kWarp = 1;
constexpr int kLooped = 3;
constexpr int kOnce = 1;
constexpr int kSoundBuffers = 3;
constexpr unsigned int kWhite = 0xFFFFFF;

// The steps between the pages: pauses that open a scene, holds that keep a
// scene's last page while the wipe covers it, the white-out into the last
// scene.
enum class Kind { Pause, Hold, WhiteOut, White };
enum class Music { Keep, Mansion, Own };
enum class Cue { None, StopTownMusic, Rumble, Warp };  // on the step's first frame
struct Interlude {
  int step;
  Kind kind;
  int bound;    // the counter counts up to it
  int leaveAt;  // and the step moves on here (the white-out on confirm there)
  int next;
  Music music;  // switched as the step moves on
  Cue cue;
};
constexpr Interlude kInterludes[] = {
    {0, Kind::Pause, 60, 60, 1, Music::Keep, Cue::StopTownMusic},
    {9, Kind::Hold, 36, 36, 10, Music::Mansion, Cue::None},
    {10, Kind::Pause, 60, 60, 11, Music::Keep, Cue::None},
    {21, Kind::Hold, 36, 36, 22, Music::Keep, Cue::None},
    {22, Kind::Pause, 60, 60, 23, Music::Keep, Cue::None},
    {32, Kind::Hold, 36, 36, 40, Music::Keep, Cue::None},
    {40, Kind::Pause, 60, 60, 41, Music::Keep, Cue::None},
    {54, Kind::Hold, 36, 36, 60, Music::Own, Cue::None},
    {60, Kind::Pause, 60, 60, 61, Music::Keep, Cue::Rumble},
    {98, Kind::WhiteOut, 180, 180, 99, Music::Keep, Cue::Warp},
    // The white leaves a frame before its wipe has covered the screen.
    {99, Kind::White, 36, 35, 110, Music::Mansion, Cue::None},
    {110, Kind::Pause, 60, 36, 111, Music::Keep, Cue::None},
};
// The last pages of scenes 1-4: their confirm starts the cover.
constexpr int kSceneEnds[] = {8, 20, 31, 53};
struct Jump {
  int from, to;
};
constexpr Jump kJumps[] = {{73, 80}, {125, 140}, {155, 160}};

// The last page; its confirm starts the carry-over.
constexpr int kLastPage = 195;
constexpr int kNotice = 196;
constexpr int kRosterQuestion = 197;
constexpr int kSkillQuestion = 198;
constexpr int kItemQuestion = 199;

// Carry-over.
constexpr int kSlotWord = 1000;  // work[kSlotWord]: the slot carried over, 0 none
constexpr int kSuperbossWins = 3013;
constexpr int kCarryMark = 3020;  // a slot whose mark is 255 is passed over
struct BoxLine {
  const char* text;
  int withSlot;  // 1: the text holds the slot number
};
struct Box {
  int step;
  BoxLine lines[4];
};
constexpr Box kBoxes[] = {
    {kNotice,
     {{"３０階層クリア済みのセーブデータ%dを", 1}, {"検知しました！", 0}, {"データの引継ぎを行う事が可能です！", 0}}},
    {kRosterQuestion, {{"キャラ加入情報を引継ぎ、", 0}, {"全キャラ加入状態でプレイを開始しますか？", 0}}},
    {kSkillQuestion,
     {{"キャラのスキルレベルを引き継ぎますか？", 0},
      {"（前項をキャンセルしていた場合、", 0},
      {"　初期加入５人のスキルレベルしか", 0},
      {"　引き継ぐ事が出来ません。ご注意をば。）", 0}}},
    {kItemQuestion,
     {{"装備品の所持数を引き継ぎますか？", 0},
      {"（セーブデータ%dにてキャラが装備していたモノは", 1},
      {"　引き継がれません。ご注意を。）", 0}}},
};
constexpr const char* kOk = "OK!…Ｚｷｰ";
constexpr const char* kNg = "NG!…Ｘｷｰ";

const Interlude* FindInterlude(int step) {
  for (const Interlude& in : kInterludes) {
    if (in.step == step) return &in;
  }
  return nullptr;
}

const Box* FindBox(int step) {
  for (const Box& box : kBoxes) {
    if (box.step == step) return &box;
  }
  return nullptr;
}

const Page* FindPage(int step) {
  for (const ProloguePage& p : ProloguePages()) {
    if (p.step == step) return &p.page;
  }
  return nullptr;
}

bool IsSceneEnd(int step) {
  for (int s : kSceneEnds) {
    if (s == step) return true;
  }
  return false;
}

int NextPageStep(int step) {
  for (const Jump& j : kJumps) {
    if (j.from == step) return j.to;
  }
  return step + 1;
}

// Reads a file of a slot the carry-over looks at: short files are read as
// far as they go, but one that stands there and cannot be read is named, not
// passed over as if the slot held none.
bool ReadCarried(const std::string& path, std::vector<std::uint8_t>* bytes, std::size_t maxBytes) {
  int error = 0;
  const PlainFileState found = ReadPlainFileHead(path.c_str(), maxBytes, bytes, nullptr, &error);
  if (found == PlainFileState::Unreadable || found == PlainFileState::NotAFile) {
    ReportFileFault(path, PlainFileSaid(found, error), "nothing is carried over from it");
  }
  return found == PlainFileState::File;
}

// The lowest save slot whose game was played through the end of floor 30;
// 0 when there is none.
int FindFinishedSlot() {
  int found = 0;
  for (int k = savedata::kSlotCount; k >= 1; --k) {
    std::vector<std::uint8_t> bytes;
    if (!ReadCarried(savedata::SlotPath(k, "E00.kzd"), &bytes, kEventFileBytes)) continue;
    int state[kEventCount];
    DecodeEventStates(bytes.data(), bytes.size(), state);  // a short file reads -1 past its end
    if (state[kSuperbossWins] > 0 && state[kCarryMark] != 255) found = k;
  }
  return found;
}

// The found flags and counts of slot k's item files; items past the end of a
// short file keep what they had.
void ReadItems(CParty& party, int k) {
  const struct {
    const char* name;
    int first, count;
  } kFiles[] = {{"B00.kzd", 0, 100}, {"B01.kzd", 100, 50}};
  for (const auto& file : kFiles) {
    std::vector<std::uint8_t> bytes;
    if (!ReadCarried(savedata::SlotPath(k, file.name), &bytes, 2 * file.count)) continue;
    const int size = static_cast<int>(bytes.size());
    for (int i = 0; i < file.count; ++i) {
      if (2 * i < size) party.itemSeen[file.first + i] = bytes[2 * i];
      if (2 * i + 1 < size) party.itemOwned[file.first + i] = bytes[2 * i + 1];
    }
  }
}

const char* MansionMusic(const CParty& party) {
  return party.musicSet == 0 ? "bgm3/町03.OGG" : assets::music::kMansion;
}

const char* TownMusicPiece(const CParty& party) {
  return party.musicSet == 0 ? "bgm3/町00.OGG" : assets::music::kTown;
}

// One frame of the prologue, over the script's own step and counter.
class Prologue {
 public:
  explicit Prologue(CEvent& script)
      : e(script), list(*script.eventList), system(*list.system), party(*list.party) {}

  int Run() {
    DrawPlace();
    if (const Interlude* in = FindInterlude(e.step)) {
      RunInterlude(*in);
    } else if (const Box* box = FindBox(e.step)) {
      RunBox(*box);
    } else if (const Page* page = FindPage(e.step)) {
      RunPage(*page);
    }
    DrawTownFooter(e);
    DrawWhiteOut();
    // Only the closing wipe, after the carry-over, ends the prologue; the
    // wipes between the scenes cover the screen too.
    if (StepTransitionIfRunning(e) != 1 || e.step != kLastPage) return 0;
    system.work[kSlotWord] = 0;
    SetState(list, 0, EventDone);
    return EndTownScript(e);
  }

 private:
  void DrawPlace() {
    const int base = list.town->backGroundBase;
    if (e.step <= 9) {
      DrawTownView(e, base, e.image[kQuarvelSlot]);
    } else if (e.step >= 60 && e.step <= 100) {
      DrawTownView(e, base, e.image[kRiftSlot], -16);
    } else {
      DrawTownView(e, base, list.town->backGroundMansion);
    }
  }

  void DrawWhiteOut() {
    if (e.step == 98) {
      DrawOverlay(system.whiteScreen, 2, 3 * e.frameCounter / 2, 0);  // full from frame 170
    } else if (e.step == 99) {
      DrawOverlay(system.whiteScreen, 2, 255, 0);
    }
  }

  void SwitchMusic(Music music) {
    if (music == Music::Mansion) town_scene::SwitchMusic(&list, MansionMusic(party), 1);
    if (music == Music::Own) town_scene::SwitchMusic(&list, assets::music::kPrologue, 1);
  }

  void RunInterlude(const Interlude& in) {
    if (e.frameCounter == 0) {
      if (in.cue == Cue::StopTownMusic) StopSound(town_scene::TownMusic(&list));
      if (in.cue == Cue::Rumble) PlaySoundHandle(e.sound[kRumble], kLooped, 1);
      if (in.cue == Cue::Warp) PlaySoundHandle(e.sound[kWarp], kOnce, 1);
    }
    CountUp(e, in.bound);
    if (in.kind == Kind::Hold || in.kind == Kind::WhiteOut) {
      if (const Page* before = FindPage(in.step - 1)) DrawSettledPage(e, *before);
    }
    if (e.frameCounter != in.leaveAt) return;
    if (in.kind == Kind::WhiteOut) {
      if (!DecidePressed(e)) return;
      system.transitionMode = TransitionCover;
    }
    if (in.kind == Kind::White) StopSound(e.sound[kRumble]);
    GoTo(e, in.next, 0);
    SwitchMusic(in.music);
  }

  void RunPage(const Page& page) {
    if (!DialogueStep(e, page)) return;
    if (e.step == kLastPage) {
      // Once the closing wipe runs, a second confirm must not ask again.
      if (system.transitionMode == TransitionNone) StartCarryOver();
    } else if (IsSceneEnd(e.step)) {
      GoTo(e, e.step + 1, 0);
      system.transitionMode = TransitionCover;
    } else {
      const int next = NextPageStep(e.step);
      const Page* to = FindPage(next);
      GoTo(e, next, to != nullptr ? SlideRuleCounter(page, *to, e.frameCounter) : 0);
    }
  }

  void StartCarryOver() {
    system.work[kSlotWord] = FindFinishedSlot();
    if (system.work[kSlotWord] != 0) {
      e.step = kNotice;
    } else {
      Close();
    }
  }

  // The boxes keep the last page on screen, darkened, under their lines.
  void RunBox(const Box& box) {
    const int slot = system.work[kSlotWord];
    if (const Page* page = FindPage(kLastPage)) DialogueStep(e, *page);
    DrawOverlay(system.blackScreen, 1, 176, 1);
    SetBlend(1, 176);
    DrawRect(0, 160, 640, 280, kWhite, 1);
    SetBlend(0, 0);
    for (int i = 0; i < 4; ++i) {
      const BoxLine& line = box.lines[i];
      if (line.text == nullptr) continue;
      char text[128];
      if (line.withSlot == 1) {
        std::snprintf(text, sizeof text, line.text, slot);
      } else {
        std::snprintf(text, sizeof text, "%s", line.text);
      }
      DrawTextFormat(100, 170 + 17 * i, kWhite, "%s", text);
    }
    if (box.step != kNotice) {
      DrawImage(400, 250, system.choices, 1);
      DrawTextFormat(410, 252, kWhite, "%s", kOk);
      DrawImage(400, 274, system.choices, 1);
      DrawTextFormat(410, 276, kWhite, "%s", kNg);
    }
    const int choice = ChoiceMade(e);
    if (choice == kChoiceNone || (box.step == kNotice && choice != kChoiceFirst)) return;
    const bool ok = choice == kChoiceFirst;
    switch (box.step) {
      case kNotice:
        e.step = kRosterQuestion;
        break;
      case kRosterQuestion:
        if (ok) {
          for (int c = 0; c < kCharaCount; ++c) party.joined[c] = 1;
          party.ApplyPresetStats();
        }
        e.step = kSkillQuestion;
        break;
      case kSkillQuestion:
        if (ok) {
          for (int c = 0; c < kCharaCount; ++c) {
            if (party.joined[c] == 1) party.Chara(c).InheritSkills(slot, c);
          }
        }
        e.step = kItemQuestion;
        break;
      default:
        if (ok) ReadItems(party, slot);
        Close();
        break;
    }
  }

  // Back to the last page under the closing wipe, with the town's music
  // loaded for the town to start.
  void Close() {
    e.step = kLastPage;
    town_scene::SwitchMusic(&list, TownMusicPiece(party), 0);
    system.transitionMode = TransitionCover;
  }

  CEvent& e;
  CEventList& list;
  CSystem& system;
  CParty& party;
};

}  // namespace event0

CEvent0::CEvent0(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Town_BackGround_Quarvel.png"), File(town_scene::kWembricStand), Portrait(0),
                Portrait(2), Portrait(3), File("img/Event_EV0_Graph6.png"), Portrait(1), Portrait(4)});
  for (int k = 0; k < 2; ++k) sound[k] = LoadSoundFile(event0::kSounds[k], event0::kSoundBuffers, -1);
  lastSound = 1;
  // The mansion and the white-out follow the first pages: decoded meanwhile.
  if (list->town) PrepareImage(list->town->backGroundMansion);
  if (list->system) PrepareImage(list->system->whiteScreen);
}

int CEvent0::Run() { return event0::Prologue(*this).Run(); }
