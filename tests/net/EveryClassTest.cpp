#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "korvath/net/Proto/ProtoFactory.h"
#include "net/EveryClass.h"
#include "net/Filler.h"

// Walks the generated list of all classes, so a new message or record is covered without a line here.
//
// In one source this takes minutes to compile, so tests/CMakeLists.txt compiles it once for each of KORVATH_PARTS
// parts, and each compile checks the classes of part KORVATH_PART.

#define KORVATH_JOIN(a, b) KORVATH_JOIN_(a, b)
#define KORVATH_JOIN_(a, b) a##b
#define KORVATH_PART_SUITE KORVATH_JOIN(EveryClassPart, KORVATH_PART)

namespace korvath::net {
namespace {

/// Whether this part checks `T`: a message by its opcode, and a record by a hash of its name, which share the classes
/// out evenly. The name is read from this function's own, which spells `T` out.
template <class T>
constexpr bool inThisPart() {
  if constexpr (MessageClass<T>) {
    return T::opcode() % KORVATH_PARTS == KORVATH_PART;
  } else {
    std::uint32_t hash = 2166136261U;
    for (const char c : std::string_view{__PRETTY_FUNCTION__}) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619U;
    return hash % KORVATH_PARTS == KORVATH_PART;
  }
}

/// Counts the fields of one class into a census, by kind.
struct Counter {
  Census& census;

  template <class T>
  void operator()(T&) {
    ++(std::is_integral_v<T> ? census.numbers : census.embedded);
  }
  void operator()(std::string&) { ++census.strings; }
  template <class T>
  void operator()(std::vector<T>&) {
    ++(std::is_aggregate_v<T> ? census.recordLists : census.plainLists);
  }
};

/// Visits the fields of one class for both the checks and the census. Finding a class's `forEachField` among
/// thousands costs as much as the rest of its checks, so both share one lookup.
struct FieldVisitor {
  Filler* filler = nullptr;
  Counter* counter = nullptr;

  template <class T>
  void operator()(T& field) {
    if (filler) {
      (*filler)(field);
    } else {
      (*counter)(field);
    }
  }
};

template <class T>
void visitFields(T& object, FieldVisitor visitor) {
  forEachField(object, visitor);
}

/// One class under test. What depends on the class is kept to a few lines, as it is compiled two thousand times.
struct Sample {
  const char* name;
  Filler filler{};
  ByteBuffer encoded{};

  template <class T>
  T fill() {
    T object;
    visitFields(object, {.filler = &filler});
    object.encode(encoded);
    return object;
  }

  void check(bool (*decodesTo)(ByteBuffer&, const void*), const void* original) {
    const auto bytes = encoded.bytes();
    ASSERT_EQ(std::vector(bytes.begin(), bytes.end()), filler.bytes()) << name;
    EXPECT_TRUE(decodesTo(encoded, original)) << name;
    EXPECT_EQ(encoded.remaining(), 0U) << name;

    for (std::size_t size = 0; size < bytes.size(); ++size) {
      ByteBuffer cut{bytes.first(size)};
      ASSERT_THROW(decodesTo(cut, original), WireError) << name << " cut to " << size << " bytes";
    }
  }
};

template <class T>
bool decodesTo(ByteBuffer& in, const void* original) {
  if constexpr (MessageClass<T>) {
    const Message message = ProtoFactory::find(T::opcode())(in);
    return message.as<T>() && *message.as<T>() == *static_cast<const T*>(original);
  } else {
    T record;
    record.decode(in);
    return record == *static_cast<const T*>(original);
  }
}

/// Checks each class of this part.
struct Check {
  template <class T>
  requires(inThisPart<T>()) void operator()(std::type_identity<T>, const char* name) const {
    Sample sample{name};
    const T original = sample.fill<T>();
    sample.check(&decodesTo<T>, &original);
  }
  void operator()(...) const {}  // the classes of the other parts, for which nothing is instantiated
};

TEST(KORVATH_PART_SUITE, RecordsSurviveTheWireAndNoCutOfThemPasses) { forEachRecord(Check{}); }
TEST(KORVATH_PART_SUITE, MessagesSurviveTheWireAndNoCutOfThemPasses) { forEachMessage(Check{}); }

/// Counts the classes of this part, and their fields.
struct Count {
  Census& census;

  template <class T>
  requires(inThisPart<T>()) void operator()(std::type_identity<T>, const char*) const {
    const int before = census.fields();
    T object;
    Counter counter{census};
    visitFields(object, {.counter = &counter});
    ++census.classes;
    census.withoutFields += census.fields() == before ? 1 : 0;
  }
  void operator()(...) const {}
};

Census recordCensus() {
  Census census;
  forEachRecord(Count{census});
  return census;
}

Census messageCensus() {
  Census census;
  forEachMessage(Count{census});
  return census;
}

// What CatalogueTest.cpp adds up.
[[maybe_unused]] const bool kAdded = (partCensuses().push_back({&recordCensus, &messageCensus}), true);

}  // namespace
}  // namespace korvath::net
