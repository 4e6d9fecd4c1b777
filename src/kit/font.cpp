#include "kit/font.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>

#include "kit/work_ahead.h"

namespace kit::detail {

namespace {

// The face the game asks for is a Windows font. Its place is taken by a
// rounded Japanese face, then a plain Japanese gothic; fontconfig's own
// choices for Japanese follow for anything those two lack.
constexpr const char* kPreferredFamilies[] = {"MotoyaLMaru", "IPAGothic"};
constexpr int kMaxFallbacks = 16;
constexpr int kDefaultSize = 16;
constexpr int kMaxSize = 256;
// What opening the faces is taken to cost when the frames' spare time does
// it on one core (fontconfig's start: 7 ms measured here on a busy host).
constexpr auto kOpeningGuess = std::chrono::milliseconds(12);

// Grows a coverage mask by one pixel each way: each pixel takes the largest
// coverage of its 3 x 3 neighbourhood.
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& src, int w, int h) {
  const int ew = w + 2;
  const int eh = h + 2;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(ew) * h, 0);
  for (int y = 0; y < h; ++y) {  // horizontal pass into columns shifted by one
    const std::uint8_t* s = &src[static_cast<std::size_t>(y) * w];
    std::uint8_t* d = &rows[static_cast<std::size_t>(y) * ew];
    for (int x = 0; x < ew; ++x) {
      std::uint8_t m = 0;
      for (int sx = x - 2; sx <= x; ++sx) {
        if (sx >= 0 && sx < w) m = std::max(m, s[sx]);
      }
      d[x] = m;
    }
  }
  std::vector<std::uint8_t> out(static_cast<std::size_t>(ew) * eh, 0);
  for (int y = 0; y < eh; ++y) {
    std::uint8_t* d = &out[static_cast<std::size_t>(y) * ew];
    for (int sy = y - 2; sy <= y; ++sy) {
      if (sy < 0 || sy >= h) continue;
      const std::uint8_t* s = &rows[static_cast<std::size_t>(sy) * ew];
      for (int x = 0; x < ew; ++x) d[x] = std::max(d[x], s[x]);
    }
  }
  return out;
}

// Open sets of faces. fontconfig is shut down with the last one, so that a
// finished kit leaves nothing of it behind. Faces may be opened on a worker
// (Font::OpenAhead): an opening, and the count with fontconfig's end, go
// under the lock, and so does a fork, so that a child never inherits
// fontconfig half-way through an opening on a thread it does not have.
int g_openFaces = 0;
std::mutex g_fontconfigLock;

void HoldFontconfigAcrossForks() {
  static const bool once = [] {
    pthread_atfork([] { g_fontconfigLock.lock(); }, [] { g_fontconfigLock.unlock(); },
                   [] { g_fontconfigLock.unlock(); });
    return true;
  }();
  (void)once;
}

}  // namespace

struct Font::Faces {
  struct Entry {
    std::string file;
    int index = 0;
    FcCharSet* charset = nullptr;
    FT_Face face = nullptr;
    bool tried = false;
  };
  FT_Library library = nullptr;
  std::vector<Entry> entries;
  int size = kDefaultSize;
  int ascent = -1;
  std::string primaryFile;
  bool antialias = true;
  bool edge = false;
  std::unordered_map<char32_t, Glyph> glyphs;
  bool fontconfig = false;

  ~Faces() {
    for (Entry& e : entries) {
      if (e.face) FT_Done_Face(e.face);
      if (e.charset) FcCharSetDestroy(e.charset);
    }
    if (library) FT_Done_FreeType(library);
    if (!fontconfig) return;
    std::lock_guard<std::mutex> lock(g_fontconfigLock);
    if (--g_openFaces == 0) FcFini();
  }

  FT_Face FaceAt(std::size_t i) {
    Entry& e = entries[i];
    if (!e.tried) {
      e.tried = true;
      if (FT_New_Face(library, e.file.c_str(), e.index, &e.face) != 0) {
        e.face = nullptr;
      } else if (FT_Set_Pixel_Sizes(e.face, 0, static_cast<FT_UInt>(size)) != 0) {
        FT_Done_Face(e.face);
        e.face = nullptr;
      }
    }
    return e.face;
  }

  // The first face that has the character, else the first face's
  // missing-character box.
  std::pair<FT_Face, FT_UInt> Find(char32_t c) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].charset && !FcCharSetHasChar(entries[i].charset, c)) continue;
      if (FT_Face face = FaceAt(i)) {
        if (FT_UInt index = FT_Get_Char_Index(face, c)) return {face, index};
      }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (FT_Face face = FaceAt(i)) return {face, 0};
    }
    return {nullptr, 0};
  }

  Glyph Render(FT_Face face, FT_UInt index) {
    Glyph g;
    const FT_Int32 load = FT_LOAD_NO_BITMAP | (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, index, load) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = -slot->bitmap_top;
    g.body.resize(static_cast<std::size_t>(g.width) * g.height);
    const int stride = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    for (int y = 0; y < g.height; ++y) {
      const int row = bm.pitch < 0 ? g.height - 1 - y : y;
      const unsigned char* src = bm.buffer + static_cast<std::size_t>(row) * stride;
      std::uint8_t* dst = &g.body[static_cast<std::size_t>(y) * g.width];
      for (int x = 0; x < g.width; ++x) {
        dst[x] = mono ? ((src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : src[x];
      }
    }
    if (edge) g.edge = Dilate(g.body, g.width, g.height);
    return g;
  }
};

Font::Font() = default;
Font::~Font() { DropAhead(); }

void Font::DropAhead() {
  if (!ahead_) return;
  CancelAhead(*ahead_);
  FinishAhead(*ahead_);  // a worker's opening runs to its end
  ahead_.reset();
  aheadFaces_.reset();
}

void Font::Invalidate() {
  DropAhead();
  faces_.reset();
  ++generation_;
}

void Font::OpenAhead() {
  if (faces_ || ahead_) return;
  std::unique_ptr<Faces>* slot = &aheadFaces_;  // lives until the work has run or was dropped
  ahead_ = WorkAhead(
      [slot, style = style_, weight = weight_, size = size_, face = face_] {
        *slot = Build(style, weight, size, face);
      },
      {.guess = kOpeningGuess});
}

void Font::SetStyle(int style) {
  if (style != style_) Invalidate();
  style_ = style;
}

void Font::SetWeight(int weight) {
  if (weight != weight_) Invalidate();
  weight_ = weight;
}

void Font::SetPixelSize(int size) {
  size = size < 1 ? kDefaultSize : std::min(size, kMaxSize);
  if (size != size_) Invalidate();
  size_ = size;
}

void Font::SetFace(const char* face) {
  std::string name = face ? face : "";
  if (name != face_) Invalidate();
  face_ = std::move(name);
}

void Font::Close() { Invalidate(); }

Font::Faces* Font::Open() {
  if (faces_) return faces_.get();
  const LoadSpan span(kit::test::LoadKind::FontOpen, face_);
  if (ahead_) {
    FinishAhead(*ahead_);
    ahead_.reset();
    faces_ = std::move(aheadFaces_);
  } else {
    faces_ = Build(style_, weight_, size_, face_);
  }
  return faces_.get();
}

std::unique_ptr<Font::Faces> Font::Build(int style, int weight, int size, const std::string& face) {
  HoldFontconfigAcrossForks();
  std::lock_guard<std::mutex> lock(g_fontconfigLock);
  auto faces = std::make_unique<Faces>();
  faces->size = size;
  faces->antialias = (style & kFontAntialias) != 0;
  faces->edge = (style & kFontEdge) != 0;
  if (FT_Init_FreeType(&faces->library) != 0) faces->library = nullptr;
  if (faces->library && FcInit()) {
    ++g_openFaces;
    faces->fontconfig = true;
    FcPattern* pattern = FcPatternCreate();
    if (!face.empty()) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    }
    for (const char* family : kPreferredFamilies) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 7 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, size);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
      for (int i = 0; i < set->nfont && static_cast<int>(faces->entries.size()) < kMaxFallbacks; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset);
        Faces::Entry e;
        e.file = reinterpret_cast<const char*>(file);
        e.index = index;
        e.charset = charset ? FcCharSetCopy(charset) : nullptr;
        faces->entries.push_back(std::move(e));
      }
      FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
  }
  for (std::size_t i = 0; i < faces->entries.size(); ++i) {
    if (FT_Face face = faces->FaceAt(i)) {
      faces->ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
      faces->primaryFile = faces->entries[i].file;
      break;
    }
  }
  return faces;
}

int Font::Ascent() { return Open()->ascent; }

std::string Font::PrimaryFile() { return Open()->primaryFile; }

const Glyph* Font::Get(char32_t c) {
  Open();
  auto it = faces_->glyphs.find(c);
  if (it != faces_->glyphs.end()) return &it->second;
  auto [face, index] = faces_->Find(c);
  if (!face) return nullptr;
  return &faces_->glyphs.emplace(c, faces_->Render(face, index)).first->second;
}

Font& DefaultFont() {
  static Font font;
  return font;
}

}  // namespace kit::detail
