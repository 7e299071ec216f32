// Replays every file of the seed folders given on the command line through the fuzz target named first
// (`replay TARGET FOLDER...`), so that the seeds run as ordinary tests in every build. A target that keeps
// one client for the process (FuzzInputResult defined) runs its seeds in the folder's order, and a second
// process, started before the first seed ran, runs them all backwards; each seed must give the same result
// both times: nothing an input leaves may reach the next. In one process the backward run would find what
// the forward run left behind, so that what one seed leaves for good would reach every later seed both
// times; from a fresh process a seed that follows it in one order precedes it in the other.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "platform/machine_facts.h"

namespace {

std::vector<uint8_t> ReadSeed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the backward run: a fresh process runs the seeds from the last to the first and writes each
// result to `scratch` after its length.
pid_t StartBackwardRun(const TFuzzTarget& target, const std::vector<std::filesystem::path>& seeds,
                       std::FILE* scratch) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    for (size_t i = seeds.size(); i-- > 0;) {
      std::vector<uint8_t> bytes = ReadSeed(seeds[i]);
      target.input(bytes.data(), bytes.size());
      const std::string result = target.result();
      const uint64_t length = result.size();
      if (std::fwrite(&length, sizeof length, 1, scratch) != 1 ||
          std::fwrite(result.data(), 1, result.size(), scratch) != result.size()) {
        std::_Exit(1);
      }
    }
    std::_Exit(std::fflush(scratch) == 0 ? 0 : 1);
  }
  return child;
}

// The backward run's results, in the folder's order, once its process has ended.
std::vector<std::string> ReadBackwardResults(pid_t child, size_t count, std::FILE* scratch) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("the backward run ended without its results (status %d)\n", status);
    std::exit(1);
  }
  std::vector<std::string> results(count);
  std::rewind(scratch);
  for (size_t i = count; i-- > 0;) {
    uint64_t length = 0;
    bool whole = std::fread(&length, sizeof length, 1, scratch) == 1;
    if (whole) {
      results[i].resize(length);
      whole = std::fread(results[i].data(), 1, length, scratch) == length;
    }
    if (!whole) {
      std::printf("the backward run's results end early\n");
      std::exit(1);
    }
  }
  return results;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TARGET SEED_FOLDER...\n", argv[0]);
    PrintFuzzTargets("the targets:");
    return 2;
  }
  // Nobody answers a box here: one would wait for its click wherever DISPLAY is set.
  Machine().headless = true;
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
  std::FILE* scratch = keepsResults ? std::tmpfile() : nullptr;
  if (keepsResults && scratch == nullptr) {
    std::perror("tmpfile");
    return 1;
  }
  const pid_t backward = keepsResults ? StartBackwardRun(*target, seeds, scratch) : 0;
  std::vector<std::string> results;
  for (const std::filesystem::path& seed : seeds) {
    std::vector<uint8_t> bytes = ReadSeed(seed);
    target->input(bytes.data(), bytes.size());
    if (keepsResults) results.push_back(target->result());
  }
  int differing = 0;
  if (keepsResults) {
    const std::vector<std::string> backwards = ReadBackwardResults(backward, seeds.size(), scratch);
    for (size_t i = 0; i < seeds.size(); ++i) {
      const std::string& again = backwards[i];
      if (again == results[i]) continue;
      size_t from = 0;
      while (from < again.size() && from < results[i].size() && again[from] == results[i][from]) ++from;
      from = results[i].rfind('\n', from) == std::string::npos ? 0 : results[i].rfind('\n', from) + 1;
      std::printf(
          "%s: another result after other seeds ran first; forward run from the first difference:\n%.300s\n"
          "backward run:\n%.300s\n",
          seeds[i].c_str(), results[i].c_str() + from, again.c_str() + std::min(from, again.size()));
      ++differing;
    }
  }
  std::printf("replayed %zu seeds%s\n", seeds.size(),
              keepsResults ? ", and backwards in a fresh process" : "");
  return !seeds.empty() && differing == 0 ? 0 : 1;
}
