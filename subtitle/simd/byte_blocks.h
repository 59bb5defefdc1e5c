#pragma once
// The processor-specific steps of the text paths, all in this file: sixteen bytes at a time where
// the compiler offers SSE2 (every x86-64 processor has it), nothing elsewhere. Each step only
// goes ahead as far as whole blocks take it and says how far it got; the caller's plain loop, the
// reference, does the rest, and does everything where these steps compile to nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumora::simd {

#if defined(__SSE2__)
namespace detail {
inline unsigned Mask(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
inline std::size_t FirstSet(unsigned mask) { return static_cast<std::size_t>(__builtin_ctz(mask)); }
inline std::int64_t SumBytes(__m128i counters) {
  const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
  return _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
}
}  // namespace detail
#endif

/// Copies the bytes below 0x80 at the start of d[0, n) to out, stopping also at `stop` when
/// withStop is set; returns how many it copied. It stores 16 or 8 bytes at a time, only while as
/// many input bytes remain, so out needs no more room than a byte-by-byte copy of the whole input.
template <bool withStop>
std::size_t CopyAscii(const unsigned char* d, std::size_t n, char* out, char stop) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const auto stops = [&](__m128i v) {
    unsigned mask = detail::Mask(v);
    if constexpr (withStop) mask |= detail::Mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(stop)));
    return mask;
  };
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
    if (const unsigned mask = stops(v); mask != 0) return i + detail::FirstSet(mask);
  }
  // Most pieces end in a few ASCII bytes (a time value is twelve): eight more at once.
  if (i + 8 <= n) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + i));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), v);
    const unsigned mask = stops(v) & 0xFF;
    return i + (mask == 0 ? 8 : detail::FirstSet(mask));
  }
#else
  (void)d, (void)n, (void)out, (void)stop;
#endif
  return i;
}

/// How many bytes at the start of d[0, n) are below 0x80, as far as whole blocks tell: at most
/// the run's length.
inline std::size_t SkipAscii(const unsigned char* d, std::size_t n) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) {
    const unsigned high = detail::Mask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
    if (high != 0) return i + detail::FirstSet(high);
  }
#else
  (void)d, (void)n;
#endif
  return i;
}

/// Searches [p, end) in whole blocks for the first byte equal to a or b: returns it, or nullptr
/// with p moved past the blocks searched. Sets high when a byte before the one found (or before
/// the new p) is above 0x7F.
inline const char* FindEither(const char*& p, const char* end, char a, char b, bool& high) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  const auto hitsIn = [&](__m128i v) {
    return detail::Mask(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
  };
  // 32 bytes per test: most lines end within them, so the branch is rarely mispredicted.
  for (; p + 32 <= end; p += 32) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const std::uint32_t hits = hitsIn(v0) | hitsIn(v1) << 16;
    const std::uint32_t highs = detail::Mask(v0) | detail::Mask(v1) << 16;
    if (hits != 0) {
      const std::size_t at = detail::FirstSet(hits);
      high = high || (highs & ((std::uint32_t{1} << at) - 1)) != 0;
      return p + at;
    }
    high = high || highs != 0;
  }
  for (; p + 16 <= end; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned hits = hitsIn(v);
    const unsigned highs = detail::Mask(v);
    if (hits != 0) {
      const std::size_t at = detail::FirstSet(hits);
      high = high || (highs & ((1u << at) - 1)) != 0;
      return p + at;
    }
    high = high || highs != 0;
  }
#else
  (void)p, (void)end, (void)a, (void)b, (void)high;
#endif
  return nullptr;
}

/// Line ends counted over the byte pairs (d[k - 1], d[k]) and triples (d[k - 2], d[k - 1], d[k]).
struct LineEndCounts {
  std::int64_t lf = 0;
  std::int64_t cr = 0;
  std::int64_t blankLf = 0;  // LF then LF or CR
  std::int64_t blankCr = 0;  // CR then CR
  std::int64_t crLf = 0;     // CR then LF
  std::int64_t crCrLf = 0;   // CR, CR, LF
  std::size_t end = 0;       // the pairs and triples up to here are counted
};

/// Counts the pairs and triples ending at d[from] … in whole blocks, from ≥ 2.
inline LineEndCounts CountLineEnds(const unsigned char* d, std::size_t from, std::size_t n) {
  LineEndCounts counts;
  std::size_t i = from;
#if defined(__SSE2__)
  // Each byte pair (previous, current) is compared, the previous bytes loaded one byte earlier.
  const __m128i kLf = _mm_set1_epi8('\n');
  const __m128i kCr = _mm_set1_epi8('\r');
  while (i + 16 <= n) {
    __m128i lfs = _mm_setzero_si128(), crs = lfs, blankLfs = lfs, blankCrs = lfs, crLfs = lfs, crCrLfs = lfs;
    // Byte counters overflow after 255 rounds: sum them up before.
    for (int round = 0; round < 255 && i + 16 <= n; ++round, i += 16) {
      const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i - 1));
      const __m128i beforePrev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i - 2));
      const __m128i curLf = _mm_cmpeq_epi8(cur, kLf);
      const __m128i curCr = _mm_cmpeq_epi8(cur, kCr);
      lfs = _mm_sub_epi8(lfs, curLf);
      crs = _mm_sub_epi8(crs, curCr);
      blankLfs = _mm_sub_epi8(blankLfs, _mm_and_si128(_mm_cmpeq_epi8(prev, kLf), _mm_or_si128(curLf, curCr)));
      const __m128i prevCr = _mm_cmpeq_epi8(prev, kCr);
      blankCrs = _mm_sub_epi8(blankCrs, _mm_and_si128(prevCr, curCr));
      const __m128i crLf = _mm_and_si128(prevCr, curLf);
      crLfs = _mm_sub_epi8(crLfs, crLf);
      crCrLfs = _mm_sub_epi8(crCrLfs, _mm_and_si128(_mm_cmpeq_epi8(beforePrev, kCr), crLf));
    }
    counts.lf += detail::SumBytes(lfs);
    counts.cr += detail::SumBytes(crs);
    counts.blankLf += detail::SumBytes(blankLfs);
    counts.blankCr += detail::SumBytes(blankCrs);
    counts.crLf += detail::SumBytes(crLfs);
    counts.crCrLf += detail::SumBytes(crCrLfs);
  }
#else
  (void)d, (void)n;
#endif
  counts.end = i;
  return counts;
}

/// The bytes of a row text that its quality check looks at, as bit masks: bit k for byte k.
struct TextByteMasks {
  std::uint64_t high = 0;          // 0x80-0xFF: a part of a letter beyond ASCII
  std::uint64_t continuation = 0;  // 10xxxxxx: the rest of a letter, no character of its own
  std::uint64_t separator = 0;     // "|"
  std::uint64_t markup = 0;        // "<" or "{", where a tag or a style code may start
  std::uint64_t space = 0;
  std::uint64_t punctuation = 0;  // . , ! ? : ;
  std::uint64_t leadC3 = 0;       // 0xC3, the first byte of á é í ó ö ú ü and of õ û Õ Û
  std::uint64_t tailOfC3 = 0;     // 0x95 0x9B 0xB5 0xBB: after 0xC3 the letters Õ Û õ û
};

/// The masks of d[0, n) for n ≤ 64, in 16-byte steps. A last step of fewer than 16 bytes loads
/// the 16 bytes that end at d + n when `readableBefore` (the bytes that may be read before d)
/// allows, and a zero-padded copy otherwise, so no byte outside the text is read. False, with
/// nothing set, where the compiler offers no SSE2: the caller's plain loop then does the work.
[[gnu::always_inline]] inline bool MaskTextBytes(const char* d, std::size_t n, std::size_t readableBefore,
                                                 TextByteMasks& masks) {
  masks = {};
#if defined(__SSE2__)
  const auto eq = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  for (std::size_t at = 0; at < n; at += 16) {
    __m128i v;
    unsigned drop = 0;  // bytes of the block before `at`, already masked by the step before
    if (n - at >= 16) {
      v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + at));
    } else if (readableBefore + n >= 16) {
      drop = static_cast<unsigned>(16 - (n - at));
      v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + n - 16));
    } else {
      alignas(16) char tail[16] = {};
      std::memcpy(tail, d + at, n - at);
      v = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
    }
    // ", ." are 0x2C 0x2E and ": ;" 0x3A 0x3B: one comparison for each pair once a bit is set.
    const __m128i punctuation =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x02)), _mm_set1_epi8(0x2E)),
                                  _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x01)), _mm_set1_epi8(0x3B))),
                     _mm_or_si128(eq(v, '!'), eq(v, '?')));
    // 0x95 0xB5 and 0x9B 0xBB differ only in bit 0x20.
    const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));
    const __m128i tailOfC3 = _mm_or_si128(eq(folded, '\xB5'), eq(folded, '\xBB'));
    const auto put = [&](std::uint64_t& mask, __m128i hits) {
      mask |= static_cast<std::uint64_t>(detail::Mask(hits) >> drop) << at;
    };
    put(masks.high, v);
    put(masks.continuation, _mm_cmplt_epi8(v, _mm_set1_epi8(-64)));  // 0x80-0xBF as signed bytes
    put(masks.separator, eq(v, '|'));
    put(masks.markup, _mm_or_si128(eq(v, '<'), eq(v, '{')));
    put(masks.space, eq(v, ' '));
    put(masks.punctuation, punctuation);
    put(masks.leadC3, eq(v, '\xC3'));
    put(masks.tailOfC3, tailOfC3);
  }
  return true;
#else
  (void)d, (void)n, (void)readableBefore;
  return false;
#endif
}

}  // namespace lumora::simd
