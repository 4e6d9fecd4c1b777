#include "shell/system.h"

#include "kit/kit.h"

namespace {

constexpr int kSwirlFrames = 60;

// The wipe's grid of 32-pixel tiles.
constexpr int kTileSize = 32;
constexpr int kTileColumns = 20;
constexpr int kTileRows = 15;
// A tile spins and grows for this many frames past its diagonal, then lies flat.
constexpr int kTileSpinFrames = 30;

// Each shared sound may overlap itself up to three times.
constexpr int kSoundBuffers = 3;

}  // namespace

CSystem::CSystem() {
  // A strip that fails to load leaves its cells at -1, which draw nothing.
  for (int& h : sFigure) h = -1;
  for (int& h : mFigure) h = -1;
  LoadImageCells("img/System_SFigure.png", 10, 10, 1, 8, 12, sFigure);
  sSlash = LoadImageFile("img/System_SSlash.png");
  LoadImageCells("img/System_MFigure.png", 10, 10, 1, 10, 15, mFigure);
  mSlash = LoadImageFile("img/System_MSlash.png");
  wallPaper = LoadImageFile("img/System_WallPaper1.png");
  fadeBlock = LoadImageFile("img/System_FadeBlock.png");
  blackScreen = LoadImageFile("img/System_BlackScreen.png");
  grayScreen = LoadImageFile("img/System_GrayScreen.png");
  whiteScreen = LoadImageFile("img/System_WhiteScreen.png");
  swirlScreen = LoadImageFile("img/System_BlackScreen.png");
  charaInfoFrameSelect = LoadImageFile("img/System_CharaInfoFrameSelect.png");
  choices = LoadImageFile("img/System_Choices.png");
  lChoices = LoadImageFile("img/System_LChoices.png");
  llChoices = LoadImageFile("img/System_LLChoices.png");
  lllChoices = LoadImageFile("img/System_LLLChoices.png");
  messageBox = LoadImageFile("img/System_MessageBox.png");
  balloon = LoadImageFile("img/System_Fukidashi1.png");

  decisionSound = LoadSoundFile("wav/System_Decision.wav", kSoundBuffers);
  cancelSound = LoadSoundFile("wav/System_Cancel.wav", kSoundBuffers);
  errorSound = LoadSoundFile("wav/System_Error.wav", kSoundBuffers);
  selectSound = LoadSoundFile("wav/System_Select.wav", kSoundBuffers);
  warpSound = LoadSoundFile("wav/System_Warp.wav", kSoundBuffers);
  restSound = LoadSoundFile("wav/System_Rest.wav", kSoundBuffers);
}

int CSystem::StepTransition() {
  TransitionMode& mode = transitionMode;
  int& frame = transitionFrame;
  switch (mode) {
    case TransitionUncover:
      if (frame > 0) {
        --frame;
      } else {
        mode = TransitionNone;
      }
      break;
    case TransitionCover:
      if (frame < kCoverFrames) {
        ++frame;
      } else {
        mode = TransitionUncover;
      }
      break;
    case TransitionBattle:
      if (frame < kSwirlFrames) {
        ++frame;
      } else {
        mode = TransitionUncover;
        frame = kCoverFrames;
      }
      break;
    default:
      break;
  }

  if (mode == TransitionUncover || mode == TransitionCover) DrawWipe(frame);
  if (mode == TransitionBattle) DrawSwirl(frame);

  return (mode == TransitionCover && frame == kCoverFrames) ||
         (mode == TransitionBattle && frame == kSwirlFrames);
}

// The wipe runs from the top-left corner along the diagonals: a tile starts
// small and spinning when the frame passes its diagonal and lies flat once the
// frame is more than 30 past it. The tiles overlap, a grown one hiding dozens
// drawn before it: stacked, only what shows of each is drawn.
void CSystem::DrawWipe(int frame) const {
  BeginStackedDraws();
  for (int i = 0; i < kTileColumns; ++i) {
    for (int j = 0; j < kTileRows; ++j) {
      const int d = i + j;
      if (d < frame && frame <= d + kTileSpinFrames) {
        const int age = frame - d;
        DrawImageRotated(kTileSize * i + kTileSize / 2, kTileSize * j + kTileSize / 2,
                         0.33f * static_cast<float>(age), 12.0f * static_cast<float>(age),
                         fadeBlock, 0);
      } else if (frame > d + kTileSpinFrames) {
        DrawImage(kTileSize * i, kTileSize * j, fadeBlock, 0);
      }
    }
  }
  EndStackedDraws();
}

// The scene as drawn in the swirl's first frame spins and grows about a point
// right of the screen centre, and is darkened subtractively in the last 15 frames.
void CSystem::DrawSwirl(int frame) const {
  if (frame == 1) CaptureScreenRect(0, 0, kScreenWidth, kScreenHeight, swirlScreen);
  const float c = static_cast<float>(frame);
  const float scale = 1.0f + 0.05f * c;
  const float angle = c * 0.017444444444444446f * 4.0f;
  DrawImageRotated(360, 240, scale, angle, swirlScreen, 0);
  if (frame > 45) {
    SetBlend(3, 18 * frame - 810);
    DrawImageRotated(360, 240, scale, angle, swirlScreen, 0);
    SetBlend(0, 128);
  }
}
