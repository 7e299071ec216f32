// Web pages opened in the system's own browser, outside the game: only https addresses, and under the
// null backend (or without a display) the address is recorded instead of opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Opens the https address in the system browser; true when it was handed over (or recorded). Any other
// address (another scheme, a blank, a control byte) is refused and false returned.
bool OpenInSystemBrowser(std::string_view address);
// The addresses recorded under the null backend, oldest first; tests read and empty it.
std::vector<std::string>& RecordedBrowserAddresses();
