#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A block of bytes that the buffer owns, such as a resource copied out of the module
// before it is decoded.
class WBuffer {
  public:
    void SetData(const void* data, std::size_t size);

    const std::uint8_t* GetData() const { return bytes_.data(); }
    std::size_t GetSize() const { return bytes_.size(); }
    bool IsEmpty() const { return bytes_.empty(); }

  private:
    std::vector<std::uint8_t> bytes_;
};
