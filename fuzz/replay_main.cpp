// Replays every file of the seed folders given on the command line through the fuzz target named first
// (`replay TARGET FOLDER...`), so that the seeds run as ordinary tests in every build. A target that keeps
// one client for the process (FuzzInputResult defined) runs its seeds in the folder's order and then (up to a
// few hundred of them) backwards, and each seed must give the same result both times: nothing an input leaves
// may reach the next.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace {

std::vector<uint8_t> ReadSeed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TARGET SEED_FOLDER...\n", argv[0]);
    PrintFuzzTargets("the targets:");
    return 2;
  }
  const TFuzzTarget* target = FindFuzzTarget(argv[1]);
  if (target == nullptr) return 2;
  std::vector<std::filesystem::path> seeds;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path dir(argv[i]);
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
      if (entry.is_regular_file()) seeds.push_back(entry.path());
  }
  std::sort(seeds.begin(), seeds.end());
  const bool keepsResults = target->result != nullptr;
  std::vector<std::string> results;
  for (const std::filesystem::path& seed : seeds) {
    std::vector<uint8_t> bytes = ReadSeed(seed);
    target->input(bytes.data(), bytes.size());
    if (keepsResults) results.push_back(target->result());
  }
  int differing = 0;
  if (keepsResults) {
    // Backwards over at most about kSecondRunSeeds seeds spread over the folder, so that a large folder
    // (the thousands of server_messages) does not take twice its time.
    constexpr size_t kSecondRunSeeds = 400;
    const size_t step = std::max<size_t>(1, seeds.size() / kSecondRunSeeds);
    for (size_t i = seeds.size(); i-- > 0;) {
      if (i % step != 0) continue;
      std::vector<uint8_t> bytes = ReadSeed(seeds[i]);
      target->input(bytes.data(), bytes.size());
      const std::string again = target->result();
      if (again == results[i]) continue;
      size_t from = 0;
      while (from < again.size() && from < results[i].size() && again[from] == results[i][from]) ++from;
      from = results[i].rfind('\n', from) == std::string::npos ? 0 : results[i].rfind('\n', from) + 1;
      std::printf(
          "%s: another result after other seeds ran first; first run from the first difference:\n%.300s\n"
          "second run:\n%.300s\n",
          seeds[i].c_str(), results[i].c_str() + from, again.c_str() + std::min(from, again.size()));
      ++differing;
    }
  }
  std::printf("replayed %zu seeds%s\n", seeds.size(), keepsResults ? ", then again backwards" : "");
  return !seeds.empty() && differing == 0 ? 0 : 1;
}
