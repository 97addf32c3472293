/*
 * Copies the bytes in, replacing the old contents; null or size 0 empties the buffer.
 */
#include "w/core/WBuffer.h"

void WBuffer::SetData(const void* data, std::size_t size) {
    if (data == nullptr || size == 0) {
        bytes_.clear();
        return;
    }
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes_.assign(first, first + size);
}
