#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The library's promises to the optimiser, each named for what it promises, and no such promise anywhere else. Each
// says what it buys, why it is safe, the compiler it was measured with, and when to drop it; docs/architecture.md
// gives the figures, all from side-by-side runs of bench/WireBench on x86-64 with g++ 12.2 and clang 14.0.6. A
// compiler that knows none of these spellings gets the plain code: any hint below may go without changing a result.
//
// Installed only because `ByteBuffer.h` includes it; not for use outside the library.

#if defined(__GNUC__) || defined(__clang__)

/// Inlines the function wherever it is called; it includes `inline`, so it comes last before the type.
/// - Buys: g++ gives up inlining in a source with hundreds of codecs, and a codec whose reads are calls is four times
///   slower. Measured with g++ 12.
/// - Safe: it changes only where code lies.
/// - Drop it on a function once the oldest g++ supported inlines that function by itself in the codecs.
#define KORVATH_ALWAYS_INLINE [[gnu::always_inline]] inline

/// Inlines every call within the function, to any depth.
/// - Buys: a loop over a list of records of numbers takes each record's codec in, where g++ 12 at -O2 would call it:
///   decoding `PlayerLoginRes` took 2.2 times as long, and encoding it 1.8 times. It must stand on the loop function
///   itself: g++ 12 ignores it on a helper that is also always inlined, which only clang 14 honours.
/// - Safe: it changes only where code lies.
/// - Drop it once g++ at -O2 inlines those codecs by itself.
#define KORVATH_FLATTEN [[gnu::flatten]]

/// Keeps the function a call of its own.
/// - Buys: the registers that the function needs are saved only on the path that calls it, not on the common path of
///   its caller; a rare, long path is split off so. Measured with g++ 12 and clang 14.
/// - Safe: it changes only where code lies.
/// - Drop it where the compiler splits the path off by itself.
#define KORVATH_NOINLINE [[gnu::noinline]]

/// Marks the function as rarely called.
/// - Buys: the compiler lays its callers' paths out straight past the call, and keeps the function small. Measured
///   with g++ 12 and clang 14, on the paths that grow a buffer and that refuse a cut message.
/// - Safe: only speed follows it.
/// - Drop it once `[[unlikely]]` on the path to the call does as much.
#define KORVATH_COLD [[gnu::cold]]

/// On a pointer parameter: no object that the function reaches otherwise is reached through it.
/// - Buys: the loop that encodes a list of records of numbers keeps the records' fields and its cursor in registers
///   while it writes through the pointer. Measured with g++ 12 and clang 14.
/// - Safe only where the memory is apart, which each use says.
/// - Drop it once both compilers keep that loop in registers without it.
#define KORVATH_NOALIAS __restrict

#if defined(__clang__)
/// Starts the function at a cache line.
/// - Buys, with clang 14: the speed of a loop over a list swung by up to a fifth with the size of unrelated code
///   placed before it, and no longer does; the stripped program with every decoder grows by 12 KB. With g++ 12 the
///   same came out mixed, so it is given nothing.
/// - Safe: it changes only where code lies.
/// - Drop it once a clang aligns such loops by itself, or the swing is gone without it.
#define KORVATH_CACHE_LINE_ALIGNED [[gnu::aligned(64)]]
#else
#define KORVATH_CACHE_LINE_ALIGNED
#endif

#else

#define KORVATH_ALWAYS_INLINE inline
#define KORVATH_FLATTEN
#define KORVATH_NOINLINE
#define KORVATH_COLD
#define KORVATH_NOALIAS
#define KORVATH_CACHE_LINE_ALIGNED

#endif

namespace korvath::detail {

/// Promises that `holds` is true, so that the compiler may use it.
/// - Buys, with clang 14: after a write through a byte pointer, the promise that the buffer's limit is as it was lets
///   a run of fields keep the limit in a register, and encoding `MapViewPlayerNotify` takes 12% less time. g++ 12
///   makes nothing of such a promise, and is given none.
/// - Safe only where the caller shows that it holds: a false promise is undefined behaviour.
/// - Drop it where the compiler proves the fact by itself.
KORVATH_ALWAYS_INLINE constexpr void assume([[maybe_unused]] bool holds) {
#if defined(__clang__)
  __builtin_assume(holds);
#endif
}

/// The pointer to `address`, as a value that the optimiser cannot see through: it no longer knows it to equal any
/// other. An address past the bytes is formed as an integer, since a pointer may not step beyond its object.
/// - Buys: two stores of a pointer, one on each path of a branch, are not merged into one before the branch, which
///   would make the common path wait on the rare path's sum. Measured with g++ 12 and clang 14.
/// - Safe: the address is unchanged, and it costs no instruction.
/// - Drop it where the compiler no longer merges the stores.
template <class Pointer>
KORVATH_ALWAYS_INLINE Pointer opaquePointer(std::uintptr_t address) {
#if defined(__GNUC__) || defined(__clang__)
  Pointer pointer = nullptr;
  __asm__("" : "=r"(pointer) : "0"(address));
  return pointer;
#else
  return reinterpret_cast<Pointer>(address);  // NOLINT(performance-no-int-to-ptr): the plain form of the above
#endif
}

/// The number of type `Number` at `at`, which need not be aligned, read as a `Number` and not as bytes.
/// - Buys: to type-based alias analysis a read of bytes may be a read of any object, the buffer's cursor among them,
///   which must then be stored before each read; a read of a `Number` cannot be a read of a pointer, and a run of
///   fields keeps the cursor in a register. Measured with g++ 12 and clang 14.
/// - Safe only where no object of another type lies at `at` and the bytes there were written as bytes, by `memcpy` or
///   by char, which may then be read as any type; each use says so.
/// - Drop it where the cursor stays in a register without it.
template <class Number>
KORVATH_ALWAYS_INLINE Number loadAs(const std::uint8_t* at) {
#if defined(__GNUC__) || defined(__clang__)
  struct [[gnu::packed]] Packed {
    Number value;
  };
  return reinterpret_cast<const Packed*>(at)->value;
#else
  Number value;
  std::memcpy(&value, at, sizeof value);
  return value;
#endif
}

/// Whether `String` can be resized without setting its new characters, by libc++'s own member that its
/// `resize_and_overwrite` is built on.
/// - Buys, with clang 14 and libc++: libc++ fills a string only through calls into its shared library, and a string
///   sized so is filled inline; decoding `MapViewPlayerNotify` took a tenth less time.
/// - Safe: the member is used only where the library has it, and every character is written before it is read.
/// - Drop it for `resize_and_overwrite` once the oldest libc++ supported inlines that.
template <class String>
inline constexpr bool kResizesForOverwrite = requires(String& value) {
  value.__resize_default_init(std::size_t{});
};

/// Makes `value` `size` characters long, leaving the new ones unset; `size` is at most its capacity, which lets the
/// compiler drop the growth within the resize.
template <class String>
KORVATH_ALWAYS_INLINE void resizeForOverwrite(String& value, std::size_t size) {
  const std::size_t held = value.size();
  assume(size <= held || value.capacity() - held >= size - held);
  value.__resize_default_init(size);
}

/// Whether a record of numbers is copied whole before it is encoded.
/// - Buys, with clang 14: it then moves neighbouring fields together, in fewer and wider reads and writes. g++ 12
///   shuffles the fields of the copy through vector registers, and does better with the record where it lies.
/// - Safe: a copy of numbers changes nothing.
/// - Drop it once the two come out the same.
#if defined(__clang__)
inline constexpr bool kEncodeRecordFromCopy = true;
#else
inline constexpr bool kEncodeRecordFromCopy = false;
#endif

}  // namespace korvath::detail
