/* Preloaded into the game by tools/perf/level_start.py: logs the time of every presented
 * frame and of every mouse press the game takes and of every song's start, so frame times can be read against the
 * road through the menus.
 *
 * Lines written to $PRESENT_LOG (one write each, so a reader never sees half a line):
 *   p FRAME BEFORE_US AFTER_US   frame FRAME (from 1) handed to SDL_RenderPresent at BEFORE,
 *                                which returned at AFTER (microseconds of CLOCK_MONOTONIC)
 *   c FRAME T_US                 a mouse press taken from SDL's queue while frame FRAME+1
 *                                was being prepared
 *   s FRAME T_US                 a song starts (the mixer backend hooks a channel with
 *                                Mix_RegisterEffect for songs only) while frame FRAME+1 runs
 *
 * Built on its own, without SDL's headers: only the event type's value is needed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* SDL_MOUSEBUTTONDOWN in SDL2's SDL_events.h; an event starts with its Uint32 type. */
enum { kMouseButtonDown = 0x401 };

static int log_fd = -2;
static unsigned long frames;

static long long now_us(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

static void put(const char* line, int n) {
  if (log_fd == -2) {
    const char* path = getenv("PRESENT_LOG");
    log_fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }
  if (log_fd >= 0 && n > 0) (void)!write(log_fd, line, (size_t)n);
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  long long before = now_us();
  real(renderer);
  long long after = now_us();
  char line[96];
  put(line, snprintf(line, sizeof line, "p %lu %lld %lld\n", ++frames, before, after));
}

int SDL_PollEvent(void* event) {
  static int (*real)(void*);
  if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_PollEvent");
  int got = real(event);
  if (got && event) {
    uint32_t type;
    memcpy(&type, event, sizeof type);
    if (type == kMouseButtonDown) {
      char line[64];
      put(line, snprintf(line, sizeof line, "c %lu %lld\n", frames, now_us()));
    }
  }
  return got;
}

typedef void (*EffectFn)(int, void*, int, void*);
typedef void (*EffectDoneFn)(int, void*);
int Mix_RegisterEffect(int channel, EffectFn effect, EffectDoneFn done, void* arg) {
  static int (*real)(int, EffectFn, EffectDoneFn, void*);
  if (!real) real = (int (*)(int, EffectFn, EffectDoneFn, void*))dlsym(RTLD_NEXT, "Mix_RegisterEffect");
  char line[64];
  put(line, snprintf(line, sizeof line, "s %lu %lld\n", frames, now_us()));
  return real(channel, effect, done, arg);
}
