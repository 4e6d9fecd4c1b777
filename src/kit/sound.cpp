// Sound handles and playback. A handle owns up to `buffers` voices, so that
// that many plays of one sound overlap; a start when all are busy restarts
// the one started longest ago.
//
// Effects are decoded whole: an OGG one at its load, a WAV one (once its
// header has passed at the load) on a decode worker, and its first play
// waits for that. Music loaded after
// SetSoundLoadMode(3) streams: each voice has its own decoder, which the main
// thread runs a little ahead inside PumpMessages; the audio callback only adds
// up frames that are already decoded, under the device lock that every
// operation here takes just long enough to touch the mixer.
//
// Without a sound device the same mixer advances by exactly one frame's worth
// of samples at each PumpMessages, so how long a sound plays counts in frames.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "archive/asset_file.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/mixer.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "kit/sound_codec.h"
#include "kit/sound_test.h"
#include "kit/work_ahead.h"

namespace kit::detail {
namespace {

constexpr int kStreamMode = 3;
constexpr int kMaxBuffers = 32;
// About a third of a second decoded ahead: enough to ride out a slow frame.
constexpr std::size_t kRingFrames = 16384;
// A non-streamed OGG is decoded whole, and so is a WAV; longer ones are refused.
constexpr std::size_t kMaxDecodedSeconds = 600;
constexpr std::size_t kMaxDecodedFrames = std::size_t{kMixRate} * kMaxDecodedSeconds;
constexpr std::size_t kDecodeChunk = 4096;
// A start decodes only this much at once; the frame loop tops up the rest.
constexpr std::size_t kPrimeFrames = 4096;

struct Channel {
  Voice voice;
  std::uint64_t started = 0;  // start order, for picking the oldest
  // Streamed sounds only; these belong to the main thread.
  std::unique_ptr<StreamRing> ring;
  std::unique_ptr<OggDecoder> decoder;
  Resampler resampler;
  // Converted frames that did not fit in the ring yet: those from frame
  // pendingAt on (the front is passed over, not erased, as the ring takes it).
  StereoPcm pending;
  std::size_t pendingAt = 0;
  bool loop = false;
  bool decoderDone = false;
  // Held (voice.held): a looping stream that nobody hears is neither decoded
  // nor moved on; it owes the frame loop's refills and moves on instead, and
  // pays them, the very calls in the very order, once something needs its
  // frames. What it owes: so many ticks of a refill and a move on,
  // then, stopped since, one more refill.
  std::uint64_t owedTicks = 0;
  bool owedRefill = false;
};

// A WAV effect's decoding and conversion to the mixer's rate, done on a
// worker from the load on, or by its first play if no worker has started it.
// It touches nothing but its own fields, and can be run again from the start.
struct EffectJob {
  FileBytes file;
  std::size_t hash = 0;  // of `file`
  WavLayout layout;
  StereoPcm pcm;
  void Run() {
    StereoPcm frames;
    DecodeWavFrames(file->data(), layout, &frames);
    pcm = layout.rate == kMixRate ? std::move(frames) : ToMixRate(frames, layout.rate);
  }
};

// What an effect's decoding and rate conversion are taken to cost, for the
// frames' spare time on one core: its frames in and at the mixer's rate out,
// at a slow guess of the speed.
std::chrono::nanoseconds EffectDecodeGuess(const WavLayout& layout) {
  constexpr double kNsPerFrame = 20.0;
  const double out = static_cast<double>(layout.frames) * kMixRate / std::max(layout.rate, 1);
  return std::chrono::nanoseconds(
      static_cast<long long>(kNsPerFrame * (static_cast<double>(layout.frames) + out)) + 1);
}

struct Sound {
  // Effects: the whole sound, at the mixer's rate, shared by the loads of one
  // file while it is kept.
  std::shared_ptr<const StereoPcm> pcm;
  std::shared_ptr<const AssetBytes> file;  // streamed music
  int rate = kMixRate;
  // Streamed: whether it plays on from its top at every loop point (its
  // decoder rewinds and reads frames there); -1 until first asked.
  int loopsForever = -1;
  std::vector<Channel> channels;  // sized once: the mixer holds pointers into it
  // An effect still decoding ahead; `pcm` and the voices wait for it.
  std::shared_ptr<EffectJob> job;
  std::shared_ptr<AheadTask> task;
  std::string path;  // for the load log
  Sound() = default;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  ~Sound() {
    if (task) CancelAhead(*task);
  }
};

// Decoded effects (and music decoded whole) kept by their file's bytes, most
// recently used first, so that an effect loaded again (a spell's sounds on
// every cast) shares its samples instead of decoding them into new memory.
struct KeptEffect {
  std::size_t hash = 0;
  FileBytes file;
  std::shared_ptr<const StereoPcm> pcm;
  std::size_t Bytes() const { return file->size() + 2 * pcm->size(); }
};
constexpr std::size_t kKeptEffectBytes = std::size_t{32} << 20;

struct KeptEffects {
  std::list<KeptEffect> list;
  std::size_t bytes = 0;
};

KeptEffects& KeptEffectList() {
  static KeptEffects kept;
  return kept;
}

std::shared_ptr<const StereoPcm> TakeKeptEffect(std::size_t hash, const FileBytes& file) {
  std::list<KeptEffect>& list = KeptEffectList().list;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->hash != hash || !SameBytes(it->file, file)) continue;
    list.splice(list.begin(), list, it);
    return it->pcm;
  }
  return nullptr;
}

void KeepEffect(std::size_t hash, FileBytes file, std::shared_ptr<const StereoPcm> pcm) {
  KeptEffects& kept = KeptEffectList();
  kept.list.push_front(KeptEffect{hash, std::move(file), std::move(pcm)});
  kept.bytes += kept.list.front().Bytes();
  while (kept.bytes > kKeptEffectBytes && kept.list.size() > 1) {
    kept.bytes -= kept.list.back().Bytes();
    kept.list.pop_back();
  }
}

// The voices of an effect get its samples once they are decoded, which its
// first play waits for.
void TakeDecoded(Sound& sound) {
  if (sound.job) {
    std::optional<LoadSpan> span;
    if (!AheadDone(*sound.task)) span.emplace(kit::test::LoadKind::SoundDecode, sound.path);
    FinishAhead(*sound.task);
    EffectJob& job = *sound.job;
    sound.pcm = TakeKeptEffect(job.hash, job.file);  // decoded meanwhile by another load
    if (!sound.pcm) {
      sound.pcm = std::make_shared<const StereoPcm>(std::move(job.pcm));
      KeepEffect(job.hash, std::move(job.file), sound.pcm);
    }
    sound.job.reset();
    sound.task.reset();
  }
  for (Channel& ch : sound.channels) {
    ch.voice.samples = sound.pcm ? sound.pcm->data() : nullptr;
    ch.voice.frames = sound.pcm ? sound.pcm->size() / 2 : 0;
  }
}

struct State {
  std::unordered_map<int, std::unique_ptr<Sound>> sounds;
  int nextHandle = 1;
  std::uint64_t starts = 0;
  int loadMode = 0;
  Mixer mixer;
  SDL_AudioDeviceID device = 0;
  bool ownsAudioSubsystem = false;
  StereoPcm decoded;  // scratch of the stream refill
  std::vector<std::int16_t> chunk = std::vector<std::int16_t>(kDecodeChunk * 2);
  // Without a device nobody hears the mix: the voices only move on, unless a
  // test asked to see what they would have played.
  bool keepMixed = false;
  std::vector<std::int16_t> mixed;
};

State& S() {
  static State state;
  return state;
}

// Holds the audio callback off while the mixer's voices change.
class DeviceLock {
 public:
  DeviceLock() : device_(S().device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// The frames the device has asked for, its own clock.
std::atomic<long long> g_deviceFrames{0};

void AudioCallback(void*, Uint8* stream, int bytes) {
  S().mixer.Mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
  g_deviceFrames.fetch_add(bytes / 4, std::memory_order_relaxed);
}

Sound* FindSound(int handle) {
  auto it = S().sounds.find(handle);
  return it == S().sounds.end() ? nullptr : it->second.get();
}

// Moves decoded frames into the ring until it holds `fill` frames (or is full)
// or the decoder is done. Decoding runs without the device lock; only the copy
// into the ring holds it.
void Refill(Channel& ch, std::size_t fill = kRingFrames) {
  State& s = S();
  for (;;) {
    std::size_t room;
    {
      DeviceLock lock;
      const std::size_t held = ch.ring->Available();
      room = held < fill ? std::min(fill - held, ch.ring->Free()) : 0;
      const std::size_t n = std::min(room, ch.pending.size() / 2 - ch.pendingAt);
      ch.ring->Write(ch.pending.data() + ch.pendingAt * 2, n);
      ch.pendingAt += n;
      if (ch.pendingAt * 2 == ch.pending.size()) {
        ch.pending.clear();
        ch.pendingAt = 0;
      }
      room -= n;
      if (ch.decoderDone && ch.pending.empty()) ch.ring->ended = true;
    }
    if (room == 0 || ch.decoderDone) return;
    std::size_t got = ch.decoder->Read(s.chunk.data(), kDecodeChunk);
    if (got == 0 && ch.loop && ch.decoder->Rewind()) {
      got = ch.decoder->Read(s.chunk.data(), kDecodeChunk);
    }
    if (got == 0) {
      ch.resampler.Flush(&ch.pending);
      ch.decoderDone = true;
    } else {
      ch.resampler.Push(s.chunk.data(), got, &ch.pending);
    }
  }
}

// Pays what a held channel owes and lets the frame loop move it on again.
void CatchUp(Channel& ch) {
  if (!ch.voice.held) return;
  ch.voice.held = false;
  for (; ch.owedTicks > 0; --ch.owedTicks) {
    Refill(ch);
    S().mixer.SkipVoice(&ch.voice, kFramesPerTick);
  }
  if (ch.owedRefill) Refill(ch);
  ch.owedRefill = false;
}

void CatchUpAll() {
  for (auto& [handle, sound] : S().sounds) {
    for (Channel& ch : sound->channels) CatchUp(ch);
  }
}

// A looping stream that rewinds and reads frames at its top never ends, so
// holding it changes nothing anyone can see until its frames are asked for.
bool LoopsForever(Sound& sound) {
  if (sound.loopsForever < 0) {
    OggDecoder probe;
    sound.loopsForever =
        probe.Open(sound.file) && probe.Rewind() && probe.Read(S().chunk.data(), kDecodeChunk) > 0;
  }
  return sound.loopsForever == 1;
}

// Readies a streamed channel to play from the top.
void RewindStream(Channel& ch, const Sound& sound) {
  // Whatever a held channel owes is undone by the rewind.
  ch.voice.held = false;
  ch.owedTicks = 0;
  ch.owedRefill = false;
  if (!ch.decoder) {
    const LoadSpan span(kit::test::LoadKind::MusicOpen, sound.path);  // the stream's headers are read at its first play
    ch.decoder = std::make_unique<OggDecoder>();
    ch.ring = std::make_unique<StreamRing>(kRingFrames);
    ch.resampler = Resampler(sound.rate);
    ch.voice.ring = ch.ring.get();
    ch.decoderDone = !ch.decoder->Open(sound.file);
  } else {
    ch.decoderDone = !ch.decoder->Rewind();
  }
  ch.resampler.Reset();
  ch.pending.clear();
  ch.pendingAt = 0;
  ch.ring->Clear();
}

int Play(Sound& sound, int type, int fromTop) {
  State& s = S();
  if (sound.job) TakeDecoded(sound);
  const bool loop = type == 3;
  if (!fromTop) {
    for (Channel& ch : sound.channels) CatchUp(ch);
    // Resume the voice started last, unless one still plays.
    Channel* last = &sound.channels[0];
    for (Channel& ch : sound.channels) {
      if (ch.voice.playing) return 0;
      if (ch.started > last->started) last = &ch;
    }
    const bool atEnd = last->voice.ring ? last->ring->ended && last->ring->Available() == 0
                                        : last->voice.position >= last->voice.frames;
    if (!atEnd) {
      last->loop = loop;
      last->started = ++s.starts;
      DeviceLock lock;
      last->voice.loop = loop;
      s.mixer.Start(&last->voice);
      return 0;
    }
  }
  Channel* pick = nullptr;
  for (Channel& ch : sound.channels) {
    if (!ch.voice.playing) {
      pick = &ch;
      break;
    }
    if (!pick || ch.started < pick->started) pick = &ch;
  }
  Channel& ch = *pick;
  {
    DeviceLock lock;
    s.mixer.Stop(&ch.voice);
    ch.voice.position = 0;
    ch.voice.loop = loop;
  }
  ch.loop = loop;
  ch.started = ++s.starts;
  if (sound.file) {
    RewindStream(ch, sound);
    Refill(ch, kPrimeFrames);
  }
  DeviceLock lock;
  s.mixer.Start(&ch.voice);
  return 0;
}

void StopAll(Sound& sound) {
  DeviceLock lock;
  for (Channel& ch : sound.channels) S().mixer.Stop(&ch.voice);
}

// Whether an OGG's pages are whole, for the last files checked, by their
// bytes: music loaded at every entry of a scene (the battle's and the
// victory's on every floor, the town's on every return from a facility)
// shares the bytes of the load before, whose pages need not be read again.
// A stream's headers are read once as well: its rate, once a probe opened it.
struct PagesChecked {
  std::weak_ptr<const AssetBytes> bytes;
  bool whole = false;
  int streamRate = 0;  // 0: not probed yet; -1: it does not open as a stream
};
constexpr std::size_t kPagesChecked = 8;
PagesChecked g_pagesChecked[kPagesChecked];
std::size_t g_nextPagesChecked = 0;
long long g_pageChecks = 0;

PagesChecked& CheckPages(const FileBytes& file) {
  for (PagesChecked& c : g_pagesChecked) {
    if (c.bytes.lock() == file) return c;
  }
  ++g_pageChecks;
  const bool whole = OggPagesWhole(file->data(), file->size());
  PagesChecked& c = g_pagesChecked[g_nextPagesChecked++ % kPagesChecked];
  c = PagesChecked{file, whole};
  return c;
}

bool PagesWhole(const FileBytes& file) { return CheckPages(file).whole; }

// The rate of a stream's file, or -1 when it does not open as one.
int StreamRate(const FileBytes& file) {
  PagesChecked& c = CheckPages(file);
  if (c.streamRate == 0) {
    OggDecoder probe;
    c.streamRate = probe.Open(file) ? probe.rate() : -1;
  }
  return c.streamRate;
}

// The file read into the shared bytes, and an OGG's pages and stream headers
// checked, so that its load finds them done.
void PrepareSoundNow(const char* path) {
  const LoadSpan span(kit::test::LoadKind::SoundPrepare, path);
  FileBytes file;
  std::size_t hash = 0;
  if (!ReadSharedAsset(path, &file, &hash) || !IsOgg(file->data(), file->size())) return;
  if (S().loadMode == kStreamMode) {
    StreamRate(file);
  } else {
    PagesWhole(file);
  }
}

// Sounds prepared for the next scene. What a sound file's reading and
// checking are taken to cost: a piece of music's pages take about as long as
// its archive entry's expanding.
ReadsAhead g_soundsAhead(PrepareSoundNow, 16, std::chrono::microseconds{1000});

std::unique_ptr<Sound> Load(const char* path) {
  const LoadSpan span(kit::test::LoadKind::SoundLoad, path);
  FileBytes file;
  std::size_t hash = 0;
  if (!path) return nullptr;
  g_soundsAhead.Drop(path);
  if (!ReadSharedAsset(path, &file, &hash)) return nullptr;
  auto sound = std::make_unique<Sound>();
  sound->path = path;
  SourcePcm source;
  if (IsOgg(file->data(), file->size())) {
    // Said once it is known to play at all.
    const bool damaged = !PagesWhole(file);
    auto playable = [&] {
      if (damaged) ReportDamaged("sound", path, "pages of it are damaged or missing; plays what can be read");
    };
    if (S().loadMode == kStreamMode) {
      const int rate = StreamRate(file);
      if (rate < 0) return nullptr;
      playable();
      sound->rate = rate;
      sound->file = std::move(file);
      return sound;
    }
    // Decoded whole, a piece of music is kept as an effect is: a scene that
    // loads its music on every entry shares the samples of the entry before.
    if ((sound->pcm = TakeKeptEffect(hash, file))) {
      playable();
      return sound;
    }
    if (!DecodeOgg(file, kMaxDecodedFrames, &source)) return nullptr;
    playable();
    sound->pcm = std::make_shared<const StereoPcm>(ToMixRate(source.frames, source.rate));
    // A long piece would push every effect out and stay alone: it is not kept.
    if (2 * sound->pcm->size() <= kKeptEffectBytes / 4) KeepEffect(hash, file, sound->pcm);
    return sound;
  }
  // A WAV that passes the header check decodes whatever its samples hold, so
  // its load can answer at once and leave the decoding to a worker.
  auto job = std::make_shared<EffectJob>();
  if (!ReadWavLayout(file->data(), file->size(), &job->layout)) return nullptr;
  if (job->layout.cutShort) ReportDamaged("sound", path, "cut short; plays the samples that are there");
  // Refused past the same ten minutes as a whole OGG: at a low rate a few
  // megabytes of samples convert to gigabytes at the mix rate.
  if (job->layout.frames > static_cast<std::size_t>(job->layout.rate) * kMaxDecodedSeconds) return nullptr;
  job->hash = hash;
  if ((sound->pcm = TakeKeptEffect(hash, file))) return sound;
  job->file = std::move(file);
  sound->task = WorkAhead([job] { job->Run(); }, {.guess = EffectDecodeGuess(job->layout)});
  sound->job = std::move(job);
  return sound;
}

// Sound libraries that find no device print their own diagnostics, several
// lines of them; the player needs one.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(2)) {
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, 2);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

void OpenDevice(State& s) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    s.ownsAudioSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  SDL_AudioSpec have{};
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.device) {
    SDL_PauseAudioDevice(s.device, 0);
  } else if (s.ownsAudioSubsystem) {
    // No device: play on silently, the mixer driven by the frame loop.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudioSubsystem = false;
  }
}

}  // namespace

void SoundStart(bool device) {
  State& s = S();
  if (!device || s.device) return;
  CatchUpAll();
  {
    QuietStderr quiet;
    OpenDevice(s);
  }
  if (!s.device) {
    ReportLine("no sound device (" + kit::QuotedProse(SDL_GetError()) + "); the game plays silent");
  }
}

void SoundPump() {
  State& s = S();
  const bool unheard = !s.device && !s.keepMixed;
  for (auto& [handle, sound] : s.sounds) {
    if (!sound->file) continue;
    // Stopped voices keep their ring topped up too, ready to resume.
    for (Channel& ch : sound->channels) {
      if (!ch.ring) continue;
      if (unheard && !ch.voice.held && ch.voice.playing && ch.loop && !ch.decoderDone &&
          LoopsForever(*sound)) {
        ch.voice.held = true;
      }
      if (!ch.voice.held) {
        Refill(ch);
      } else if (ch.voice.playing) {
        ++ch.owedTicks;
      } else {
        ch.owedRefill = true;
      }
    }
  }
  if (s.device) return;
  if (s.keepMixed) {
    s.mixed.resize(kFramesPerTick * 2);
    s.mixer.Mix(s.mixed.data(), kFramesPerTick);
  } else {
    s.mixer.Skip(kFramesPerTick);
  }
}

void ForgetDecodedSounds() {
  KeptEffectList() = KeptEffects{};
  g_soundsAhead.Clear();
}

void SoundStop() {
  State& s = S();
  if (s.device) {
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
  }
  if (s.ownsAudioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudioSubsystem = false;
  }
  for (auto& [handle, sound] : s.sounds) StopAll(*sound);
  s.sounds.clear();
  s.loadMode = 0;
}

}  // namespace kit::detail

using namespace kit::detail;

int SetSoundLoadMode(int mode) {
  S().loadMode = mode;
  if (Tracing()) Trace("SetSoundLoadMode", {mode}, 0);
  return 0;
}

int LoadSoundFile(const char* path, int buffers, int unused) {
  int handle = -1;
  if (std::unique_ptr<Sound> sound = Load(path)) {
    sound->channels = std::vector<Channel>(std::clamp(buffers, 1, kMaxBuffers));
    if (!sound->job) TakeDecoded(*sound);
    handle = S().nextHandle++;
    S().sounds.emplace(handle, std::move(sound));
  } else if (path) {
    kit::detail::ReportUnreadable("sound", path);
  }
  if (Tracing()) Trace("LoadSoundFile", {path, buffers, unused}, handle);
  return handle;
}

void PrepareSoundFile(const char* path) { g_soundsAhead.Add(path); }

int PlaySoundHandle(int sound, int type, int fromTop) {
  Sound* s = FindSound(sound);
  const int result = s ? Play(*s, type, fromTop) : -1;
  if (Tracing()) Trace("PlaySoundHandle", {sound, type, fromTop}, result);
  return result;
}

int StopSound(int sound) {
  Sound* s = FindSound(sound);
  if (s) StopAll(*s);
  const int result = s ? 0 : -1;
  if (Tracing()) Trace("StopSound", {sound}, result);
  return result;
}

int IsSoundPlaying(int sound) {
  const int voices = kit::test::PlayingVoices(sound);
  const int result = voices < 0 ? -1 : voices > 0 ? 1 : 0;
  if (Tracing()) Trace("IsSoundPlaying", {sound}, result);
  return result;
}

int ReleaseSound(int sound) {
  auto it = S().sounds.find(sound);
  int result = -1;
  if (it != S().sounds.end()) {
    StopAll(*it->second);
    // An effect released before its first play keeps what its worker decoded
    // once the worker is done: a spell made and dropped without sounding
    // would otherwise have its sounds decoded again at the next load.
    Sound& released = *it->second;
    if (released.job && AheadDone(*released.task)) TakeDecoded(released);
    S().sounds.erase(it);
    result = 0;
  }
  if (Tracing()) Trace("ReleaseSound", {sound}, result);
  return result;
}

int kit::test::PlayingVoices(int sound) {
  Sound* s = FindSound(sound);
  if (!s) return -1;
  DeviceLock lock;
  int n = 0;
  for (const Channel& ch : s->channels) n += ch.voice.playing ? 1 : 0;
  return n;
}

int kit::test::LastSoundHandle() { return S().nextHandle - 1; }

long long kit::test::OggPageChecks() { return kit::detail::g_pageChecks; }

void kit::test::KeepMixedFrames(bool keep) {
  if (keep) CatchUpAll();
  S().keepMixed = keep;
  S().mixed.clear();
}

const std::vector<std::int16_t>& kit::test::LastMixedFrames() { return S().mixed; }

long long kit::test::DeviceFramesMixed() { return kit::detail::g_deviceFrames.load(std::memory_order_relaxed); }
