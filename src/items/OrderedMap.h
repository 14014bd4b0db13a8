#pragma once
// A map that keeps its rows in the order they were added, for the tables whose first-match and
// list queries depend on that order. Rows are only ever added, and a row keeps its address.
#include <cstddef>
#include <deque>
#include <tuple>
#include <unordered_map>
#include <utility>

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Row = std::pair<const K, V>;

    // Adds a row under a new key; a key already present keeps its first row (and gives false).
    template <class... Args>
    bool Add(const K& key, Args&&... args) {
        if (index_.count(key)) return false;
        rows_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                           std::forward_as_tuple(std::forward<Args>(args)...));
        index_.emplace(key, rows_.size() - 1);
        return true;
    }

    // The row's value, or nullptr.
    const V* Get(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() {
        rows_.clear();
        index_.clear();
    }

    // Walks the rows in insertion order.
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::deque<Row> rows_;
    std::unordered_map<K, size_t, Hash> index_;
};
