// The playing field decodes its six figure pictures each time a game starts; the budget
// for all six is 2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "w/core/WBuffer.h"
#include "w/media/WJpeg.h"
#include "w/media/WModule.h"

namespace {

std::vector<WBuffer> FigurePictures() {
    std::vector<WBuffer> buffers;
    for (const char* name : {"H1", "S1", "H2", "S2", "H3", "S3"}) {
        const auto bytes = WModule::Program().Find(WResourceType::RCData, name);
        buffers.emplace_back().SetData(bytes.data(), bytes.size());
    }
    return buffers;
}

void DecodeSixFigurePictures(benchmark::State& state) {
    const std::vector<WBuffer> buffers = FigurePictures();
    WJpeg jpeg;
    for (auto _ : state) {
        for (const WBuffer& buffer : buffers) {
            WBitmap bitmap;
            if (!jpeg.Decode(buffer, bitmap))
                state.SkipWithError("a figure picture does not decode");
            benchmark::DoNotOptimize(bitmap.GetPixels());
        }
    }
}
BENCHMARK(DecodeSixFigurePictures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
