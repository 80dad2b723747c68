#include "korvath/config/KeyHash.h"

#include <bit>
#include <cstring>
#include <random>

namespace korvath::config::detail {

const HashSecret& hashSecret() {
  static const HashSecret secret = [] {
    std::random_device device;
    const auto draw = [&] { return std::uint64_t{device()} << 32 | device(); };
    return HashSecret{draw(), draw()};
  }();
  return secret;
}

std::uint64_t sipHash(std::string_view text, HashSecret secret, int compressionRounds, int finalRounds) {
  std::uint64_t v0 = secret.first ^ 0x736F6D6570736575;
  std::uint64_t v1 = secret.second ^ 0x646F72616E646F6D;
  std::uint64_t v2 = secret.first ^ 0x6C7967656E657261;
  std::uint64_t v3 = secret.second ^ 0x7465646279746573;
  const auto rounds = [&](int count) {
    for (int round = 0; round < count; ++round) {
      v0 += v1;
      v1 = std::rotl(v1, 13) ^ v0;
      v0 = std::rotl(v0, 32);
      v2 += v3;
      v3 = std::rotl(v3, 16) ^ v2;
      v0 += v3;
      v3 = std::rotl(v3, 21) ^ v0;
      v2 += v1;
      v1 = std::rotl(v1, 17) ^ v2;
      v2 = std::rotl(v2, 32);
    }
  };
  const auto absorb = [&](std::uint64_t word) {
    v3 ^= word;
    rounds(compressionRounds);
    v0 ^= word;
  };

  static_assert(std::endian::native == std::endian::little, "SipHash reads its words little-endian");
  const std::size_t whole = text.size() / 8 * 8;
  for (std::size_t at = 0; at < whole; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    absorb(word);
  }
  std::uint64_t last = std::uint64_t{text.size() & 0xFF} << 56;
  for (std::size_t at = whole; at < text.size(); ++at)
    last |= std::uint64_t{static_cast<unsigned char>(text[at])} << 8 * (at - whole);
  absorb(last);

  v2 ^= 0xFF;
  rounds(finalRounds);
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace korvath::config::detail
