/*
 * Makes up names by joining randomly picked syllables, and turns text into slugs and e-mail local
 * parts. The name methods share one helper and differ in their list of endings; they keep no state
 * beyond the generator the caller passes in, which each call advances. Nothing here prevents
 * repeats, so a caller that needs unique names or ids has to check for them.
 */
#include "Server/Content/SampleNames.h"

#include <vector>

namespace server {

namespace {

// Entries are picked by position, so any change to these lists gives other names for the same
// seed, and other ids where those are made from names.
const std::vector<std::string> kStarts = {"Bra", "Cal", "Dor", "Ela", "Fen", "Gal", "Hal", "Iso",
                                          "Jor", "Kel", "Lor", "Mar", "Nev", "Ora", "Pel", "Quen",
                                          "Ros", "Sel", "Tav", "Ulm", "Ves", "Wyn", "Yar", "Zel"};
const std::vector<std::string> kMiddles = {"a", "e", "i", "o", "ar", "en", "il", "or", "un", "ae"};
const std::vector<std::string> kFirstEnds = {"na",  "ra", "lie", "th",  "ric", "wen",
                                             "vin", "sa", "mir", "dis", "lo",  "bel"};
const std::vector<std::string> kLastEnds = {"holt", "vane", "mere",  "quist", "ridge", "wick",
                                            "dale", "ford", "hurst", "stead", "brook", "crest"};
const std::vector<std::string> kPlaceEnds = {"haven", "port", "fell",  "mouth",
                                             "stad",  "vik",  "burgh", "ton"};
const std::vector<std::string> kFirmSuffixes = {
    "Capital",  "Partners", "Asset Management", "Investment Office", "Pension Fund",
    "Advisors", "Holdings", "Endowment Trust",  "Family Office",     "Global Investors"};

// Takes one draw from each of three lists. With 24 starts, 10 middles and 12 ends there are 2,880
// combinations, so repeats are possible.
std::string word(SampleRandom& random, const std::vector<std::string>& ends) {
    return random.pick(kStarts) + random.pick(kMiddles) + random.pick(ends);
}

} // namespace

std::string SampleNames::firstName(SampleRandom& random) {
    return word(random, kFirstEnds);
}

std::string SampleNames::lastName(SampleRandom& random) {
    return word(random, kLastEnds);
}

std::string SampleNames::place(SampleRandom& random) {
    return word(random, kPlaceEnds);
}

std::string SampleNames::firmName(SampleRandom& random) {
    return word(random, kLastEnds) + " " + random.pick(kFirmSuffixes);
}

// Runs of other characters become one hyphen, with none at either end: "Asset  Management, Ltd."
// gives "asset-management-ltd". Bytes outside ASCII count as separators, and text without letters
// or digits gives an empty slug.
std::string SampleNames::slugOf(std::string_view text) {
    std::string slug;
    for (char c : text) {
        bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // Comparing ASCII ranges directly keeps the result independent of the process locale.
        if (c >= 'A' && c <= 'Z') {
            slug.push_back(char(c - 'A' + 'a'));
        } else if (alphanumeric) {
            slug.push_back(c);
        } else if (!slug.empty() && slug.back() != '-') {
            slug.push_back('-');
        }
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug;
}

// A name of several words keeps them apart with dots: "Mary Ann" and "Lind" give "mary.ann.lind".
std::string SampleNames::emailLocalPart(std::string_view firstName, std::string_view lastName) {
    std::string local = slugOf(firstName) + "." + slugOf(lastName);
    for (char& c : local)
        if (c == '-') c = '.';
    return local;
}

} // namespace server
