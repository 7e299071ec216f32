// The field packer of the message builders and the wiping of buffers that held a password.
#include "link/message_packer.h"

#include <algorithm>

#include "common/errors.h"
#include "link/msg_sender.h"

// Collects message fields in one buffer through Append and wipes that buffer at destruction if it
// is secret. The 64 bytes reserved here come before the head codes, so a short secret message
// never has to move. The counted text methods check the size before they append anything.
TMessagePacker::TMessagePacker(std::initializer_list<uint8_t> head, Secrecy secrecy) : secrecy_(secrecy) {
  if (secrecy_ == Secrecy::Secret) text_.reserve(64);
  for (uint8_t code : head) Byte(code);
}

TMessagePacker::~TMessagePacker() {
  if (secrecy_ == Secrecy::Secret) WipeBytes(text_);
}

void TMessagePacker::Append(std::string_view bytes) {
  // A string that grows by itself would release its old buffer with the contents still in it, so
  // the move is done by hand: copy, wipe, swap.
  if (secrecy_ == Secrecy::Secret && text_.size() + bytes.size() > text_.capacity()) {
    std::string larger;
    // Doubling keeps moves rare, and the maximum covers a long field: 60 bytes in a capacity of 64
    // plus 100 more reserve 160.
    larger.reserve(std::max(2 * text_.capacity(), text_.size() + bytes.size()));
    larger = text_;
    WipeBytes(text_);
    text_.swap(larger);
  }
  text_ += bytes;
}

TMessagePacker& TMessagePacker::Byte(uint8_t value) {
  const char byte = static_cast<char>(value);
  Append(std::string_view(&byte, 1));
  return *this;
}

TMessagePacker& TMessagePacker::Word(uint16_t value) {
  Append(Tqo_MsgSender::WordToBytes(value));
  return *this;
}

TMessagePacker& TMessagePacker::DWord(uint32_t value) {
  Append(Tqo_MsgSender::DWordToBytes(value));
  return *this;
}

TMessagePacker& TMessagePacker::Item(const ItemTriple& item) {
  Append(ItemTripleBytes(item));
  return *this;
}

TMessagePacker& TMessagePacker::Text(std::string_view text) {
  Append(text);
  return *this;
}

TMessagePacker& TMessagePacker::String16(std::string_view text) {
  Word(RangeChecked<uint16_t>(text.size()));
  return Text(text);
}

TMessagePacker& TMessagePacker::String8(std::string_view text) {
  Byte(RangeChecked<uint8_t>(text.size()));
  return Text(text);
}
