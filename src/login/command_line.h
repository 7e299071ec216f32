// The launcher's command line: the gateway, the names of the caption, the account and password for
// the login window, and the contract switch.
#pragma once

#include <cstdint>
#include <string>

struct TCommandLine {
  std::string gatewayAddress;  // -gwsip
  int32_t gatewayPort = 0;     // -gwsport
  std::string serverName;      // -lsname, first word of the caption
  std::string gatewayName;     // -gwsname, second word of the caption
  std::string account;         // -account
  std::string password;        // -password; never logged, shown or written to a file
  bool showContract = false;   // -showcontract
  bool hasAddress = false;
  bool hasPort = false;

  // Both -gwsip and -gwsport were given (a port that is not a decimal number counts as not given).
  bool HasGateway() const { return hasAddress && hasPort; }
};

// Scans the arguments from argv[1], each compared with the switches without regard to case. A switch
// that takes a value takes the next argument (an empty value when there is none) and the scan goes on
// after it; every other argument moves the scan on by one. Values are taken from UTF-8 into GB. The
// password's bytes are overwritten in argv at once, so that no listing of the process shows them.
TCommandLine ReadCommandLine(int argc, char** argv);

// The launcher's arguments of this run (filled once by the program's entry).
extern TCommandLine LaunchArguments;
