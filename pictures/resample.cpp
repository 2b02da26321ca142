#include "resample.h"

#include "decodecontrol.h"
#include "errors.h"
#include "pixelblocks.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 beside the SSE2 baseline, chosen at run time. Not on Windows: GCC there does not align
// the stack for 32-byte vectors, and a spilled one faults.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(_WIN32) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
#define LUMORA_RESAMPLE_AVX2 1
#include <immintrin.h>
#define LUMORA_AVX2_TARGET __attribute__((target("avx2")))
#endif

namespace lumora {

namespace {

constexpr double pi = 3.14159265358979323846;

/// Weights are fixed point with 14 fraction bits: a product with a byte fits 16 bits' range
/// times the weight's, and the sum of a row of them stays far inside 32 bits.
constexpr int weightBits = 14;
constexpr int weightOne = 1 << weightBits;

/// lanczos3 at `n` points `x0`, `x0 + d`, ... into `w`: the sines are stepped by rotation from
/// the first point's, not taken afresh at each (a picture's axes have tens of thousands of taps).
void lanczos3Run(double x0, double d, int n, double* w)
{
    const double a = pi * x0, step = pi * d;
    double s1 = std::sin(a), c1 = std::cos(a), s3 = std::sin(a / 3), c3 = std::cos(a / 3);
    const double ds1 = std::sin(step), dc1 = std::cos(step);
    const double ds3 = std::sin(step / 3), dc3 = std::cos(step / 3);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + i * d;
        const double ax = std::abs(x);
        // Both sines are odd, so their product is the same at -x.
        w[i] = ax < 1e-9 ? 1.0 : ax >= 3.0 ? 0.0 : 3.0 * s1 * s3 / (pi * pi * x * x);
        const double n1 = s1 * dc1 + c1 * ds1, n3 = s3 * dc3 + c3 * ds3;
        c1 = c1 * dc1 - s1 * ds1;
        c3 = c3 * dc3 - s3 * ds3;
        s1 = n1;
        s3 = n3;
    }
}

/// For each output position along one axis, the first input position and the weights of the
/// inputs from there on, summing to one. Inputs beyond the edges repeat the edge.
struct Taps
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<std::int16_t> weights; // `span` a position, fixed point
    int span = 0;
    /// The largest sum of the weights' magnitudes of one position, fixed point: how far the
    /// lobes can carry a value beyond its range.
    int gain = weightOne;
};

Taps tapsFor(int in, int out)
{
    Taps taps;
    const double scale = double(out) / in;
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0; // widened when shrinking
    const double support = 3.0 * stretch;
    taps.span = int(std::ceil(support)) * 2 + 1;
    taps.first.resize(size_t(out));
    taps.count.resize(size_t(out));
    taps.weights.assign(size_t(out) * size_t(taps.span), 0);
    std::vector<double> w(size_t(taps.span));
    std::vector<double> folded(size_t(taps.span));
    for (int o = 0; o < out; ++o) {
        const double centre = (o + 0.5) / scale - 0.5;
        const int lo = int(std::ceil(centre - support));
        const int hi = int(std::floor(centre + support));
        const int n = std::min(hi - lo + 1, taps.span);
        lanczos3Run((lo - centre) / stretch, 1.0 / stretch, n, w.data());
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += w[size_t(i)];
        // Edge pixels are repeated: the weights of positions outside fold onto the edge, so
        // each output's taps are a run of real inputs.
        const int firstIn = std::clamp(lo, 0, in - 1);
        const int lastIn = std::clamp(lo + n - 1, 0, in - 1);
        const int runs = std::min(lastIn - firstIn + 1, taps.span);
        std::fill(folded.begin(), folded.end(), 0.0);
        for (int i = 0; i < n; ++i)
            folded[size_t(std::clamp(lo + i, 0, in - 1) - firstIn)] += w[size_t(i)] / sum;
        // Rounded so that the fixed-point weights still sum to exactly one: a flat area keeps
        // its value. The rounding's remainder goes to the largest weight, where it matters least.
        std::int16_t* row = taps.weights.data() + size_t(o) * size_t(taps.span);
        int total = 0, largest = 0, magnitude = 0;
        for (int i = 0; i < runs; ++i) {
            row[i] = std::int16_t(std::lround(folded[size_t(i)] * weightOne));
            total += row[i];
            if (row[i] > row[largest])
                largest = i;
        }
        row[largest] = std::int16_t(row[largest] + weightOne - total);
        for (int i = 0; i < runs; ++i)
            magnitude += std::abs(int(row[i]));
        taps.gain = std::max(taps.gain, magnitude);
        taps.first[size_t(o)] = firstIn;
        taps.count[size_t(o)] = runs;
    }
    return taps;
}

/// Where a pixel's channels lie in its bytes: the one of a grey picture, the colours of an
/// RGB32 word without its unused alpha byte, or all four of a premultiplied ARGB word.
template<int Channels>
constexpr int bytesPerPixel = Channels == 1 ? 1 : 4;
/// The alpha byte of a 32-bit pixel: the word's top byte, last in memory on a little-endian
/// machine; the colours are the other three.
constexpr int alphaByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
constexpr int colourByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 0 : 1;

/// One combined row: the `n` rows `in` weighted by `w`, `values` bytes each (those from `from`
/// on), kept as 16-bit values with `shift` fewer fraction bits than the weights.
inline void combineRows(const uchar* const* in, const std::int16_t* w, int n, size_t values,
    int shift, std::int16_t* out, size_t from = 0)
{
    const std::int32_t half = 1 << (shift - 1);
    size_t v = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time through every row, summed in registers: two rows a step, each
    // multiply-add pairing a byte of one with the same byte of the next and their weights.
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi32(half);
    const __m128i by = _mm_cvtsi32_si128(shift);
    for (; v + 16 <= values; v += 16) {
        __m128i s0 = zero, s1 = zero, s2 = zero, s3 = zero;
        for (int i = 0; i < n; i += 2) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[i] + v));
            const __m128i b = i + 1 < n
                ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[i + 1] + v))
                : zero;
            const std::uint16_t second = i + 1 < n ? std::uint16_t(w[i + 1]) : 0;
            const __m128i weights
                = _mm_set1_epi32(int(std::uint16_t(w[i]) | std::uint32_t(second) << 16));
            const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
            const __m128i bLow = _mm_unpacklo_epi8(b, zero), bHigh = _mm_unpackhi_epi8(b, zero);
            s0 = _mm_add_epi32(s0, _mm_madd_epi16(_mm_unpacklo_epi16(aLow, bLow), weights));
            s1 = _mm_add_epi32(s1, _mm_madd_epi16(_mm_unpackhi_epi16(aLow, bLow), weights));
            s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_unpacklo_epi16(aHigh, bHigh), weights));
            s3 = _mm_add_epi32(s3, _mm_madd_epi16(_mm_unpackhi_epi16(aHigh, bHigh), weights));
        }
        const auto scaled
            = [&](__m128i sum) { return _mm_sra_epi32(_mm_add_epi32(sum, rounding), by); };
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + v), _mm_packs_epi32(scaled(s0), scaled(s1)));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + v + 8), _mm_packs_epi32(scaled(s2), scaled(s3)));
    }
#endif
    for (; v < values; ++v) {
        std::int32_t sum = 0;
        for (int i = 0; i < n; ++i)
            sum += std::int32_t(w[i]) * in[i][v];
        out[v] = std::int16_t((sum + half) >> shift);
    }
}

/// Writes an opaque pixel, 0xffRRGGBB, as the three bytes R, G, B of a packed picture.
inline void putPacked(std::uint32_t word, uchar* px)
{
    px[0] = uchar(word >> 16);
    px[1] = uchar(word >> 8);
    px[2] = uchar(word);
}

/// One output pixel from `n` pixels of a combined row (four values each but for grey, fixed point
/// with `shift` bits beyond the weights' own) and their weights, written as the output's bytes:
/// `Packed`, an opaque pixel in three.
template<int Channels, bool Packed = false>
inline void combineColumns(const std::int16_t* p, const std::int16_t* wx,
    [[maybe_unused]] const std::int32_t* pairs, int n, int shift, uchar* px)
{
    const std::int32_t round = 1 << (shift - 1);
#if defined(__SSE2__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if constexpr (Channels >= 3) {
        // Four lanes a pixel, two taps at a time: each multiply-add pairs two pixels' channels
        // with their two weights, which `pairs` holds ready in every lane.
        __m128i sum = _mm_setzero_si128();
        for (int i = 0; i < n; i += 2, p += 8, pairs += 4) {
            const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
            // Past the last tap the weight is zero, and the row has room for the read.
            const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 4));
            sum = _mm_add_epi32(sum,
                _mm_madd_epi16(_mm_unpacklo_epi16(a, b),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs))));
        }
        sum = _mm_sra_epi32(_mm_add_epi32(sum, _mm_set1_epi32(round)), _mm_cvtsi32_si128(shift));
        // Saturating packs clamp each channel to 0..255.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(sum, sum), sum);
        std::uint32_t word = std::uint32_t(_mm_cvtsi128_si32(packed));
        if constexpr (Channels == 3) {
            word |= 0xff000000u;
        } else {
            // Premultiplied colour may not pass its alpha, which the lobes can overshoot.
            const std::uint32_t alpha = word >> 24;
            for (int c = 0; c < 24; c += 8)
                if ((word >> c & 0xff) > alpha)
                    word = (word & ~(0xffu << c)) | alpha << c;
        }
        if constexpr (Packed)
            putPacked(word, px);
        else
            std::memcpy(px, &word, 4);
        return;
    }
#endif
    if constexpr (Packed) {
        // Made as a 32-bit pixel first: its bytes are in the machine's order.
        uchar wordBytes[4];
        combineColumns<Channels, false>(p, wx, pairs, n, shift, wordBytes);
        std::uint32_t word;
        std::memcpy(&word, wordBytes, 4);
        putPacked(word, px);
        return;
    }
    constexpr int step = Channels == 1 ? 1 : 4;
    constexpr int firstChannel = Channels == 3 ? colourByte : 0;
    p += firstChannel;
    std::int32_t sum[Channels] = {};
    for (int i = 0; i < n; ++i, p += step)
        for (int c = 0; c < Channels; ++c)
            sum[c] += std::int32_t(wx[i]) * p[c];
    for (int c = 0; c < Channels; ++c)
        px[firstChannel + c] = uchar(std::clamp((sum[c] + round) >> shift, 0, 255));
    if constexpr (Channels == 3)
        px[alphaByte] = 0xff;
    if constexpr (Channels == 4) {
        // Premultiplied colour may not pass its alpha, which the lobes can overshoot.
        const uchar alpha = px[alphaByte];
        for (int c = 0; c < 4; ++c)
            px[c] = std::min(px[c], alpha);
    }
}

#if defined(LUMORA_RESAMPLE_AVX2)
/// combineRows with 256-bit registers: the same pairs of rows and weights (`pairs` holds each
/// pair of weights as one word), sixteen bytes widened at once, so that each multiply-add covers
/// twice the values. The sums are the same integers.
LUMORA_AVX2_TARGET void combineRowsWide(const uchar* const* in, const std::int16_t* w,
    const std::int32_t* pairs, int n, size_t values, int shift, std::int16_t* out)
{
    const std::int32_t half = 1 << (shift - 1);
    const __m256i rounding = _mm256_set1_epi32(half);
    const __m128i by = _mm_cvtsi32_si128(shift);
    const __m256i zero = _mm256_setzero_si256();
    size_t v = 0;
    for (; v + 32 <= values; v += 32) {
        __m256i s0 = zero, s1 = zero, s2 = zero, s3 = zero;
        for (int i = 0; i < n; i += 2) {
            const bool pair = i + 1 < n;
            const uchar* a = in[i] + v;
            const uchar* b = pair ? in[i + 1] + v : in[i] + v;
            const __m256i weights = _mm256_set1_epi32(pairs[i / 2]);
            // Widened in order: lane by lane, the interleave below keeps values 0-3 and 8-11
            // in one register, 4-7 and 12-15 in the other, which the final pack puts back.
            const __m256i a0
                = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)));
            const __m256i b0
                = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
            const __m256i a1
                = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16)));
            const __m256i b1
                = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16)));
            s0 = _mm256_add_epi32(s0, _mm256_madd_epi16(_mm256_unpacklo_epi16(a0, b0), weights));
            s1 = _mm256_add_epi32(s1, _mm256_madd_epi16(_mm256_unpackhi_epi16(a0, b0), weights));
            s2 = _mm256_add_epi32(s2, _mm256_madd_epi16(_mm256_unpacklo_epi16(a1, b1), weights));
            s3 = _mm256_add_epi32(s3, _mm256_madd_epi16(_mm256_unpackhi_epi16(a1, b1), weights));
        }
        // No lambda here: it would not be compiled for AVX2.
        s0 = _mm256_sra_epi32(_mm256_add_epi32(s0, rounding), by);
        s1 = _mm256_sra_epi32(_mm256_add_epi32(s1, rounding), by);
        s2 = _mm256_sra_epi32(_mm256_add_epi32(s2, rounding), by);
        s3 = _mm256_sra_epi32(_mm256_add_epi32(s3, rounding), by);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + v), _mm256_packs_epi32(s0, s1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + v + 16), _mm256_packs_epi32(s2, s3));
    }
    combineRows(in, w, n, values, shift, out, v);
}

/// Four neighbouring output pixels of 32-bit colour at once, two in each register, one a
/// 128-bit lane: `p` their first taps in the combined row, `pairs` the weights of all four, a pair
/// of taps in four lanes for each output in turn, `pairCount` pairs each. Written as the four
/// output words, or `Packed` as their twelve bytes R, G, B.
template<int Channels, bool Packed = false>
LUMORA_AVX2_TARGET inline void combineColumnsWide(
    const std::int16_t* const* p, const std::int32_t* pairs, int pairCount, int shift, uchar* px)
{
    // Two pixels' four channels each, a b, as a0 b0 a1 b1 ...: each multiply-add then pairs
    // one channel of both taps with their two weights.
    const __m256i interleave = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14,
        15, 0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const auto load = [](const std::int16_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    __m256i low = _mm256_setzero_si256(), high = _mm256_setzero_si256();
    for (int i = 0, at = 0; i < pairCount; ++i, at += 8, pairs += 16) {
        const __m256i first
            = _mm256_inserti128_si256(_mm256_castsi128_si256(load(p[0] + at)), load(p[1] + at), 1);
        const __m256i second
            = _mm256_inserti128_si256(_mm256_castsi128_si256(load(p[2] + at)), load(p[3] + at), 1);
        low = _mm256_add_epi32(low,
            _mm256_madd_epi16(_mm256_shuffle_epi8(first, interleave),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs))));
        high = _mm256_add_epi32(high,
            _mm256_madd_epi16(_mm256_shuffle_epi8(second, interleave),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs + 8))));
    }
    const __m256i rounding = _mm256_set1_epi32(1 << (shift - 1));
    const __m128i by = _mm_cvtsi32_si128(shift);
    low = _mm256_sra_epi32(_mm256_add_epi32(low, rounding), by);
    high = _mm256_sra_epi32(_mm256_add_epi32(high, rounding), by);
    // Packed lane by lane the words come as 0 2 | 1 3; saturating packs clamp each channel.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(low, high), low);
    __m128i words = _mm256_castsi256_si128(
        _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 0, 4, 1, 5)));
    if constexpr (Channels == 3) {
        words = _mm_or_si128(words, _mm_set1_epi32(int(0xff000000u)));
    } else {
        // Premultiplied colour may not pass its alpha, which the lobes can overshoot.
        const __m128i alpha = _mm_shuffle_epi8(
            words, _mm_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15));
        words = _mm_min_epu8(words, alpha);
    }
    if constexpr (Packed) {
        // B G R X in memory, four times over, to R G B: twelve bytes, written as eight and four
        // so that nothing past the fourth pixel is touched (another band's row may follow).
        const __m128i rgb = _mm_shuffle_epi8(
            words, _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(px), rgb);
        const int last = _mm_extract_epi32(rgb, 2);
        std::memcpy(px + 8, &last, 4);
    } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px), words);
    }
}
#endif

/// The weights of one resample and the fixed-point shifts: the same for every picture of the
/// same sizes, so that a worker keeps them for its next one (ResampleWeights).
/// Integer throughout: 14-bit weights, and the combined row kept as 16-bit values with as many
/// fraction bits as its range leaves (six for Lanczos).
struct Weights
{
    int channels = 3;
    Taps across, down;
    int downShift = 0, acrossShift = 0;
    std::vector<std::int32_t> pairs;
    int pairSpan = 0;
    /// AVX2 is there: the same sums, twice the values an instruction.
    bool wide = false;
    /// The columns' pairs of weights for four neighbouring outputs at once, when wide: for each
    /// pair of taps, four lanes of each output's in turn; and how many pairs the longest of the
    /// four has.
    std::vector<std::int32_t> widePairs;
    std::vector<int> widePairCount;
    int outW = 0;
    size_t values = 0;
};

/// Everything the bands of one resample share: the weights, where the source's and the
/// result's rows are. Each band only reads the source and writes its own rows.
struct Plan
{
    std::shared_ptr<const Weights> weights;
    const uchar* inBits = nullptr;
    qsizetype inStride = 0;
    /// Source rows held at once when they are used again further down; 0 when all are held.
    int ringRows = 0;
    uchar* outBits = nullptr;
    qsizetype outStride = 0;
    /// Opaque pixels written in three bytes, R, G, B (RGB888), not as 32-bit words.
    bool packed = false;
};

std::shared_ptr<const Weights> weightsFor(
    int channels, QSize source, QSize size, [[maybe_unused]] Instructions use)
{
    auto made = std::make_shared<Weights>();
    Weights& plan = *made;
    plan.channels = channels;
    const int inStep = channels == 1 ? 1 : 4;
    plan.across = tapsFor(source.width(), size.width());
    plan.down = tapsFor(source.height(), size.height());
    // The combined row's values reach 255 times the vertical gain, in either sign; they must
    // stay within 16 bits, and the sum of a row of them times the horizontal gain within 32.
    const auto fits = [&](int bits) {
        const qint64 largest = ((qint64(255) * plan.down.gain >> weightBits) + 1) << bits;
        return largest <= INT16_MAX && largest * plan.across.gain <= INT32_MAX;
    };
    int rowBits = 6;
    while (rowBits > 0 && !fits(rowBits))
        --rowBits;
    plan.downShift = weightBits - rowBits;
    plan.acrossShift = weightBits + rowBits;
    plan.outW = size.width();
    // The rows are combined over every byte, the unused one of RGB32 too: contiguous, that
    // pass vectorises, and in the columns' pass that byte only fills a lane that four-lane
    // arithmetic has anyway. It is never written out.
    plan.values = size_t(source.width()) * size_t(inStep);
    // The columns' weights two by two, each pair in all four lanes of a multiply-add; a pair
    // past the last tap has weight zero.
    const Taps& across = plan.across;
    plan.pairSpan = (across.span + 1) / 2;
    plan.pairs.assign(size_t(plan.outW) * size_t(plan.pairSpan) * 4, 0);
    for (int o = 0; o < plan.outW; ++o) {
        const std::int16_t* wx = across.weights.data() + size_t(o) * size_t(across.span);
        const int n = across.count[size_t(o)];
        for (int i = 0; i < n; i += 2) {
            const std::uint16_t second = i + 1 < n ? std::uint16_t(wx[i + 1]) : 0;
            const auto pair = std::int32_t(std::uint16_t(wx[i]) | std::uint32_t(second) << 16);
            std::fill_n(plan.pairs.data() + (size_t(o) * size_t(plan.pairSpan) + size_t(i / 2)) * 4,
                4, pair);
        }
    }
#if defined(LUMORA_RESAMPLE_AVX2)
    plan.wide = use == Instructions::Widest && __builtin_cpu_supports("avx2");
#endif
    if (plan.wide && channels >= 3) {
        const size_t span = size_t(plan.pairSpan);
        const int quads = plan.outW / 4;
        plan.widePairs.assign(size_t(quads) * span * 16, 0);
        plan.widePairCount.assign(size_t(quads), 0);
        for (int q = 0; q < quads; ++q)
            for (int k = 0; k < 4; ++k) {
                const int o = q * 4 + k;
                plan.widePairCount[size_t(q)]
                    = std::max(plan.widePairCount[size_t(q)], (across.count[size_t(o)] + 1) / 2);
                for (size_t i = 0; i < span; ++i)
                    std::copy_n(plan.pairs.data() + (size_t(o) * span + i) * 4, 4,
                        plan.widePairs.data() + ((size_t(q) * span + i) * 4 + size_t(k)) * 4);
            }
    }
    return made;
}

/// Rows `from`..`end` of the result. Each new row combines the source rows that fall on it
/// first, while whole rows can be added at once, then the columns of that one row: nothing
/// larger than a row is kept between the passes.
/// Always inlined, so that it is compiled for the instructions of the function it is made in.
template<int Channels, bool Wide, bool Packed>
[[gnu::always_inline]] inline void makeRows(const Plan& plan, int from, int end)
{
    constexpr int inStep = bytesPerPixel<Channels>;
    constexpr int outStep = Packed ? 3 : inStep;
    const Weights& weights = *plan.weights;
    const Taps& down = weights.down;
    const Taps& across = weights.across;
    // Room past the last pixel for the reads of a last pair of taps, which have weight zero:
    // the second of an odd count's, and those of a neighbour's longer run when two outputs are
    // made at once.
    std::vector<std::int16_t> row(weights.values + size_t(across.span + 2) * 4, 0);
    std::vector<const uchar*> rows(size_t(down.span));
    std::vector<std::int32_t> rowPairs(size_t(down.span + 1) / 2);
    for (int y = from; y < end; ++y) {
        const int first = down.first[size_t(y)];
        const int n = down.count[size_t(y)];
        for (int i = 0; i < n; ++i) {
            const int r = plan.ringRows > 0 ? (first + i) % plan.ringRows : first + i;
            rows[size_t(i)] = plan.inBits + plan.inStride * r;
        }
        const std::int16_t* wy = down.weights.data() + size_t(y) * size_t(down.span);
#if defined(LUMORA_RESAMPLE_AVX2)
        if constexpr (Wide) {
            for (int i = 0; i < n; i += 2) {
                const std::uint16_t second = i + 1 < n ? std::uint16_t(wy[i + 1]) : 0;
                rowPairs[size_t(i / 2)]
                    = std::int32_t(std::uint16_t(wy[i]) | std::uint32_t(second) << 16);
            }
            combineRowsWide(
                rows.data(), wy, rowPairs.data(), n, weights.values, weights.downShift, row.data());
        } else
#endif
            combineRows(rows.data(), wy, n, weights.values, weights.downShift, row.data());
        uchar* out = plan.outBits + plan.outStride * y;
        int o = 0;
#if defined(LUMORA_RESAMPLE_AVX2)
        if constexpr (Wide && Channels >= 3) {
            const size_t span = size_t(weights.pairSpan);
            for (; o + 3 < weights.outW; o += 4) {
                const std::int16_t* p[4];
                for (int k = 0; k < 4; ++k)
                    p[k] = row.data() + size_t(across.first[size_t(o) + size_t(k)]) * inStep;
                combineColumnsWide<Channels, Packed>(p,
                    weights.widePairs.data() + size_t(o / 4) * span * 16,
                    weights.widePairCount[size_t(o / 4)], weights.acrossShift,
                    out + size_t(o) * outStep);
            }
        }
#endif
        for (; o < weights.outW; ++o) {
            const std::int16_t* wx = across.weights.data() + size_t(o) * size_t(across.span);
            const std::int16_t* p = row.data() + size_t(across.first[size_t(o)]) * inStep;
            combineColumns<Channels, Packed>(p, wx,
                weights.pairs.data() + size_t(o) * size_t(weights.pairSpan) * 4,
                across.count[size_t(o)], weights.acrossShift, out + size_t(o) * outStep);
        }
    }
}

template<int Channels, bool Packed = false>
void makeRowsNarrow(const Plan& plan, int from, int end)
{
    makeRows<Channels, false, Packed>(plan, from, end);
}

#if defined(LUMORA_RESAMPLE_AVX2)
template<int Channels, bool Packed = false>
LUMORA_AVX2_TARGET void makeRowsWide(const Plan& plan, int from, int end)
{
    makeRows<Channels, true, Packed>(plan, from, end);
}
#endif

void makeRowsOf(const Plan& plan, int from, int end)
{
    const Weights& weights = *plan.weights;
#if defined(LUMORA_RESAMPLE_AVX2)
    if (weights.wide) {
        switch (weights.channels) {
        case 1:
            return makeRowsWide<1>(plan, from, end);
        case 4:
            return makeRowsWide<4>(plan, from, end);
        default:
            return plan.packed ? makeRowsWide<3, true>(plan, from, end)
                               : makeRowsWide<3>(plan, from, end);
        }
    }
#endif
    switch (weights.channels) {
    case 1:
        return makeRowsNarrow<1>(plan, from, end);
    case 4:
        return makeRowsNarrow<4>(plan, from, end);
    default:
        return plan.packed ? makeRowsNarrow<3, true>(plan, from, end)
                           : makeRowsNarrow<3>(plan, from, end);
    }
}

int channelsOf(QImage::Format format)
{
    return format == QImage::Format_Grayscale8          ? 1
        : format == QImage::Format_ARGB32_Premultiplied ? 4
                                                        : 3;
}

/// The weights kept for the resamples of this thread, when a worker installed them.
thread_local ResampleWeights* installed = nullptr;

} // namespace

/// The last weights made: enough for a show's pictures of one size in one cell, and a tall one
/// now and then, without holding many sets of a third of a megabyte each.
struct ResampleWeights::Kept
{
    struct Set
    {
        int channels;
        QSize source, size;
        Instructions use;
        std::shared_ptr<const Weights> weights;
    };
    static constexpr size_t most = 2;
    std::mutex mutex;
    std::vector<Set> sets; // the last used first

    /// The weights for a resample: kept ones of the same sizes from the thread's keeper, or
    /// new ones, then kept there.
    static std::shared_ptr<const Weights> find(
        int channels, QSize source, QSize size, Instructions use)
    {
        if (!installed)
            return weightsFor(channels, source, size, use);
        Kept& kept = *installed->m_kept;
        {
            const std::lock_guard lock(kept.mutex);
            const auto same = std::find_if(kept.sets.begin(), kept.sets.end(), [&](const Set& set) {
                return set.channels == channels && set.source == source && set.size == size
                    && set.use == use;
            });
            if (same != kept.sets.end()) {
                std::rotate(kept.sets.begin(), same, same + 1);
                return kept.sets.front().weights;
            }
        }
        auto made = weightsFor(channels, source, size, use);
        const std::lock_guard lock(kept.mutex);
        kept.sets.insert(kept.sets.begin(), Set {channels, source, size, use, made});
        if (kept.sets.size() > most)
            kept.sets.pop_back();
        return made;
    }
};

ResampleWeights::ResampleWeights() : m_kept(std::make_unique<Kept>()) { }

ResampleWeights::~ResampleWeights() = default;

ResampleWeights::Scope::Scope(ResampleWeights& weights) noexcept : m_previous(installed)
{
    installed = &weights;
}

ResampleWeights::Scope::~Scope()
{
    installed = m_previous;
}

/// The bands of the result, each made once by whichever thread claims it first: a helper from
/// Qt's pool once its source rows have arrived, or the thread that finishes. A helper that
/// starts late finds its band claimed and touches nothing else.
struct StreamResampler::State
{
    Plan plan;
    QImage result;
    std::vector<int> firstRow; // of each band, and the end
    std::vector<int> reads; // the first source row each band reads
    std::vector<int> needs; // the source rows each band reads
    std::unique_ptr<std::atomic<bool>[]> claimed;
    std::vector<char> made; // under the mutex
    int nextToSubmit = 0;
    std::mutex mutex;
    std::condition_variable done;
    int finished = 0;
    std::exception_ptr failure;
    /// The resampler's own source rows, when it has them.
    PixelBlock ring;
    /// The first band that may still read a row of the ring.
    int firstLive = 0;

    [[nodiscard]] int bands() const { return int(needs.size()); }

    void run(int band)
    {
        if (claimed[size_t(band)].exchange(true))
            return;
        std::exception_ptr failed;
        try {
            makeRowsOf(plan, firstRow[size_t(band)], firstRow[size_t(band) + 1]);
        } catch (...) {
            failed = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        if (failed && !failure)
            failure = failed;
        made[size_t(band)] = 1;
        ++finished;
        done.notify_all();
    }

    /// Returns once band `band` is made, making it here when no helper has begun it.
    void await(int band)
    {
        run(band);
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return made[size_t(band)] != 0; });
    }
};

StreamResampler::StreamResampler(const uchar* bits, qsizetype stride, QSize source,
    QImage::Format format, QSize size, Instructions use, Packing packing)
    : m_state(std::make_shared<State>())
{
    start(bits, stride, source, format, size, use, packing);
}

StreamResampler::StreamResampler(QSize source, QImage::Format format, QSize size, Packing packing)
    : m_state(std::make_shared<State>())
{
    start(nullptr, 0, source, format, size, Instructions::Widest, packing);
}

void StreamResampler::start(const uchar* bits, qsizetype stride, QSize source,
    QImage::Format format, QSize size, Instructions use, Packing packing)
{
    State& state = *m_state;
    const bool packed = packing == Packing::ThreeBytes && format == QImage::Format_RGB32;
    // Written on the pool's threads: thousands of first-touch faults there otherwise.
    state.result = imageOnLargePages(size, packed ? QImage::Format_RGB888 : format);
    if (state.result.isNull() || source.isEmpty())
        return;
    state.plan.weights = ResampleWeights::Kept::find(channelsOf(format), source, size, use);
    const Weights& weights = *state.plan.weights;
    state.plan.packed = packed;
    state.plan.inBits = bits;
    state.plan.inStride = stride;
    // Taken once here: the bands must not each ask the picture for its rows.
    state.plan.outBits = state.result.bits();
    state.plan.outStride = state.result.bytesPerLine();
    // Bands of at least 32 rows, as many as the machine has threads to spare, so that the
    // first start while the decode is still far from the bottom.
    const int most = std::clamp(int(std::thread::hardware_concurrency()) * 2, 1, 16);
    const int count = std::clamp(size.height() / 32, 1, most);
    const int step = (size.height() + count - 1) / count;
    for (int first = 0; first < size.height(); first += step)
        state.firstRow.push_back(first);
    // The last band can only begin once the decode is done: halved, so that less is left then.
    if (const int rest = size.height() - state.firstRow.back(); rest >= 32)
        state.firstRow.push_back(state.firstRow.back() + rest / 2);
    state.firstRow.push_back(size.height());
    for (size_t band = 0; band + 1 < state.firstRow.size(); ++band) {
        const int last = state.firstRow[band + 1] - 1;
        state.reads.push_back(weights.down.first[size_t(state.firstRow[band])]);
        state.needs.push_back(weights.down.first[size_t(last)] + weights.down.count[size_t(last)]);
    }
    state.claimed = std::make_unique<std::atomic<bool>[]>(state.needs.size());
    state.made.assign(state.needs.size(), 0);
    if (bits)
        return;
    // Room for two bands' rows and a strip of the decode: a row is only used again once the
    // band two back is made, which the helpers have long done by then.
    int span = 0;
    for (int band = 0; band < state.bands(); ++band)
        span = std::max(span, state.needs[size_t(band)] - state.reads[size_t(band)]);
    const qsizetype rowBytes
        = qsizetype(source.width()) * (format == QImage::Format_Grayscale8 ? 1 : 4);
    // Rows of 64 bytes, each starting on its own cache line.
    const qsizetype ringStride = (rowBytes + 63) / 64 * 64;
    state.plan.inStride = ringStride;
    int rows = std::min(source.height(), 2 * span + 32);
    // Cut to whole large pages where that still leaves the rows of a band and more, for first
    // touching them on the decode's own thread is a fault a large page, not every 4 KiB.
    constexpr qsizetype largePage = qsizetype(2) << 20;
    qsizetype ringBytes = ringStride * rows;
    if (const qsizetype whole = ringBytes / largePage * largePage; whole > 0) {
        rows = std::max(int(whole / ringStride), std::min(source.height(), span + 48));
        ringBytes = std::max(whole, ringStride * rows);
    }
    state.ring = PixelBlocks::forThisThread(size_t(ringBytes));
    if (!state.ring) {
        state.result = QImage();
        return;
    }
    state.plan.inBits = state.ring.data();
    state.plan.ringRows = rows < source.height() ? rows : 0;
}

uchar* StreamResampler::sourceRow(int y)
{
    State& state = *m_state;
    if (!state.ring || state.bands() == 0)
        return nullptr;
    const int rows = state.plan.ringRows;
    if (rows == 0)
        return state.ring.data() + state.plan.inStride * y;
    // The row this one replaces: every band that reads it, or one above it, is made first.
    const int replaced = y - rows;
    while (state.firstLive < state.bands() && state.reads[size_t(state.firstLive)] <= replaced)
        state.await(state.firstLive++);
    return state.ring.data() + state.plan.inStride * (y % rows);
}

StreamResampler::~StreamResampler()
{
    // Bands not yet begun are claimed here, so none starts on rows that go away with us; the
    // ones running are waited for.
    State& state = *m_state;
    int unclaimed = 0;
    for (int band = 0; band < state.bands(); ++band)
        unclaimed += !state.claimed[size_t(band)].exchange(true);
    std::unique_lock lock(state.mutex);
    state.finished += unclaimed;
    state.done.wait(lock, [&] { return state.finished >= state.bands(); });
}

void StreamResampler::rowsArrived(int rows)
{
    State& state = *m_state;
    while (state.nextToSubmit < state.bands() && state.needs[size_t(state.nextToSubmit)] <= rows) {
        const int band = state.nextToSubmit++;
        QThreadPool::globalInstance()->start([shared = m_state, band] { shared->run(band); });
    }
}

QImage StreamResampler::finish()
{
    State& state = *m_state;
    if (state.bands() == 0)
        return state.result;
    // The thread that waits makes the bands no helper has begun, from the bottom up, where
    // the helpers are least likely to be.
    for (int band = state.bands() - 1; band >= 0; --band)
        state.run(band);
    std::unique_lock lock(state.mutex);
    state.done.wait(lock, [&] { return state.finished == state.bands(); });
    if (state.failure)
        std::rethrow_exception(state.failure);
    // The bands cannot hear the worker's stop; it is heard once they are done.
    if (decode::interrupted())
        throw Error(ErrorNumber::InvalidPicture);
    return std::move(state.result);
}

QImage resampled(const QImage& image, QSize size, Instructions use, Packing packing)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    const auto run = [&](const QImage& source) {
        StreamResampler resample(source.constBits(), source.bytesPerLine(), source.size(),
            source.format(), size, use, packing);
        resample.rowsArrived(source.height());
        QImage result = resample.finish();
        if (result.isNull())
            throw Error(ErrorNumber::InvalidPicture);
        return result;
    };
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return run(image);
    default:
        return run(image.convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
    }
}

} // namespace lumora
