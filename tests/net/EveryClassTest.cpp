#include <gtest/gtest.h>

#include <set>

#include "korvath/net/Proto/ProtoFactory.h"
#include "net/Filler.h"

// Walks the generated list of all classes, so a new message or record is covered without a line here.

namespace korvath::net {
namespace {

/// One class under test. What depends on the class is kept to a few lines, as it is compiled two thousand times.
struct Sample {
  const char* name;
  Filler filler{};
  ByteBuffer encoded{};

  template <class T>
  T fill() {
    T object;
    filler(object);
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

constexpr auto kCheck = []<class T>(std::type_identity<T>, const char* name) {
  Sample sample{name};
  const T original = sample.fill<T>();
  sample.check(&decodesTo<T>, &original);
};

TEST(EveryClass, RecordsSurviveTheWireAndNoCutOfThemPasses) { forEachRecord(kCheck); }
TEST(EveryClass, MessagesSurviveTheWireAndNoCutOfThemPasses) { forEachMessage(kCheck); }

struct Census {
  int classes = 0, withoutFields = 0, numbers = 0, strings = 0, plainLists = 0, embedded = 0, recordLists = 0;

  template <class T>
  void operator()(T&) {
    ++(std::is_integral_v<T> ? numbers : embedded);
  }
  void operator()(std::string&) { ++strings; }
  template <class T>
  void operator()(std::vector<T>&) {
    ++(std::is_aggregate_v<T> ? recordLists : plainLists);
  }

  int fields() const { return numbers + strings + plainLists + embedded + recordLists; }
};

// Both ends of a connection must hold the same catalogue: these numbers change only together with the servers.
TEST(EveryClass, TheCatalogueIsTheOneThatTheServersSpeak) {
  Census census;
  const auto count = [&]<class T>(std::type_identity<T>, const char*) {
    const int before = census.fields();
    T object;
    forEachField(object, census);
    ++census.classes;
    census.withoutFields += census.fields() == before ? 1 : 0;
  };
  forEachRecord(count);
  EXPECT_EQ(census.classes, 237);
  EXPECT_EQ(census.fields(), 2464);

  forEachMessage(count);
  EXPECT_EQ(census.classes, 237 + 1793);
  EXPECT_EQ(census.withoutFields, 371);
  EXPECT_EQ((std::vector{census.numbers, census.strings, census.plainLists, census.embedded, census.recordLists}),
            (std::vector{4540, 669, 163, 243, 620}));

  std::set<int> groups;
  int entries = 0;
  for (int opcode = 0; opcode <= 65535; ++opcode) {
    if (!ProtoFactory::find(opcode)) continue;
    groups.insert(opcode / 100);
    ++entries;
  }
  EXPECT_EQ(entries, 1793);
  EXPECT_EQ(groups.size(), 56U);
}

}  // namespace
}  // namespace korvath::net
