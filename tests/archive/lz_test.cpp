/*
 * Checks the LZ coding from both sides. Hand-made token lists are wrapped in a header and decoded,
 * damaged blocks must be refused, and the encoder's match tokens and choice of escape byte are
 * compared with known values. Whole inputs then go through EncodeLz and back. Decoding takes two
 * steps throughout: ReadLzHeader gives the decoded size, and DecodeLz must fill a buffer of just
 * that size.
 */
#include "archive/lz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "archive/dxa_format.h"

namespace {

using dxa::DecodeLz;

constexpr std::uint8_t X = 0xF0;  // the escape byte of the hand-made blocks

using ByteList = std::vector<std::uint8_t>;

ByteList Bytes(std::string_view text) { return ByteList(text.begin(), text.end()); }

// Puts a header before the tokens: decoded size at 0, encoded size at 4, escape byte at 8. The
// encoded size counts the header too, so one token byte gives 10. The decoded size is taken as
// given, which lets a case claim a size its tokens do not produce.
ByteList Block(std::size_t decodedSize, const ByteList& tokens) {
  ByteList block(dxa::kLzHeaderSize);
  dxa::StoreU32(block.data(), static_cast<std::uint32_t>(decodedSize));
  dxa::StoreU32(block.data() + 4, static_cast<std::uint32_t>(dxa::kLzHeaderSize + tokens.size()));
  block[8] = X;
  block.insert(block.end(), tokens.begin(), tokens.end());
  return block;
}

bool Decode(const ByteList& block, ByteList* out) {
  dxa::LzHeader header;
  // A refused header leaves the output untouched, since its decoded size cannot be used.
  if (!dxa::ReadLzHeader(block.data(), block.size(), &header)) return false;
  out->assign(header.decodedSize, 0);
  return DecodeLz(block.data(), block.size(), out->data(), out->size());
}

// Bytes i * step % 200 for i < n: never the escape, and no short repeats.
ByteList Preamble(std::size_t n, unsigned step) {
  ByteList bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * step % 200);
  return bytes;
}

ByteList Concat(ByteList a, const ByteList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The tokens come without a header; the length of the expected bytes becomes the decoded size that
// the header claims.
struct DecodeCase {
  const char* name;
  ByteList tokens;
  ByteList expected;
};

TEST(LzDecode, TokenForms) {
  const ByteList pre300 = Preamble(300, 1);
  const ByteList pre70000 = Preamble(70000, 7);
  // A match is the escape, a code byte, an extension byte if bit 2 of the code is set, then the
  // distance less one, low byte first. The code's low two bits give the width: 0 to 2 mean one to
  // three distance bytes. In "width 1", code 9 is 1 * 8 + 1, so length 5, and 0x012B is 299, so
  // distance 300. A match may overlap its own output: "width 0" copies 4 bytes from 3 back.
  const DecodeCase cases[] = {
      {"escaped escape", {'A', X, X, 'B'}, {'A', X, 'B'}},
      // Length 10 is code (10 - 4) * 8, width 0; distance 1 repeats the last byte.
      {"distance 1 length 10", {'A', X, 48, 0}, ByteList(11, 'A')},
      // 8,195 = 31 + 4 + 255 x 32: code bits 31, extension bit, extension 255;
      // the code byte 252 is not below the escape, so it is written as 253.
      {"longest length", {'A', X, 253, 255, 0}, ByteList(8196, 'A')},
      {"width 0", {'a', 'b', 'c', X, 0, 2}, {'a', 'b', 'c', 'a', 'b', 'c', 'a'}},
      {"width 1", Concat(pre300, {X, 9, 0x2B, 0x01}),
       Concat(pre300, ByteList(pre300.begin(), pre300.begin() + 5))},
      {"width 2", Concat(pre70000, {X, 16 + 2, 0x6F, 0x11, 0x01}),
       Concat(pre70000, ByteList(pre70000.begin(), pre70000.begin() + 6))},
      // Distance 5, then width 3 copies from 6 bytes back.
      {"previous distance + 1", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', X, 0, 4, X, 3},
       Bytes("abcdefghdefgghde")},
      {"empty", {}, {}},
  };
  for (const DecodeCase& c : cases) {
    ByteList out;
    EXPECT_TRUE(Decode(Block(c.expected.size(), c.tokens), &out)) << c.name;
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST(LzDecode, RejectsDamagedBlocks) {
  struct Case {
    const char* name;
    ByteList block;
  };
  // This block is 10 bytes long and claims 11.
  ByteList longClaim = Block(1, {'A'});
  dxa::StoreU32(longClaim.data() + 4, 11);
  // A bare header is 9 bytes, so a claim of 8 would end inside it.
  ByteList shortClaim = Block(0, {});
  dxa::StoreU32(shortClaim.data() + 4, 8);
  const Case cases[] = {
      {"encoded size past the block", longClaim},
      {"encoded size below the header", shortClaim},
      {"header cut", ByteList(8, 0)},
      {"escape at the end", Block(1, {'A', X})},
      {"extension byte missing", Block(1, {'A', X, 4})},
      {"distance field cut", Block(300, {'A', X, 1, 0})},
      {"match before the start", Block(4, {X, 0, 0})},
      {"match past the end", Block(3, {'A', X, 0, 0})},
      {"width 3 before any match", Block(5, {'A', X, 3})},
      {"output not filled", Block(5, {'a', 'b', 'c'})},
      {"literal past the end", Block(1, {'a', 'b'})},
      {"escaped escape past the end", Block(1, {'a', X, X})},
  };
  for (const Case& c : cases) {
    dxa::LzHeader header;
    // Damage may be refused at either step; only a block whose header is accepted goes on to
    // DecodeLz.
    if (!dxa::ReadLzHeader(c.block.data(), c.block.size(), &header)) continue;
    ByteList out(header.decodedSize);
    EXPECT_FALSE(DecodeLz(c.block.data(), c.block.size(), out.data(), out.size())) << c.name;
  }
  ByteList out(4);
  const ByteList good = Block(4, {'a', X, 0, 0});
  EXPECT_FALSE(DecodeLz(good.data(), good.size(), out.data(), 3)) << "wrong output size";
}

TEST(LzEncode, MatchTokenBytes) {
  struct Case {
    std::size_t length, distance;
    std::uint8_t escape;
    ByteList bytes;
  };
  // The width follows the distance itself, though the field holds one less: 256 takes two bytes,
  // FF 00, where 255 takes one. A code at or above the escape is raised by one, so that it cannot
  // be taken for a doubled escape, which stands for a literal. In the fourth row 31 * 8 + 4 + 2 is
  // 254, written as 0xFF.
  const Case cases[] = {
      {4, 1, 0xF0, {0xF0, 0x00, 0x00}},
      {35, 255, 0x00, {0x00, 0xF9, 0xFE}},                  // code 248 raised past the escape
      {36, 256, 0xFF, {0xFF, 0x05, 0x01, 0xFF, 0x00}},      // extension 1, width 1
      {8195, 65536, 0x10, {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
      {100, 16777215, 0x80, {0x80, 0x06, 0x03, 0xFE, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    ByteList out;
    dxa::AppendLzMatch(&out, c.escape, c.length, c.distance);
    EXPECT_EQ(out, c.bytes) << c.length << " at " << c.distance;
  }
}

TEST(LzEncode, EscapeIsTheRarestHighestByte) {
  ByteList all;
  for (int r = 0; r < 3; ++r) {
    for (int v = 0; v < 256; ++v) all.push_back(static_cast<std::uint8_t>(v));
  }
  EXPECT_EQ(dxa::EncodeLz(all.data(), all.size())[8], 0xFF) << "tie: the highest";
  // Removes one of the three 0x10 bytes, which makes that value the rarest; rarity goes before
  // height.
  all.erase(std::find(all.begin(), all.end(), 0x10));
  EXPECT_EQ(dxa::EncodeLz(all.data(), all.size())[8], 0x10);
  // Values that do not occur count as the rarest, so a short text leaves 0xFF as the escape.
  const ByteList text = Bytes("aab");
  EXPECT_EQ(dxa::EncodeLz(text.data(), text.size())[8], 0xFF);
}

TEST(LzEncode, RoundTrips) {
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  ByteList noise(100000);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  ByteList runs;
  for (int i = 0; i < 20000; ++i) runs.push_back(static_cast<std::uint8_t>((i / 37) % 3));
  ByteList escapes;  // every value occurs, so the escape occurs as data too
  // 7 shares no factor with 256, so any 256 steps in a row pass through every byte value.
  for (int i = 0; i < 5000; ++i) escapes.push_back(static_cast<std::uint8_t>(i * 7 % 256));
  ByteList longRun(100000, 'z');
  ByteList text;
  for (int i = 0; i < 3000; ++i) {
    const std::string word = "word" + std::to_string(i % 97) + " ";
    text.insert(text.end(), word.begin(), word.end());
  }
  const ByteList inputs[] = {{}, {'a'}, noise, runs, escapes, longRun, text};
  for (const ByteList& input : inputs) {
    const ByteList block = dxa::EncodeLz(input.data(), input.size());
    ByteList out;
    ASSERT_TRUE(Decode(block, &out)) << input.size();
    EXPECT_EQ(out, input);
  }
  // One literal and 13 matches of at most 8,195 bytes cover the run. At 4 bytes a match, that is 9
  // + 1 + 52 = 62 bytes, which leaves some room under the limit.
  EXPECT_LT(dxa::EncodeLz(longRun.data(), longRun.size()).size(), 100u);
}

}  // namespace
