#pragma once
// A cache keyed by string that drops its least recently used entries past a count or a total
// cost (the picture and text texture caches: a long game must not grow them without end).
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng {

template <class V>
class LruCache {
public:
    LruCache(size_t maxEntries, size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The entry, now the most recently used; nullptr when absent.
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        it->second->round = round_;
        return &it->second->value;
    }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }

    // Adds (or replaces) an entry, then drops the oldest others while over a limit.
    V& Insert(const std::string& key, V value, size_t cost) {
        Erase(key);
        items_.push_front(Item{key, std::move(value), cost, round_});
        index_[key] = items_.begin();
        cost_ += cost;
        while (items_.size() > 1 && (items_.size() > maxEntries_ || cost_ > maxCost_)) {
            cost_ -= items_.back().cost;
            index_.erase(items_.back().key);
            items_.pop_back();
            ++drops_;
        }
        return items_.front().value;
    }

    void Erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        items_.erase(it->second);
        index_.erase(it);
        ++drops_;
    }

    // Drops every entry for which pred(key, value) holds; returns how many.
    template <class Pred>
    size_t EraseIf(Pred pred) {
        size_t n = 0;
        for (auto it = items_.begin(); it != items_.end();) {
            if (pred(it->key, it->value)) {
                cost_ -= it->cost;
                index_.erase(it->key);
                it = items_.erase(it);
                ++n;
                ++drops_;
            } else {
                ++it;
            }
        }
        return n;
    }

    // Rounds of use: ends the round, asking keep(key, value, usedThisRound) of every entry, most
    // recently used first, and dropping those it refuses; returns how many went.
    template <class Keep>
    size_t EndRound(Keep keep) {
        size_t n = 0;
        for (auto it = items_.begin(); it != items_.end();) {
            if (keep(it->key, it->value, it->round == round_)) {
                ++it;
                continue;
            }
            cost_ -= it->cost;
            index_.erase(it->key);
            it = items_.erase(it);
            ++n;
            ++drops_;
        }
        ++round_;
        return n;
    }

    template <class Fn>
    void ForEach(Fn fn) const {
        for (auto& i : items_) fn(i.key, i.value);
    }

    void Clear() {
        drops_ += items_.size();
        items_.clear();
        index_.clear();
        cost_ = 0;
    }
    size_t size() const { return items_.size(); }
    size_t cost() const { return cost_; }
    // Entries dropped so far, for whatever reason: a value kept elsewhere may be gone since.
    uint64_t drops() const { return drops_; }

private:
    struct Item {
        std::string key;
        V value;
        size_t cost;
        uint64_t round;  // the round it was last used in
    };
    size_t maxEntries_, maxCost_;
    std::list<Item> items_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
    size_t cost_ = 0;
    uint64_t drops_ = 0;
    uint64_t round_ = 0;
};

}  // namespace eng
