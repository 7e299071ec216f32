// The font-order loader: patches single entries of the GB/Big5 code tables from dat\FontAr.dat and
// dat\FontAr_BIG5.dat while the main window is created.
#pragma once

#include <string>
#include <string_view>

// Where the loader's error lines go; the game passes WriteErrorLog.
using ErrorLineWriter = void (*)(const std::string& text);

// Reads "dat\FontAr.dat" (into GBOrder) and then "dat\FontAr_BIG5.dat" (into BID5Order) under the
// resource root (a prefix of the file names). Each line is XOR-ed with the word-list key and split at
// commas into a decimal index and a hexadecimal code. When either file is missing nothing changes.
// Refused entries and short lines are logged and skipped. An index field that is not a decimal
// number raises EConvertError, a code beyond 31 bits EIntOverflow; entries read before stay set.
void LoadFontOrderTables(std::string_view resourceRoot);
void LoadFontOrderTables(std::string_view resourceRoot, ErrorLineWriter writeError);
