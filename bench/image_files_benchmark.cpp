// Reading image files: GIF decoding and BMP reading of a 640 by 480 image.
#include <benchmark/benchmark.h>

#include <random>

#include "windows_layer/images/bmp_file.h"
#include "windows_layer/images/gif_file.h"
#include "windows_layer/tests/image_file_builders.h"

namespace {

using namespace image_files_test;

constexpr int Width = 640;
constexpr int Height = 480;

// Runs of random lengths in random colours, like a drawing rather than noise.
std::vector<uint8_t> Drawing_Pixels() {
  // The fixed seed gives the same pixels on each call, so the plain and interlaced files hold the
  // same picture and their times compare.
  std::mt19937 random(11);
  std::vector<uint8_t> pixels;
  while (pixels.size() < static_cast<size_t>(Width * Height)) {
    pixels.insert(pixels.end(), 1 + random() % 40, static_cast<uint8_t>(random() % 256));
  }
  // A run is 1 to 40 pixels long, so the last can overshoot by up to 39; the cut leaves exactly
  // 640 * 480 = 307,200.
  pixels.resize(static_cast<size_t>(Width * Height));
  return pixels;
}

Bytes Gif_Bytes(bool interlaced) {
  Gif_File gif;
  gif.width = Width;
  gif.height = Height;
  // Pixel values reach 255, so an index needs 8 bits.
  gif.global_depth = 8;
  gif.minimum_code_size = 8;
  gif.interlaced = interlaced;
  gif.pixels = Drawing_Pixels();
  return gif.Build();
}

void Bm_Gif_Read(benchmark::State& state) {
  const Bytes file = Gif_Bytes(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(Qv_Read_Gif(file));
  state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(Bm_Gif_Read)->Arg(0)->Arg(1)->ArgName("interlaced");

void Bm_Bmp_Read(benchmark::State& state) {
  Qv_Dib dib = *Qv_Dib::Make(Width, Height, static_cast<int>(state.range(0)), 0);
  const Bytes file = Qv_Bmp_File_Bytes(dib);
  for (auto _ : state) benchmark::DoNotOptimize(Qv_Read_Bmp(file));
  // The rate counts file bytes, not pixels: a row takes 1,920 bytes at 24 bits but 2,560 at 32, so
  // equal rates mean a slower 32-bit image.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(Bm_Bmp_Read)->Arg(24)->Arg(32)->ArgName("bits");

}  // namespace
