// The wire form of the item triple.
#include "common/item_triple.h"

#include "common/message_fields.h"

std::string ItemTripleBytes(const ItemTriple& item) {
  std::string bytes = Int16ToLeBytes(item.itemNumber) + Int16ToLeBytes(item.secondValue);
  bytes += static_cast<char>(item.grade);
  return bytes;
}
