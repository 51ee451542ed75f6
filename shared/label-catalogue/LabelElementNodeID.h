// The node ID of a label catalogue tree: the five catalogue texts of an
// element (label, tag, db, type, reserved1). Each plug-in's tree has its own
// node type; the texts, their ordering and their stream form are shared.
// Node IDs hold no pointer into a model, so they stay valid across reloads.
#pragma once

#include "LabelElementNodeTexts.h"
#include "TreeViews.h"

template <NodeType kType>
class LabelElementNodeID : public NodeIDClass {
public:
    static constexpr NodeType kNodeType = kType;

    // The generic node: five empty texts.
    static NodeID_rv Create() { return NodeID(new LabelElementNodeID()); }
    static NodeID_rv Create(const PMString& label, const PMString& tag, const PMString& db, const PMString& type,
                            const PMString& reserved1) {
        return NodeID(new LabelElementNodeID(LabelElementNodeTexts(label, tag, db, type, reserved1)));
    }

    LabelElementNodeID() = default;
    explicit LabelElementNodeID(const LabelElementNodeTexts& texts) : fTexts(texts) {}

    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override {
        return fTexts.Compare(static_cast<const LabelElementNodeID*>(other)->fTexts);
    }
    NodeIDClass* Clone() const override { return new LabelElementNodeID(fTexts); }
    void Read(IPMStream* stream) override { fTexts.ReadWrite(stream); }
    void Write(IPMStream* stream) override { fTexts.ReadWrite(stream); }
    PMString GetDescription() const override {
        return PMString("Override NodeID::GetDescription() to provide useful information here");
    }

    const LabelElementNodeTexts& Texts() const { return fTexts; }
    const PMString& GetLabel() const { return fTexts.label; }
    const PMString& GetTag() const { return fTexts.tag; }
    const PMString& GetDb() const { return fTexts.db; }
    const PMString& GetType() const { return fTexts.type; }
    const PMString& GetReserved1() const { return fTexts.reserved1; }

private:
    LabelElementNodeTexts fTexts;
};
