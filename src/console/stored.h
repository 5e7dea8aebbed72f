// The building blocks of stored records. Each is exactly its file image, so a struct made of them
// needs no packing and can check its layout with static_assert.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/clock.h"

namespace lettrova {

using Byte = std::uint8_t;

// Bytes that no program reads. They are written back as they were found.
template <std::size_t N>
using Unused = std::array<Byte, N>;

// An integer stored least significant byte first.
template <typename T>
class LittleEndian {
public:
    constexpr LittleEndian() = default;
    constexpr LittleEndian(T value) : bytes_(std::bit_cast<Image>(value)) {}
    constexpr operator T() const { return std::bit_cast<T>(bytes_); }

private:
    static_assert(std::endian::native == std::endian::little);
    using Image = std::array<Byte, sizeof(T)>;
    Image bytes_{};
};

using Int16 = LittleEndian<std::int16_t>;
using UInt16 = LittleEndian<std::uint16_t>;
using Int32 = LittleEndian<std::int32_t>;
using UInt32 = LittleEndian<std::uint32_t>;

// An unsigned number in three bytes, most significant first. Higher bits are dropped, so -1 is
// stored as None and reads back as 16,777,215.
class Int24 {
public:
    static constexpr std::int32_t None = 0xFFFFFF;

    constexpr Int24() = default;
    constexpr Int24(std::int32_t value)
        : bytes_{static_cast<Byte>(value >> 16), static_cast<Byte>(value >> 8),
                 static_cast<Byte>(value)} {}
    constexpr operator std::int32_t() const { return bytes_[0] << 16 | bytes_[1] << 8 | bytes_[2]; }

private:
    std::array<Byte, 3> bytes_{};
};

constexpr Int24 PackInt24(std::int32_t value) {
    return value;
}

constexpr std::int32_t UnpackInt24(Int24 stored) {
    return stored;
}

// A switch in one byte; any value but 0 is on.
class Flag {
public:
    constexpr Flag() = default;
    constexpr Flag(bool on) : byte_(on) {}
    constexpr operator bool() const { return byte_ != 0; }

private:
    Byte byte_ = 0;
};

// A length byte and room for N characters. A longer text is cut, and a length byte that claims
// more than N is not believed.
template <std::size_t N>
class ShortString {
public:
    static constexpr std::size_t Capacity = N;

    constexpr ShortString() = default;
    constexpr ShortString& operator=(std::string_view text) {
        std::array<char, N> characters{};  // `text` may be a view of this very string
        length_ = static_cast<Byte>(text.copy(characters.data(), N));
        characters_ = characters;
        return *this;
    }

    constexpr std::size_t size() const { return std::min<std::size_t>(length_, N); }
    constexpr bool empty() const { return length_ == 0; }
    constexpr std::string_view view() const { return {characters_.data(), size()}; }
    std::string str() const { return std::string(view()); }
    constexpr operator std::string_view() const { return view(); }
    constexpr bool operator==(std::string_view text) const { return view() == text; }

private:
    static_assert(N <= 255);
    Byte length_ = 0;
    std::array<char, N> characters_{};
};

// A date in 16 bits: seven for the years since 1980, four for the month, five for the day.
struct PackedDate {
    UInt16 bits;  // 0 is no date

    static constexpr PackedDate From(const DateRecord& date) {
        return {static_cast<std::uint16_t>((date.year - 1980) << 9 | date.month << 5 | date.day)};
    }
    constexpr bool IsSet() const { return bits != 0; }
    constexpr DateRecord Unpack() const { return {(bits >> 9) + 1980, bits >> 5 & 15, bits & 31}; }
};

}  // namespace lettrova
