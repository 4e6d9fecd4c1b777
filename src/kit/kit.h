// The platform kit: window, drawing, text, sound, input, matrices and random
// numbers. Everything above src/kit/ reaches the machine only through these
// calls; nothing outside src/kit/ includes SDL, FreeType or the codecs.
//
// Handles (images and sounds) are positive ints, never 0 and never reused in a
// run. -1 stands for a failed load. Every operation ignores -1, 0 and released
// handles, so the game never has to test a load result.
//
// Drawing goes into a 640 x 480 back screen. The blend mode and the brightness
// persist until changed and apply to every kind of drawing, text included.
#pragma once

#include <cstdint>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// ---- Start-up, frame loop, shut-down ---------------------------------------

int SetWindowTitle(const char* title);
int ChangeWindowMode(int windowed);  // 1 a window, 0 full screen; before InitPlatform
int SetLogOutput(int on);            // the kit keeps no log file; accepted and ignored
int InitPlatform();                  // 0, or -1 on failure
int EndPlatform();                   // 0, or -1 when the trace or a dump could not be written whole
int SelectDrawScreen(int screen);    // -2: the back screen (the only one)
int ClearScreen();
int PresentScreen();                 // shows the back screen, paced at 60 frames a second
int PumpMessages();                  // window events, music refill; -1 once the window is gone

// ---- Input -----------------------------------------------------------------

int IsKeyDown(int scanCode);         // classic PC scan codes: 1 Escape, 30 A, 31 S, 50 M ...
int ReadPadState(int which);         // 0x1001: keyboard merged with the first controller

// Input bits of ReadPadState.
inline constexpr int kPadDown = 0x01;
inline constexpr int kPadLeft = 0x02;
inline constexpr int kPadRight = 0x04;
inline constexpr int kPadUp = 0x08;
inline constexpr int kPadButton1 = 0x10;   // Z
inline constexpr int kPadButton2 = 0x20;   // X
inline constexpr int kPadButton3 = 0x40;   // C
inline constexpr int kPadButton4 = 0x80;   // A
inline constexpr int kPadButton5 = 0x100;  // S

// ---- Pictures ----------------------------------------------------------------

int SetFilterMode(int mode);         // 0 nearest, 1 bilinear for scaled and turned drawing
int LoadImageFile(const char* path, int flags = 0);
// The largest picture a load takes: 4096 x 4096 pixels in all, 16384 on a
// side. A damaged header would otherwise ask for gigabytes.
inline constexpr int kMostPictureSide = 16384;
inline constexpr int kMostPicturePixels = 4096 * 4096;
struct PictureSize {
  int w = 0;
  int h = 0;
};
// LoadImageFile for a picture the game has another to show in its place (a
// player's own): decoded at the load, so that damaged image data fails here
// and not at the first draw. -1, said nothing of, where the file gives no
// picture: the caller names it with what it shows instead. Where that is for
// its size alone, a picture whole but past the limits above, *tooLarge (when
// given) receives its size; otherwise 0 x 0.
int LoadWholeImageFile(const char* path, PictureSize* tooLarge = nullptr);
// Cuts a picture row by row into `count` cells of cellW x cellH, `columns`
// across and `rows` down; one handle per cell in handles[0..count). 0 or -1.
int LoadImageCells(const char* path, int count, int columns, int rows, int cellW, int cellH,
                   int* handles);
int SubImage(int x, int y, int w, int h, int source);
// useAlpha 0: opaque black; 1: fully transparent.
int CreateBlankImage(int w, int h, int useAlpha = 0);
// Screen pixels x1 <= x < x2, y1 <= y < y2 to the picture's top-left; `flag` is
// accepted and ignored.
int CaptureScreenRect(int x1, int y1, int x2, int y2, int image, int flag = 0);
int GetImageSize(int image, int* w, int* h);
int ReleaseImage(int image, int flags = 0);
// Hints that a picture is about to be drawn: its pixels are decoded ahead on a
// worker thread, so that the frame that first draws it need not wait for
// them. PrepareImageFile does it for a file the next scene will load (the
// load then shares the pixels). Neither changes what anything draws or
// returns; neither is traced; a file that cannot be read is left for its
// load to report.
void PrepareImage(int image);
void PrepareImageFile(const char* path);

// ---- Drawing -----------------------------------------------------------------

int SetBlend(int mode, int param);   // 0 none, 1 alpha, 2 add, 3 subtract, 4 multiply
int SetBrightness(int r, int g, int b);
unsigned int ColorOf(int r, int g, int b);  // 0xRRGGBB

int DrawImage(int x, int y, int image, int transparent);
int DrawImageMirrored(int x, int y, int image, int transparent);
int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                     int mirror = 0);
int DrawImageRotatedAt(int x, int y, int cx, int cy, double scale, double angle, int image,
                       int transparent, int mirror = 0);
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  int transparent);
int DrawRect(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
// The draws between these two may reach the screen last first, each picture
// on the pixels no later draw has covered: an opaque, unblended picture draw
// hides what lies beneath it. The screen comes out as if they were drawn in
// order; the pictures beneath cost only what shows of them. Fills and text in
// between keep their place. Opening a stack already open changes nothing; the
// first EndStackedDraws closes it.
void BeginStackedDraws();
void EndStackedDraws();
int DrawSegment(int x1, int y1, int x2, int y2, unsigned int colour, int thickness);

// ---- Text --------------------------------------------------------------------

int SetFontStyle(int style);
int SetFontWeight(int weight);
int SetFontPixelSize(int size);
int SetFontFace(const char* face, int charset = -1);
// printf into a bounded buffer (long texts are cut), UTF-8, top-left at (x, y).
int DrawTextFormat(int x, int y, unsigned int colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Width of a text in Shift-JIS bytes: ASCII and half-width katakana count 1, the rest 2.
int SjisWidth(const char* utf8);
// How far right of x a text drawn at x reaches, its edge included, in pixels
// of the current font: 0 for a text without ink, -1 without a font. Not traced.
int TextPixelWidth(const char* utf8);
// The text as DrawTextFormat draws it ("%s"), but narrowed across so that it
// reaches no further right than x + width (never widened): the same letters
// and height, pressed closer. A width below 1 draws nothing.
int DrawTextNarrowed(int x, int y, int width, unsigned int colour, const char* utf8);

// ---- Sound -------------------------------------------------------------------

int SetSoundLoadMode(int mode);      // 3: music streams from its file
int LoadSoundFile(const char* path, int buffers, int unused = -1);
// Hints that the next scene will load this sound file: its bytes are read and
// an OGG's pages and headers checked ahead (on one core in the frames' spare
// time), so that the load finds them done. Changes nothing a load returns or
// plays; not traced; a file that cannot be read is left for its load to report.
void PrepareSoundFile(const char* path);
int PlaySoundHandle(int sound, int type, int fromTop = 1);  // type 1 once, 3 looped
int StopSound(int sound);
int IsSoundPlaying(int sound);       // 1 playing, 0 not, -1 for -1, 0 or a released handle
int ReleaseSound(int sound);

// ---- Archives ----------------------------------------------------------------

int SetArchiveKey(const char* key);

// ---- Random numbers ----------------------------------------------------------

int RandomUpTo(int max);             // uniform over 0..max inclusive; 0 for max <= 0

// ---- Matrices: 4 x 4, single precision, row vectors (translation in row 4) ----

struct Matrix {
  float m[4][4];
};
struct Vector3 {
  float x, y, z;
};

void MatrixIdentity(Matrix* out);
void MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b);  // a acts first
void MatrixScale(Matrix* out, float sx, float sy, float sz);
void MatrixRotateZ(Matrix* out, float angle);  // clockwise on screen
void MatrixTranslate(Matrix* out, float x, float y, float z);
void TransformVector(Vector3* out, const Vector3* in, const Matrix* m);
