// Code-page conversions (CP936 = GB, CP950 = Big5, 65001 = UTF-8) through iconv, and the
// simplified/traditional mapping of single characters through OpenCC.
#pragma once

#include <string>
#include <string_view>

constexpr int kCodePageGb = 936;
constexpr int kCodePageBig5 = 950;
constexpr int kCodePageUtf8 = 65001;

// Converts between two code pages. A character without a form in the target, or an invalid byte of
// the source, becomes the target's default character '?'. An empty text gives an empty text.
std::string ConvertCodePage(std::string_view text, int fromCodePage, int toCodePage);
std::string Utf8ToCodePage(int codePage, std::string_view utf8);
std::string CodePageToUtf8(int codePage, std::string_view text);

// Maps every character of a UTF-8 text on its own (no phrase rules) to its traditional form
// (toTraditional) or its simplified form; characters without another form stay.
std::string MapChineseCharactersUtf8(std::string_view utf8, bool toTraditional);
