// jichuan_demo_data: writes the demo's installation into a folder, from the fixture writers: the data
// folder FOLDER/share/ and the program folder FOLDER/rarir/ (where the client program is placed), with
// a login screen to look at, the scene maps of the end-to-end runs and the small world that the demo's
// character enters after the login.
//   jichuan_demo_data FOLDER
#include <exception>
#include <iostream>
#include <string>

#include "support/client_folder.h"
#include "support/demo_world.h"
#include "support/login_screen.h"
#include "support/scene_map_writer.h"
#include "support/test_dirs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: jichuan_demo_data FOLDER\n";
    return 2;
  }
  try {
    const ScratchDir root(argv[1]);
    const ScratchDir resources(root / "share");
    WriteClientInstallation(resources, root / "rarir/");
    WriteLoginScreen(resources, root / "rarir/", DemoPanelPictures());
    WriteArrivalSceneMaps(resources);
    WriteDemoWorld(resources);
  } catch (const std::exception& e) {
    std::cerr << "jichuan_demo_data: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
