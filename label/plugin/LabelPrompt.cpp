/*
 * Replays a comma-separated answer string through a run of typed prompts, shows a dialog for each
 * when enabled, and builds a new answer string from the results. SetAnswers splits the text and
 * rewinds; replay goes purely by position, so the prompts must come in the order the answers were
 * recorded in. A usable answer replaces the caller's default, the dialog may replace that in turn,
 * and Record keeps the outcome for GetAnswers. The cancelled flag is cleared when a prompt starts,
 * so it has to be read before the next one.
 */
#include "LabelPrompt.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr char16_t kSeparator = u',';
constexpr char16_t kQuote = u'"';
constexpr double kTolerance = 1e-8;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

// The end is cut first, so a text of blanks only finishes with start equal to end and comes back
// empty.
PMString Trimmed(const PMString& s, bool leading) {
    int32 start = 0, end = s.CharCount();
    while (end > start && IsBlank(s.GetChar(end - 1)))
        --end;
    if (leading)
        while (start < end && IsBlank(s.GetChar(start)))
            ++start;
    PMString out;
    for (int32 i = start; i < end; ++i)
        out.Append(s.GetChar(i));
    return out;
}

PMString WithoutQuotes(const PMString& s) {
    PMString out;
    for (int32 i = 0; i < s.CharCount(); ++i)
        if (s.GetChar(i) != kQuote) out.Append(s.GetChar(i));
    return out;
}

// Marks the text as literal, so that an answer or type name is not taken for a string key and
// translated.
PMString Untranslatable(PMString s) {
    s.SetTranslatable(kFalse);
    return s;
}

// A whole number of the answer, refused when it is no number or lies
// outside int32.
bool ReadWhole(const PMString& text, int32& n) {
    int32 error = 0;
    const int32 value = text.GetAsNumber(&error);
    if (error) return false;
    // An int32 result cannot show that the text was too large, so the text is read again as a
    // double: 4000000000 exceeds 2147483647 and is refused. On refusal n keeps its value.
    const double wide = text.GetAsDouble(&error);
    if (error || wide < double(std::numeric_limits<int32>::min()) || wide > double(std::numeric_limits<int32>::max()))
        return false;
    n = value;
    return true;
}

bool ReadReal(const PMString& text, double& n) {
    int32 error = 0;
    const double value = text.GetAsDouble(&error);
    // A prompt without a range makes no further check, so infinity and NaN have to be stopped
    // here.
    if (error || !std::isfinite(value)) return false;
    n = value;
    return true;
}

PMString RealText(double value) {
    PMString text;
    text.AppendNumber(PMReal(value), 3);
    return text;
}

}  // namespace

K2Vector<PMString> LabelPrompt::SplitAnswers(const PMString& answers) {
    K2Vector<PMString> values;
    PMString value;
    bool quoted = false;
    for (int32 i = 0; i < answers.CharCount(); ++i) {
        const char16_t c = answers.GetChar(i);
        // The quote stays in the value for now: it shields blanks inside it from Trimmed, and
        // WithoutQuotes drops it afterwards. So the text " a ", b gives a value with both blanks
        // kept, then a plain b.
        if (c == kQuote) quoted = !quoted;
        if (c == kSeparator && !quoted) {
            // An empty stretch is stored too, so a,,b gives three values and b still belongs to
            // the third prompt.
            values.push_back(WithoutQuotes(Trimmed(value, true)));
            value = PMString();
            continue;
        }
        value.Append(c);
    }
    if (value.CharCount() > 0) values.push_back(WithoutQuotes(Trimmed(value, true)));
    return values;
}

PMString LabelPrompt::QuoteAnswer(const PMString& answer) {
    // SplitAnswers trims unquoted blanks and cuts at unquoted commas, so just these answers need
    // quotes to survive the round trip; 10 stays 10, while a,b becomes "a,b".
    const bool blankEnd =
        answer.CharCount() > 0 && (IsBlank(answer.GetChar(0)) || IsBlank(answer.GetChar(answer.CharCount() - 1)));
    bool separator = false;
    for (int32 i = 0; i < answer.CharCount(); ++i)
        separator = separator || answer.GetChar(i) == kSeparator;
    if (!blankEnd && !separator) return Untranslatable(answer);
    PMString quoted;
    quoted.Append(kQuote);
    quoted.Append(answer);
    quoted.Append(kQuote);
    return Untranslatable(quoted);
}

void LabelPrompt::SetAnswers(const PMString& answers) {
    // Only the end is trimmed, since SplitAnswers trims each value anyway. A blank left after a
    // final comma would count as one more, empty answer.
    fAnswersText = Untranslatable(Trimmed(answers, false));
    fAnswers = SplitAnswers(fAnswersText);
    // NextAnswer steps forward before it reads, so -1 makes the first prompt take answer 0.
    fPosition = -1;
    fRecorded.clear();
}

PMString LabelPrompt::GetAnswers() const {
    // Until a prompt has recorded something, the text that was set is handed back; after that the
    // record alone counts, even if it holds fewer answers.
    if (fRecorded.empty()) return fAnswersText;
    PMString joined;
    for (size_t i = 0; i < fRecorded.size(); ++i) {
        if (i > 0) joined.Append(kSeparator);
        joined.Append(fRecorded[i]);
    }
    return Untranslatable(joined);
}

bool LabelPrompt::NextAnswer(PMString& answer) {
    ++fPosition;
    if (fPosition >= fAnswers.Length()) {
        // Holding the position at the end makes further calls fail in the same way instead of
        // counting on.
        fPosition = fAnswers.Length();
        return false;
    }
    answer = fAnswers[size_t(fPosition)];
    return true;
}

bool LabelPrompt::ReplayNumberAnswer(const std::function<bool(const PMString&)>& accept, PMString& replayed,
                                     bool& accepted) {
    // With nothing to replay the prompt goes on with its default; accepted is left alone, so
    // callers start it as false.
    if (fAnswers.empty()) return true;
    PMString answer;
    const bool exists = NextAnswer(answer);
    accepted = exists && accept(answer);
    if (accepted) {
        replayed = answer;
    } else if (!fPromptEnabled) {
        // No dialog can correct the answer, so the prompt ends here. It is already recorded, and
        // the caller must return without recording again or later answers would shift by one.
        fCancelled = kTrue;
        Record(answer);
        return false;
    }
    return true;
}

void LabelPrompt::Record(const PMString& answer) { fRecorded.push_back(QuoteAnswer(answer)); }

bool LabelPrompt::RunDialog(LabelPromptDialogValues& values) {
    if (!fDialog) return false;
    values.translate = fTranslateTexts;
    bool16 cancelled = kFalse;
    // When no dialog could be shown, fCancelled stays as it was and the prompt keeps the value it
    // already has.
    if (!fDialog(values, cancelled)) return false;
    fCancelled = cancelled;
    return true;
}

PMString LabelPrompt::PromptString(const PMString& label, const PMString& value) {
    PMString result = value;
    fCancelled = kFalse;
    if (!fAnswers.empty()) {
        PMString answer;
        if (NextAnswer(answer)) {
            result = answer;
        } else if (!fPromptEnabled) {
            fCancelled = kTrue;
            Record(PMString());
            return PMString();
        }
    }
    if (fPromptEnabled) {
        LabelPromptDialogValues values;
        values.type = 0;
        values.label = label;
        values.text = result;
        values.typeText = Untranslatable(PMString("PMString"));
        // After a cancel the value offered to the dialog, whether default or replayed, is still
        // recorded and returned; only IsCancelled tells the difference.
        if (RunDialog(values) && !fCancelled) result = values.text;
    }
    result.SetTranslatable(kFalse);
    Record(result);
    return result;
}

int32 LabelPrompt::PromptInt32(const PMString& label, int32 value, int32 minimum, int32 maximum) {
    int32 result = value;
    fCancelled = kFalse;
    PMString replayed;
    bool accepted = false;
    int32 n = 0;
    const auto accept = [&](const PMString& answer) {
        // A range of 0 to 0 means no limit. ReadWhole may fill n before the range refuses it, so n
        // counts only once accepted is true.
        return ReadWhole(answer, n) && ((minimum == 0 && maximum == 0) || (minimum <= n && n <= maximum));
    };
    if (!ReplayNumberAnswer(accept, replayed, accepted)) return value;
    if (accepted) result = n;
    bool dialogRan = false;
    if (fPromptEnabled) {
        LabelPromptDialogValues values;
        values.type = 1;
        values.label = label;
        values.whole = result;
        values.minimum = minimum;
        values.maximum = maximum;
        PMString typeText("int32");
        // With limits 1 and 10 the dialog's type text reads "int32 1:10".
        if (minimum != 0 || maximum != 0) {
            typeText.Append(" ");
            typeText.AppendNumber(minimum);
            typeText.Append(":");
            typeText.AppendNumber(maximum);
        }
        values.typeText = Untranslatable(typeText);
        dialogRan = RunDialog(values);
        if (dialogRan && !fCancelled) result = values.whole;
    }
    // An answer replayed without a dialog is recorded in its own spelling; once a dialog has run,
    // even a cancelled one, the number is written out afresh.
    Record(accepted && !dialogRan ? replayed : PMString::AsNumber(result));
    return result;
}

double LabelPrompt::PromptReal(const PMString& label, double value, double minimum, double maximum) {
    double result = value;
    fCancelled = kFalse;
    // Limits are compared with a tolerance because they are doubles; both within 1e-8 of zero mean
    // no range.
    const bool anyRange = std::fabs(minimum) >= kTolerance || std::fabs(maximum) >= kTolerance;
    PMString replayed;
    bool accepted = false;
    double n = 0;
    const auto accept = [&](const PMString& answer) {
        // The tolerance lets a rounding error at a limit pass: with maximum 0.3, an answer read as
        // 0.30000000000000004 is accepted.
        return ReadReal(answer, n) && (!anyRange || (minimum - kTolerance <= n && n <= maximum + kTolerance));
    };
    if (!ReplayNumberAnswer(accept, replayed, accepted)) return value;
    if (accepted) result = n;
    bool dialogRan = false;
    if (fPromptEnabled) {
        LabelPromptDialogValues values;
        values.type = 3;
        values.label = label;
        values.real = result;
        values.minimum = minimum;
        values.maximum = maximum;
        std::string typeText = "PMReal";
        if (anyRange) {
            char range[64];
            std::snprintf(range, sizeof range, " %5.2f:%5.2f", minimum, maximum);
            typeText += range;
        }
        values.typeText = Untranslatable(PMString(typeText));
        dialogRan = RunDialog(values);
        if (dialogRan && !fCancelled) result = values.real;
    }
    // RealText passes a precision of 3, so keeping the replayed text avoids rewriting an answer
    // with more digits. The value returned is not rounded.
    Record(accepted && !dialogRan ? replayed : RealText(result));
    return result;
}

int32 LabelPrompt::PromptChoice(const PMString& label, const K2Vector<PMString>& choices, int32 index) {
    PMString text;
    fCancelled = kFalse;
    // There is no valid entry to offer, so the index goes back unchanged and the record gets an
    // empty answer.
    if (choices.empty() || index < 0 || index >= choices.Length()) {
        Record(PMString());
        return index;
    }
    int32 result = index;
    text = choices[size_t(index)];
    if (!fAnswers.empty()) {
        PMString answer;
        int32 found = -1;
        if (NextAnswer(answer))
            for (int32 i = 0; i < choices.Length() && found < 0; ++i)
                if (choices[size_t(i)] == answer) found = i;
        if (found >= 0) {
            result = found;
            text = choices[size_t(found)];
        } else if (!fPromptEnabled) {
            fCancelled = kTrue;
            Record(answer);
            return index;
        }
    }
    if (fPromptEnabled) {
        LabelPromptDialogValues values;
        values.type = 4;
        values.label = label;
        values.index = result;
        values.choices = choices;
        values.typeText = Untranslatable(PMString("Choice"));
        // An index outside the list is ignored, which keeps the earlier choice and protects the
        // lookup below.
        if (RunDialog(values) && !fCancelled && values.index >= 0 && values.index < choices.Length()) {
            result = values.index;
            text = choices[size_t(result)];
        }
    }
    Record(text);
    return result;
}
