#include "shell/title.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/party.h"
#include "savedata/savedata.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

constexpr int kIntroFrames = 180;  // input is ignored until the intro has ended
constexpr int kFadeFrames = 60;    // new-game and load fades
constexpr int kMenuEntries = 3;
constexpr int kMenuQuit = 2;

// The title's picture replaces the logo from this frame on.
constexpr int kPictureStart = 120;
// Particles spawn while the frame lies in [kPictureStart, kSpawnEnd].
constexpr int kSpawnEnd = 136;
constexpr int kGlowSpawnCount = 20;
constexpr int kSparkSpawnCount = 10;

// Particles live in the system's work area, ten ints each.
constexpr int kParticleInts = 10;
constexpr int kSparkFirst = 0;
constexpr int kSparkEnd = 200;
constexpr int kGlowFirst = 200;
constexpr int kGlowEnd = 500;
enum ParticleField { Age, X, Y, Direction, Speed, Scale, Growth, Glow };

constexpr int kTitleMusicBuffers = 3;
using kit::kWhite;

// Where the menu says that a new game cannot start: centred above the entries.
constexpr int kRefusedX = 192;
constexpr int kRefusedY = 300;


void ClearBlend() { SetBlend(0, 0); }

// Draws a picture scaled and turned about its centre.
void DrawCentred(int x, int y, float scale, int image) {
  DrawImageRotated(x, y, scale, 0.0, image, 1);
}

int* Particle(CSystem* system, int p) { return &system->work[p * kParticleInts]; }

int FirstFreeParticle(CSystem* system, int first, int end) {
  for (int p = first; p < end; ++p) {
    if (Particle(system, p)[Age] == 0) return p;
  }
  return -1;
}

void MoveParticle(int* q) {
  q[Age] += 1;
  q[Scale] += q[Growth];
  const float radians = static_cast<float>(q[Direction]) * 0.01745329f;
  const float speed = static_cast<float>(q[Speed]);
  q[X] += static_cast<int>(speed * std::cos(radians));
  q[Y] += static_cast<int>(speed * std::sin(radians));
}

// The random direction of a new particle: roughly any way, jittered.
int RandomDirection() {
  const int base = RandomUpTo(359);
  return base + RandomUpTo(60) - 30;
}

}  // namespace

CTitle::CTitle() {
  titleBack = LoadImageFile("img/Title_TitleBack.png");
  circleLogo = LoadImageFile("img/Title_CicleLogo.png");
  titleLogo = LoadImageFile("img/Title_TitleLogo.png");
  dataLoad1 = LoadImageFile("img/System_DataLoad1.png");
  dataLoad2 = LoadImageFile("img/System_DataLoad2.png");
  flashPicture = LoadImageFile("img/Spell_Spell8_Graph0.png");
  sparkPicture = LoadImageFile("img/Spell_Spell3_Graph4.png");
  glowPicture = LoadImageFile("img/Spell_Spell16_Graph1.png");
  circle1 = LoadImageFile("img/Title_Circle1.png");
  circle2 = LoadImageFile("img/Title_Circle2.png");
  relief1 = LoadImageFile("img/Title_Relief1.png");
  relief2 = LoadImageFile("img/Title_Relief2.png");
  colorLayer = LoadImageFile("img/Title_Color.png");
  for (int& h : menuText) h = -1;
  LoadImageCells("img/Title_Moji.png", kMenuEntries, 1, kMenuEntries, 165, 32, menuText);
  titleMusic = LoadSoundFile("bgm/Title.ogg", kTitleMusicBuffers);
  // The title's picture replaces the logo with all of these drawn at once:
  // they decode on the workers from here, while the rest of the game loads
  // and the window opens, in the order the intro first draws them.
  for (int image : {circleLogo, titleBack, titleLogo, flashPicture, sparkPicture, glowPicture, circle1,
                    circle2, relief1, relief2, colorLayer, menuText[0], dataLoad1, dataLoad2})
    PrepareImage(image);
}

// What follows the intro: the new game's white flash and fade, and the
// town's main menu, decoded on the workers while the intro plays.
void CTitle::PrepareAhead() const {
  if (system) {  // the new game's white flash and the fade to the town
    PrepareImage(system->whiteScreen);
    PrepareImage(system->blackScreen);
  }
  if (town) town->PrepareMainMenu();
}

int CTitle::Run() {
  if (introFrame < kIntroFrames) {
    ++introFrame;
    if (introFrame == 1) PlaySoundHandle(titleMusic, 3, 1);
    if (introFrame == 2) PrepareAhead();  // after the first frame, which shows the logo alone
  }

  switch (titleState) {
    case TitleMenu:
      if (introFrame < kIntroFrames) break;
      if (keyInput->IsTriggered(ButtonUp)) {
        menuCursor = menuCursor == 0 ? kMenuQuit : menuCursor - 1;
      } else if (keyInput->IsTriggered(ButtonDown)) {
        menuCursor = menuCursor == kMenuQuit ? 0 : menuCursor + 1;
      } else if (keyInput->IsTriggered(ButtonDecide)) {
        if (menuCursor == 0) {
          titleState = TitleNewGame;
          fadeFrame = 0;
          newGameRefused = 0;
        } else if (menuCursor == 1) {
          // Read again at each later opening, as the record house does (a
          // slot that could not be read a moment ago may be read now), before
          // this frame draws them; the first opening reads on its first step.
          titleState = TitleLoadMenu;
          if (summaryLoaded == 1) ReadShownSlots(shownSlots);
        } else {
          return 1;
        }
      } else if (keyInput->IsTriggered(ButtonCancel)) {
        menuCursor = kMenuQuit;
      }
      break;
    case TitleNewGame:
      if (++fadeFrame == kFadeFrames) StartNewGame();
      break;
    case TitleLoadMenu:
      RunLoadMenu();
      break;
    default:
      break;
  }

  if (introFrame < kPictureStart) {
    DrawLogo(introFrame);
  } else {
    DrawTitlePicture(introFrame);
  }

  if (titleState == TitleNewGame) {
    SetBlend(1, 6 * fadeFrame);
    DrawImage(0, 0, system->blackScreen, 0);
    ClearBlend();
  } else if (titleState == TitleLoadMenu) {
    DrawLoadMenu();
  } else if (newGameRefused != 0) {
    DrawTextFormat(kRefusedX, kRefusedY, kWhite, "%s",
                   newGameRefused == kSaveFolderUnwritable ? kSaveFolderUnwritableText : kNewGameRefusedText);
  }
  return 0;
}

void CTitle::Reopen() {
  if (titleMusic == -1) titleMusic = LoadSoundFile("bgm/Title.ogg", kTitleMusicBuffers);
  introFrame = 0;
  menuCursor = 0;
  titleState = TitleMenu;
  fadeFrame = 0;
  summaryLoaded = 0;
  loadState = 0;
  slotCursor = 0;
  loadFade = 0;
  newGameRefused = 0;
  // The particles start from an empty pool, as they did at start-up.
  for (int i = kSparkFirst * kParticleInts; i < kGlowEnd * kParticleInts; ++i) system->work[i] = 0;
}

// The game begins with the party and the event states of a slot; the town,
// active since its construction, runs from the next frame.
void CTitle::StartGame(int slot) {
  // A slot damaged since its summary was read, or not loaded now (for the
  // working folder or a read that failed), stays on the menu, which says which.
  const LoadResult loaded = party->Load(slot, eventList);
  if (loaded != LoadResult::Loaded) {
    shownSlots[slot - 1].face = savedata::FaceAfterFailedLoad(loaded);
    loadState = 0;
    loadFade = 0;
    PlaySoundHandle(system->errorSound, 1, 1);
    return;
  }
  EnterPlay();
}

// A new game starts from the whole new-game set or not at all: one begun
// without it would play on with the party, the explored maps and the event
// states of the game loaded before, and its first save would write them
// over the chosen slot. The party load reads the event states with the
// party files, before it changes anything.
void CTitle::StartNewGame() {
  const LoadResult loaded = party->Load(kDataSlot, eventList);
  if (loaded != LoadResult::Loaded) {
    titleState = TitleMenu;
    fadeFrame = 0;
    newGameRefused = loaded == LoadResult::WorkFolderFailed ? kSaveFolderUnwritable : kNewGameUnreadable;
    PlaySoundHandle(system->errorSound, 1, 1);
    return;
  }
  EnterPlay();
}

void CTitle::EnterPlay() {
  StopSound(titleMusic);
  ReleaseSound(titleMusic);
  titleMusic = -1;
  system->gameMode = GameModePlay;
}

void CTitle::DrawLogo(int f) {
  SetBlend(1, f <= 70 ? 10 * f : 255 - 10 * (f - 70));
  DrawImage(400, 410, circleLogo, 1);
  ClearBlend();
}

void CTitle::DrawTitlePicture(int f) {
  DrawImage(0, 0, titleBack, 1);
  if (f >= 140) {
    SetBlend(1, 12 * (f - 140));
    DrawImage(0, 0, colorLayer, 1);
    ClearBlend();
  }
  // The two reliefs slide apart, then rest.
  const int slide = f <= 144 ? 5 * (f - kPictureStart) : 130;
  DrawCentred(320 + slide, 240, 1.0f, relief1);
  DrawCentred(320 - slide, 240, 1.0f, relief2);
  DrawCentred(320, 114, 1.0f, circle1);
  DrawCentred(320, 114, 1.0f, circle2);

  const bool spawning = f >= kPictureStart && f <= kSpawnEnd;
  if (spawning) SpawnGlowParticles(f);
  DrawGlowParticles();
  ClearBlend();
  DrawCentred(324, 114, 1.0f, titleLogo);
  if (spawning) SpawnSparkParticles(f);
  DrawSparkParticles();

  const float flashScale = 1.0f + 0.06f * static_cast<float>(f - kPictureStart);
  const int flash = 720 - 4 * f;
  SetBlend(1, flash);
  DrawCentred(320, 100, flashScale, flashPicture);
  SetBlend(2, flash);
  DrawCentred(320, 100, flashScale, flashPicture);
  ClearBlend();

  if (f == kIntroFrames) {
    const int band = 40 * menuCursor;
    SetBlend(1, 128);
    DrawRect(0, 334 + band, 640, 366 + band, ColorOf(0, 0, 0), 1);
    ClearBlend();
    DrawSegment(0, 333 + band, 640, 333 + band, kWhite, 1);
    DrawSegment(0, 367 + band, 640, 367 + band, kWhite, 1);
  }
  DrawMenuEntries(f);

  if (f < 140) {
    SetBlend(1, 255 - 12 * (f - kPictureStart));
    DrawImage(0, 0, system->whiteScreen, 1);
    ClearBlend();
  }
}

// Each entry zooms in over ten frames, five frames after the one above it.
void CTitle::DrawMenuEntries(int f) {
  for (int k = 0; k < kMenuEntries; ++k) {
    const int t = f - 160 - 5 * k;
    const int y = 350 + 40 * k;
    if (t < 0) continue;
    if (t < 10) {
      SetBlend(1, 25 * t);
      DrawCentred(320, y, 2.0f - 0.1f * static_cast<float>(t), menuText[k]);
      ClearBlend();
      continue;
    }
    DrawCentred(320, y, 1.0f, menuText[k]);
    if (k == menuCursor) {
      SetBlend(2, 255);
      DrawCentred(320, y, 1.0f, menuText[k]);
      ClearBlend();
    }
  }
}

// Glow particles rise along a vertical line that sweeps 64 pixels a frame.
void CTitle::SpawnGlowParticles(int f) {
  for (int n = 0; n < kGlowSpawnCount; ++n) {
    const int p = FirstFreeParticle(system, kGlowFirst, kGlowEnd);
    if (p < 0) return;
    int* q = Particle(system, p);
    q[Age] = 1;
    q[X] = ((f - kPictureStart) * 64 + RandomUpTo(40) - 20) * 100;
    q[Y] = RandomUpTo(480) * 100;
    q[Direction] = RandomDirection();
    q[Speed] = RandomUpTo(400) + 400;
    q[Scale] = RandomUpTo(200) + 200;
    q[Growth] = RandomUpTo(6);
    q[Glow] = RandomUpTo(150) + 100;
  }
}

// Spark particles appear in a band near the top that sweeps 48 pixels a frame.
void CTitle::SpawnSparkParticles(int f) {
  for (int n = 0; n < kSparkSpawnCount; ++n) {
    const int p = FirstFreeParticle(system, kSparkFirst, kSparkEnd);
    if (p < 0) return;
    int* q = Particle(system, p);
    q[Age] = 1;
    q[X] = ((f - kPictureStart) * 48 + RandomUpTo(40) - 20) * 100;
    q[Y] = (RandomUpTo(40) + 80) * 100;
    q[Direction] = RandomDirection();
    q[Speed] = RandomUpTo(400) + 400;
    q[Scale] = RandomUpTo(12) + 6;
    q[Growth] = RandomUpTo(1);
  }
}

void CTitle::DrawGlowParticles() {
  for (int p = kGlowFirst; p < kGlowEnd; ++p) {
    int* q = Particle(system, p);
    if (q[Age] < 1) continue;
    const float scale = static_cast<float>(q[Scale]) / 100.0f;
    SetBlend(2, q[Glow]);
    DrawCentred(q[X] / 100, q[Y] / 100, scale, glowPicture);
    DrawCentred(q[X] / 100, q[Y] / 100, scale, glowPicture);
    MoveParticle(q);
    q[Glow] -= 10;
    if (q[Glow] <= 0) q[Age] = 0;
  }
}

// Sparks are never freed; they fade to nothing after 32 frames.
void CTitle::DrawSparkParticles() {
  for (int p = kSparkFirst; p < kSparkEnd; ++p) {
    int* q = Particle(system, p);
    if (q[Age] < 1) continue;
    const float scale = static_cast<float>(q[Scale]) / 100.0f;
    const int fade = 255 - 8 * q[Age];
    SetBlend(1, fade);
    DrawCentred(q[X] / 100, q[Y] / 100, scale, sparkPicture);
    SetBlend(2, fade);
    DrawCentred(q[X] / 100, q[Y] / 100, scale, sparkPicture);
    DrawCentred(q[X] / 100, q[Y] / 100, scale, sparkPicture);
    MoveParticle(q);
  }
  ClearBlend();
}

void CTitle::RunLoadMenu() {
  if (summaryLoaded == 0) {
    summaryLoaded = 1;
    ReadShownSlots(shownSlots);
  }

  if (loadState == 0) {
    if (keyInput->IsTriggered(ButtonUp)) {
      slotCursor = slotCursor == 0 ? kSaveSlots - 1 : slotCursor - 1;
    } else if (keyInput->IsTriggered(ButtonDown)) {
      slotCursor = slotCursor == kSaveSlots - 1 ? 0 : slotCursor + 1;
    } else if (keyInput->IsTriggered(ButtonDecide)) {
      if (!savedata::HoldsGame(shownSlots[slotCursor].face)) {
        PlaySoundHandle(system->errorSound, 1, 1);
      } else {
        loadState = 1;
      }
    } else if (keyInput->IsTriggered(ButtonCancel)) {
      slotCursor = 0;
      titleState = TitleMenu;
    }
  } else if (++loadFade == kFadeFrames) {
    StartGame(slotCursor + 1);
  }
}

void CTitle::DrawLoadMenu() {
  SetBlend(1, 178);
  DrawImage(0, 0, system->blackScreen, 0);
  ClearBlend();
  DrawImage(0, 210, dataLoad1, 1);
  DrawTextFormat(500, 342, kWhite, "ＤＡＴＡ%d", slotCursor + 1);
  for (int i = 0; i < kSaveSlots; ++i) {
    DrawImage(430, 32 + 50 * i, dataLoad2, 1);
    if (i == slotCursor) {
      SetBlend(2, 255);
      DrawImage(430, 32 + 50 * i, dataLoad2, 1);
      ClearBlend();
    }
    DrawTextFormat(550, 48 + 50 * i, kWhite, "ＤＡＴＡ%d", i + 1);
  }

  if (summaryLoaded == 1) DrawShownSlot(shownSlots[slotCursor], *party);

  if (loadState == 1) {
    SetBlend(1, 6 * loadFade);
    DrawImage(0, 0, system->blackScreen, 0);
    ClearBlend();
  }
}
