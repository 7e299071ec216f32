// Reading the launcher's command line.
#include "login/command_line.h"

#include <strings.h>

#include <charconv>
#include <cstring>
#include <string_view>

#include "login/login_stage_services.h"
#include "platform/code_pages.h"

// Turns the argument vector into one TCommandLine in a single pass, matching switches without
// regard to case and converting text values from UTF-8 to the GB code page. The password gets
// special care: its buffer is wiped on reassignment, on move and on destruction, and its argv text
// is zeroed once copied.
TCommandLine LaunchArguments;

namespace {

bool IsSwitch(const char* argument, const char* name) {
  return strcasecmp(argument, name) == 0;
}

std::string TextOf(const char* utf8) {
  return Utf8ToCodePage(kCodePageGb, utf8);
}

// A decimal 32-bit number with an optional sign and nothing else.
bool ParsePort(std::string_view text, int32_t& port) {
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The end check refuses trailing characters: "80x" stores 80 in port, yet returns false.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

TCommandLine::TCommandLine(TCommandLine&& other) noexcept
    : gatewayAddress(std::move(other.gatewayAddress)),
      gatewayPort(other.gatewayPort),
      serverName(std::move(other.serverName)),
      gatewayName(std::move(other.gatewayName)),
      account(std::move(other.account)),
      password(std::move(other.password)),
      showContract(other.showContract),
      hasAddress(other.hasAddress),
      hasPort(other.hasPort),
      passedOver(std::move(other.passedOver)) {
  // A short password is copied out of the string's own buffer, not handed over: wipe what stays.
  other.WipePassword();
}

TCommandLine& TCommandLine::operator=(TCommandLine&& other) noexcept {
  // Without this test a self-move would wipe the password it is meant to keep.
  if (this == &other) return *this;
  // Wiped before the move below, which may free or replace the old buffer.
  WipePassword();
  gatewayAddress = std::move(other.gatewayAddress);
  gatewayPort = other.gatewayPort;
  serverName = std::move(other.serverName);
  gatewayName = std::move(other.gatewayName);
  account = std::move(other.account);
  password = std::move(other.password);
  showContract = other.showContract;
  passedOver = std::move(other.passedOver);
  hasAddress = other.hasAddress;
  hasPort = other.hasPort;
  other.WipePassword();
  return *this;
}

TCommandLine::~TCommandLine() {
  WipePassword();
}

void TCommandLine::WipePassword() {
  WipeText(password);
}

TCommandLine ReadCommandLine(int argc, char** argv) {
  TCommandLine line;
  static const char kEmpty[] = "";
  int i = 1;
  while (i < argc) {
    const char* argument = argv[i];
    const bool hasNext = i + 1 < argc;
    char* value = hasNext ? argv[i + 1] : nullptr;
    // A value switch at the very end reads as empty text, which for the port means a failed parse.
    const char* text = value ? value : kEmpty;
    bool takesValue = true;
    if (IsSwitch(argument, "-gwsip")) {
      line.gatewayAddress = TextOf(text);
      line.hasAddress = true;
    } else if (IsSwitch(argument, "-gwsport")) {
      line.hasPort = ParsePort(text, line.gatewayPort);
      // A failed parse may already have stored a number, or an earlier switch may have set one, so
      // the port goes back to 0.
      if (!line.hasPort) line.gatewayPort = 0;
    } else if (IsSwitch(argument, "-lsname")) {
      line.serverName = TextOf(text);
    } else if (IsSwitch(argument, "-gwsname")) {
      line.gatewayName = TextOf(text);
    } else if (IsSwitch(argument, "-account")) {
      line.account = TextOf(text);
    } else if (IsSwitch(argument, "-password")) {
      line.WipePassword();  // a repeated switch: the earlier value's buffer is not freed unwiped
      line.password = TextOf(text);
      // Must follow the copy above, because text points at these same bytes.
      if (value) std::memset(value, 0, std::strlen(value));
    } else {
      takesValue = false;
      if (IsSwitch(argument, "-showcontract")) {
        line.showContract = true;
      } else if (!IsSwitch(argument, "-showlog")) {
        // -showlog is accepted and does nothing; any other argument is passed over.
        line.passedOver.push_back(i);
      }
    }
    // A value switch also skips the next argument, even one that looks like a switch; when it
    // comes last, i passes argc and the loop ends.
    i += takesValue ? 2 : 1;
  }
  return line;
}
