// What every scene shares besides the input: the common pictures and sounds,
// the game mode, a scratch area, and the screen transition that every change
// of scene goes through.
#pragma once

enum TransitionMode : int {
  TransitionNone = 0,
  TransitionUncover = 1,
  TransitionCover = 2,
  TransitionBattle = 3,  // the battle swirl
};

enum class GameMode : int {
  GameModeTitle = 0,
  GameModePlay = 1,
};
using enum GameMode;

inline constexpr int kSystemWorkSize = 10000;
// The frames of a cover wipe, and of an uncover; at the last the screen is
// wholly covered.
inline constexpr int kCoverFrames = 36;

class CSystem {
 public:
  // A scene starts a transition by writing TransitionCover or TransitionBattle
  // here while it is TransitionNone; it never writes transitionFrame.
  int transitionFrame = kCoverFrames;
  TransitionMode transitionMode = TransitionUncover;  // the first scene opens from full cover
  GameMode gameMode = GameModeTitle;

  int sFigure[10];  // digits 0-9, 8 x 12
  int sSlash;
  int mFigure[10];  // digits 0-9, 10 x 15
  int mSlash;
  int wallPaper;    // background of the dungeon and the events
  int fadeBlock;    // the 32 x 32 tile of the wipe
  int blackScreen;
  int grayScreen;
  int whiteScreen;
  int swirlScreen;  // the screen is copied into it when the battle swirl starts
  int charaInfoFrameSelect;
  int choices;
  int lChoices;
  int llChoices;
  int lllChoices;
  int messageBox;
  int balloon;      // the speech balloon of the dialogue frame

  int decisionSound;
  int cancelSound;
  int errorSound;
  int selectSound;
  int warpSound;
  int restSound;

  // Scratch shared by the scenes: the title's particles, the level-up
  // facility's points, counters of event scripts.
  int work[kSystemWorkSize] = {};

  // Loads every picture and sound; they live as long as the program.
  CSystem();

  // Advances the running transition by one frame and draws it over the
  // frame drawn so far. Returns 1 on the call on which the screen has just
  // become fully covered, else 0.
  int StepTransition();

 private:
  void DrawWipe(int frame) const;
  void DrawSwirl(int frame) const;
};
