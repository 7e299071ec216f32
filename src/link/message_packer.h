// TMessagePacker: builds one client message field by field in the catalogue's widths (bytes, little-endian
// words and dwords cut to their low bytes, texts with a length byte, a length word or none), optionally
// wiping every buffer it used when it goes away, for messages that carry a password.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/item_triple.h"
#include "common/wipe.h"

class TMessagePacker {
 public:
  enum class Secrecy { Plain, Secret };

  // Starts the message with its type byte and any sub-code bytes. A secret packer wipes each buffer
  // before releasing it, also the ones left behind when the message grows.
  explicit TMessagePacker(std::initializer_list<uint8_t> head, Secrecy secrecy = Secrecy::Plain);
  ~TMessagePacker();
  TMessagePacker(const TMessagePacker&) = delete;
  TMessagePacker& operator=(const TMessagePacker&) = delete;

  TMessagePacker& Byte(uint8_t value);
  TMessagePacker& Word(uint16_t value);
  TMessagePacker& DWord(uint32_t value);
  // The 5 bytes of an item triple.
  TMessagePacker& Item(const ItemTriple& item);
  // The text's bytes as they are, without a length (a field that runs to the end of the message).
  TMessagePacker& Text(std::string_view text);
  // A length word, then the bytes; a text of more than 65,535 bytes raises ERangeError.
  TMessagePacker& String16(std::string_view text);
  // A length byte, then the bytes; a text of more than 255 bytes raises ERangeError.
  TMessagePacker& String8(std::string_view text);

  const std::string& Bytes() const { return text_; }

 private:
  // Appends raw bytes; a secret packer moves to a larger buffer itself so that no copy stays behind.
  void Append(std::string_view bytes);

  std::string text_;
  Secrecy secrecy_;
};
