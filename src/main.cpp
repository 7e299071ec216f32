// The program entry: checks the command line and starts the client.
#include <cstring>
#include <string>

#include "common/format.h"
#include "common/language.h"
#include "platform/machine_facts.h"

int main(int argc, char** argv) {
  DetectSimplifiedLocale();
  bool hasAddress = false, hasPort = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) Machine().headless = true;
    if (std::strcmp(argv[i], "-gwsip") == 0 && i + 1 < argc) hasAddress = true;
    if (std::strcmp(argv[i], "-gwsport") == 0 && i + 1 < argc) hasPort = true;
  }
  if (!hasAddress || !hasPort) {
    ShowDisplayMessage(GB("无法单独启动客户端，需要通过登陆器启动！"));
    return 1;
  }
  return 0;
}
