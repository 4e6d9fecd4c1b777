/*
 * Decodes Ogg Vorbis held in memory to interleaved 16-bit stereo, and checks that a file's Ogg
 * pages are complete. OggDecoder opens the bytes through the memory callbacks, and Read then turns
 * whatever channels the stream has into a left and right pair, by way of a scratch buffer that
 * Open sizes. DecodeOgg runs a decoder over a whole file at once, up to a frame limit. Until an
 * Open succeeds, Read gives no frames and Rewind fails.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "kit/sound_codec.h"

namespace kit::detail {

namespace {

// vorbisfile reads through these callbacks from the bytes in memory.
struct MemoryFile {
  SharedBytes bytes;
  std::size_t pos = 0;
};

size_t ReadCallback(void* out, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const std::size_t left = f->bytes.size - f->pos;
  // Only whole items are handed out. pos never passes the size, as SeekCallback refuses such
  // targets, so `left` cannot wrap.
  const std::size_t n = std::min(count, left / size);
  std::memcpy(out, f->bytes.data + f->pos, n * size);
  f->pos += n * size;
  return n;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  const auto size = static_cast<ogg_int64_t>(f->bytes.size);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(f->pos);
  else if (whence == SEEK_END) base = size;
  else if (whence != SEEK_SET) return -1;
  // The end itself is a valid target: vorbisfile seeks there to learn the length. A refused seek
  // leaves pos as it was.
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  f->pos = static_cast<std::size_t>(to);
  return 0;
}

long TellCallback(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// With no close callback vorbisfile releases nothing of the source; the bytes go with the State
// that holds them.
constexpr ov_callbacks kCallbacks = {ReadCallback, SeekCallback, nullptr, TellCallback};

// Vorbis channel order puts the centre second in 3-, 5- and more-channel
// streams; the right front channel is then the third.
int RightChannel(int channels) {
  if (channels == 1) return 0;
  return channels == 3 || channels >= 5 ? 2 : 1;
}

constexpr std::size_t kReadFrames = 1024;

}  // namespace

bool IsOgg(const std::uint8_t* data, std::size_t size) {
  return data && size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

bool OggPagesWhole(const std::uint8_t* data, std::size_t size) {
  if (!IsOgg(data, size) || size > static_cast<std::size_t>(LONG_MAX)) return false;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(size));
  bool whole = buffer != nullptr;
  bool ended = false;
  if (whole) {
    std::memcpy(buffer, data, size);
    ogg_sync_wrote(&sync, static_cast<long>(size));
    ogg_page page;
    for (int r; (r = ogg_sync_pageout(&sync, &page)) != 0;) {
      if (r < 0) {
        whole = false;  // bytes skipped to find the next page
      } else {
        // Overwritten by each page, so that only the last one's end-of-stream mark counts.
        ended = ogg_page_eos(&page) != 0;
      }
    }
    whole = whole && ended && sync.returned == sync.fill;  // no half page left at the end
  }
  ogg_sync_clear(&sync);
  return whole;
}

struct OggDecoder::State {
  explicit State(SharedBytes bytes) : file{std::move(bytes)} {}
  // vorbisfile keeps the address of this member as its source, so a State must not move in memory
  // while it is open; Open hands over only the pointer to it.
  MemoryFile file;
  OggVorbis_File vf{};
};

OggDecoder::OggDecoder() = default;

OggDecoder::~OggDecoder() {
  if (state_) ov_clear(&state_->vf);
}

bool OggDecoder::Open(SharedBytes file) {
  if (state_) {
    ov_clear(&state_->vf);
    state_.reset();
  }
  if (!IsOgg(file.data, file.size)) return false;
  auto state = std::make_unique<State>(std::move(file));
  // A failed open has already cleaned up vf; from here on each way out needs ov_clear.
  if (ov_open_callbacks(&state->file, &state->vf, nullptr, 0, kCallbacks) != 0) return false;
  const vorbis_info* info = ov_info(&state->vf, -1);
  if (!info || info->channels < 1 || info->rate < kMinSourceRate || info->rate > kMaxSourceRate) {
    ov_clear(&state->vf);
    return false;
  }
  rate_ = static_cast<int>(info->rate);
  channels_ = info->channels;
  scratch_.resize(kReadFrames * channels_);
  state_ = std::move(state);
  return true;
}

std::size_t OggDecoder::Read(std::int16_t* out, std::size_t frames) {
  if (!state_) return 0;
  std::size_t done = 0;
  const int right = RightChannel(channels_);
  while (done < frames) {
    const std::size_t want = std::min(frames - done, kReadFrames);
    int section = 0;
    // Asks for little-endian, two-byte, signed samples. One call may give fewer frames than
    // wanted, hence the loop.
    const long got = ov_read(&state_->vf, reinterpret_cast<char*>(scratch_.data()),
                             static_cast<int>(want * channels_ * 2), 0, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
    if (got <= 0) break;
    // A chained stream may change its channel count between links.
    const vorbis_info* info = ov_info(&state_->vf, -1);
    if (!info || info->channels != channels_) break;
    // `got` counts bytes: 4096 of them in stereo are 4096 / (2 * 2) = 1024 frames.
    const std::size_t n = static_cast<std::size_t>(got) / (2 * channels_);
    for (std::size_t i = 0; i < n; ++i) {
      out[(done + i) * 2] = scratch_[i * channels_];
      out[(done + i) * 2 + 1] = scratch_[i * channels_ + right];
    }
    done += n;
  }
  return done;
}

bool OggDecoder::Rewind() { return state_ && ov_raw_seek(&state_->vf, 0) == 0; }

bool DecodeOgg(SharedBytes file, std::size_t maxFrames, SourcePcm* out) {
  OggDecoder decoder;
  if (!decoder.Open(std::move(file))) return false;
  out->rate = decoder.rate();
  out->frames.clear();
  std::int16_t chunk[kReadFrames * 2];
  while (std::size_t n = decoder.Read(chunk, kReadFrames)) {
    // Checked before the insert, so the limit is never exceeded; a sound of exactly maxFrames
    // passes. A refused one leaves the frames so far in *out.
    if (out->frames.size() / 2 + n > maxFrames) return false;
    out->frames.insert(out->frames.end(), chunk, chunk + n * 2);
  }
  return true;
}

}  // namespace kit::detail
