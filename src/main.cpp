// The program entry: checks the command line and runs the client.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/format.h"
#include "common/language.h"
#include "core/client_program.h"
#include "core/command_line.h"
#include "platform/machine_facts.h"

namespace {

// Our own switches, which the launcher never passes: --headless, --fake-clock, --ticks N, --run-ms N.
TRunOptions ReadRunOptions(int argc, char** argv) {
  TRunOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) options.headless = true;
    if (std::strcmp(argv[i], "--fake-clock") == 0) options.fakeClock = true;
    if (std::strcmp(argv[i], "--ticks") == 0 && i + 1 < argc)
      options.limits.maxTicks = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--run-ms") == 0 && i + 1 < argc)
      options.limits.maxMs = std::strtoull(argv[i + 1], nullptr, 10);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  DetectSimplifiedLocale();
  const TRunOptions options = ReadRunOptions(argc, argv);
  // Read first, so that the password leaves the argument list at once.
  const TCommandLine commandLine = ReadCommandLine(argc, argv);
  if (!commandLine.HasGateway()) {
    if (options.headless) Machine().headless = true;
    ShowDisplayMessage(GB("无法单独启动客户端，需要通过登陆器启动！"));
    return 1;
  }
  return RunClient(commandLine, options);
}
