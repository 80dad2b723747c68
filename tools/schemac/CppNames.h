#pragma once

#include <string>
#include <string_view>

// The names that mean something else in C++ or in the library.

namespace schemac {

/// The keywords, and the words that GNU C++ and the C library take besides.
inline bool isReservedInCpp(const std::string& name) {
  constexpr std::string_view kWords =
      " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class"
      " co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue decltype"
      " default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline"
      " int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public"
      " register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch"
      " template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile"
      " wchar_t while xor xor_eq errno linux typeof unix ";
  return kWords.find(" " + name + " ") != std::string_view::npos;
}

/// The names that the generated types stand beside.
inline bool isReservedByLibrary(const std::string& name) {
  constexpr std::string_view kWords =
      " AnyTable ByteBuffer CellType Column Family JsonReader Layout Message MessageType Module Number Omissible"
      " ProtoFactory Table Tables decode decodeFixed detail encode encodeFixed opcode std ";
  return kWords.find(" " + name + " ") != std::string_view::npos;
}

/// A field's name in code: a reserved word gets an underscore.
inline std::string memberName(const std::string& name) { return isReservedInCpp(name) ? name + "_" : name; }

}  // namespace schemac
