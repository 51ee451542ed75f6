// The clipboard (on the session): a controller that a copy takes, prepares
// and releases, and the data-exchange handler of the text flavour, whose
// scrap is a story that text commands write into.
#pragma once

#include "IPMUnknown.h"

class ITextModel;

typedef uint32 PMFlavor;
constexpr PMFlavor kPMTextFlavor = 0x54455854;  // 'TEXT'

constexpr PMIID IID_ICLIPBOARDCONTROLLER{0xF80};  // stand-in only
constexpr PMIID IID_IDATAEXCHANGEHANDLER{0xF81};  // stand-in only

// The handler of one flavour: its scrap.
class IDataExchangeHandler : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDATAEXCHANGEHANDLER;
    // Empties the scrap.
    virtual void ClearScrap() = 0;
    // The scrap's text model (one reference): a story whose ITextModelCmds
    // make the commands that write into it.
    virtual ITextModel* QueryScrapTextModel() const = 0;
};

class IClipboardController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICLIPBOARDCONTROLLER;
    // False while another owner has it, or when it is switched off.
    virtual bool16 CanAcquireClipboard() const = 0;
    virtual bool16 AcquireClipboard() = 0;
    virtual void ReleaseClipboard() = 0;
    virtual void PrepareForCopy() = 0;
    // The handler of the flavour (one reference), or nil.
    virtual IDataExchangeHandler* QueryHandler(PMFlavor flavor) const = 0;
    virtual void SetActiveHandler(IDataExchangeHandler* handler) = 0;
};
