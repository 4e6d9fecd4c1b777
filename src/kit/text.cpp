// Formatted text in the default font. A text is laid out into one coverage
// mask for its bodies and one for their dark edges, and each goes to the back
// screen in a single blend, edges first, so neighbouring characters never
// darken each other. Rendered texts are kept, so a text that stays on the
// screen costs only its blending.
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/font.h"
#include "kit/kit.h"
#include "kit/kit_core.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/text_codec.h"

namespace kit::detail {
namespace {

// Texts are formatted into a buffer of this many Shift-JIS bytes, the
// terminating zero included; longer ones are cut at a whole character.
constexpr int kTextBufferBytes = 2048;

std::string Format(const char* format, va_list args) {
  char small[1024];
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  std::string text;
  if (n < 0) {
    text.clear();
  } else if (n < static_cast<int>(sizeof small)) {
    text.assign(small, static_cast<std::size_t>(n));
  } else {
    text.resize(static_cast<std::size_t>(n));
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  text.resize(CutToSjisBytes(text, kTextBufferBytes - 1).size());
  return text;
}

// A text laid out and rasterized: the masks of its bodies and of its edges,
// and where they lie from the text's origin.
struct Rendered {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<std::uint8_t> body, edge;
};

// The game draws the same texts frame after frame; they are rendered once.
// The cache is dropped whole when it fills up or the font changes.
constexpr std::size_t kCachedTexts = 256;

struct TextCache {
  std::unordered_map<std::string, Rendered> texts;
  std::uint64_t fontGeneration = 0;
};

TextCache& Cache() {
  static TextCache cache;
  return cache;
}

void BlitMax(std::uint8_t* dst, int dstPitch, const std::uint8_t* src, int w, int h) {
  for (int y = 0; y < h; ++y) {
    std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) d[x] = s[x] > d[x] ? s[x] : d[x];
  }
}

// False when there is no font to draw with.
bool Render(Font& font, std::string_view text, Rendered* out) {
  const int ascent = font.Ascent();
  if (ascent < 0) return false;
  struct Placed {
    const Glyph* glyph;
    int x, y;  // top-left of the body, from the text's origin
  };
  static std::vector<Placed> placed;
  placed.clear();
  // With an edge the whole text, edge included, starts at the origin.
  const int pad = font.edged() ? 1 : 0;
  int penX = pad;
  int baseline = pad + ascent;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (std::size_t at = 0; at < text.size();) {
    bool malformed;
    const char32_t c = NextUtf8(text, &at, &malformed);
    if (c == '\n') {
      penX = pad;
      baseline += font.pixelSize();
      continue;
    }
    const Glyph* g = font.Get(c);
    if (!g) return false;
    if (g->width > 0 && g->height > 0) {
      const Placed p{g, penX + g->left, baseline + g->top};
      placed.push_back(p);
      minX = std::min(minX, p.x - pad);
      minY = std::min(minY, p.y - pad);
      maxX = std::max(maxX, p.x + g->width + pad);
      maxY = std::max(maxY, p.y + g->height + pad);
    }
    penX += g->advance;
  }
  if (placed.empty()) return true;  // nothing with ink: w and h stay 0

  const int w = out->w = maxX - minX;
  out->h = maxY - minY;
  out->x = minX;
  out->y = minY;
  const std::size_t area = static_cast<std::size_t>(w) * out->h;
  out->body.assign(area, 0);
  if (pad) out->edge.assign(area, 0);
  for (const Placed& p : placed) {
    const Glyph& g = *p.glyph;
    const std::size_t at = static_cast<std::size_t>(p.y - minY) * w + (p.x - minX);
    BlitMax(&out->body[at], w, g.body.data(), g.width, g.height);
    if (pad) BlitMax(&out->edge[at - w - 1], w, g.edge.data(), g.width + 2, g.height + 2);
  }
  // Under a fully covered body pixel the edge would be painted over anyway:
  // leaving it out makes such a pixel blend once, like a picture's.
  for (std::size_t i = 0; pad && i < area; ++i) {
    if (out->body[i] == 255) out->edge[i] = 0;
  }
  return true;
}

// The texts of the frame so far and of the last presented frame, with the
// pixels their letters set, for kit::test::WatchTexts. The pixels are probed
// among the frame's draws, so that watching draws no frame that nobody
// looks at: they are read when the frame is, and compared when a test asks.
struct TextWatch {
  struct Watched {
    kit::test::CoveredText text;
    // The letters' solid cores right after the text is drawn, and the same
    // pixels on the finished frame.
    std::shared_ptr<ScreenProbe> drawn, shown;
  };
  bool on = false;
  std::vector<Watched> frame, presented;

  void Remember(std::string_view text, int x, int y, int left, int top, const Rendered& r) {
    Watched w;
    w.text.text = std::string(text);
    w.text.x = x;
    w.text.y = y;
    w.drawn = std::make_shared<ScreenProbe>();
    for (int row = 0; row < r.h; ++row) {
      for (int col = 0; col < r.w; ++col) {
        const int sx = left + col, sy = top + row;
        if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) continue;
        // Only the letters' solid cores: their soft rims blend with anything.
        if (r.body[static_cast<std::size_t>(row) * r.w + col] < 200) continue;
        w.drawn->indices.push_back(sy * kScreenWidth + sx);
      }
    }
    w.text.inkPixels = static_cast<int>(w.drawn->indices.size());
    ProbeScreen(w.drawn);
    frame.push_back(std::move(w));
  }
};

TextWatch& Watch() {
  static TextWatch watch;
  return watch;
}

// Channels closer than this still read as the same letter.
bool Differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (ca - cb > 48 || cb - ca > 48) return true;
  }
  return false;
}

// A dark veil over a finished frame (a menu dimmed under the one opened on
// it) leaves every channel at one share of what it was: still readable.
bool Dimmed(std::uint32_t now, std::uint32_t ink) {
  int top = 0, topNow = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int c = static_cast<int>((ink >> shift) & 0xFF);
    if (c > top) {
      top = c;
      topNow = static_cast<int>((now >> shift) & 0xFF);
    }
  }
  if (top < 64 || topNow * 4 < top) return false;
  for (int shift = 0; shift < 24; shift += 8) {
    const int c = static_cast<int>((ink >> shift) & 0xFF), n = static_cast<int>((now >> shift) & 0xFF);
    const int expected = c * topNow / top;
    if (n - expected > 16 || expected - n > 16) return false;
  }
  return true;
}

// The text rendered in the current font, from the cache; null without a font.
const Rendered* Rendering(std::string_view text) {
  Font& font = DefaultFont();
  TextCache& cache = Cache();
  if (cache.fontGeneration != font.generation() || cache.texts.size() >= kCachedTexts) {
    cache.texts.clear();
    cache.fontGeneration = font.generation();
  }
  // Heterogeneous lookup would save this copy; the key is short.
  std::string key(text);
  auto it = cache.texts.find(key);
  if (it == cache.texts.end()) {
    Rendered r;
    if (!Render(font, text, &r)) return nullptr;
    it = cache.texts.emplace(std::move(key), std::move(r)).first;
  }
  return &it->second;
}

void DrawRendered(int x, int y, unsigned int colour, std::string_view text, const Rendered& r) {
  if (r.w == 0) return;
  if (!r.edge.empty()) DrawCoverage(x + r.x, y + r.y, r.w, r.h, r.edge.data(), r.w, 0x000000);
  DrawCoverage(x + r.x, y + r.y, r.w, r.h, r.body.data(), r.w, colour & 0xFFFFFF);
  if (Watch().on) Watch().Remember(text, x, y, x + r.x, y + r.y, r);
}

int DrawText(int x, int y, unsigned int colour, std::string_view text) {
  const Rendered* r = Rendering(text);
  if (!r) return -1;
  DrawRendered(x, y, colour, text, *r);
  return 0;
}

// One mask pressed from w columns into narrow ones, each new column the
// mean of the stretch of old columns it covers.
std::vector<std::uint8_t> NarrowMask(const std::vector<std::uint8_t>& mask, int w, int h, int narrow) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(narrow) * h, 0);
  if (mask.empty()) return {};
  const float ratio = static_cast<float>(w) / static_cast<float>(narrow);
  for (int col = 0; col < narrow; ++col) {
    const float from = static_cast<float>(col) * ratio, to = from + ratio;
    for (int row = 0; row < h; ++row) {
      const std::uint8_t* src = &mask[static_cast<std::size_t>(row) * w];
      float sum = 0.0f;
      for (int c = static_cast<int>(from); c < w && static_cast<float>(c) < to; ++c) {
        const float left = std::max(from, static_cast<float>(c));
        const float right = std::min(to, static_cast<float>(c + 1));
        sum += static_cast<float>(src[c]) * (right - left);
      }
      const float v = sum / ratio + 0.5f;
      out[static_cast<std::size_t>(row) * narrow + col] = static_cast<std::uint8_t>(v > 255.0f ? 255.0f : v);
    }
  }
  return out;
}

int DrawNarrowed(int x, int y, int width, unsigned int colour, std::string_view text) {
  if (width < 1) return 0;
  const Rendered* r = Rendering(text);
  if (!r) return -1;
  if (r->x + r->w <= width) {
    DrawRendered(x, y, colour, text, *r);
    return 0;
  }
  if (r->x >= width) return 0;
  Rendered narrow;
  narrow.x = r->x;
  narrow.y = r->y;
  narrow.w = width - r->x;
  narrow.h = r->h;
  narrow.body = NarrowMask(r->body, r->w, r->h, narrow.w);
  narrow.edge = NarrowMask(r->edge, r->w, r->h, narrow.w);
  DrawRendered(x, y, colour, text, narrow);
  return 0;
}

}  // namespace

void TextWatchClear() { Watch().frame.clear(); }

void TextWatchPresent() {
  TextWatch& watch = Watch();
  if (!watch.on) return;
  watch.presented = std::move(watch.frame);
  watch.frame.clear();
  for (TextWatch::Watched& w : watch.presented) {
    w.shown = std::make_shared<ScreenProbe>();
    w.shown->indices = w.drawn->indices;
    ProbeScreen(w.shown);
  }
}

void TextAhead() { DefaultFont().OpenAhead(); }

void TextStop() {
  Cache().texts.clear();
  DefaultFont().Close();
}

}  // namespace kit::detail

using namespace kit::detail;

namespace kit::test {

void WatchTexts(bool on) {
  Watch().on = on;
  Watch().frame.clear();
  Watch().presented.clear();
}

std::vector<CoveredText> CoveredTexts(float share, bool all) {
  const std::vector<TextWatch::Watched>& presented = Watch().presented;
  // The presented frame drawn, if nobody has looked at it yet.
  for (const TextWatch::Watched& w : presented) {
    if (w.shown->state == ScreenProbe::State::Pending) {
      Screen();
      break;
    }
  }
  std::vector<CoveredText> covered;
  for (const TextWatch::Watched& w : presented) {
    // Draws dropped unseen: the frame has no pixels to judge.
    if (w.drawn->state != ScreenProbe::State::Read || w.shown->state != ScreenProbe::State::Read) return {};
    CoveredText t = w.text;
    for (std::size_t i = 0; i < w.drawn->pixels.size(); ++i) {
      const std::uint32_t now = w.shown->pixels[i], ink = w.drawn->pixels[i];
      t.changedPixels += Differs(now, ink) && !Dimmed(now, ink);
    }
    if (all || (t.inkPixels > 0 && static_cast<float>(t.changedPixels) >= share * static_cast<float>(t.inkPixels)))
      covered.push_back(std::move(t));
  }
  return covered;
}

}  // namespace kit::test

int SetFontStyle(int style) {
  DefaultFont().SetStyle(style);
  if (Tracing()) Trace("SetFontStyle", {style}, 0);
  return 0;
}

int SetFontWeight(int weight) {
  DefaultFont().SetWeight(weight);
  if (Tracing()) Trace("SetFontWeight", {weight}, 0);
  return 0;
}

int SetFontPixelSize(int size) {
  DefaultFont().SetPixelSize(size);
  if (Tracing()) Trace("SetFontPixelSize", {size}, 0);
  return 0;
}

int SetFontFace(const char* face, int charset) {
  DefaultFont().SetFace(face);
  if (Tracing()) Trace("SetFontFace", {face, charset}, 0);
  return 0;
}

int TextPixelWidth(const char* utf8) {
  if (!utf8) return 0;
  const Rendered* r = Rendering(CutToSjisBytes(utf8, kTextBufferBytes - 1));
  if (!r) return -1;
  return r->w == 0 ? 0 : r->x + r->w;
}

int DrawTextNarrowed(int x, int y, int width, unsigned int colour, const char* utf8) {
  const std::string text = utf8 ? std::string(CutToSjisBytes(utf8, kTextBufferBytes - 1)) : std::string();
  const int result = utf8 ? DrawNarrowed(x, y, width, colour, text) : -1;
  if (Tracing()) Trace("DrawTextNarrowed", {x, y, width, colour, text.c_str()}, result);
  return result;
}

int DrawTextFormat(int x, int y, unsigned int colour, const char* format, ...) {
  std::string text;
  if (format) {
    va_list args;
    va_start(args, format);
    text = Format(format, args);
    va_end(args);
  }
  const int result = format ? DrawText(x, y, colour, text) : -1;
  if (Tracing()) Trace("DrawTextFormat", {x, y, colour, text.c_str()}, result);
  return result;
}
