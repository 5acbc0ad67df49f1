// The input-script parser: any bytes parse without a fault, events come in frame order, and
// every error names its line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "sim/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const isles::InputScript s = isles::parse_input_script(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::size_t i = 1; i < s.events.size(); ++i)
    if (s.events[i].frame < s.events[i - 1].frame) {
      std::fprintf(stderr, "input script fuzz: events out of frame order\n");
      std::abort();
    }
  for (const auto& e : s.errors)
    if (!e.starts_with("line ")) {
      std::fprintf(stderr, "input script fuzz: an error without its line: %s\n", e.c_str());
      std::abort();
    }
  return 0;
}
