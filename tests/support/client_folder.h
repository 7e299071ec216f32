// A client installation for start-up tests: the data folder with the files the main window's creation
// and the display's start-up read (glyph files, effect and daily-login tables, role palettes, the
// interface, mask and sound archives, the expansion archives as sparse files), with the resource roots,
// a fake clock, the null backend and captured message boxes set for the life of the object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine_facts.h"
#include "support/error_log_capture.h"
#include "support/test_dirs.h"

class FakeClock;

// Writes a small installation: the data files below `resources` (the resource root) and the program
// folder `programFolder` (ending in a separator, named "rarir/"), with the two expansion archives that
// the start-up checks, as sparse files of the sizes it asks for, in share/role/ beside that folder.
void WriteClientInstallation(const ScratchDir& resources, const std::string& programFolder);
// Sets the size of an expansion archive ("npc31" or "npc32") beside `programFolder`, as a sparse file.
void SetExpansionArchiveSize(const std::string& programFolder, const std::string& archive, int64_t bytes);

class ClientFolder {
 public:
  ClientFolder();
  ~ClientFolder();
  ClientFolder(const ClientFolder&) = delete;
  ClientFolder& operator=(const ClientFolder&) = delete;

  // The program folder ("<root>rarir/"): Other.dat, GameSetting.ini, the contract, the updater files.
  std::string ProgramFolder() const { return dir / "rarir/"; }
  // Writes a file below the program folder.
  void WriteProgramFile(const std::string& name, const std::string& bytes) const;
  // Sets the size of an expansion archive ("npc31" or "npc32"), as a sparse file.
  void SetExpansionSize(const std::string& archive, int64_t bytes) const;

  ScratchDir dir;                     // the resource root
  std::unique_ptr<FakeClock> clock;   // installed as the platform clock
  std::vector<std::string> messages;  // message boxes, as UTF-8
  int answer = -1;                    // the button chosen for questions (-1: the default)
  ErrorLogCapture logs;

 private:
  std::string savedResourceRoot_;
  std::string savedClientRoot_;
  MachineFacts savedMachine_;
};
