/*
 * Folds the ASCII capitals of names to lower case and compares names on that basis, so SameName
 * holds exactly when the FoldCase results are equal.
 */
#include "platform/render/scene/name_case.hpp"

namespace sw {
namespace {
// Bytes outside A to Z pass unchanged, whatever the locale.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string FoldCase(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = Fold(c);
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

}  // namespace sw
