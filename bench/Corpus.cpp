/*
 * Loads the benchmark formulas from a tab-separated file on the first call and returns the same
 * list afterwards; an empty result ends the program.
 */
#include "Corpus.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace quotaro::bench {

const std::vector<TKorpusEintrag>& Korpus()
{
    static const std::vector<TKorpusEintrag> korpus = [] {
        std::vector<TKorpusEintrag> k;
        std::ifstream in(QUOTARO_CORPUS);
        std::string zeile;
        while (std::getline(in, zeile)) {
            const auto tab = zeile.find('\t');
            // Splits at the first tab; lines without one are skipped.
            if (tab != std::string::npos)
                k.push_back({zeile.substr(0, tab), zeile.substr(tab + 1)});
        }
        if (k.empty()) {
            std::cerr << "quotaro-bench: no corpus in " << QUOTARO_CORPUS << "\n";
            std::exit(1);
        }
        return k;
    }();
    return korpus;
}

} // namespace quotaro::bench
