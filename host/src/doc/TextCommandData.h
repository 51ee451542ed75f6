// Host-internal: the data of the text model commands' insert command.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextModel.h"
#include "UIDRef.h"

constexpr PMIID IID_IINSERTTEXTCMDDATA{0xF43};  // stand-in's own

class IInsertTextCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINSERTTEXTCMDDATA;
    virtual void Set(const UIDRef& story, TextIndex position, const WideString& text) = 0;
    virtual UIDRef GetStory() const = 0;
    virtual TextIndex GetPosition() const = 0;
    virtual const WideString& GetText() const = 0;
};
