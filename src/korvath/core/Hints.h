#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The library's promises to the optimiser, each named for what it promises, and no such promise anywhere else. Each
// stays because side-by-side runs of the wire benchmarks showed it beat noise, on x86-64 with g++ 12.2 and clang 14.0.6
// (Debian 12); docs/architecture.md gives the figures. The comment on each says what it buys, why it is safe, and when
// to drop it. A compiler
// that knows none of these spellings gets the plain code: every hint below may be removed without changing a result.
//
// Not for use outside the library: the codecs that the schema compiler writes reach these only through `ByteBuffer`.

#if defined(__GNUC__) || defined(__clang__)

/// Inlines the function wherever it is called. Buys: g++ gives up inlining in a source with hundreds of codecs, and a
/// codec whose reads are calls is four times slower. Safe: it changes only where code lies. Drop it on a function once
/// a g++ that inlines it by itself is the oldest one supported.
#define KORVATH_ALWAYS_INLINE [[gnu::always_inline]] inline

/// Inlines every call within the function, to any depth. Buys: the loops over a list of records take each record's
/// codec in, where g++ 12 at -O2 would call it. It must stand on the loop function itself: g++ 12 ignores it on a
/// helper that is also always inlined. Safe: it changes only where code lies. Drop it once g++ at -O2 inlines the
/// codecs of the loops by itself.
#define KORVATH_FLATTEN [[gnu::flatten]]

/// Keeps the function a call of its own. Buys: its registers are saved only on the path that takes it, not on the
/// common path of its caller. Safe: it changes only where code lies. Drop it where the compiler splits the path off
/// by itself.
#define KORVATH_NOINLINE [[gnu::noinline]]

/// Marks a function as rarely called: the compiler lays its callers' paths out straight past it, and makes it small.
/// Safe: only speed follows it. Drop it once the path to it is marked `[[unlikely]]` and that suffices.
#define KORVATH_COLD [[gnu::cold]]

/// A pointer parameter through which no other object the function sees is reached: no write through it changes the
/// function's other memory, which may then stay in registers. Buys: the loop that encodes a list of records keeps its
/// cursor and the records' fields in registers. Safe only where the caller says why the memory is apart; said at
/// each use. Drop it once both compilers keep the cursor in registers without it.
#define KORVATH_NOALIAS __restrict

#if defined(__clang__)
/// Starts the function at a cache line. Buys, with clang 14: the speed of a loop over a list swung by up to a fifth
/// with the size of unrelated code placed before it, and no longer does; the stripped program with every decoder grows
/// by 12 KB. g++ 12 came out mixed, and is left to place code as it likes. Safe: it changes only where code lies. Drop
/// it once a clang aligns hot loops by itself, or the swing is gone without it.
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

/// Promises that `holds` is true, so that the compiler may use it. Buys, with clang 14: after a write through a byte
/// pointer, the promise that the buffer's limit is as it was lets a run of fields keep the limit in a register, and
/// encoding takes a tenth less time. g++ 12 makes nothing of such a promise and is given none. Safe only where the
/// caller shows it holds; a false promise is undefined behaviour. Drop it where the compiler proves the fact itself.
KORVATH_ALWAYS_INLINE constexpr void assume([[maybe_unused]] bool holds) {
#if defined(__clang__)
  __builtin_assume(holds);
#endif
}

/// `value`, as something the optimiser cannot see through: it no longer knows it to equal any other value. Buys: two
/// stores of a pointer, one after each path of a branch, are not merged into one before it, which would make the
/// common path wait on the other path's sum. Safe: the value is unchanged; it costs no instruction. Drop it where the
/// compiler no longer merges the stores.
template <class Value>
KORVATH_ALWAYS_INLINE Value opaque(Value value) {
#if defined(__GNUC__) || defined(__clang__)
  __asm__("" : "+r"(value));
#endif
  return value;
}

/// The number of type `Number` at `at`, which need not be aligned, read as a `Number` and not as bytes. Buys: to
/// type-based alias analysis a read of bytes may be a read of any object, the buffer's cursor among them, which must
/// then be stored before each read; a read of a `Number` cannot be a read of a pointer, and a run of fields keeps the
/// cursor in a register. Safe only where no `Number` object lies at `at`, and the bytes there were written as bytes
/// (by `memcpy` or by char), which may then be read as any type; said at each use. Drop it where the cursor stays in a
/// register without it.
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
/// `resize_and_overwrite` is built on. Buys: libc++ fills a string only through calls into its shared library, and a
/// string sized so is filled inline; decoding `MapViewPlayerNotify` took a tenth less time. Safe: the member exists
/// only where this is true, and its characters are all written before they are read. Drop it for `resize_and_overwrite`
/// once the oldest libc++ supported inlines that.
template <class String>
inline constexpr bool kResizesForOverwrite = requires(String& value) {
  value.__resize_default_init(std::size_t{});
};

/// Makes `value` `size` characters long, leaving the new ones unset; `size` is at most its capacity.
template <class String>
KORVATH_ALWAYS_INLINE void resizeForOverwrite(String& value, std::size_t size) {
  // Always false, given the size: it lets the compiler drop the growth within the resize.
  const std::size_t held = value.size();
  assume(size <= held || value.capacity() - held >= size - held);
  value.__resize_default_init(size);
}

/// Whether a record of numbers is copied whole before it is encoded. Buys, with clang 14: it then moves neighbouring
/// fields together, in fewer and wider reads and writes. g++ 12 shuffles the fields of the copy through vector
/// registers, and does better with the record where it lies. Safe: a copy of numbers changes nothing. Drop it once
/// the two come out the same.
#if defined(__clang__)
inline constexpr bool kEncodeRecordFromCopy = true;
#else
inline constexpr bool kEncodeRecordFromCopy = false;
#endif

}  // namespace korvath::detail
