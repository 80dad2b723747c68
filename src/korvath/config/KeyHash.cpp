#include "korvath/config/KeyHash.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(__APPLE__)
#include <stdlib.h>
#else
#include <algorithm>
#include <exception>
#include <random>
#endif

namespace korvath::config::detail {
namespace {

#if defined(__linux__)

/// Fills `bytes` from /dev/urandom, or gives the system's error.
int randomBytesFromDevice(unsigned char* bytes, std::size_t size) {
  int opened = -1;
  do {
    opened = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC | O_NOCTTY);
  } while (opened == -1 && errno == EINTR);
  if (opened == -1) return errno;
  int error = 0;
  while (size > 0 && error == 0) {
    const ssize_t got = ::read(opened, bytes, size);
    if (got > 0) {
      bytes += got;
      size -= static_cast<std::size_t>(got);
    } else if (got == 0) {
      error = EIO;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  ::close(opened);
  return error;
}

/// Fills `bytes` with random bytes from the system, or gives the system's error. Through the system call, which needs
/// no descriptor, where libc++'s `std::random_device` opens /dev/urandom and fails with none free; called by its
/// number, since an older C library (Android's before API 28, glibc's before 2.25) lacks its wrapper. Only where the
/// call fails with ENOSYS, as on a kernel that lacks it too (Linux before 3.17) or in a sandbox whose filter does not
/// know it, or with EPERM, as in a sandbox that refuses it, is the device read; any other error is the answer.
int systemRandomBytes(unsigned char* bytes, std::size_t size) {
#if defined(SYS_getrandom)
  while (size > 0) {
    const long got = ::syscall(SYS_getrandom, bytes, size, 0);
    if (got > 0) {
      bytes += got;
      size -= static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0) return EIO;  // which the call never gives for a size above 0
    if (errno == ENOSYS || errno == EPERM) return randomBytesFromDevice(bytes, size);
    if (errno != EINTR) return errno;
  }
  return 0;
#else
  return randomBytesFromDevice(bytes, size);
#endif
}

#elif defined(__APPLE__)

int systemRandomBytes(unsigned char* bytes, std::size_t size) {
  ::arc4random_buf(bytes, size);
  return 0;
}

#else

int systemRandomBytes(unsigned char* bytes, std::size_t size) {
  try {
    std::random_device device;
    for (std::size_t at = 0; at < size; at += sizeof(unsigned)) {
      const unsigned word = device();
      std::memcpy(bytes + at, &word, std::min(sizeof word, size - at));
    }
    return 0;
  } catch (const std::system_error& error) {
    return error.code().value() != 0 ? error.code().value() : EIO;
  } catch (const std::exception&) {
    return EIO;
  }
}

#endif

}  // namespace

const HashSecret& hashSecret() {
  // A static whose initialiser throws is left without a value, and the next call runs the initialiser again.
  static const HashSecret secret = [] {
    unsigned char bytes[2 * sizeof(std::uint64_t)];
    if (const int error = systemRandomBytes(bytes, sizeof bytes)) {
      throw std::system_error{error, std::generic_category()};
    }
    HashSecret drawn{};
    std::memcpy(&drawn.first, bytes, sizeof drawn.first);
    std::memcpy(&drawn.second, bytes + sizeof drawn.first, sizeof drawn.second);
    return drawn;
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
