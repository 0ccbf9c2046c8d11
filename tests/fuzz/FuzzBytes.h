// Takes typed values off the front of a fuzzer's input, the way the fuzz targets decode it.
// When the bytes run out every value reads as zero, so any input, even an empty one, decodes.
#pragma once

#include <cstddef>
#include <cstdint>

class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    int Int8() { return static_cast<int8_t>(Byte()); }
    int Int16() { return static_cast<int16_t>(static_cast<uint16_t>(Byte() | Byte() << 8)); }
    // A value from lowest to highest, both included (lowest when the range is empty).
    int InRange(int lowest, int highest)
    {
        if (highest <= lowest)
            return lowest;
        const uint32_t span = static_cast<uint32_t>(highest - lowest) + 1;
        const uint32_t raw = static_cast<uint32_t>(Byte()) | static_cast<uint32_t>(Byte()) << 8;
        return lowest + static_cast<int>(raw % span);
    }
    bool Bool() { return Byte() & 1; }

    size_t Remaining() const { return m_size - m_offset; }
    const uint8_t* Rest() const { return m_data + m_offset; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_offset = 0;
};
