#include "core/Codec.h"

#include <span>
#include <string_view>

namespace {

// Stored balances depend on this order: it must never change.
constexpr std::string_view kAlphabet =
    "9LCDY6Ku0iOfUlT/FJtpBWaVjheGs2cmE5gxzX8w3+ySQNbn1MR7IkArqZP4Hodv";
static_assert(kAlphabet.size() == 64);

/// Takes bits in groups of one width and gives them back in groups of another.
class BitQueue {
public:
    void push(unsigned int bits, int count) {
        m_bits = m_bits << count | bits;
        m_count += count;
    }
    unsigned int pop(int count) {
        m_count -= count;
        return m_bits >> m_count & ((1u << count) - 1);
    }
    int size() const { return m_count; }

private:
    unsigned int m_bits = 0;
    int m_count = 0;
};

}  // namespace

std::string veskSaveData(const void* bytes, unsigned int length) {
    std::string text;
    BitQueue bits;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), length)) {
        bits.push(byte, 8);
        while (bits.size() >= 6) text += kAlphabet[bits.pop(6)];
    }
    if (bits.size() > 0) {
        bits.push(0, 6 - bits.size());
        text += kAlphabet[bits.pop(6)];
    }
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string veskParseData(const std::string& text) {
    std::string bytes;
    BitQueue bits;
    for (const char character : text) {
        const std::size_t index = kAlphabet.find(character);
        if (index == std::string_view::npos) break;
        bits.push(static_cast<unsigned int>(index), 6);
        if (bits.size() >= 8) bytes += static_cast<char>(bits.pop(8));
    }
    return bytes;
}
