// Writing a fuzz input that FuzzInput reads back as chosen calls with chosen
// arguments: the seeds that lead a harness into plots a random input seldom
// makes. Calls are named, so a seed stays the same when the tables grow.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_calls.h"

class FuzzSeed {
 public:
  // by_reference: the calls are the twins of the by-reference table, whose
  // names end in '_', and whose texts carry a choice of how they are passed.
  FuzzSeed(const FuzzCall* calls, std::size_t count, bool by_reference)
      : calls_(calls), count_(count), by_reference_(by_reference) {}

  bool by_reference() const { return by_reference_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  const std::vector<std::string>& names() const { return names_; }

  // The call of the plain routine `name` (or its twin).
  FuzzSeed& call(const std::string& name) {
    const std::string wanted = by_reference_ ? name + "_" : name;
    for (std::size_t i = 0; i < count_; ++i) {
      if (wanted != calls_[i].name) continue;
      // FuzzInput picks a call by one byte modulo the table's size.
      if (i > 0xFF) throw std::runtime_error(wanted + " lies past what one byte chooses");
      bytes_.push_back(static_cast<std::uint8_t>(i));
      names_.push_back(wanted);
      return *this;
    }
    throw std::runtime_error(wanted + " is in no fuzz table");
  }

  FuzzSeed& integer(int v) {
    for (std::size_t i = 0; i < std::size(kFuzzIntegers); ++i) {
      if (kFuzzIntegers[i] == v) return byte(i);
    }
    byte(kRaw);
    return raw(static_cast<std::uint32_t>(v), 4);
  }

  FuzzSeed& real(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (std::size_t i = 0; i < std::size(kFuzzReals); ++i) {
      if (std::memcmp(&kFuzzReals[i], &v, sizeof v) == 0) return byte(i);
    }
    byte(kRaw);
    return raw(bits, 8);
  }

  // A text; a by-reference call passes it as it stands, its hidden length
  // its own.
  FuzzSeed& text(const std::string& t) {
    plain_text(t);
    if (by_reference_) byte(kTextAsItStands);
    return *this;
  }

  // A choice among a few ways a call reads what follows.
  FuzzSeed& choice(int c) { return byte(c); }

  // The length of the arrays that follow.
  FuzzSeed& count(int n) {
    for (std::size_t i = 0; i < std::size(kFuzzCounts); ++i) {
      if (kFuzzCounts[i] == n) return byte(i);
    }
    throw std::runtime_error("no fuzz count " + std::to_string(n));
  }

  // The plain calls choose for each array whether it is passed at all;
  // these are passed.
  FuzzSeed& arrays_passed(int arrays) {
    if (!by_reference_) {
      for (int i = 0; i < arrays; ++i) byte(1);
    }
    return *this;
  }

 private:
  static constexpr std::uint8_t kRaw = 200;
  static constexpr std::uint8_t kTextAsItStands = 5;

  FuzzSeed& byte(std::size_t b) {
    bytes_.push_back(static_cast<std::uint8_t>(b));
    return *this;
  }

  FuzzSeed& raw(std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) byte((v >> (8 * i)) & 0xFF);
    return *this;
  }

  void plain_text(const std::string& t) {
    for (std::size_t i = 0; i < std::size(kFuzzWords); ++i) {
      if (t == kFuzzWords[i]) {
        byte(i);
        return;
      }
    }
    if (t.size() > 300) throw std::runtime_error("a fuzz text holds at most 300 bytes");
    if (t.size() <= 0xFF) {
      byte(128).byte(t.size());
    } else {
      byte(192).byte(0xFF).byte(t.size() - 0xFF);
    }
    bytes_.insert(bytes_.end(), t.begin(), t.end());
  }

  const FuzzCall* calls_;
  std::size_t count_;
  bool by_reference_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::string> names_;
};
