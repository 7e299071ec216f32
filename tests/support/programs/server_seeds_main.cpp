// jichuan_server_seeds: writes the seeds of the fuzz target server_messages (the table of
// tests/support/server_message_seeds.cpp) into a folder, one file per seed:
//   jichuan_server_seeds fuzz/seeds/server_messages
#include <exception>
#include <iostream>

#include "support/server_message_seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: jichuan_server_seeds FOLDER\n";
    return 2;
  }
  try {
    WriteServerMessageSeeds(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "jichuan_server_seeds: " << e.what() << '\n';
    return 1;
  }
  std::cout << ServerMessageSeeds().size() << " seeds written\n";
  return 0;
}
