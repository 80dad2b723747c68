// The word filter against the literal algorithm on a chat line, and its cost for each byte as texts grow.

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Measure.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/text/Lexicon.h"
#include "support/LiteralLexicon.h"
#include "support/ShippedTables.h"

namespace korvath::bench {
namespace {

using benchmark::DoNotOptimize;
using Pieces = std::vector<std::string_view>;

constexpr std::size_t kLineSize = 200;
constexpr std::size_t kMebibyte = 1 << 20;
// Each size divides the MiB, so addSizes cuts it into 1024, 32 or 1 whole slices. The report uses
// the first size as its baseline, and its heading names the three in this order.
constexpr std::size_t kTextSizes[] = {1 << 10, 1 << 15, kMebibyte};

const Pieces kChat = {"指揮官你好，",     "今晚八點軍團戰，", "大家記得報名。",
                      "誰能幫我修基地？", "我的坦克快沒了！", "ok "};

/// Listed words that overlap their neighbours and themselves.
const Pieces kOverlapping = {"去你媽的", "雞雞雞", "他媽的", "狗屁眼", "去死全家"};

// The fixed seed gives the same text for the same pieces in each run. `pieces` must not be empty,
// as its size is the divisor.
std::string randomText(const Pieces& pieces, std::size_t size) {
  std::mt19937 random{1};
  std::string text;
  while (text.size() < size) text += pieces[random() % pieces.size()];
  // Cuts by bytes, so a Chinese character of three bytes may be split at the end.
  text.resize(size);
  return text;
}

class LexiconBench {
 public:
  void run(int argc, char** argv) {
    const auto isLegal = [this](std::string_view text) { return lexicon_.isLegal(text); };
    const auto filter = [this](std::string_view text) { return lexicon_.filter(text); };
    const auto literalIsLegal = [this](std::string_view text) { return literal_.isLegal(text); };
    // The literal filter gets a string of its own, and making that copy counts towards its time.
    const auto literalFilter = [this](std::string_view text) { return literal_.filter(std::string{text}); };

    addLine("isLegal, clean", randomText(kChat, kLineSize), isLegal, literalIsLegal);
    addLine("filter, clean", randomText(kChat, kLineSize), filter, literalFilter);
    // The added words take 15 bytes, 3 for `<s>` and 6 for each Chinese word, so the line still
    // has 200.
    addLine("filter, three words", "<s>笨豬" + randomText(kChat, kLineSize - 15) + "混蛋", filter, literalFilter);
    addSizes("isLegal, clean", randomText(kChat, kMebibyte), isLegal);
    addSizes("filter, clean", randomText(kChat, kMebibyte), filter);
    addSizes("filter, only words", randomText(words_, kMebibyte), filter);
    addSizes("filter, overlaps", randomText(kOverlapping, kMebibyte), filter);
    addSizes("filter, only tags", randomText(tags_, kMebibyte), filter);

    // The calls above only register work. The times exist once this returns, so the report comes
    // after it.
    times_.run(argc, argv);
    report();
  }

 private:
  // Registration and report both build the name here, since a time is found only under the exact
  // name: 32768 >> 10 gives "filter, clean, texts of 32 KiB".
  static std::string inTextsOf(const std::string& name, std::size_t size) {
    return name + ", texts of " +
           (size < kMebibyte ? std::to_string(size >> 10) + " KiB" : std::to_string(size >> 20) + " MiB");
  }

  template <class Operation, class Literal>
  void addLine(const std::string& name, const std::string& line, Operation operation, Literal literal) {
    lines_.push_back(name);
    // Captures by value, because the step runs after addLine has returned and the caller's
    // temporary line is gone.
    times_.add(name, [=] { DoNotOptimize(operation(line)); });
    times_.add(name + ", literal", [=] { DoNotOptimize(literal(line)); });
  }

  /// Every size works through the same MiB: one short text over and over would flatter the branch predictor.
  template <class Operation>
  void addSizes(const std::string& name, const std::string& mebibyte, Operation operation) {
    sized_.push_back(name);
    for (const std::size_t size : kTextSizes) {
      // One iteration covers the whole MiB whatever the slice size, so the times of different
      // sizes compare directly.
      times_.add(inTextsOf(name, size), [=] {
        const std::string_view all = mebibyte;
        for (std::size_t at = 0; at < all.size(); at += size) DoNotOptimize(operation(all.substr(at, size)));
      });
    }
  }

  void report() const {
    std::printf("Times as fast as the literal algorithm on %zu bytes\n", kLineSize);
    for (const std::string& name : lines_) {
      // The literal algorithm's time over ours, so 50 means fifty times as fast. A benchmark that
      // did not run prints as NaN.
      std::printf("  %-20s %6.0f\n", name.c_str(), times_.ratio(name + ", literal", name));
    }
    std::printf("Nanoseconds a byte in texts of 1 KiB, 32 KiB and 1 MiB, and the last against the first\n");
    for (const std::string& name : sized_) {
      std::printf("  %-20s", name.c_str());
      // An iteration handles 1,048,576 bytes, so 2,097,152 ns prints as 2.00.
      for (const std::size_t size : kTextSizes)
        std::printf(" %6.2f", times_.nanoseconds(inTextsOf(name, size)) / kMebibyte);
      std::printf(" %6.2fx\n", times_.ratio(inTextsOf(name, kMebibyte), inTextsOf(name, kTextSizes[0])));
    }
  }

  // Members are initialized in the order declared: words_ must stand above literal_, and locale_
  // above lexicon_.
  const Pieces& words_ = shipped<config::lexiconconfig>().row().NameCfg;
  const Pieces& tags_ = shipped<config::lexiconconfig>().row().enNameCfg;
  const text::Locale locale_{.ABROAD = true, .LANGUAGE = text::GameDef::FANTI};
  const text::Lexicon lexicon_{shippedTables(), locale_};
  const text::LiteralLexicon literal_{words_};
  Measurements times_;
  std::vector<std::string> lines_;
  std::vector<std::string> sized_;
};

}  // namespace
}  // namespace korvath::bench

int main(int argc, char** argv) { korvath::bench::LexiconBench{}.run(argc, argv); }
