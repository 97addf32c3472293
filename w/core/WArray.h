#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

// A small array of values whose count the owner sets. An index outside it is a
// programming error.
template <class T>
class WArray {
  public:
    void SetCount(std::size_t count) { items_.resize(count); }
    std::size_t GetCount() const { return items_.size(); }
    void Add(const T& item) { items_.push_back(item); }

    T& operator[](std::size_t index) {
        assert(index < items_.size());
        return items_[index];
    }
    const T& operator[](std::size_t index) const {
        assert(index < items_.size());
        return items_[index];
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<T> items_;
};
