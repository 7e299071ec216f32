// The record a directory gave a test (a player's, an organisation's, a person's): a test writes into it
// only once it is there. A directory that refused the record (its lookup answered null) fails the test
// with an exception, never with a write through a null pointer (which g++ -O3 also sees as one).
#pragma once

#include <stdexcept>

template <typename Record>
Record& Given(Record* record) {
  if (record == nullptr) throw std::logic_error("the directory gave no record");
  return *record;
}
