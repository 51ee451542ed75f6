// Key/value labels of page items and the scripting utility that writes
// them. A page item's store is reached from its hierarchy (IID 0x2C04) with
// QueryInterface(IID 0x7703); writes go through the scripting utility
// (IID 0x7715), whose calls are counted for tests.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMString.h"

typedef KeyValuePair<PMString, PMString> LabelPair;
typedef K2Vector<LabelPair> LabelPairList;

class ILabelStore : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILABELSTORE;
    // Operation 3: the value of key ("" when never written); true when the
    // key is there.
    virtual bool16 ReadLabel(const PMString& key, PMString& value) const = 0;
    virtual void Unused4() const {}
    virtual void Unused5() const {}
    virtual void Unused6() const {}
    virtual void Unused7() const {}
    // Operation 8: every pair, in the order the keys were first written.
    virtual void GetAllLabels(LabelPairList& pairs) const = 0;
};

namespace ScriptInfo {
// The scripting engine's context that label writes carry.
struct EngineContext {
    int32 engine = 0;
    bool operator==(const EngineContext& o) const { return engine == o.engine; }
};
}  // namespace ScriptInfo

// The engine behind a script request.
class IScriptEngine : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPTENGINE;
    virtual void Unused3() const {}
    virtual void Unused4() const {}
    // Operation 5.
    virtual ScriptInfo::EngineContext GetEngineContext() const = 0;
};

// The object the scripting utility makes for class 0x13407.
class IScriptRequest : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPTREQUEST;
    // clang-format off
    virtual void Unused3() const {} virtual void Unused4() const {} virtual void Unused5() const {}
    virtual void Unused6() const {} virtual void Unused7() const {}
    // clang-format on
    // Operation 8: its engine (one reference).
    virtual IScriptEngine* QueryEngine() const = 0;
};

// The targets of a label write: label stores (ILabelStore), held by the
// caller.
typedef K2Vector<IPMUnknown*> ScriptTargetList;

// Utility 0x7715.
class IScriptUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISCRIPTUTILS;
    // clang-format off
    virtual void Unused3() {} virtual void Unused4() {} virtual void Unused5() {} virtual void Unused6() {}
    // clang-format on
    // Operation 7: a new object of the class (IScriptRequest for 0x13407;
    // one reference), or nil.
    virtual IScriptRequest* CreateScriptRequest(ClassID cls) = 0;
    // clang-format off
    virtual void Unused8() {} virtual void Unused9() {} virtual void Unused10() {} virtual void Unused11() {}
    virtual void Unused12() {} virtual void Unused13() {} virtual void Unused14() {} virtual void Unused15() {}
    virtual void Unused16() {} virtual void Unused17() {} virtual void Unused18() {} virtual void Unused19() {}
    virtual void Unused20() {} virtual void Unused21() {} virtual void Unused22() {} virtual void Unused23() {}
    virtual void Unused24() {} virtual void Unused25() {} virtual void Unused26() {} virtual void Unused27() {}
    virtual void Unused28() {} virtual void Unused29() {} virtual void Unused30() {} virtual void Unused31() {}
    virtual void Unused32() {}
    // clang-format on
    // Operation 33: writes value under key on every store of the list.
    virtual ErrorCode SetLabel(const ScriptTargetList& stores, const ScriptInfo::EngineContext& context,
                               const PMString& value, const PMString& key) = 0;
    // Operation 34: replaces the whole pair list of every store of the list.
    virtual ErrorCode SetAllLabels(const ScriptTargetList& stores, const ScriptInfo::EngineContext& context,
                                   const LabelPairList& pairs, bool16 flag) = 0;
};
