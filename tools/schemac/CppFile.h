#pragma once

#include <string>
#include <vector>

#include "CppNames.h"
#include "Schema.h"

// How the emitters spell C++.

namespace schemac {

std::string cppType(const Type& type);

std::string join(const std::vector<std::string>& pieces, const std::string& separator);

/// A generated file's path as an include names it: `"korvath/config/rows/Shop.h"`.
std::string inQuotes(const std::string& path);

/// A generated header or source, written line by line.
class CppFile {
 public:
  /// `path` is relative to the output folder; `origin` names the schemas that the file comes from.
  CppFile(std::string path, const std::string& origin);

  template <class... Pieces>
  void line(const Pieces&... pieces) {
    (text_ += ... += pieces);
    text_ += '\n';
  }
  void blank() { text_ += '\n'; }

  /// A block of includes, each with its quotes or angle brackets.
  void includes(const std::vector<std::string>& headers);
  void openNamespace(const std::string& name);
  void closeNamespace();

  void doc(const Doc& lines, const std::string& indent = "");
  /// The body of a function that gives a span over `entries`, each a line of a static array `name` of `type` with its
  /// comma; of no entries, an empty span, since C++ has no array of no elements.
  void returnSpan(const std::string& type, const std::string& name, const std::vector<std::string>& entries);
  /// One data member for each of the fields' names.
  void members(const std::vector<Field>& fields);

  const std::string& path() const { return path_; }
  const std::string& text() const { return text_; }

 private:
  std::string path_;
  std::string text_;
  std::string namespace_;
};

}  // namespace schemac
