// What plug-ins keep with a document, and the commands they define.
//
// A plug-in's data lives in the document under the plug-in's own owner name
// (a text the plug-in chooses, such as its name) and is saved and loaded
// with the document. A plug-in's command class (a class of its resources
// whose parent is kCommandBoss) carries ICommandDoer: CmdUtils::
// ProcessCommand runs it like a host command (switches, log, completion).
#pragma once

#include <string>

#include "Commands.h"

constexpr PMIID IID_IPLUGINDOCUMENTDATA{0xF26};  // on the document, stand-in only
constexpr PMIID IID_ICOMMANDDOER{0xF27};         // on a plug-in's command, stand-in only

class IPlugInDocumentData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPLUGINDOCUMENTDATA;
    // The owner's data (UTF-8); "" when it has none.
    virtual std::string Get(const std::string& owner) const = 0;
    // Replaces the owner's data; "" removes it. The document counts as
    // changed.
    virtual void Set(const std::string& owner, const std::string& data) = 0;
};

class ICommandDoer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMMANDDOER;
    // Does the command's work; a result other than kSuccess means nothing
    // was changed.
    virtual ErrorCode DoCommand(ICommand* command) = 0;
};
