// The clipboard: one text scrap (a story in a database of its own, outside
// the document list), kept for the session and dropped when it ends.
#include "Clipboard.h"

#include <memory>

#include "ClipboardHarness.h"
#include "DocDataBase.h"
#include "HostImplIDs.h"
#include "ObjectModel.h"
#include "PMString.h"
#include "Registry.h"
#include "SessionInternal.h"
#include "StoryEdit.h"
#include "TextIDs.h"
#include "TextModel.h"

namespace {

constexpr ImplementationID kClipboardControllerImpl{0x100F80};
constexpr ImplementationID kTextDataExchangeHandlerImpl{0x100F81};
constexpr ClassID kTextScrapHandlerBoss{0x100F80};

// scrap and story belong together: the UID is valid only while the database exists. handler holds
// a reference that EndOfSession gives back. taken is true exactly while acquired is one ahead of
// released.
struct ClipboardState {
    std::unique_ptr<DocDataBase> scrap;
    UID story = kInvalidUID;
    HostObject* handler = nil;
    bool unavailable = false;
    bool taken = false;
    int acquired = 0;
    int released = 0;
};

ClipboardState& S() {
    static ClipboardState s;
    return s;
}

// Puts every field back to its initial value, so the next use in a later session builds a new
// scrap and handler.
void EndOfSession() {
    ClipboardState& s = S();
    if (s.handler) s.handler->Release();
    s.handler = nil;
    s.scrap.reset();
    s.story = kInvalidUID;
    s.unavailable = false;
    s.taken = false;
    s.acquired = s.released = 0;
}

// The constructor of the global object registers the teardown during static initialisation, so no
// other code has to call in here first.
struct RegisterTeardown {
    RegisterTeardown() { SessionTeardown::Set(TeardownPhase::kClipboard, &EndOfSession); }
} gRegisterTeardown;

// The scrap's database with its one story, made when first needed.
DocDataBase& Scrap() {
    ClipboardState& s = S();
    if (!s.scrap) {
        s.scrap = std::make_unique<DocDataBase>();
        hostdoc::Story story;
        story.uid = s.scrap->NewUID(kTextStoryBoss);
        // Even an empty scrap holds one final carriage return, and the primary thread's span of 1
        // covers it. The other functions rely on it when they take size - 1 as the length of the
        // visible text.
        story.text.assign(1, u'\r');
        story.attrs.push_back(hostdoc::CharAttrs());
        hostdoc::TextThread primary;
        primary.start = 0;
        primary.span = 1;
        story.threads.push_back(primary);
        s.scrap->Model().stories[story.uid] = story;
        s.story = story.uid;
    }
    return *s.scrap;
}

void ClearStory() {
    // Scrap() has to run before S().story is read, since it is what creates the story and sets the
    // UID.
    DocDataBase& db = Scrap();
    hostdoc::Story& story = db.Model().stories[S().story];
    // The closing carriage return is kept: "abc" is stored as 4 units, so 3 are erased from
    // position 0. An empty scrap gives 0 and is left alone.
    const int32 length = int32(story.text.size()) - 1;
    if (length > 0) hostdoc::EraseText(db.Model(), S().story, 0, length);
}

class TextDataExchangeHandlerImpl : public CPMUnknown<IDataExchangeHandler> {
public:
    explicit TextDataExchangeHandlerImpl(IPMUnknown* boss) : CPMUnknown<IDataExchangeHandler>(boss) {}
    void ClearScrap() override { ClearStory(); }
    ITextModel* QueryScrapTextModel() const override {
        // Makes the scrap if there is none yet, so that the UID passed below is valid.
        DocDataBase& db = Scrap();
        return static_cast<ITextModel*>(db.Instantiate(S().story, IID_ITEXTMODEL));
    }
};
HOST_IMPLEMENTATION(TextDataExchangeHandlerImpl, kTextDataExchangeHandlerImpl);

HostClassNode gTextScrapHandler(kTextScrapHandlerBoss, "kTextScrapHandlerBoss", kInvalidClass,
                                {{IID_IDATAEXCHANGEHANDLER, kTextDataExchangeHandlerImpl}});

class ClipboardControllerImpl : public CPMUnknown<IClipboardController> {
public:
    explicit ClipboardControllerImpl(IPMUnknown* boss) : CPMUnknown<IClipboardController>(boss) {}
    bool16 CanAcquireClipboard() const override { return !S().unavailable && !S().taken; }
    // Does not nest: a second call before ReleaseClipboard fails, and only successful calls are
    // counted.
    bool16 AcquireClipboard() override {
        if (!CanAcquireClipboard()) return kFalse;
        S().taken = true;
        ++S().acquired;
        return kTrue;
    }
    void ReleaseClipboard() override {
        // A release without a matching acquire is ignored, which keeps the two counts in step.
        if (!S().taken) return;
        S().taken = false;
        ++S().released;
    }
    void PrepareForCopy() override {}
    // Handles the text flavor only. The handler object is made on the first request and then
    // shared; if making it fails, the next call tries again.
    IDataExchangeHandler* QueryHandler(PMFlavor flavor) const override {
        if (flavor != kPMTextFlavor) return nil;
        ClipboardState& s = S();
        if (!s.handler) s.handler = Registry::NewObject(kTextScrapHandlerBoss);
        return s.handler ? static_cast<IDataExchangeHandler*>(s.handler->QueryInterface(IID_IDATAEXCHANGEHANDLER))
                         : nil;
    }
    void SetActiveHandler(IDataExchangeHandler*) override {}
};
HOST_IMPLEMENTATION(ClipboardControllerImpl, kClipboardControllerImpl);

HostAddInNode gClipboardAddIn(kSessionBoss, {{IID_ICLIPBOARDCONTROLLER, kClipboardControllerImpl}});

}  // namespace

namespace ClipboardHarness {

std::string Text() {
    // Reading does not create a scrap; without one the text is simply empty.
    if (!S().scrap) return std::string();
    const std::u16string& text = S().scrap->Model().stories[S().story].text;
    return PMString(text.substr(0, text.empty() ? 0 : text.size() - 1)).GetUTF8String();
}

void SetText(const std::string& utf8) {
    // Clearing first also creates the scrap when needed, so the story UID is already set when the
    // arguments below are evaluated, in whatever order. The new text goes in at 0, ahead of the
    // closing carriage return.
    ClearStory();
    if (!utf8.empty()) hostdoc::InsertText(Scrap().Model(), S().story, 0, PMString(utf8).Utf16());
}

// Blocks new acquisitions only; a clipboard already taken can still be released.
void SetUnavailable(bool unavailable) { S().unavailable = unavailable; }
int Acquired() { return S().acquired; }
int Released() { return S().released; }

}  // namespace ClipboardHarness
