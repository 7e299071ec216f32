// The removal of forbidden words from a chat text, shared by the chat inputs and the received lines.
#pragma once

#include <string>

// The text with the words of the forbidden-word list cut out: for each word in list order, up to 101
// times, the word is found in `search` at a character start (never from the second byte of a two-byte
// character) and its bytes at that position are removed from both texts; a miss ends that word. Positions
// come from `search`, which is the text itself or its upper-case copy (both of the same length); nothing is
// cut past the end of the text. Without the filter the text is returned as it is.
std::string CutDirtyWords(std::string text, std::string search);
