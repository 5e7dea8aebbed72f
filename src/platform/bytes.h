// Objects seen as the bytes that a file holds.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

namespace lettrova {

using Bytes = std::span<char>;
using ConstBytes = std::span<const char>;

// A struct that is exactly its file image: no padding, no pointers, no alignment.
template <typename T>
concept Stored = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <Stored T>
Bytes BytesOf(T& object) {
    return {reinterpret_cast<char*>(&object), sizeof object};
}

template <Stored T>
ConstBytes BytesOf(const T& object) {
    return {reinterpret_cast<const char*>(&object), sizeof object};
}

inline std::string_view AsText(ConstBytes bytes) {
    return {bytes.data(), bytes.size()};
}

}  // namespace lettrova
