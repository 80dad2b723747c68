#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "korvath/config/Table.h"

// The system's side of `directory()`: one file read whole through one open descriptor, and the system's reasons for
// what it refuses. Not for use outside the library.

namespace korvath::config::detail {

/// The system's reason for the error `error` (an `errno`), in English words that no locale changes: those of glibc in
/// the "C" locale, for the errors that opening and reading a file can give. `strerror` gives them in the program's
/// locale, translated and in its charset, which need not be UTF-8.
std::string systemReason(int error);

/// `cannot read "<file>": <why>`, with the path quoted whole and escaped as a name in a table error is.
TableError cannotRead(const std::filesystem::path& file, const std::string& why);

/// The bytes of the regular file at `file`, all read through the one descriptor that opened it, so that every check
/// and every byte concern one file, even while another is renamed over it. Read to the end, and not to the size that
/// the system gives, which is 0 for a file of /proc. Throws `TableError` from `cannotRead`: for a file that is not a
/// regular one (a named pipe, a device, a folder), before a byte of it is read; for one with more than `largest`
/// bytes, or that loses bytes while it is read; and for what the system refuses, in the same English words in every
/// locale. Holds nothing between calls, so that threads may call it at once.
std::string readFile(const std::filesystem::path& file, std::uintmax_t largest);

}  // namespace korvath::config::detail
