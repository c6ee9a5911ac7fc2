// Text kept in fixed fields: bounded views and copies, safe on fields without a terminator.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/strings.h"

template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, BoundedLength(field, N));
}

// Copies the text of a field into another field, cut at a character boundary to fit.
template <std::size_t N, std::size_t M>
void CopyField(char (&destination)[N], const char (&source)[M]) {
  CopyBounded(destination, N, FieldText(source));
}

template <std::size_t N>
bool FieldIsTerminated(const char (&field)[N]) {
  return BoundedLength(field, N) < N;
}
