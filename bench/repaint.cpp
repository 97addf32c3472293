// A full repaint of a 1920 x 1080 playing field: the black background, a figure and the
// three labels (budget: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>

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

}  // namespace

BENCHMARK_MAIN();
