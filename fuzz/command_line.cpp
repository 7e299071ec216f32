// Fuzz target of the launcher's command line: the input cut at its zero bytes is the argument list
// (after the program's name). Checks that every argument scanned as the password's value is wiped in
// place, that the switches without a value are seen, and that the gateway needs both of its parts.
#include <strings.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "login/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments{"jichuan"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (!current.empty()) arguments.push_back(std::move(current));
  const std::vector<std::string> given = arguments;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const TCommandLine line = ReadCommandLine(static_cast<int>(arguments.size()), argv.data());

  // The scan as the launcher means it: a switch with a value takes the next argument.
  bool contract = false;
  for (size_t i = 1; i < given.size();) {
    const char* argument = given[i].c_str();
    const bool hasValue = strcasecmp(argument, "-gwsip") == 0 || strcasecmp(argument, "-gwsport") == 0 ||
                          strcasecmp(argument, "-lsname") == 0 || strcasecmp(argument, "-gwsname") == 0 ||
                          strcasecmp(argument, "-account") == 0 || strcasecmp(argument, "-password") == 0;
    if (strcasecmp(argument, "-password") == 0 && i + 1 < given.size()) {
      Check(arguments[i + 1] == std::string(given[i + 1].size(), '\0'));
    } else if (!hasValue) {
      // Anything not taken as a value stays as given.
      Check(arguments[i] == given[i]);
      contract = contract || strcasecmp(argument, "-showcontract") == 0;
    }
    i += hasValue ? 2 : 1;
  }
  Check(line.showContract == contract);
  Check(line.hasPort || line.gatewayPort == 0);
  Check(line.HasGateway() == (line.hasAddress && line.hasPort));
  return 0;
}
