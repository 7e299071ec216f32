// The launcher's command line: the gateway, the names of the caption, the account and password for
// the login window, and the contract switch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The password has one holder at a time: the record is never copied, moving it hands the password on
// and wipes it from the record it leaves, and a record wipes it when it goes.
struct TCommandLine {
  TCommandLine() = default;
  TCommandLine(TCommandLine&& other) noexcept;
  TCommandLine& operator=(TCommandLine&& other) noexcept;
  TCommandLine(const TCommandLine&) = delete;
  TCommandLine& operator=(const TCommandLine&) = delete;
  ~TCommandLine();

  std::string gatewayAddress;  // -gwsip
  int32_t gatewayPort = 0;     // -gwsport
  std::string serverName;      // -lsname, first word of the caption
  std::string gatewayName;     // -gwsname, second word of the caption
  std::string account;         // -account
  std::string password;        // -password; never logged, shown or written to a file
  bool showContract = false;   // -showcontract
  bool hasAddress = false;
  bool hasPort = false;
  // The places in argv of the arguments passed over: neither a switch above (nor -showlog, which does
  // nothing) nor a switch's value. The program's own switches are among them; the program entry tells
  // the terminal of the others.
  std::vector<int> passedOver;

  // Both -gwsip and -gwsport were given (a port that is not a decimal number counts as not given).
  bool HasGateway() const { return hasAddress && hasPort; }
  // Overwrites every byte of the password's buffer and empties it.
  void WipePassword();
};

// Scans the arguments from argv[1], each compared with the switches without regard to case. A switch
// that takes a value takes the next argument (an empty value when there is none) and the scan goes on
// after it; every other argument moves the scan on by one. Values are taken from UTF-8 into GB. The
// password's bytes are overwritten in argv at once, so that no listing of the process shows them.
TCommandLine ReadCommandLine(int argc, char** argv);

// The launcher's arguments of this run: the main window's creation moves the program entry's record
// here, and the login window takes the password into its field and wipes it from here.
extern TCommandLine LaunchArguments;
