// Commands of the host: every change to a document is a command of a
// registered class, made by CmdUtils::CreateCommand, set up through its data
// interfaces and item list, and run by CmdUtils::ProcessCommand. Commands
// run inside command sequences; the host counts the open ones.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMRect.h"
#include "PMString.h"
#include "UIDList.h"

class ICommand : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMMAND;
    enum CommandState { kNotDone = 0, kDone = 2 };
    // Operation 3: kDone once the command has been processed successfully.
    virtual CommandState GetCommandState() const = 0;
    // The objects the command works on; commands that make objects put the
    // new ones here.
    virtual const UIDList* GetItemList() const = 0;
    virtual void SetItemList(const UIDList& items) = 0;
    virtual void SetName(const PMString& name) = 0;
    virtual PMString GetName() const = 0;
};

class ICommandSequence : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMMANDSEQUENCE;
    virtual void SetName(const PMString& name) = 0;
};

namespace CmdUtils {
// A new command sequence (one reference), or nil (switch). Every sequence
// begun must be ended.
ICommandSequence* BeginCommandSequence();
// Ends the sequence and releases it; nil is ignored.
ErrorCode EndCommandSequence(ICommandSequence* sequence);
// A new command of the class (one reference), or nil for a class that is
// not a command.
ICommand* CreateCommand(ClassID commandClass);
// Runs the command. Logs class and result; kFailure for nil. A command that
// fails changes nothing and sets the global error code.
ErrorCode ProcessCommand(ICommand* command);
}  // namespace CmdUtils

namespace ErrorUtils {
// The code of the last failure the host reports to the user, with its texts.
void PMSetGlobalErrorCode(ErrorCode code, const PMString* message = nil, const PMString* detail = nil,
                          IPMUnknown* object = nil);
ErrorCode PMGetGlobalErrorCode();
}  // namespace ErrorUtils

// --- command data --------------------------------------------------------

class IIntData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTDATA;
    virtual void Set(int32 value) = 0;
    virtual int32 Get() const = 0;
};

class IBoolData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IBOOLDATA;
    virtual void Set(bool16 value) = 0;
    virtual bool16 Get() const = 0;
};

class IUIDData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IUIDDATA;
    virtual void Set(const UIDRef& ref) = 0;
    virtual void Set(IDataBase* db, UID uid) = 0;
    virtual UIDRef GetRef() const = 0;
    virtual UID GetUID() const = 0;
};

class IStringData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTRINGDATA;
    virtual void Set(const PMString& text) = 0;
    virtual PMString Get() const = 0;
};

// Data of the new-layer command (class 0x304). The host reads the document
// and the name; the other values are kept as given.
class ILayerCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYERCMDDATA;
    // Operation 3.
    virtual void Set(const UIDRef& document, const PMString& name, bool16 flag, bool16 value4, bool16 value5,
                     bool16 value6, UID value7, bool16 value8, bool16 value9) = 0;
    // Operations 4 and 5: the two further setters, called with 1 and 0.
    virtual void SetFirstOption(bool16 value) = 0;
    virtual void SetSecondOption(bool16 value) = 0;
    virtual UIDRef GetDocument() const = 0;
    virtual PMString GetName() const = 0;
};

// How a page size is given to the new-page command.
enum PMPageSizeKind : int32 { kPMPageSizeDefine = 0 };

// Data of the new-page command (class 0x508, with its bool data 0x1003).
class INewPageCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_INEWPAGECMDDATA;
    // Operation 3: n pages into the spread after its page at position (an
    // index within the spread; past its last page: at its end), one bounds
    // rectangle per page (its size is the page size).
    virtual void Set(const UIDRef& spread, int16 count, int16 position, const K2Vector<PMRect>& pageBounds,
                     int32 value5, PMPageSizeKind kind) = 0;
    virtual UIDRef GetSpread() const = 0;
    virtual int16 GetCount() const = 0;
    virtual int16 GetPosition() const = 0;
    virtual const K2Vector<PMRect>& GetPageBounds() const = 0;
};
