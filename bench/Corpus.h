#pragma once

#include <string>
#include <vector>

namespace quotaro::bench {

struct TKorpusEintrag {
    std::string name;
    std::string formel;
};

// The corpus of real formula strings (bench/corpus/corpus.tsv); exits with a
// message when the file cannot be read.
const std::vector<TKorpusEintrag>& Korpus();

} // namespace quotaro::bench
