// A full repaint of a 1920 x 1080 playing field: the black background, a figure and the
// three labels (budget: under 2 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/PictureResource.h"
#include "w/core/WString.h"
#include "w/media/WBitmap.h"
#include "w/platform/WPlatform.h"
#include "w/window/WCanvas.h"
#include "w/window/WDisplay.h"
#include "w/window/WFontEngine.h"

namespace {

void FullRepaint(benchmark::State& state) {
    auto display = WOpenDisplay("offscreen");
    if (!display) {
        state.SkipWithError("no display");
        return;
    }
    WBitmap figure;
    LoadPictureResource("H1", figure);
    WCanvas canvas;
    canvas.Resize(1920, 1080);
    WFontEngine& fonts = display->Fonts();
    const WFontSpec big{19, false};
    for (auto _ : state) {
        canvas.Fill({0, 0, 1920, 1080}, 0x000000);
        canvas.Blit(figure, 800, 400);
        canvas.DrawMask(fonts.Render(big, WString("87")), 1, 1, 0x808000);
        canvas.DrawMask(fonts.Render(big, WString("45 Punkte")), 1800, 1, 0x0000FF);
        canvas.DrawMask(fonts.Render({13, true}, WString("+3 Sekunden")), 900, 5, 0xFFFFFF);
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

// The same field on a 3840 x 2160 screen at scale 2 (the program's 1920 x 1080), and,
// as its yardstick, the same device pixels painted at scale 1: the figure already
// enlarged and the text at twice the em. The ratio is what the scale itself costs.
void RepaintAt(benchmark::State& state, int scale) {
    auto display = WOpenDisplay("offscreen");
    if (!display) {
        state.SkipWithError("no display");
        return;
    }
    WBitmap figure;
    LoadPictureResource("H1", figure);
    const int s = scale;
    if (s == 1) {
        std::vector<std::uint32_t> big(static_cast<std::size_t>(figure.GetWidth()) * 2 *
                                       static_cast<std::size_t>(figure.GetHeight()) * 2);
        for (int y = 0; y < figure.GetHeight() * 2; ++y)
            for (int x = 0; x < figure.GetWidth() * 2; ++x)
                big[static_cast<std::size_t>(y) * static_cast<std::size_t>(figure.GetWidth()) * 2 +
                    static_cast<std::size_t>(x)] = figure.GetPixel(x / 2, y / 2);
        figure = WBitmap::FromPixels(figure.GetWidth() * 2, figure.GetHeight() * 2, std::move(big));
    }
    WCanvas canvas;
    canvas.Resize(3840 / s, 2160 / s, WScale{s});
    WFontEngine& fonts = display->Fonts();
    // The text is rendered at the device size either way.
    const WFontSpec big{38, false};
    const WFontSpec bold{26, true};
    const int k = 2 / s;
    for (auto _ : state) {
        canvas.Fill({0, 0, 3840 / s, 2160 / s}, 0x000000);
        canvas.Blit(figure, 800 * k, 400 * k);
        canvas.DrawMask(fonts.Render(big, WString("87")), k, k, 0x808000);
        canvas.DrawMask(fonts.Render(big, WString("45 Punkte")), 1800 * k, k, 0x0000FF);
        canvas.DrawMask(fonts.Render(bold, WString("+3 Sekunden")), 900 * k, 5 * k, 0xFFFFFF);
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK_CAPTURE(RepaintAt, scale2_1920x1080_on_3840x2160, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintAt, yardstick_scale1_3840x2160, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
