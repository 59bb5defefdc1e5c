#pragma once
// The frame rate of an AVI file, read from its header lists by our own RIFF walk: there is no
// platform AVI service to ask.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// An AVI's frame rate as the file gives it: frames per second = rate / scale.
struct AviRate {
  std::uint32_t rate = 0;
  std::uint32_t scale = 0;
  friend bool operator==(const AviRate&, const AviRate&) = default;
};

/// Reads the header lists of an AVI file only (never its body): the first video stream's strh
/// (fccType "vids") inside hdrl/strl gives dwRate and dwScale; without one, avih's
/// dwMicroSecPerFrame gives 1000000 / it. Accepts OpenDML files (a RIFF "AVI " form followed by
/// "AVIX" forms), skips JUNK, INFO and unknown chunks, pads odd sizes, and never trusts a size
/// past the end of the file or of its enclosing list; a whole hdrl list is enough, whatever the
/// RIFF form's size says (a film being streamed, or copied in part). The walk stops at the
/// frames ("movi"), past 16 MiB before a header list, or after 65,536 chunks in all.
/// Nothing for a file that cannot be opened, is not an AVI, is cut short before the end of its
/// header list, or gives a 0.
std::optional<AviRate> ReadAviFrameRate(const std::string& path);

/// The same over bytes in memory.
std::optional<AviRate> ParseAviFrameRate(std::string_view bytes);

}  // namespace lumora
