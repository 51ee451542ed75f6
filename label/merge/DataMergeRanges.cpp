/*
 * Turns typed record choices into record numbers. Checking and appending share one splitter and
 * one number reader, so both see a text the same way. ParseRecordRanges has to accept a text
 * before AppendRecordRanges gets it, since only the former knows the record count.
 */
#include "DataMergeRanges.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

namespace {

// The text without blanks, split at ',' into parts and each part at '-' into
// pieces, runs of separators counting as one.
std::vector<std::vector<std::string>> SplitRanges(const PMString& text) {
    // For example, "1-5, 8" becomes {"1","5"} and {"8"}. An empty part still yields one empty
    // piece, and "-5" yields an empty piece before "5"; both read as 0 later.
    std::string plain = text.GetUTF8String();
    plain.erase(std::remove(plain.begin(), plain.end(), ' '), plain.end());
    std::vector<std::string> parts;
    boost::algorithm::split(parts, plain, boost::algorithm::is_any_of(","), boost::algorithm::token_compress_on);
    std::vector<std::vector<std::string>> split;
    for (const std::string& part : parts) {
        std::vector<std::string> pieces;
        boost::algorithm::split(pieces, part, boost::algorithm::is_any_of("-"), boost::algorithm::token_compress_on);
        split.push_back(pieces);
    }
    return split;
}

bool InRange(int32 number, int32 recordCount) { return number >= 1 && number <= recordCount; }

}  // namespace

int32 ReadRecordNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+') ++i;
    int64 number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + (text[i] - '0');
        // Tested after each digit, so the int64 never comes near overflowing; 2147483648 already
        // gives -1.
        if (number > std::numeric_limits<int32>::max()) return -1;
    }
    return int32(number);
}

int32 ReadRecordNumber(const PMString& text) { return ReadRecordNumber(text.GetUTF8String()); }

bool16 ParseRecordRanges(int32 recordCount, const PMString& text) {
    for (const std::vector<std::string>& pieces : SplitRanges(text)) {
        if (pieces.size() == 1) {
            // Zero for no number and -1 for one too large both fall outside the range, so neither
            // needs a test of its own.
            if (!InRange(ReadRecordNumber(pieces[0]), recordCount)) return kFalse;
        } else if (pieces.size() == 2) {
            const int32 first = ReadRecordNumber(pieces[0]);
            const int32 last = ReadRecordNumber(pieces[1]);
            if (!InRange(first, recordCount) || !InRange(last, recordCount) || first > last) return kFalse;
        } else {
            // Three or more pieces, as in "1-5-9", name no range.
            return kFalse;
        }
    }
    return kTrue;
}

void AppendRecordRanges(DovaroDataMergeInfo& info, const PMString& text) {
    K2Vector<int32>& numbers = info.recordNumbers;
    // Seeded with the numbers already chosen, so repeats are caught across calls too. With an
    // empty list, "3,1-4" appends 3, 1, 2, 4.
    std::unordered_set<int32> present(numbers.begin(), numbers.end());
    auto append = [&](int32 n) {
        if (n >= 1 && present.insert(n).second) numbers.push_back(n);
    };
    for (const std::vector<std::string>& pieces : SplitRanges(text)) {
        if (pieces.size() == 1) {
            append(ReadRecordNumber(pieces[0]));
        } else if (pieces.size() == 2) {
            const int32 first = ReadRecordNumber(pieces[0]);
            const int32 last = ReadRecordNumber(pieces[1]);
            // A last number below the first, -1 included, needs no test: the loop then does not
            // run.
            if (first < 1) continue;
            // Counted so that a last number of INT32_MAX ends the loop.
            for (int64 n = first; n <= last; ++n)
                append(int32(n));
        }
    }
}
