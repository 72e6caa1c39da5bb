// The floor of a machine's window drawing: a window of the given size that is only
// cleared and swapped, as fast as it goes, for the given seconds. Prints the iterations
// per second of wall time after the first second, as the game's report counts them; with
// --start-ms, the milliseconds from the program's start to its first swap instead (as the
// game's report counts startMs).
//   clear_and_swap WIDTH HEIGHT SECONDS [--start-ms]
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/LoopTimes.h"

namespace {
// Taken while the program's static objects are made, as the game takes its own.
const auto g_programStart = engine::LoopTimes::Clock::now();
}  // namespace

int main(int argc, char** argv) {
  const bool startMs = argc == 5 && std::strcmp(argv[4], "--start-ms") == 0;
  if (argc != 4 && !startMs) {
    std::fprintf(stderr, "usage: clear_and_swap WIDTH HEIGHT SECONDS [--start-ms]\n");
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  const double seconds = std::atof(argv[3]);
  if (width <= 0 || height <= 0 || seconds <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "clear_and_swap: bad size or no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "clear_and_swap: no GL 3.3 window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  engine::LoopTimes times;
  double firstSwapMs = 0;
  const auto end = engine::LoopTimes::Clock::now() + std::chrono::duration<double>(seconds);
  for (auto begin = engine::LoopTimes::Clock::now(); begin < end; begin = engine::LoopTimes::Clock::now()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    glClearColor(0.5f, 0.6f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const auto swapped = engine::LoopTimes::Clock::now();
    if (firstSwapMs == 0) firstSwapMs = std::chrono::duration<double, std::milli>(swapped - g_programStart).count();
    times.Add(begin, swapped);
  }
  if (startMs)
    std::printf("%.1f\n", firstSwapMs);
  else
    std::printf("%.1f\n", times.Fps());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
