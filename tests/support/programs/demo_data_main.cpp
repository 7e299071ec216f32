// jichuan_demo_data: writes the demo's installation into a folder, from the fixture writers: the data
// folder FOLDER/share/ and the program folder FOLDER/rarir/ (where the client program is placed), with
// a login screen to look at, a picture of every interface picture the HUD and the windows ask for, the
// Chinese glyphs of a system font, the scene maps of the end-to-end runs, the small world that the
// demo's character enters after the login and the battle files of the demo's battle (an arena scene);
// and FOLDER/tour-input.txt, the input of the tour after the login (it closes each window of the tour).
//   jichuan_demo_data FOLDER
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "support/demo_installation.h"
#include "support/demo_world.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: jichuan_demo_data FOLDER\n";
    return 2;
  }
  try {
    const DemoInstallationReport report = WriteDemoInstallation(argv[1]);
    std::ofstream(std::string(argv[1]) + "/tour-input.txt") << DemoTourInput() << '\n';
    std::cout << "demo data: " << report.standInPictures << " interface pictures made for the windows\n";
    if (report.fontFile.empty()) {
      std::cerr << "demo data: no CJK font installed (fonts-wqy-zenhei): Chinese texts stay blank\n";
    } else {
      std::cout << "demo data: " << report.chineseGlyphs << " Chinese glyphs from " << report.fontFile
                << '\n';
    }
  } catch (const std::exception& e) {
    std::cerr << "jichuan_demo_data: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
