#include "host/sdl/PictureResampler.hpp"

#include "host/sdl/SdlDisplay.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace host {

namespace {

constexpr float SUPPORT = 2.0f;

float CatmullRom(float x) {
    x = std::abs(x);
    if (x < 1.0f) {
        return (1.5f * x - 2.5f) * x * x + 1.0f;
    }
    if (x < 2.0f) {
        return ((-0.5f * x + 2.5f) * x - 4.0f) * x + 2.0f;
    }
    return 0.0f;
}

// For each output position, the first input position it reads and the normalised weights of the
// inputs from there on (`taps` of them, zero-padded).
struct Weights {
    std::vector<int> first;
    std::vector<float> weights;
    int taps = 0;
};

Weights MakeWeights(int input, int output, float origin, float step) {
    const float scale = step > 0.0f ? step : static_cast<float>(input) / static_cast<float>(output);
    const float widen = std::max(1.0f, scale);
    const float support = SUPPORT * widen;
    Weights result;
    result.taps = std::min(input, static_cast<int>(std::ceil(support)) * 2 + 1);
    result.first.resize(static_cast<std::size_t>(output));
    result.weights.assign(static_cast<std::size_t>(output * result.taps), 0.0f);
    for (int i = 0; i < output; ++i) {
        const float centre = origin + (static_cast<float>(i) + 0.5f) * scale;
        // A copy laid past the source's end (a part's last pixels) reads the source's nearest pixels.
        const int low = std::clamp(static_cast<int>(std::floor(centre - support)), 0, input - 1);
        const int high = std::clamp(static_cast<int>(std::ceil(centre + support)), low + 1, input);
        float* weights = &result.weights[static_cast<std::size_t>(i * result.taps)];
        float sum = 0.0f;
        for (int j = low; j < high && j - low < result.taps; ++j) {
            const float weight = CatmullRom((static_cast<float>(j) + 0.5f - centre) / widen);
            weights[j - low] = weight;
            sum += weight;
        }
        if (sum != 0.0f) {
            for (int t = 0; t < result.taps; ++t) {
                weights[t] /= sum;
            }
        } else {
            weights[0] = 1.0f;
        }
        // Near the edges fewer inputs exist; the window is moved back inside so that every tap reads
        // a real pixel (the missing ones have weight zero).
        result.first[static_cast<std::size_t>(i)] = std::max(0, std::min(low, input - result.taps));
        if (result.first[static_cast<std::size_t>(i)] != low) {
            const int shift = low - result.first[static_cast<std::size_t>(i)];
            std::copy_backward(weights, weights + result.taps - shift, weights + result.taps);
            std::fill(weights, weights + shift, 0.0f);
        }
    }
    return result;
}

std::uint32_t Pack(const float* premultiplied) {
    const float alpha = std::clamp(premultiplied[3], 0.0f, 255.0f);
    if (alpha < 0.5f) {
        return 0;
    }
    // The filter's lobes overshoot at an edge against transparency (alpha past 255 beside it), and
    // the colours overshoot with it: dividing by the alpha as filtered, not as clamped, gives the
    // colour back instead of a paler seam along the edge.
    const float toStraight = 255.0f / premultiplied[3];
    // Rounded by adding a half and cutting: the values are never negative, so this is lround, without
    // its call.
    const auto channel = [&](float value) {
        return static_cast<std::uint32_t>(std::clamp(value * toStraight, 0.0f, 255.0f) + 0.5f);
    };
    return SdlDisplay::FramePixel(static_cast<std::uint32_t>(alpha + 0.5f), channel(premultiplied[0]),
                                  channel(premultiplied[1]), channel(premultiplied[2]));
}

// Output rows made in one pass.
constexpr int BAND_ROWS = 32;

// Output rows [firstRow, lastRow) into `out`: the source rows they read, across first, then down.
bool ResampleBand(const PictureResampler::Source& source, const Weights& across, const Weights& down,
                  int width, int firstRow, int lastRow, std::uint32_t* out) {
    const std::size_t rowFloats = static_cast<std::size_t>(width) * 4;
    // The source rows these output rows read.
    const int sourceFirst = down.first[static_cast<std::size_t>(firstRow)];
    const int sourceEnd =
        std::min(source.height, down.first[static_cast<std::size_t>(lastRow - 1)] + down.taps);

    // Across first: those source rows at the new width, premultiplied.
    std::vector<float> rows(static_cast<std::size_t>(sourceEnd - sourceFirst) * rowFloats);
    std::vector<float> premultiplied(static_cast<std::size_t>(source.width) * 4);
    for (int y = sourceFirst; y < sourceEnd; ++y) {
        const std::uint8_t* in = source.rgba + static_cast<std::ptrdiff_t>(y) * source.stride;
        for (int x = 0; x < source.width; ++x) {
            const float alpha = static_cast<float>(in[x * 4 + 3]);
            for (int c = 0; c < 3; ++c) {
                premultiplied[static_cast<std::size_t>(x * 4 + c)] =
                    static_cast<float>(in[x * 4 + c]) * alpha * (1.0f / 255.0f);
            }
            premultiplied[static_cast<std::size_t>(x * 4 + 3)] = alpha;
        }
        float* row = &rows[static_cast<std::size_t>(y - sourceFirst) * rowFloats];
        for (int x = 0; x < width; ++x) {
            const float* weights = &across.weights[static_cast<std::size_t>(x * across.taps)];
            const float* pixel =
                &premultiplied[static_cast<std::size_t>(across.first[static_cast<std::size_t>(x)] * 4)];
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int t = 0; t < across.taps; ++t) {
                for (int c = 0; c < 4; ++c) {
                    sum[c] += weights[t] * pixel[t * 4 + c];
                }
            }
            std::copy(sum, sum + 4, row + x * 4);
        }
    }

    // Then down, one output row at a time.
    std::vector<float> sum(rowFloats);
    bool opaque = true;
    for (int y = firstRow; y < lastRow; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* weights = &down.weights[static_cast<std::size_t>(y * down.taps)];
        const int first = down.first[static_cast<std::size_t>(y)];
        for (int t = 0; t < down.taps; ++t) {
            const float weight = weights[t];
            if (weight == 0.0f) {
                continue;
            }
            const float* row = &rows[static_cast<std::size_t>(first + t - sourceFirst) * rowFloats];
            for (std::size_t i = 0; i < rowFloats; ++i) {
                sum[i] += weight * row[i];
            }
        }
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y - firstRow) * width;
        for (int x = 0; x < width; ++x) {
            line[x] = Pack(&sum[static_cast<std::size_t>(x) * 4]);
            opaque = opaque && (line[x] >> 24) == 255;
        }
    }
    return opaque;
}

} // namespace

bool PictureResampler::Resample(const Source& source, int width, int height,
                                std::vector<std::uint32_t>& out) {
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return ResampleRows(source, width, height, 0, height, out.data());
}

bool PictureResampler::ResampleRows(const Source& source, int width, int height, int firstRow, int rowCount,
                                    std::uint32_t* out) {
    const Weights across = MakeWeights(source.width, width, source.originX, source.stepX);
    const Weights down = MakeWeights(source.height, height, source.originY, source.stepY);
    const int lastRow = std::min(height, firstRow + rowCount);
    bool opaque = true;
    // A band at a time, so that the source rows held at the new width are a band's, not the whole
    // call's: a call covering a picture would otherwise hold it four floats a pixel (16 MB for a
    // 1024-pixel picture) beside the copy it makes.
    for (int band = firstRow; band < lastRow; band += BAND_ROWS) {
        const int bandEnd = std::min(lastRow, band + BAND_ROWS);
        opaque = ResampleBand(source, across, down, width, band, bandEnd,
                              out + static_cast<std::ptrdiff_t>(band - firstRow) * width) &&
                 opaque;
    }
    return opaque;
}

} // namespace host
