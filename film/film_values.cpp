/*
 * Turns the player's millisecond values and the editor's frame rate into the film panel's texts,
 * and turns a row's start text back into a player position. PositionValue picks frames or a
 * TimeCode by mode, and CounterText pairs it with the film's total, which in Time mode is
 * FilmDurationText rather than a TimeCode. SeekPosition goes the other way, for a row's start
 * value.
 */
#include "film/film_values.h"

#include <algorithm>
#include <cstdio>

#include "film/hundredths_text.h"

namespace lumora {

std::string FilmSizeMBText(std::uint64_t bytes) {
  constexpr int kMegabyteBits = 20;
  // Masks the bytes below a whole megabyte; with the shift, this keeps bytes x 100 from ever being
  // formed. For 1572864 bytes the result is 1 x 100 + (524288 x 100 >> 20) = 150 hundredths, which
  // prints as "1,5".
  constexpr std::uint64_t kBelowMegabyte = (std::uint64_t{1} << kMegabyteBits) - 1;
  // Hundredths of a megabyte, cut; split so that bytes x 100 cannot overflow.
  const std::uint64_t hundredths = (bytes >> kMegabyteBits) * 100 + (((bytes & kBelowMegabyte) * 100) >> kMegabyteBits);
  return HundredthsText(hundredths);
}

std::string FilmDurationText(Millis duration) {
  const Millis ms = std::max<Millis>(duration, 0);
  const Millis seconds = ms / 1000;
  const Millis hours = seconds / 3600;
  char text[48];
  // Under an hour the minutes are not reduced mod 60 and print with at least two digits; from an
  // hour up, hours lead and minutes wrap at 60.
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld,%03lld", static_cast<long long>(hours),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(ms % 1000));
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld,%03lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60), static_cast<long long>(ms % 1000));
  }
  return text;
}

std::string PositionValue(TimingMode mode, FrameRate fps, Millis position) {
  const Millis at = std::max<Millis>(position, 0);
  return mode == TimingMode::Frame ? std::to_string(MillisToFrames(at, fps)) : MillisToTimeCode(at);
}

std::string CounterText(TimingMode mode, FrameRate fps, Millis position, Millis duration) {
  const std::string total = mode == TimingMode::Frame ? PositionValue(mode, fps, duration) : FilmDurationText(duration);
  return PositionValue(mode, fps, position) + " / " + total;
}

std::optional<Millis> SeekPosition(TimingMode mode, FrameRate fps, std::string_view start) {
  if (mode == TimingMode::Time) return TimeCodeToMillis(start);
  const std::optional<Frames> frames = ParseFrameNumber(start);
  // A frame rate without a positive numerator gives no position, so FramesToMillis is never
  // reached with it.
  if (!frames || fps.numerator <= 0) return std::nullopt;
  return FramesToMillis(*frames, fps);
}

}  // namespace lumora
