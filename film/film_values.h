#pragma once
// The film panel's numbers, exact: the player's position and length in whole milliseconds, the
// editor's frame rate as an exact decimal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "subtitle/frame_rate.h"
#include "subtitle/timecode.h"
#include "subtitle/timing_mode.h"

namespace lumora {

/// The film's size in the information: bytes / 1024 / 1024 cut (not rounded) to two decimals,
/// decimal comma, trailing zeros dropped as a number prints ("12,34", "12,3", "12").
std::string FilmSizeMBText(std::uint64_t bytes);

/// The film's length: "MM:SS" (from one hour up "H:MM:SS"), "," and the three millisecond digits:
/// "04:05,250", "1:02:03,500". A negative length counts as 0.
std::string FilmDurationText(Millis duration);

/// The value the film's position gives a row: Frame the whole frames at the rate
/// (MillisToFrames), Time the TimeCode (MillisToTimeCode); a negative position counts as 0.
std::string PositionValue(TimingMode mode, FrameRate fps, Millis position);

/// The counter's text: Frame "<frames> / <the film's frames>", Time "<TimeCode> / <FilmDurationText>".
std::string CounterText(TimingMode mode, FrameRate fps, Millis position, Millis duration);

/// Where the player goes for a row's start value: Time the TimeCode's milliseconds, Frame
/// start / fps in milliseconds (truncated); nothing for a value that is neither.
std::optional<Millis> SeekPosition(TimingMode mode, FrameRate fps, std::string_view start);

}  // namespace lumora
