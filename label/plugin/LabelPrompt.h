// The typed parameter prompt's own logic, without the host: the answers to
// replay and their splitting, the record of the answers given, and the four
// prompts. The dialog is reached through a function the owner supplies.
#pragma once

#include <functional>

#include "K2Vector.h"
#include "PMString.h"

// What the prompt's dialog shows and gives back.
struct LabelPromptDialogValues {
    int32 type = 0;  // 0 text, 1 int32, 3 real, 4 choice
    PMString label;
    PMString typeText;
    PMString text;
    int32 whole = 0;
    double real = 0;
    int32 index = 0;
    K2Vector<PMString> choices;
    double minimum = 0, maximum = 0;
    bool16 translate = kTrue;
};

class LabelPrompt {
public:
    // Shows the dialog with the values and waits; false when no dialog could
    // be shown. cancelled is the dialog's cancelled flag.
    typedef std::function<bool(LabelPromptDialogValues& values, bool16& cancelled)> DialogRunner;

    explicit LabelPrompt(DialogRunner dialog = DialogRunner()) : fDialog(std::move(dialog)) {}

    PMString PromptString(const PMString& label, const PMString& value);
    int32 PromptInt32(const PMString& label, int32 value, int32 minimum, int32 maximum);
    double PromptReal(const PMString& label, double value, double minimum, double maximum);
    int32 PromptChoice(const PMString& label, const K2Vector<PMString>& choices, int32 index);

    bool16 IsCancelled() const { return fCancelled; }
    void SetCancelled(bool16 cancelled) { fCancelled = cancelled; }
    void SetPromptEnabled(bool16 enabled) { fPromptEnabled = enabled; }
    bool16 IsPromptEnabled() const { return fPromptEnabled; }
    void SetTranslateTexts(bool16 translate) { fTranslateTexts = translate; }
    bool16 GetTranslateTexts() const { return fTranslateTexts; }
    void SetAnswers(const PMString& answers);
    PMString GetAnswers() const;

    // The values of an answer string: a '"' opens and closes a quoted
    // stretch, a ',' outside one ends a value; each value loses the blanks at
    // its ends and then its quotes. The text after the last ',' is a value
    // only when it holds a character.
    static K2Vector<PMString> SplitAnswers(const PMString& answers);
    // The answer as recorded: quoted when it holds a ',' or blanks at an end.
    static PMString QuoteAnswer(const PMString& answer);

private:
    bool NextAnswer(PMString& answer);
    // Takes the next answer of a number prompt, when there are answers to
    // replay; accept reads it and checks its range. An accepted answer goes
    // to replayed (accepted true). Without the dialog a refused or missing
    // answer cancels the prompt and is recorded as it stood: false, the
    // prompt ends there.
    bool ReplayNumberAnswer(const std::function<bool(const PMString&)>& accept, PMString& replayed, bool& accepted);
    void Record(const PMString& answer);
    bool RunDialog(LabelPromptDialogValues& values);

    DialogRunner fDialog;
    bool16 fPromptEnabled = kTrue;
    bool16 fTranslateTexts = kTrue;
    bool16 fCancelled = kFalse;
    PMString fAnswersText;
    K2Vector<PMString> fAnswers;
    int32 fPosition = 0;
    K2Vector<PMString> fRecorded;
};
