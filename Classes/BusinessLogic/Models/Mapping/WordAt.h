#pragma once

#include <cstring>

// The word whose bytes start at `bytes`, wherever they lie: the mapping's texts are read a word
// at a time.
template <class Word> Word wordAt(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}
