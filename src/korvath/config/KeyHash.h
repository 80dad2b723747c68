#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

// The hashes of the tables' keys. A data file may come from anyone, and keys chosen so that an unkeyed hash gives them
// all one bucket would make a load take time that grows as the square of their number, and each lookup as their
// number. So each hash mixes in a secret drawn once a process, which a file cannot know: integers through a strong
// mixer, and strings through SipHash, which was made for this. A load draws the secret before it hashes, since a map
// calls its hash where nothing may be thrown. Pure functions of a constant once the secret is drawn: any thread may
// call them at any time.

namespace korvath::config::detail {

/// The secret, drawn from the system's random bytes by the first call that gets them, and the same for the rest of the
/// process: on Linux through the `getrandom` call, which needs no descriptor, or from /dev/urandom where the call
/// fails with ENOSYS (a kernel that lacks it, or a sandbox that answers so) or EPERM (a sandbox that refuses it), any
/// other failure of the call being the system's answer; on Apple's systems from `arc4random_buf`; elsewhere from
/// `std::random_device`. Where the system gives none, it throws `std::system_error` with the system's error, keeps
/// nothing, and the next call draws again. A hash that must not throw, as `KeyHash` of an integer, may call it only
/// once it has been drawn.
struct HashSecret {
  std::uint64_t first;
  std::uint64_t second;
};
const HashSecret& hashSecret();
/// What a load's error says after the file's name where `hashSecret` draws nothing.
inline constexpr std::string_view kNoRandomBytes = ": the system gives no random bytes for the hashes of the table";

/// Mixes the bits of `key ^ secret` so that each bit of the result depends on all of them: which keys share low bits
/// of the result cannot be known without the secret.
constexpr std::uint64_t mixKey(std::int64_t key, std::uint64_t secret) {
  // The finaliser of splitmix64, a bijection that passes the tests of randomness.
  std::uint64_t bits = static_cast<std::uint64_t>(key) ^ secret;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

/// SipHash of `text` with the 128-bit key `secret`, in `compressionRounds` and `finalRounds` (SipHash-2-4 is 2 and 4).
std::uint64_t sipHash(std::string_view text, HashSecret secret, int compressionRounds, int finalRounds);

template <class Key>
struct KeyHash;

template <>
struct KeyHash<std::int64_t> {
  std::size_t operator()(std::int64_t key) const noexcept {
    return static_cast<std::size_t>(mixKey(key, hashSecret().first));
  }
};

template <>
struct KeyHash<std::string_view> {
  /// SipHash-1-3, as Rust's and Python's hash tables use: fewer rounds than the cipher-strength 2-4, which a table's
  /// keys need not have, since a file sees no hash that it could learn from. It is left free to throw only so that
  /// libstdc++ keeps each key's hash in its node, as it does for `std::hash` of a string: for a hash that cannot throw,
  /// it hashes the keys again at every rehash, and at every step along a bucket to learn where the bucket ends.
  std::size_t operator()(std::string_view key) const {
    return static_cast<std::size_t>(sipHash(key, hashSecret(), 1, 3));
  }
};

/// The map of a row that is a map, from an `int` or a `string` key.
template <class Key, class T>
using KeyMap = std::unordered_map<Key, T, KeyHash<Key>>;

}  // namespace korvath::config::detail
