/*
 * Runs the town one screen at a time: the main menu or one of its five facilities. Each frame Run
 * keeps the music going, gives input to the current screen while no transition is under way,
 * draws, and then steps the transition. A screen asks to be left by setting
 * system->transitionMode; when the step reports the change, ChangeScene reads facility, mainCursor
 * and openMenu to settle what comes next. PrepareFacility gets the chosen screen's pictures and
 * music ready before that. The entry functions bring the town back from the camp menu, the dungeon
 * or a defeat.
 */
#include "town/town.h"

#include <algorithm>
#include <iterator>

#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/menu.h"
#include "town/town_internal.h"

namespace {

// The music of each town screen, by facility: the "bgm3/" piece of music
// set 0 and the piece of the other set. The gate is silent.
struct ScreenMusic {
  const char* classic;
  const char* other;
};
constexpr ScreenMusic kScreenMusic[] = {
    {"bgm3/町00.OGG", assets::music::kTown},
    {"bgm3/町01.OGG", assets::music::kShrine},
    {"bgm3/町02.OGG", assets::music::kLibrary},
    {"bgm3/町03.OGG", assets::music::kMansion},
    {nullptr, nullptr},
    {"bgm3/町04.OGG", assets::music::kRecordHouse},
};

// Null stands for silence, for the gate and for a number outside the table alike: LoadTownMusic
// then gives -1 and PrepareFacility prepares no music.
const char* ScreenMusicPath(int screen, int musicSet) {
  if (screen < 0 || screen >= static_cast<int>(std::size(kScreenMusic))) return nullptr;
  const ScreenMusic& m = kScreenMusic[screen];
  return musicSet == 0 ? m.classic : m.other;
}

struct MainEntry {
  const char* line1;  // null: one line only, at the lower place
  const char* line2;
};
// In the order of mainCursor. A facility's number is the cursor plus 1, so a reordered row must
// agree with the Facility values as well as with the menu pictures.
constexpr MainEntry kMainEntries[5] = {
    {nullptr, "キャラのレベルアップを行います。"},
    {"手に入れたスキルポイントを使って、", "キャラのパラメータ強化を行います"},
    {nullptr, "パーティ変更を行います。"},
    {nullptr, "異空間の探索に向かいます。"},
    {"ゲームデータの", "セーブ、ロードを行います。"},
};

// What each facility's screen draws from its first frames on that the main
// menu does not, decoded while the cover closes over the main menu: on one
// core, in the spare time of the cover's frames.
struct FacilityPictures {
  Facility facility = FacilityMain;
  // Members rather than handles: PrepareFacility looks up the handle when it runs, so the table
  // stays right after LoadResources has replaced the pictures. Places left unset are null and
  // skipped.
  int CTown::*own[4] = {};
  int CSystem::*shared[3] = {};
  bool grid = false;        // the character grid
  bool wholeParty = false;  // the faces of every slot, not the front row's alone
};
constexpr FacilityPictures kFacilityPictures[] = {
    {.facility = FacilityLevelUp,
     .own = {&CTown::backGroundShrine, &CTown::shrineKeeper, &CTown::shrineArrow},
     .shared = {&CSystem::llChoices, &CSystem::lllChoices, &CSystem::choices},
     .grid = true},
    {.facility = FacilityTraining,
     .own = {&CTown::backGroundLibrary, &CTown::libraryKeeper, &CTown::triangleCursor},
     .shared = {&CSystem::lChoices},
     .grid = true},
    {.facility = FacilityParty,
     .own = {&CTown::backGroundMansion, &CTown::mansionKeeper, &CTown::mansionBalloon, &CTown::partyMark},
     .shared = {&CSystem::llChoices, &CSystem::lChoices, &CSystem::charaInfoFrameSelect},
     .grid = true,
     .wholeParty = true},
    {.facility = FacilityGate, .own = {&CTown::backGroundGate}, .shared = {&CSystem::llChoices}},
    {.facility = FacilityRecord,
     .own = {&CTown::backGroundRecord, &CTown::recordKeeper},
     .shared = {&CSystem::llChoices, &CSystem::lllChoices, &CSystem::blackScreen}},
};

}  // namespace

namespace town {

void PlaySound(int sound) { PlaySoundHandle(sound, kPlayOnce, 1); }

}  // namespace town

// RestoreFormation indexes savedFormation and party->formation with one counter up to kPartySlots,
// so the town's count of saved slots must match the party's.
static_assert(CTown::kSavedSlots == kPartySlots);

void CTown::LoadResources() {
  // A second call (after a defeat) replaces the first call's pictures.
  ReleaseImages();
  ReleaseSound(skillUpSound);
  StopSound(townMusic);
  ReleaseSound(townMusic);

  backGroundBase = LoadImageFile("img/Town_BackGroundBase.png");
  backGroundTown = LoadImageFile("img/Town_BackGround_Oboroya.png");
  backGroundShrine = LoadImageFile("img/Town_BackGround_TovarekShrine.png");
  backGroundLibrary = LoadImageFile("img/Town_BackGround_HastruneLibrary.png");
  backGroundMansion = LoadImageFile("img/Town_BackGround_Grauvelt.png");
  backGroundGate = LoadImageFile("img/Town_BackGround_Dungeon.png");
  backGroundRecord = LoadImageFile("img/Town_BackGround_TeskarilHouse.png");
  if (LoadImageCells("img/Town_Oboroya_Contents.png", 5, 1, 5, 208, 28, menuEntry) != 0) {
    std::fill(std::begin(menuEntry), std::end(menuEntry), -1);
  }
  shrineBalloon = LoadImageFile("img/Town_TovarekShrine_Fukidashi.png");
  shrineKeeper = LoadImageFile("img/Town_TovarekShrine_Solberrin.png");
  shrineArrow = LoadImageFile("img/Town_TovarekShrine_Yajirushi.png");
  // These two handles are borrowed from the party's characters, so the party must be loaded first,
  // and ReleaseImages leaves them out.
  libraryKeeper = party->Chara(4).stand;
  mansionKeeper = party->Chara(2).stand;
  partyMark = LoadImageFile("img/Town_Grauvelt_SCharaLang.png");
  mansionBalloon = LoadImageFile("img/Town_Grauvelt_Fukidashi.png");
  recordKeeper = LoadImageFile("img/Town_TeskarilHouse_Teskaril.png");
  dataSave = LoadImageFile("img/System_DataSave1.png");
  dataLoad1 = LoadImageFile("img/System_DataLoad1.png");
  dataLoad2 = LoadImageFile("img/System_DataLoad2.png");
  triangleCursor = LoadImageFile("img/Town_TriangleCursor.png");
  skillUpSound = LoadSoundFile("wav/Town_HastruneLibrary_SkillUp.wav", 3);
  townMusic = LoadTownMusic(FacilityMain);
}

// Each picture that LoadResources loads for itself has to be listed here, or a second call would
// drop its old handle unreleased. The -1 keeps a released handle from being used again.
void CTown::ReleaseImages() {
  for (int* image :
       {&backGroundBase, &backGroundTown, &backGroundShrine, &backGroundLibrary, &backGroundMansion,
        &backGroundGate, &backGroundRecord, &shrineBalloon, &shrineKeeper, &shrineArrow, &partyMark,
        &mansionBalloon, &recordKeeper, &dataSave, &dataLoad1, &dataLoad2, &triangleCursor}) {
    ReleaseImage(*image);
    *image = -1;
  }
  for (int& image : menuEntry) {
    ReleaseImage(image);
    image = -1;
  }
}

int CTown::LoadTownMusic(int screen) const {
  const char* path = ScreenMusicPath(screen, party->musicSet);
  return path ? LoadSoundFile(path, town::kMusicBuffers) : -1;
}

void CTown::ChangeMusic(int screen) {
  StopSound(townMusic);
  ReleaseSound(townMusic);
  // Started by the next frame's music step.
  townMusic = LoadTownMusic(screen);
}

int CTown::Run() {
  // A released handle reports -1, so the silent gate stays silent.
  if (IsSoundPlaying(townMusic) == 0) {
    PlaySoundHandle(townMusic, town::kLooped, 1);
  }
  eventList->StartTownEvent(kTownFrameLocation);
  // Input stops once a transition begins, so mainCursor at the change is still the one
  // PrepareFacility was given, and a finished load is not run again while the cover closes.
  if (system->transitionMode == TransitionNone) {
    switch (facility) {
      case FacilityMain:
        RunMainMenu();
        break;
      case FacilityLevelUp:
        RunLevelUp();
        break;
      case FacilityTraining:
        RunTraining();
        break;
      case FacilityParty:
        RunPartyChange();
        break;
      case FacilityGate:
        RunGate();
        break;
      case FacilityRecord:
        RunRecordHouse();
        break;
      default:
        break;
    }
  }
  // Drawn before the transition is stepped, so a screen set by ChangeScene first shows on the next
  // frame.
  if (drawScreen == 1) Draw();
  if (system->transitionMode != TransitionNone && system->StepTransition() == 1) ChangeScene();
  return 0;
}

void CTown::PrepareMainMenu() const {
  for (int image : {system->wallPaper, system->fadeBlock, backGroundBase, backGroundTown, menuEntry[0],
                    triangleCursor, shrineBalloon})
    PrepareImage(image);
  PrepareImage(party->Chara(0).stand);
  party->PreparePanel();
}

void CTown::PrepareFacility(int facilityNo) const {
  for (const FacilityPictures& row : kFacilityPictures) {
    if (row.facility != facilityNo) continue;
    for (int CTown::*image : row.own) {
      if (image) PrepareImage(this->*image);
    }
    for (int CSystem::*image : row.shared) {
      if (image) PrepareImage(system->*image);
    }
    if (row.grid) {  // entered on the grid's first page, its first box chosen
      party->PrepareCharaBoxes(0, kGridBoxes);
      PrepareImage(party->Chara(0).stand);
    }
    if (row.wholeParty) party->PrepareFormation();
  }
  if (const char* music = ScreenMusicPath(facilityNo, party->musicSet)) PrepareSoundFile(music);
}

void CTown::RunMainMenu() {
  // The level-up facility keeps its points here and finds them cleared.
  std::fill(std::begin(system->work), std::end(system->work), 0);
  if (keyInput->IsTriggered(ButtonDown)) {
    mainCursor = mainCursor == 4 ? 0 : mainCursor + 1;
    town::PlaySound(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonUp)) {
    mainCursor = mainCursor == 0 ? 4 : mainCursor - 1;
    town::PlaySound(system->selectSound);
  } else if (keyInput->IsTriggered(ButtonDecide)) {
    town::PlaySound(system->decisionSound);
    system->transitionMode = TransitionCover;
    PrepareFacility(mainCursor + 1);
  }
  // Cancel wins over a Decide of the same frame: the hand-over tests openMenu first.
  if (keyInput->IsTriggered(ButtonCancel)) {
    system->transitionMode = TransitionCover;
    openMenu = 1;
    town::PlaySound(system->decisionSound);
    if (menu) menu->PrepareOpen();
  }
}

void CTown::ChangeScene() {
  switch (facility) {
    case FacilityMain:
      if (openMenu == 1) {
        // The camp menu clears openMenu when it hands back.
        active = 0;
        menu->OpenFromTown();
      } else {
        // The choice is read here before mainCursor is cleared below: cursor 4 gives 5, the record
        // house.
        facility = static_cast<Facility>(mainCursor + 1);
        ChangeMusic(facility);
        if (facility == FacilityRecord) ArmRematches();
        if (facility != FacilityGate) eventList->StartTownEvent(facility);
      }
      mainCursor = 0;
      break;
    case FacilityLevelUp:
      // Back to the first page and the first box, which PrepareFacility relies on when it prepares
      // only those for the next visit.
      levelUpCursor = 0;
      levelUpPage = 0;
      BackToMainMenu();
      break;
    case FacilityTraining:
      trainCursor = 0;
      trainPage = 0;
      BackToMainMenu();
      break;
    case FacilityParty:
      partySlot = 0;
      BackToMainMenu();
      break;
    case FacilityGate:
      LeaveGate();
      break;
    case FacilityRecord:
      recordCursor = 0;
      // A successful load leaves the house with RecordLoading set and loadWait at 60; without
      // these resets the next visit would open on that state and load the slot at once.
      recordState = RecordMain;
      loadWait = 0;
      BackToMainMenu();
      break;
    default:
      break;
  }
}

void CTown::BackToMainMenu() {
  facility = FacilityMain;
  ChangeMusic(FacilityMain);
}

// Puts the party back in its saved order and fills hp, sp and tp of those in it; a character
// outside the formation is not healed.
void CTown::RestoreFormation() {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int k = savedFormation[slot];
    // Copied even when it names no character, so an empty slot stays as it was saved.
    party->formation[slot] = k;
    if (k < 0 || k >= kCharaCount) continue;  // only 0-39 name a character
    CChara& c = party->Chara(k);
    c.hp = c.maxHp;
    c.sp = c.maxSp;
    c.tp = c.maxTp;
  }
}

void CTown::EnterFromCampMenu() {
  townMusic = LoadTownMusic(FacilityMain);
  SetActive(1);
  RestoreFormation();
}

void CTown::EnterFromDungeon() {
  EnterFromCampMenu();
  // Starts the piece now; after EnterFromCampMenu alone it waits for Run to find it silent.
  PlaySoundHandle(townMusic, 3, 1);
}

// The game-over screen borrows the record house's load menu, which changes recordState and
// loadWait, so both are cleared before the town shows. Pictures are loaded anew, and the formation
// is not restored from savedFormation, unlike the other two entries.
void CTown::EnterAfterDefeat() {
  facility = FacilityMain;
  recordCursor = 0;
  recordState = RecordMain;
  loadWait = 0;
  LoadResources();
  SetActive(1);
}

void CTown::DrawMainMenu() {
  DrawImage(0, 0, backGroundTown, 1);
  for (int i = 0; i < 5; ++i) {
    if (i == mainCursor) {
      SetBlend(2, 255);
      DrawImage(32, 64 + 32 * i, menuEntry[i], 1);
      // The blend stays set until changed, so it is put back here; otherwise the plain entries
      // after this one would be drawn with it too.
      SetBlend(0, 0);
    } else {
      DrawImage(16, 64 + 32 * i, menuEntry[i], 1);
    }
  }
  DrawSegment(0, 254, 640, 254, town::kWhite, 1);
  // The clamp keeps the table read in range whatever mainCursor holds; the loop above would simply
  // mark no entry.
  const MainEntry& entry = kMainEntries[std::clamp(mainCursor, 0, 4)];
  if (entry.line1) DrawTextFormat(30, 224, town::kWhite, "%s", entry.line1);
  DrawTextFormat(30, 239, town::kWhite, "%s", entry.line2);
  DrawImage(400, 30, party->Chara(0).stand, 1);
  DrawPartyStrip();
  SetBlend(1, 200);
  DrawImageMirrored(200, 240, shrineBalloon, 1);
  SetBlend(0, 0);
  DrawTextFormat(240, 290, town::kWhite, "さてと、");
  DrawTextFormat(240, 307, town::kWhite, "何をしようかしら？");
}
