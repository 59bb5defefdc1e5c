#pragma once
// Writes tiny AVI files for the tests: a playable uncompressed film (16x16 24-bit frames, no
// sound, with an index) and the pieces to build broken ones from. No video file is checked in.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace lumora::test_avi {

inline std::string U32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

inline std::string U16(std::uint16_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

/// A chunk: its four-character id, the data's size, the data, and a pad byte after an odd size.
inline std::string Chunk(std::string_view id, std::string_view data) {
  std::string bytes = std::string(id) + U32(static_cast<std::uint32_t>(data.size())) + std::string(data);
  if (data.size() % 2 != 0) bytes += '\0';
  return bytes;
}

inline std::string List(std::string_view type, std::string_view contents) {
  return Chunk("LIST", std::string(type) + std::string(contents));
}

inline std::string Riff(std::string_view form, std::string_view contents) {
  return Chunk("RIFF", std::string(form) + std::string(contents));
}

/// Overwrites the four bytes at `offset` with a little-endian value (a size, a rate...).
inline void Patch32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  bytes.replace(offset, 4, U32(value));
}

/// The film: frames per second = rate / scale.
struct Film {
  std::uint32_t rate = 25;
  std::uint32_t scale = 1;
  std::uint32_t frames = 10;
  std::uint32_t width = 16;
  std::uint32_t height = 16;

  std::uint32_t FrameBytes() const { return (width * 3 + 3) / 4 * 4 * height; }  // rows padded to 4 bytes
  std::uint32_t MicroSecondsPerFrame() const {
    return rate == 0 ? 0 : static_cast<std::uint32_t>(std::uint64_t{scale} * 1'000'000 / rate);
  }
};

/// avih, the main header; streams is how many strl lists follow it.
inline std::string MainHeader(const Film& film, std::uint32_t microSecondsPerFrame, std::uint32_t streams = 1) {
  constexpr std::uint32_t kHasIndex = 0x10;
  return Chunk("avih", U32(microSecondsPerFrame) + U32(film.FrameBytes() * 25) + U32(0) + U32(kHasIndex) +
                           U32(film.frames) + U32(0) + U32(streams) + U32(film.FrameBytes()) + U32(film.width) +
                           U32(film.height) + std::string(16, '\0'));
}

/// strh of a stream of the kind ("vids", "auds") at rate / scale.
inline std::string StreamHeader(std::string_view kind, std::string_view handler, const Film& film,
                                std::uint32_t sampleSize) {
  return Chunk("strh", std::string(kind) + std::string(handler) + U32(0) + U16(0) + U16(0) + U32(0) + U32(film.scale) +
                           U32(film.rate) + U32(0) + U32(film.frames) + U32(film.FrameBytes()) + U32(0xFFFFFFFF) +
                           U32(sampleSize) + U16(0) + U16(0) + U16(static_cast<std::uint16_t>(film.width)) +
                           U16(static_cast<std::uint16_t>(film.height)));
}

/// The video stream's list: strh and strf (a BITMAPINFOHEADER of uncompressed 24-bit frames).
inline std::string VideoStreamList(const Film& film) {
  const std::string bitmapInfo = U32(40) + U32(film.width) + U32(film.height) + U16(1) + U16(24) + U32(0) +
                                 U32(film.FrameBytes()) + U32(0) + U32(0) + U32(0) + U32(0);
  return List("strl", StreamHeader("vids", "DIB ", film, 0) + Chunk("strf", bitmapInfo));
}

/// An 8 kHz mono 8-bit sound stream's list, to stand before the video's.
inline std::string AudioStreamList() {
  const Film sound{8000, 1, 0, 0, 0};
  const std::string waveFormat = U16(1) + U16(1) + U32(8000) + U32(8000) + U16(1) + U16(8) + U16(0);
  return List("strl", StreamHeader("auds", std::string(4, '\0'), sound, 1) + Chunk("strf", waveFormat));
}

/// The frames as '00db' chunks, each a different plain colour, and their idx1 index (offsets
/// from the "movi" type).
inline std::string FramesAndIndex(const Film& film) {
  std::string frames;
  std::string index;
  for (std::uint32_t i = 0; i < film.frames; ++i) {
    std::string pixels(film.FrameBytes(), '\0');
    for (std::size_t p = 0; p + 2 < pixels.size(); p += 3) {
      pixels[p] = static_cast<char>(i * 40);
      pixels[p + 1] = static_cast<char>(255 - i * 20);
      pixels[p + 2] = static_cast<char>(i * 70);
    }
    constexpr std::uint32_t kKeyFrame = 0x10;
    index += "00db" + U32(kKeyFrame) + U32(static_cast<std::uint32_t>(4 + frames.size())) + U32(film.FrameBytes());
    frames += Chunk("00db", pixels);
  }
  return List("movi", frames) + Chunk("idx1", index);
}

/// A whole playable AVI of the film.
inline std::string PlayableAvi(const Film& film = {}) {
  return Riff("AVI ", List("hdrl", MainHeader(film, film.MicroSecondsPerFrame()) + VideoStreamList(film)) +
                          FramesAndIndex(film));
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace lumora::test_avi
