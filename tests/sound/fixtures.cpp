/*
 * Builds audio files in memory and stores them on disk for the sound tests. The WAV path turns
 * generated integer samples into bytes behind a 44-byte header; the OGG path runs a sine through
 * libvorbis and collects the pages libogg hands out. Both end in a plain byte vector, which a test
 * can damage before WriteFile puts it in a folder named after the process id.
 */
#include "fixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace fixtures {

namespace {
// Little-endian whatever the host's byte order, as RIFF wants: 0x01020304 goes out as 04 03 02 01.
void Put32(std::vector<std::uint8_t>* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>* out, std::uint32_t v) {
  out->push_back(static_cast<std::uint8_t>(v));
  out->push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>* out, const char* tag) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<std::uint8_t>(tag[i]));
}
void PutPage(std::vector<std::uint8_t>* out, const ogg_page& page) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}
}  // namespace

std::vector<std::uint8_t> Wav(int rate, int channels, int bits, const std::vector<int>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * (bits / 8));
  std::vector<std::uint8_t> out;
  PutTag(&out, "RIFF");
  // The RIFF size leaves out its own eight-byte prefix: 4 bytes for WAVE, 24 for the fmt chunk and
  // 8 for the data chunk's header make 36.
  Put32(&out, 36 + dataBytes);
  PutTag(&out, "WAVE");
  PutTag(&out, "fmt ");
  Put32(&out, 16);
  Put16(&out, 1);
  // The channel count lands at byte offset 22, which a test overwrites to get an unplayable file.
  Put16(&out, channels);
  Put32(&out, rate);
  // Bytes per second: 44100 * 2 * 16 / 8 = 176400.
  Put32(&out, rate * channels * bits / 8);
  Put16(&out, channels * bits / 8);
  Put16(&out, bits);
  PutTag(&out, "data");
  Put32(&out, dataBytes);
  for (int s : samples) {
    if (bits == 8) out.push_back(static_cast<std::uint8_t>(s));
    else Put16(&out, static_cast<std::uint16_t>(s));
  }
  return out;
}

std::vector<std::uint8_t> WavTone(int rate, int channels, int bits, int frames) {
  std::vector<int> samples;
  for (int i = 0; i < frames * channels; ++i) {
    // Dividing by the channel count first gives both channels of a frame the same level. The level
    // flips every 50 frames, so a period is 100 frames: 441 Hz at a rate of 44100.
    const bool high = (i / channels / 50) % 2 == 0;
    // Unsigned 8-bit silence is 128, so 160 and 96 lie 32 either side of it.
    samples.push_back(bits == 8 ? (high ? 160 : 96) : (high ? 8000 : -8000));
  }
  return Wav(rate, channels, bits, samples);
}

std::vector<std::uint8_t> OggTone(int rate, int channels, int frames) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, channels, rate, 0.1f);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  std::vector<std::uint8_t> out;
  // Flushing forces the headers out even on a part-filled page, so that the audio packets start on
  // a fresh one, as Vorbis in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) PutPage(&out, page);

  float** buffer = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) buffer[c][i] = 0.3f * std::sin(0.05f * i);
  }
  vorbis_analysis_wrote(&vd, frames);
  // Writing zero frames marks the end of the stream; without it the encoder would hold back the
  // last blocks, waiting for more input.
  vorbis_analysis_wrote(&vd, 0);
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&vd, &packet)) {
      ogg_stream_packetin(&os, &packet);
      while (ogg_stream_pageout(&os, &page)) PutPage(&out, page);
    }
  }
  while (ogg_stream_flush(&os, &page)) PutPage(&out, page);
  // The block and the DSP state refer to vi, so vi is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::string FixtureDir() { return "sound-fixtures-" + std::to_string(getpid()); }

std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string dir = FixtureDir();
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // If the file can't be opened the path is returned all the same, and the failure shows when a
  // test loads it.
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

}  // namespace fixtures
