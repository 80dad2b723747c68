#include "korvath/core/ByteBuffer.h"

#include <gmock/gmock.h>
#include <sys/mman.h>

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "korvath/core/Hints.h"
#include "support/Hex.h"

namespace korvath {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

template <class Number>
void expectExtremesSurvive(void (ByteBuffer::*write)(Number), Number (ByteBuffer::*read)()) {
  ByteBuffer buffer;
  (buffer.*write)(std::numeric_limits<Number>::min());
  (buffer.*write)(std::numeric_limits<Number>::max());
  EXPECT_EQ(buffer.remaining(), 2 * sizeof(Number));
  EXPECT_EQ((buffer.*read)(), std::numeric_limits<Number>::min());
  EXPECT_EQ((buffer.*read)(), std::numeric_limits<Number>::max());
}

TEST(ByteBuffer, NumbersKeepTheirWholeRange) {
  expectExtremesSurvive(&ByteBuffer::writeInt8, &ByteBuffer::readInt8);
  expectExtremesSurvive(&ByteBuffer::writeUInt8, &ByteBuffer::readUInt8);
  expectExtremesSurvive(&ByteBuffer::writeInt16, &ByteBuffer::readInt16);
  expectExtremesSurvive(&ByteBuffer::writeUInt16, &ByteBuffer::readUInt16);
  expectExtremesSurvive(&ByteBuffer::writeInt32, &ByteBuffer::readInt32);
  expectExtremesSurvive(&ByteBuffer::writeUInt32, &ByteBuffer::readUInt32);
  expectExtremesSurvive(&ByteBuffer::writeInt64, &ByteBuffer::readInt64);
  expectExtremesSurvive(&ByteBuffer::writeUInt64, &ByteBuffer::readUInt64);
}

TEST(ByteBuffer, StringsAndListsCarryTheirLength) {
  const std::string withZero{"я\0", 3};
  ByteBuffer buffer;
  buffer.writeString(withZero);
  buffer.writeInt16List({-2, 0x0102});
  buffer.writeInt64List({});
  buffer.writeStrList({"", "a"});
  EXPECT_EQ(toHex(buffer.bytes()), hex("03000000 d18f00  02000000 feff 0201  00000000  02000000 00000000 01000000 61"));

  EXPECT_EQ(buffer.readString(), withZero);
  EXPECT_THAT(buffer.readInt16List(), testing::ElementsAre(-2, 0x0102));
  EXPECT_TRUE(buffer.readInt64List().empty());
  EXPECT_THAT(buffer.readStrList(), testing::ElementsAre("", "a"));
  EXPECT_EQ(buffer.remaining(), 0U);
}

// A list is read where it lies, at any alignment, and every length up to a few elements ends where it should.
TEST(ByteBuffer, NumberListsSurviveAtEveryOffset) {
  for (std::size_t offset = 0; offset < 8; ++offset) {
    std::vector<std::int64_t> values;
    for (std::int64_t element = 1; values.size() < 12; element *= -37) {
      ByteBuffer buffer;
      for (std::size_t pad = 0; pad < offset; ++pad) buffer.writeUInt8(0xee);
      buffer.writeInt64List(values);
      buffer.writeUInt8(0x5a);
      for (std::size_t pad = 0; pad < offset; ++pad) buffer.readUInt8();
      EXPECT_EQ(buffer.readInt64List(), values) << offset;
      EXPECT_EQ(buffer.readUInt8(), 0x5a) << offset;
      values.push_back(element);
    }
  }
}

// The lengths cross each width of the short copy, and the points where the buffer grows.
TEST(ByteBuffer, AStringOfAnyLengthSurvivesEvenIfItLiesInTheBuffer) {
  for (std::string text; text.size() < 300; text += static_cast<char>(text.size() + 1)) {
    ByteBuffer buffer;
    buffer.writeString(text);
    buffer.writeString({reinterpret_cast<const char*>(buffer.bytes().data()) + 4, text.size()});
    ASSERT_EQ(buffer.readString(), text);
    ASSERT_EQ(buffer.readString(), text);
  }
}

// Short strings are copied in a different way for each range of sizes.
TEST(ByteBuffer, StringsOfEverySizeSurvive) {
  ByteBuffer buffer;
  for (std::string text; text.size() < 40; text += static_cast<char>('A' + text.size())) {
    buffer.writeString(text);
    EXPECT_EQ(buffer.readString(), text);
  }
}

// A decoder reads into the string that a field already holds, which may be shorter or longer, held in place or not,
// or emptied with its room kept.
TEST(ByteBuffer, AStringReadIntoAnotherReplacesItWhole) {
  const std::vector<std::string> texts = {
      "", "ab", std::string(15, 'c'), std::string(23, 'd'), std::string(33, 'e'), std::string(300, 'f')};
  for (const bool emptied : {false, true}) {
    for (const std::string& before : texts) {
      for (const std::string& text : texts) {
        ByteBuffer buffer;
        buffer.writeString(text);
        std::string value = before;
        if (emptied) value.clear();
        buffer.readStringInto(value);
        ASSERT_EQ(value, text) << before.size() << (emptied ? " emptied" : "") << " then " << text.size();
        ASSERT_EQ(value.c_str()[value.size()], '\0');
      }
    }
  }
}

TEST(ByteBuffer, AReadPastTheEndSaysWhereAndHowMuchButNotWhat) {
  const struct {
    const char* bytes;
    std::function<void(ByteBuffer&)> read;
    const char* error;
  } cases[] = {
      {"", &ByteBuffer::readInt8, "offset 0: 1 bytes needed, 0 left"},
      {"010203", &ByteBuffer::readUInt32, "offset 0: 4 bytes needed, 3 left"},
      {"06000000 7365637265", &ByteBuffer::readString, "offset 4: 6 bytes needed, 5 left"},
      {"ffffffff 00", &ByteBuffer::readInt64List, "offset 4: 34359738360 bytes needed, 1 left"},
      {"ffffffff 00000000", &ByteBuffer::readStrList, "offset 4: 17179869180 bytes needed, 4 left"},
      {"01000000 02000000 61", &ByteBuffer::readStrList, "offset 8: 2 bytes needed, 1 left"},
  };
  for (const auto& each : cases) {
    ByteBuffer buffer{fromHex(each.bytes)};
    EXPECT_THAT([&] { each.read(buffer); },
                ThrowsMessage<WireError>(StrEq(std::string{"message cut short at "} + each.error)));
  }
}

#if SIZE_MAX > UINT32_MAX
TEST(ByteBuffer, AStringTooLongForItsLengthIsRefused) {
  constexpr std::size_t kSize = std::size_t{1} << 32;
  void* const untouched = mmap(nullptr, kSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(untouched, MAP_FAILED);
  ByteBuffer buffer;
  buffer.writeUInt8(7);
  EXPECT_THROW(buffer.writeString({static_cast<const char*>(untouched), kSize}), WireError);
  // What was written before stays, and the next write goes on from it.
  buffer.writeString("ok");
  EXPECT_EQ(toHex(buffer.bytes()), hex("07  02000000 6f6b"));
  munmap(untouched, kSize);
}

/// A string of `size` characters that are allocated and never written, so that, like an untouched mapping, it takes
/// address space and no memory. With libc++ the resize that the library reads strings with does it; libstdc++ gives a
/// string buffer room for output up to its string's capacity, and the room that output passes over becomes the
/// string's characters. Empty where neither holds.
template <class String>
std::optional<String> unwrittenString(std::size_t size) {
  String made;
  made.reserve(size);
  if constexpr (detail::kResizesForOverwrite<String>) {
    detail::resizeForOverwrite(made, size);
    return made;
  } else {
    struct Output : std::basic_stringbuf<typename String::value_type> {
      using std::basic_stringbuf<typename String::value_type>::basic_stringbuf;
      bool passOver(std::size_t count) {
        if (static_cast<std::size_t>(this->epptr() - this->pptr()) < count) return false;
        constexpr int kMost = std::numeric_limits<int>::max();
        for (; count > kMost; count -= kMost) this->pbump(kMost);
        this->pbump(static_cast<int>(count));
        return true;
      }
    };
    Output output{std::move(made), std::ios_base::out};
    if (!output.passOver(size)) return std::nullopt;
    return std::move(output).str();
  }
}

// The string too long for its length comes after one that fits. Its 4 GiB are never written, and the test is skipped
// where they cannot be had so.
TEST(ByteBuffer, AListWithAStringTooLongForItsLengthWritesNothing) {
  std::vector<std::string> values{"a", ""};
  try {
    std::optional<std::string> tooLong = unwrittenString<std::string>(std::size_t{1} << 32);
    if (!tooLong) GTEST_SKIP() << "this standard library cannot make a string without writing its characters";
    values.back() = std::move(*tooLong);
  } catch (const std::bad_alloc&) {
    GTEST_SKIP() << "4 GiB of address space cannot be allocated here";
  }
  ByteBuffer buffer;
  buffer.writeUInt8(7);
  EXPECT_THROW(buffer.writeStrList(values), WireError);
  buffer.writeString("ok");
  EXPECT_EQ(toHex(buffer.bytes()), hex("07  02000000 6f6b"));
}
#endif

// The record lists take their bytes whole from these two.
TEST(ByteBuffer, BytesAreTakenAndAppendedInOnePieceAndTakenOnlyIfThere) {
  ByteBuffer buffer{fromHex("01 02")};
  buffer.readInt8();
  const std::span<std::uint8_t> room = buffer.extend(300);  // past the first capacity, so the buffer grows
  ASSERT_EQ(room.size(), 300U);
  room.front() = 0x03;
  room.back() = 0x04;
  EXPECT_EQ(buffer.remaining(), 301U);

  const std::span<const std::uint8_t> taken = buffer.take(2);
  EXPECT_EQ(toHex(taken), hex("02 03"));
  EXPECT_THAT([&] { buffer.take(300); },
              ThrowsMessage<WireError>(StrEq("message cut short at offset 3: 300 bytes needed, 299 left")));
  EXPECT_EQ(buffer.take(299).back(), 0x04);
  EXPECT_EQ(buffer.remaining(), 0U);
}

TEST(ByteBuffer, AnExtendBeyondAnyBufferIsRefusedAndLeavesTheBufferAsItWas) {
  ByteBuffer buffer{fromHex("01 02")};
  buffer.readInt8();
  // The second would wrap the sum of the sizes to 0.
  for (const std::size_t size : {SIZE_MAX, SIZE_MAX - 1, std::vector<std::uint8_t>{}.max_size()}) {
    EXPECT_THAT([&] { buffer.extend(size); },
                ThrowsMessage<WireError>(StrEq(std::to_string(size) + " bytes more cannot follow the 2 written")));
    ASSERT_EQ(buffer.bytes().size(), 2U);
    EXPECT_EQ(buffer.remaining(), 1U);
  }
  buffer.writeInt8(3);
  EXPECT_EQ(toHex(buffer.bytes()), hex("01 02 03"));
}

TEST(ByteBuffer, TheReadPositionSurvivesGrowthCopyAndMove) {
  ByteBuffer buffer{fromHex("01 02")};
  buffer.readInt8();
  buffer.writeString(std::string(1000, 'x'));

  ByteBuffer copy = buffer;
  ByteBuffer moved = std::move(buffer);
  for (ByteBuffer* each : {&copy, &moved}) {
    EXPECT_EQ(each->readInt8(), 2);
    EXPECT_EQ(each->readString(), std::string(1000, 'x'));
  }

  const std::uint8_t* const memory = moved.bytes().data();
  moved.clear();
  moved.writeInt8(7);
  EXPECT_EQ(moved.bytes().data(), memory);
  EXPECT_EQ(moved.readInt8(), 7);
}

}  // namespace
}  // namespace korvath
